#pragma once
// Merged cells of one worksheet: disjoint areas of two cells or more, each shown as one cell
// that holds the value of its top-left cell. Clearing the other cells' values on a merge is
// the caller's (the range's) part.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sheet/area_index.h"
#include "platform/sheet/format_grid.h"

namespace platform::sheet {

class MergeStore {
 public:
  // Range.Merge. The area grows to take in every merged area it touches, which it replaces;
  // with `across` each row of the area is merged on its own. A single cell merges nothing.
  void merge(const Area& area, bool across = false);
  // Range.UnMerge: every merged area that touches `area` is split back into cells.
  void unmerge(const Area& area);

  // Range.MergeArea: the merged area holding the top-left cell of `cell`, or that cell
  // itself, on `cell`'s sheet.
  Area mergeArea(const Area& cell) const;
  // Range.MergeCells: true when every cell of the areas lies in a merged area, false when
  // none does, nullopt (the host's Null) when some do.
  std::optional<bool> mergeCells(const std::vector<Area>& areas) const;
  // The merged areas that touch `area`.
  std::vector<Area> touching(const Area& area) const;

  void shift(bool rows, std::int32_t at, std::int32_t count);

  const std::vector<Area>& all() const { return merged_; }

 private:
  // Where in merged_ the areas meeting `area` stand, in order.
  std::vector<std::size_t> meeting(const Area& area) const;
  void reindex();

  std::vector<Area> merged_;
  AreaIndex<std::size_t> index_;  // each area by its place in merged_
};

}  // namespace platform::sheet
