#pragma once
// Parts of the .xlsx writer shared by its files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <xlsxwriter.h>

#include "platform/chart/chart_objects.h"
#include "platform/formula/value.h"
#include "platform/sheet/format.h"

namespace platform::sheet {
class Worksheet;
}

namespace platform::io::detail {

// The host's colour value (red in the low byte) as the file's 0xRRGGBB.
inline lxw_color_t fileColor(sheet::Rgb c) {
  return static_cast<lxw_color_t>((c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF));
}

// Edits made to the package after libxlsxwriter has written it, for what the library cannot
// say: the chart object's own name and, for a chart the library cannot write whole, our own
// chart part in place of the library's.
struct ChartFix {
  std::size_t chartNumber = 0;  // N of xl/charts/chartN.xml, counted as the library counts
  std::string objectName;       // the chart object's name, to stand in the drawing
  std::string marker;           // the placeholder description the name replaces
  std::string part;  // our own c:chartSpace for the chart, replacing the library's; or empty
  std::string group;   // the name of the group the chart belongs to; empty when none
  double emu[4] = {};  // the chart's left, top, width and height in EMU, for its place in a group
};

// The constant values of chart series (array constants such as "={1,1}"), kept in the
// cells of one hidden sheet added at the end of the workbook: some spreadsheet programs take
// chart data from cells only and drop a literal in the chart part. One row per distinct
// constant.
class ChartConstants {
 public:
  explicit ChartConstants(std::string sheetName) : sheet_(std::move(sheetName)) {}
  // The address ("'Sheet'!$A$1:$C$1") of the row holding `values`.
  std::string add(const std::vector<formula::Value>& values);
  const std::string& sheetName() const { return sheet_; }
  const std::vector<std::vector<formula::Value>>& rows() const { return rows_; }

 private:
  std::string sheet_;
  std::vector<std::vector<formula::Value>> rows_;
};

// Series text resolved for the file.
struct SeriesSource {
  std::string ref;                       // reference text without "=", or empty
  std::vector<formula::Value> values;    // the values behind it (cache), or the constants
  bool viaName = false;                  // the text went through a name
  bool literal = false;                  // an array constant
  bool ok = false;                       // false: the text yields no reference or constant
};
SeriesSource resolveSeriesSource(const sheet::Worksheet& ws, const std::string& text);

// The file's 0xRRGGBB of a chart colour, or nullopt when automatic or none.
std::optional<std::uint32_t> chartColor(const chart::ColorValue& c);
// A border's width in points.
double chartLineWeight(const chart::Border& b);

// Whether the chart needs what the library cannot write (secondary axes, combined types,
// custom error bars, constant values, titles linked to cells, placed trendline labels, a
// gradient fill), so that it is written through our own chart part.
bool needsOwnChartPart(const chart::Chart& c);

// The complete chart part (c:chartSpace) of chart object `obj` on `ws`.
std::string chartPartXml(const chart::ChartObject& obj, const sheet::Worksheet& ws,
                         ChartConstants& constants, std::vector<std::string>& notes);

// Whether the library's own text of `x` (16 significant digits) reads back as exactly `x`.
bool libraryWritesExactly(double x);

// A cell whose value the library cannot write as it is: a formula's text, logical or error
// result (the library writes them as numbers), an error constant, a number that needs 17
// digits. Its type and text are put into the sheet's part afterwards.
struct CachedValueFix {
  std::int32_t row = 0, col = 0;
  const char* type = "str";  // the cell's t attribute: "str", "b" or "e"; null for a number
  std::string text;          // the value's text; for a number, made from `number`
  double number = 0;
};

// Applies the fixes of each sheet, keyed by the sheet's position (the N of sheetN.xml), to
// the package at `path`. Throws IoError.
void applyCachedValueFixes(const std::string& path,
                           const std::vector<std::pair<std::size_t, std::vector<CachedValueFix>>>& fixes);

std::string xmlEscape(const std::string& s);

// Adds the chart objects of one sheet to the workbook and inserts them into `ws`. Series text
// that names a name is written as the address it resolves to.
void writeCharts(lxw_workbook* wb, lxw_worksheet* ws, const sheet::Worksheet& sheet,
                 const chart::ChartObjects& charts, std::vector<ChartFix>& fixes,
                 ChartConstants& constants, std::vector<std::string>& notes);

// Applies the fixes to the package at `path`. Throws IoError.
void applyChartFixes(const std::string& path, const std::vector<ChartFix>& fixes);

}  // namespace platform::io::detail
