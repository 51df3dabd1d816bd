#include "platform/sheet/comment.h"

#include <vector>

namespace platform::sheet {

Comment& CommentStore::add(std::int32_t row, std::int32_t col, std::string text,
                           std::string author) {
  auto [it, added] = comments_.try_emplace({row, col});
  if (!added) throw FormatError(kObjectDefinedError);
  it->second.text = std::move(text);
  it->second.author = std::move(author);
  return it->second;
}

Comment& CommentStore::add(const Area& range, std::string text, std::string author) {
  if (range.count() != 1) throw FormatError(kObjectDefinedError);
  return add(range.row1, range.col1, std::move(text), std::move(author));
}

Comment* CommentStore::find(std::int32_t row, std::int32_t col) {
  auto it = comments_.find({row, col});
  return it == comments_.end() ? nullptr : &it->second;
}

const Comment* CommentStore::find(std::int32_t row, std::int32_t col) const {
  auto it = comments_.find({row, col});
  return it == comments_.end() ? nullptr : &it->second;
}

bool CommentStore::remove(std::int32_t row, std::int32_t col) {
  return comments_.erase({row, col}) > 0;
}

void CommentStore::clear(const Area& area) {
  for (auto it = comments_.lower_bound({area.row1, 0});
       it != comments_.end() && it->first.first <= area.row2;) {
    if (area.contains(it->first.first, it->first.second))
      it = comments_.erase(it);
    else
      ++it;
  }
}

bool CommentStore::holdsAny(const Area& area) const {
  for (auto it = comments_.lower_bound({area.row1, 0}); it != comments_.end() && it->first.first <= area.row2; ++it)
    if (area.contains(it->first.first, it->first.second)) return true;
  return false;
}

void CommentStore::copyFrom(const CommentStore& from, const Area& source, std::int32_t destRow,
                            std::int32_t destCol, bool transpose) {
  std::vector<std::pair<Key, Comment>> moved;
  for (auto it = from.comments_.lower_bound({source.row1, 0});
       it != from.comments_.end() && it->first.first <= source.row2; ++it) {
    auto [r, c] = it->first;
    if (!source.contains(r, c)) continue;
    std::int32_t dr = r - source.row1, dc = c - source.col1;
    if (transpose) std::swap(dr, dc);
    if (destRow + dr < formula::kMaxRows && destCol + dc < formula::kMaxCols)
      moved.push_back({{destRow + dr, destCol + dc}, it->second});
  }
  Area dest = source;
  dest.row1 = destRow;
  dest.col1 = destCol;
  dest.row2 = destRow + (transpose ? source.cols() : source.rows()) - 1;
  dest.col2 = destCol + (transpose ? source.rows() : source.cols()) - 1;
  clear(dest);
  for (auto& [key, comment] : moved) comments_[key] = std::move(comment);
}

void CommentStore::shift(bool rows, std::int32_t at, std::int32_t count) {
  std::map<Key, Comment> next;
  for (auto& [key, comment] : comments_) {
    Area a{0, key.first, key.second, key.first, key.second};
    if (auto m = shiftArea(a, rows, at, count)) next.emplace(Key{m->row1, m->col1}, comment);
  }
  comments_ = std::move(next);
}

}  // namespace platform::sheet
