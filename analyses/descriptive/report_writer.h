#pragma once
// The one writer of the family's reports: a report is a table of cells (offset from the
// anchor, English and Chinese label, formula template, style) and this writer fills the
// placeholders and puts each cell into the sheet.
//
// Placeholders in a template: {D} the sample's absolute external address, {A} the
// alpha/extra text of the report, {N} (N a row number) the absolute address of the value
// cell (N, 1) without sheet.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sheet/range.h"

namespace Dorn_DescStat {

using platform::sheet::Range;

// What a row's value cell holds.
enum class CellKind : std::uint8_t {
  None,     // no value cell
  Formula,  // the filled template as the cell's formula
  Array,    // the filled template as a one-cell array formula
  Input,    // an input cell (colour 34); its content comes from the run's options
};

enum Style : std::uint32_t {
  kPlain = 0,
  kLabelBold = 1u << 0,
  kLabelRight = 1u << 1,
  kLabelCentre = 1u << 2,
  kPercent = 1u << 3,  // value cell "0.00%"
};

struct ReportCell {
  std::int32_t row;
  std::string_view english;  // label in column 0 (a formula when it begins with "=")
  std::string_view chinese;
  CellKind kind = CellKind::None;
  std::string_view formula = {};         // value template (the English one for labels that differ)
  std::string_view formulaChinese = {};  // a value template of its own in the Chinese UI
  std::uint32_t style = kPlain;
  // Data validation of an input cell (type 0: none): type, operator, formulas, alert style
  // (0: the host's default). Formulas are templates too.
  std::int32_t ruleType = 0;
  std::int32_t ruleOperator = 0;
  std::string_view ruleFormula1 = {};
  std::string_view ruleFormula2 = {};
  std::int32_t ruleAlert = 0;
};

// Fills the placeholders of a template.
struct Placeholders {
  Range anchor;             // the report's first cell
  std::string sample;       // {D}
  std::string extra = {};   // {A}
  // Further placeholders by name ({Lower}, {i} ...), looked up before the row numbers.
  std::vector<std::pair<std::string, std::string>> named = {};
  std::string fill(std::string_view text) const;
};

// Writes the labels and value formulas of the rows of `cells` at anchor offsets in the UI
// language; input cells get their colour and format but no content.
void WriteReportCells(std::span<const ReportCell> cells, const Placeholders& ph);

// Puts a text into a cell as typing it would (numbers become numbers, "=..." formulas,
// other text stays text); an empty text clears the cell.
void SetTypedEntry(Range cell, std::string_view text);

}  // namespace Dorn_DescStat
