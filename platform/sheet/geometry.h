#pragma once
// Column widths, row heights and positions of one worksheet, and fitting them to text.
//
// Widths are in the host's character units: the number of digits of the standard font
// (Arial 10, whose digits are 7 pixels wide at 96 pixels per inch) that fit in the column,
// with 5 pixels of margins and grid line besides. Like the host, widths and heights snap to
// whole pixels, and a point is 4/3 pixel, so the standard column (8.43) is 64 pixels or 48
// points and the standard row 17 pixels or 12.75 points. Runs of equal columns and equal rows
// are stored once, so positions far down a sheet are sums over a few runs.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/chart/cell_anchor.h"
#include "platform/sheet/format.h"

namespace platform::sheet {

// Text measurement for fitting, at 96 pixels per inch. Arial measures with its own advance
// widths (taken from the metric-compatible Liberation Sans); every other font with the face
// this machine draws it with (font_faces.h), so that 宋体 drawn with another face fits that
// face's digits. CJK characters are one em in any font; other characters take the face's
// average width. Where no face can be read, Chinese fonts measure ASCII at half an em and
// other fonts as Arial.
namespace font_metrics {
int pixelSize(double points);            // the font's em in whole pixels
int lineHeightPixels(const Font& font);  // ascent + descent
int textWidthPixels(std::string_view utf8, const Font& font);
int maxDigitWidthPixels(const Font& font);
}  // namespace font_metrics

class SheetGeometry {
 public:
  static constexpr double kStandardWidth = 8.43;    // characters
  static constexpr double kStandardHeight = 12.75;  // points
  static constexpr double kMaxColumnWidth = 255;
  static constexpr double kMaxRowHeight = 409;

  SheetGeometry();

  // The ColumnWidth (characters) of a column that is `pixels` wide, as a dragged border sets it.
  static double columnWidthForPixels(int pixels);

  // ColumnWidth in characters, 0 for a hidden column; over several columns nullopt (the
  // host's Null) when they differ.
  double columnWidth(std::int32_t col) const;
  std::optional<double> columnWidth(std::int32_t col1, std::int32_t col2) const;
  // 0 hides the columns (keeping their width for when they are shown again). The host
  // refuses widths outside 0..255 with "Unable to set the ColumnWidth property of the Range
  // class".
  void setColumnWidth(std::int32_t col1, std::int32_t col2, double width);
  bool columnHidden(std::int32_t col) const;
  void setColumnHidden(std::int32_t col1, std::int32_t col2, bool hidden);

  // RowHeight in points, 0 for a hidden row.
  double rowHeight(std::int32_t row) const;
  std::optional<double> rowHeight(std::int32_t row1, std::int32_t row2) const;
  // 0 hides the rows. Heights outside 0..409 are refused with "Unable to set the RowHeight
  // property of the Range class".
  void setRowHeight(std::int32_t row1, std::int32_t row2, double points);
  bool rowHidden(std::int32_t row) const;
  void setRowHidden(std::int32_t row1, std::int32_t row2, bool hidden);
  // True where a height was set rather than fitted or standard.
  bool rowHeightIsCustom(std::int32_t row) const;

  // The outline level of rows and columns grouped under a summary (0 to 7; 0: in no group).
  std::int32_t rowOutlineLevel(std::int32_t row) const;
  void setRowOutlineLevel(std::int32_t row1, std::int32_t row2, std::int32_t level);
  std::int32_t columnOutlineLevel(std::int32_t col) const;
  void setColumnOutlineLevel(std::int32_t col1, std::int32_t col2, std::int32_t level);
  static constexpr std::int32_t kMaxOutlineLevel = 7;

  // Positions and sizes in points: Left of a column, Top of a row, and the Width and Height
  // of a block of them. Hidden columns and rows take no room.
  double left(std::int32_t col) const;
  double top(std::int32_t row) const;
  double width(std::int32_t col1, std::int32_t col2) const;
  double height(std::int32_t row1, std::int32_t row2) const;

  // A cell's text as fitting sees it: what the cell shows, in its font.
  struct CellText {
    std::int32_t row = 0;
    std::int32_t col = 0;
    std::string text;
    Font font;
    bool wrapText = false;
    int borderPixels = 0;  // the cell's left and right border lines, which take room from its text
  };
  // The pixels a border line takes across: 1 for hairline and thin, 2 medium, 3 thick or double.
  static int borderWidthPixels(const Border& border);
  // Columns.AutoFit: each column of col1..col2 becomes as wide as the widest of its texts
  // (wrapped texts by their longest line); a column without text keeps its width.
  void autoFitColumns(std::int32_t col1, std::int32_t col2, const std::vector<CellText>& cells);
  // The same in steps, for texts met a part at a time: each text of col1..col2 widens its
  // column's entry in `widest` (pixels), then fitColumns sets the columns.
  static void measureColumns(std::int32_t col1, std::int32_t col2, const std::vector<CellText>& cells,
                             std::map<std::int32_t, int>& widest);
  void fitColumns(const std::map<std::int32_t, int>& widest);
  // Rows.AutoFit: each row of row1..row2 becomes as high as its tallest text (wrapped texts
  // by their lines at the column's width); a row without text gets the standard height.
  void autoFitRows(std::int32_t row1, std::int32_t row2, const std::vector<CellText>& cells);

  // Rows or columns inserted (count > 0) before `at` take the size of the one before them;
  // deleted ones (count < 0) take theirs away.
  void shift(bool rows, std::int32_t at, std::int32_t count);

  // Runs of columns and rows that differ from the standard, for writers.
  struct Span {
    std::int32_t first, last;
    double size;  // characters for columns, points for rows
    bool hidden, custom;
    std::int32_t outline = 0;
  };
  std::vector<Span> columnSpans() const;
  std::vector<Span> rowSpans() const;

  std::size_t runCount() const { return columns_.size() + rows_.size(); }

 private:
  struct Line {
    std::int32_t pixels;
    bool hidden = false;
    bool custom = false;
    std::uint8_t outline = 0;
    bool operator==(const Line&) const = default;
  };
  using Lines = std::map<std::int32_t, Line>;  // first index of a run -> its size

  static void assign(Lines& lines, std::int32_t limit, std::int32_t first, std::int32_t last,
                     const std::function<void(Line&)>& fn);
  static const Line& lineAt(const Lines& lines, std::int32_t i);
  static std::int64_t pixelsBefore(const Lines& lines, std::int32_t end);
  static std::optional<Line> common(const Lines& lines, std::int32_t first, std::int32_t last);
  static void shiftLines(Lines& lines, std::int32_t limit, std::int32_t at, std::int32_t count,
                         Line standard);
  std::vector<Span> spans(const Lines& lines, std::int32_t limit, bool columns) const;

  Lines columns_;
  Lines rows_;
  Line standardColumn_;
  Line standardRow_;
};

// A geometry's column and row positions as drawings read them.
class GeometryPositions final : public chart::CellPositions {
 public:
  explicit GeometryPositions(const SheetGeometry& geometry) : geometry_(&geometry) {}
  double columnLeft(std::int32_t col) const override { return geometry_->left(col); }
  double rowTop(std::int32_t row) const override { return geometry_->top(row); }

 private:
  const SheetGeometry* geometry_;
};

}  // namespace platform::sheet
