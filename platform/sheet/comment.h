#pragma once
// Cell comments (notes) of one worksheet: at most one per cell.

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/sheet/format_grid.h"

namespace platform::sheet {

struct Comment {
  std::string text;
  std::string author;
  bool visible = false;
  bool operator==(const Comment&) const = default;
};

class CommentStore {
 public:
  using Key = std::pair<std::int32_t, std::int32_t>;  // row, column

  // Range.AddComment on one cell. The host refuses it with kObjectDefinedError when the cell
  // has a comment already.
  Comment& add(std::int32_t row, std::int32_t col, std::string text, std::string author);
  // Range.AddComment on a range: the host takes only a single cell.
  Comment& add(const Area& range, std::string text, std::string author);

  Comment* find(std::int32_t row, std::int32_t col);
  const Comment* find(std::int32_t row, std::int32_t col) const;
  // Comment.Delete; false when the cell had none.
  bool remove(std::int32_t row, std::int32_t col);
  void clear(const Area& area);  // Range.ClearComments
  bool holdsAny(const Area& area) const;
  std::size_t count() const { return comments_.size(); }

  void copyFrom(const CommentStore& from, const Area& source, std::int32_t destRow,
                std::int32_t destCol, bool transpose);
  // Comments follow inserted rows and columns; those on deleted ones go.
  void shift(bool rows, std::int32_t at, std::int32_t count);

  // Every comment by cell, rows first.
  const std::map<Key, Comment>& all() const { return comments_; }

 private:
  std::map<Key, Comment> comments_;
};

}  // namespace platform::sheet
