#pragma once
// Report tables: a report block is a table of cells, each at (row, column) from the place the
// table is written, with its kind, a bilingual text (a label, or a formula template), a
// style and the validation of an input cell. Templates name cells, never rows:
//
//   LabelCell(16, 0, {"极差", "Range"}),
//   FormulaCell(16, 1, "Range", "={Max}-{Min}"),
//
// {Max} stands for the address of the cell named "Max" wherever its table was placed, or for
// a value the engine gave the name; {~Max} for the same cells relative ("B19"), as a formula
// copied to other rows moves them. One strict fill serves every template: a name nobody
// gave, an unclosed brace or an unclosed string literal is a programming error
// (ReportError), which the family's tests meet; array constants ({1,3}) and braces inside
// string literals are kept as written.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/globals.h"
#include "platform/sheet/format.h"
#include "platform/sheet/range.h"

namespace platform::sheet {
class Worksheet;
}

namespace Dorn_Func {

using platform::sheet::Range;

// A fault of a report's tables or specs (a bad template, one name given to two places): a
// programming error that the family's tests meet, never a message for the user.
class ReportError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A text in both languages, Chinese first as everywhere in the add-in. One text alone
// serves both languages.
struct Bilingual {
  std::string_view zh;
  std::string_view en;
  constexpr Bilingual() = default;
  constexpr Bilingual(const char* both) : en(both) {}
  constexpr Bilingual(std::string_view both) : en(both) {}
  constexpr Bilingual(std::string_view chinese, std::string_view english)
      : zh(chinese), en(english) {}
  // The text of the language (2052 Chinese, any other English).
  std::string_view in(std::int32_t lang) const {
    return lang == kLangChinese && !zh.empty() ? zh : en;
  }
  bool empty() const { return zh.empty() && en.empty(); }
};

// What a table entry puts into its cells.
enum class CellKind : std::uint8_t {
  Label,    // the text; a text beginning with "=" is a formula template ("=\"Largest(\"&{K}&\")\"")
  Text,     // the text as it stands, never a formula (a lone "=" beside a result)
  Number,   // a constant number
  Formula,  // the filled template as the cell's formula
  Array,    // the filled template as one array formula over rows x cols
  Input,    // a cell the user may change (the house input colour), filled by its name
  Value,    // a cell the engine fills by its name with what it computed
  Area,     // names rows x cols of the block; writes nothing
  Grid,     // a full grid of lines over rows x cols (DrawTableGrid with inside lines)
  Box,      // the outer lines of rows x cols only
};

// Looks of a cell, any combination.
enum CellStyle : std::uint32_t {
  kPlain = 0,
  kBold = 1u << 0,
  kItalic = 1u << 1,
  kCentre = 1u << 2,
  kRight = 1u << 3,
  kPercent = 1u << 4,     // number format "0.00%"
  kRedFont = 1u << 5,     // font colour 255
  kYellowFill = 1u << 6,  // interior colour 65535
  kLeft = 1u << 7,        // left-aligned
  kWhiteFont = 1u << 8,   // font colour white: a chart's helper cell the reader need not see
  kTopLine = 1u << 9,     // a continuous line along the top edge of the cells
  kBottomLine = 1u << 10,  // a continuous line along the bottom edge
  kGreenFill = 1u << 11,   // interior colour 65280, the cells where a person types an X
  kBlueFont = 1u << 12,    // font colour blue: the titles of a design sheet's blocks
};

// The data validation of an input cell: the host's type, operator and alert style (0: the
// host's default) and formulas, which are templates too. Type 0: none.
struct Rule {
  std::int32_t type = 0;
  std::int32_t op = 0;
  std::string_view formula1 = {};
  std::string_view formula2 = {};
  std::int32_t alert = 0;
};

struct ReportCell {
  std::int32_t row = 0;
  std::int32_t col = 0;
  CellKind kind = CellKind::Label;
  std::string_view name = {};  // names the cell (or its rows x cols) for templates and filling
  Bilingual text = {};         // the label, or the formula template
  std::uint32_t style = kPlain;
  Rule rule = {};
  std::int32_t rows = 1;
  std::int32_t cols = 1;
  double number = 0;  // of a Number
};

// The entries, as tables write them.
constexpr ReportCell LabelCell(std::int32_t row, std::int32_t col, Bilingual text,
                               std::uint32_t style = kPlain, std::string_view name = {}) {
  return {row, col, CellKind::Label, name, text, style};
}
constexpr ReportCell TextCell(std::int32_t row, std::int32_t col, Bilingual text, std::uint32_t style = kPlain) {
  return {row, col, CellKind::Text, {}, text, style};
}
constexpr ReportCell NumberCell(std::int32_t row, std::int32_t col, double value, std::uint32_t style = kPlain) {
  ReportCell c{row, col, CellKind::Number};
  c.style = style;
  c.number = value;
  return c;
}
constexpr ReportCell FormulaCell(std::int32_t row, std::int32_t col, std::string_view name,
                                 Bilingual tmpl, std::uint32_t style = kPlain) {
  return {row, col, CellKind::Formula, name, tmpl, style};
}
constexpr ReportCell ArrayCell(std::int32_t row, std::int32_t col, std::string_view name,
                               Bilingual tmpl, std::uint32_t style = kPlain, std::int32_t rows = 1,
                               std::int32_t cols = 1) {
  return {row, col, CellKind::Array, name, tmpl, style, {}, rows, cols};
}
constexpr ReportCell InputCell(std::int32_t row, std::int32_t col, std::string_view name,
                               std::uint32_t style = kPlain, Rule rule = {}) {
  return {row, col, CellKind::Input, name, {}, style, rule};
}
constexpr ReportCell ValueCell(std::int32_t row, std::int32_t col, std::string_view name,
                               std::uint32_t style = kPlain) {
  return {row, col, CellKind::Value, name, {}, style};
}
constexpr ReportCell NameArea(std::int32_t row, std::int32_t col, std::int32_t rows,
                              std::int32_t cols, std::string_view name) {
  return {row, col, CellKind::Area, name, {}, kPlain, {}, rows, cols};
}
// A style over rows x cols that writes nothing: a row of a table filled across, empty cells
// included.
constexpr ReportCell StyleArea(std::int32_t row, std::int32_t col, std::int32_t rows,
                               std::int32_t cols, std::uint32_t style) {
  return {row, col, CellKind::Area, {}, {}, style, {}, rows, cols};
}
constexpr ReportCell GridFrame(std::int32_t row, std::int32_t col, std::int32_t rows,
                               std::int32_t cols) {
  return {row, col, CellKind::Grid, {}, {}, kPlain, {}, rows, cols};
}
constexpr ReportCell BoxFrame(std::int32_t row, std::int32_t col, std::int32_t rows,
                              std::int32_t cols) {
  return {row, col, CellKind::Box, {}, {}, kPlain, {}, rows, cols};
}

// Where templates are filled: a cell's formula, or a chart's series text (which names cells
// in R1C1 with their sheet, as the host's series take them).
enum class FillFor : std::uint8_t { Formula, Series };

// What the names of one report stand for. A child set (of a repeated row) sees its parent's
// names under its own.
class ReportNames {
 public:
  explicit ReportNames(const ReportNames* parent = nullptr) : parent_(parent) {}

  // {name} stands for `text` as it is.
  void Text(std::string_view name, std::string text);
  // {name} stands for cells of the report's own sheet: "$B$3" in formulas.
  void Cell(std::string_view name, const Range& cells);
  // {name} stands for input cells: sheet-qualified ("'Data'!$A$2:$A$11") in formulas too.
  void Data(std::string_view name, const Range& cells);
  // {name} stands for a sheet-level name of `sheet`: "XAxes" in formulas, "'Data'!XAxes" in series.
  void SheetName(std::string_view name, const platform::sheet::Worksheet& sheet,
                 std::string definedName);

  // Names the named entries of `table` placed at `at` (the table's (0, 0)). Naming one name
  // twice for other cells is a ReportError.
  void Place(std::span<const ReportCell> table, const Range& at);

  // The cells a name stands for; a ReportError when it stands for none.
  Range Cells(std::string_view name) const;
  bool Has(std::string_view name) const;

  // The template with every {name} replaced. Throws ReportError for a bad template.
  std::string Fill(std::string_view tmpl, FillFor use = FillFor::Formula) const;

 private:
  struct Entry {
    enum class Kind : std::uint8_t { Text, Cell, Data, SheetName } kind;
    std::string text;  // Text; the defined name of SheetName
    std::optional<Range> cells;
    const platform::sheet::Worksheet* sheet = nullptr;
  };
  void Bind(std::string_view name, Entry entry);
  const Entry* Find(std::string_view name) const;
  std::string Expand(const Entry& e, FillFor use, bool relative) const;

  const ReportNames* parent_;
  std::map<std::string, Entry, std::less<>> entries_;
};

// A template filled over `names` and, for this one formula, names that stand for texts: a
// reference in the form the formula needs (from references.h), or a part of the formula
// filled before.
struct TextName {
  std::string_view name;
  std::string text;
};
std::string FillWith(const ReportNames& names, std::string_view tmpl, std::initializer_list<TextName> texts);
// A text as a formula's string literal, its quotes doubled: for a name of FillWith that stands
// for a text the formula shows.
std::string TextLiteral(std::string_view text);

// Writes the entries of `table` at `at` in their order, in language `lang`, filling templates
// from `names` (the table's own names are placed first). Input and Value cells get their look
// and rule but no content.
void WriteCells(std::span<const ReportCell> table, const Range& at, ReportNames& names,
                std::int32_t lang);

// Rows that follow from a count: `cells` is written `count` times, copy i (from 0) moved by
// i * (stepRows, stepCols). Within a copy the cells' own names stand for that copy's cells,
// {i} for i + 1, and `bind` may name more (the previous row, a cell of another table).
// `filled` writes the first copy over the cells of all copies at once, as filling it down
// (stepRows 1, stepCols 0) or right (0, 1) does: relative references of its formulas follow
// each cell and its constants and looks repeat; its names and {i} are those of the first
// copy. That keeps a column of ten thousand like formulas one formula the host parses once.
// {i} counts from `first` where the copies continue rows written before them.
struct Repeat {
  std::int32_t count = 0;
  std::int32_t stepRows = 1;
  std::int32_t stepCols = 0;
  std::function<void(std::int32_t i, ReportNames& row)> bind = {};
  bool filled = false;
  std::int32_t first = 1;
};
void WriteRepeated(std::span<const ReportCell> cells, const Range& at, const Repeat& repeat,
                   const ReportNames& names, std::int32_t lang);

// The column from `first`'s first cell down to the sheet's last row (`columns` wide): the
// extent of a live report column, so that rows added below a table enter its counts, averages
// and charts.
Range ColumnToSheetEnd(const Range& first, std::int32_t columns = 1);

// The numbers 1 to `count` down from `first` as values: the "No." column of a table.
void WriteNumbers(const Range& first, std::int32_t count);

// The number format of a cell where it shows a date or a time, which a copy of the value must
// carry (a serial under General reads as a number); none for every other format.
std::optional<std::string> DateTimeFormat(const Range& cell);

// The values of the line `from` (one row or one column) down the column from `first`, each
// date or time under the format its cell shows it in; the other cells keep the column's format.
void CopyLabels(const Range& from, const Range& first);

// Copies the values of `source` (no formulas, no formats) to `first` onwards.
void PasteValues(const Range& source, const Range& first);
// The same with their number formats: a copied date shows as a date.
void PasteValuesAndNumberFormats(const Range& source, const Range& first);

// Copies the first row of `area` over the rows below it, formulas, values and looks together,
// relative references moving as a pasted copy moves them.
void CopyFirstRowDown(const Range& area);

// Puts a text into a cell as typing it would (numbers become numbers, "=..." formulas, other
// text stays text); an empty text clears the cell.
void SetTypedEntry(Range cell, std::string_view text);

}  // namespace Dorn_Func
