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
//
// This header holds the vocabulary of those tables (the cells, their looks and rules, the
// bilingual texts), which the engines' constant tables use; report_names.h what the names of
// a report stand for; report_table.h the writers.

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "core/language.h"

namespace Dorn_Func {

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

}  // namespace Dorn_Func
