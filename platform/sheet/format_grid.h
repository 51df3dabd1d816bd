#pragma once
// The formats of one worksheet. Each distinct CellFormat is stored once in a style table and
// cells refer to it by a small id. Ids are kept run-length encoded: the sheet is cut into
// bands of adjacent columns that share the same runs, and each band holds runs of rows with
// one id. Memory grows with the number of runs, not of cells: a formatted whole column is
// one run, a formatted whole row one run in each of at most three bands.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/formula/reference.h"
#include "platform/sheet/format.h"

namespace platform::sheet {

using formula::Area;
using StyleId = std::uint32_t;
inline constexpr StyleId kDefaultStyle = 0;

// Area helpers shared by the per-sheet stores. Areas here ignore their sheet field.
std::optional<Area> intersect(const Area& a, const Area& b);
bool overlaps(const Area& a, const Area& b);
// Appends to `out` the parts of `a` outside `hole` (at most four rectangles).
void subtract(const Area& a, const Area& hole, std::vector<Area>& out);
// The same cells as `areas`, as rectangles that do not overlap.
std::vector<Area> disjoint(const std::vector<Area>& areas);
// Where `a` lies after `count` rows (or columns) are inserted before row (column) `at`, or,
// with a negative count, after -count of them are deleted from `at` on. An area that spans
// the place grows or shrinks; one that is deleted whole, or pushed off the grid, is gone.
std::optional<Area> shiftArea(const Area& a, bool rows, std::int32_t at, std::int32_t count);

class StyleTable {
 public:
  StyleTable();
  StyleId intern(const CellFormat& f);
  const CellFormat& get(StyleId id) const { return *styles_[id]; }
  std::size_t size() const { return styles_.size(); }

 private:
  struct Hash {
    std::size_t operator()(const CellFormat* f) const { return hashValue(*f); }
  };
  struct Equal {
    bool operator()(const CellFormat* a, const CellFormat* b) const { return *a == *b; }
  };
  std::vector<std::unique_ptr<CellFormat>> styles_;
  std::unordered_map<const CellFormat*, StyleId, Hash, Equal> index_;
};

class FormatGrid {
 public:
  FormatGrid();

  const StyleTable& styles() const { return styles_; }
  StyleId styleIdAt(std::int32_t row, std::int32_t col) const;
  const CellFormat& at(std::int32_t row, std::int32_t col) const {
    return styles_.get(styleIdAt(row, col));
  }

  // Calls `fn` once for each rectangle of cells of `area` that share one format, in column
  // bands from left to right and runs from top to bottom.
  void forEachRun(const Area& area,
                  const std::function<void(const Area&, const CellFormat&)>& fn) const;
  // The distinct formats over `areas`, each once.
  std::vector<const CellFormat*> distinctFormats(const std::vector<Area>& areas) const;

  // Changes the format of every cell of `area` with `fn`; `fn` sees each distinct format once.
  void modify(const Area& area, const std::function<void(CellFormat&)>& fn);
  void modify(const std::vector<Area>& areas, const std::function<void(CellFormat&)>& fn);
  void clear(const Area& area);  // back to the default format

  // The host's Borders(index) over one area: `index` is one of XlBordersIndex, or 0 for the
  // whole collection (every edge of every cell). An edge shared by two cells is changed on
  // both sides, as the host draws one line there. `fn` changes one border.
  void modifyBorder(const Area& area, std::int32_t index, const std::function<void(Border&)>& fn);
  // The borders seen at `index` over `area`, each distinct value once (an edge shared by two
  // cells shows the line of whichever side has one). Inside indices over a single row or
  // column see nothing. Throws FormatError for an index that is not a border index.
  std::vector<Border> bordersAt(const Area& area, std::int32_t index) const;

  // Copies the formats of `source` (an area of `from`, which may be this grid) so that its
  // top-left cell lands on (destRow, destCol), rows becoming columns when `transpose`.
  // Parts falling off the grid are dropped.
  void copyFrom(const FormatGrid& from, const Area& source, std::int32_t destRow,
                std::int32_t destCol, bool transpose);
  // The same for `source` repeated down the rows of `dest` from its top-left cell, when each
  // of the source's runs covers all its rows (all its columns when `transpose`), so that
  // every copy of a run is one rectangle down `dest`; false, with nothing changed, otherwise.
  bool copyDown(const FormatGrid& from, const Area& source, const Area& dest, bool transpose);

  // Inserting rows shifts the formats below down, and the new rows take the format of the
  // row above (of the row below at the top of the sheet); formats pushed off the grid are
  // lost. Deleting rows pulls the formats below up; the rows freed at the bottom are default.
  void insertRows(std::int32_t row, std::int32_t count);
  void deleteRows(std::int32_t row, std::int32_t count);
  void insertColumns(std::int32_t col, std::int32_t count);
  void deleteColumns(std::int32_t col, std::int32_t count);

  // Storage size, for tests and benchmarks.
  std::size_t bandCount() const { return bands_.size(); }
  std::size_t runCount() const;

 private:
  struct Run {
    std::int32_t row;  // first row; the run ends where the next one starts
    StyleId id;
    bool operator==(const Run&) const = default;
  };
  using Column = std::vector<Run>;               // starts at row 0, covers every row
  using Bands = std::map<std::int32_t, Column>;  // first column of a band -> its runs

  Bands::iterator splitBand(std::int32_t col);
  void mergeBands(std::int32_t col1, std::int32_t col2);
  void mapIds(const Area& area, const std::function<StyleId(StyleId)>& map);
  void modifySide(const Area& area, Side side, const std::function<void(Border&)>& fn);
  Bands::const_iterator bandOf(std::int32_t col) const;
  static StyleId idIn(const Column& column, std::int32_t row);

  // Calls `fn(a, b)` for each stretch of rows r1..r2 where column a's id and column b's id
  // are constant.
  void forPairs(std::int32_t colA, std::int32_t colB, std::int32_t r1, std::int32_t r2,
                const std::function<void(StyleId, StyleId)>& fn) const;
  void collectVerticalEdges(std::int32_t c1, std::int32_t c2, std::int32_t r1, std::int32_t r2,
                            std::vector<Border>& out) const;
  void collectHorizontalEdges(std::int32_t r1, std::int32_t r2, std::int32_t c1, std::int32_t c2,
                              std::vector<Border>& out) const;

  StyleTable styles_;
  Bands bands_;
};

}  // namespace platform::sheet
