#pragma once
// The names of a report: what each {name} of a table's templates stands for (cells of the
// report, input cells, texts, sheet-level names), the one strict fill of templates, and the
// copies of a table a count repeats, each with names of its own.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/report_cells.h"
#include "platform/sheet/range.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_Func {

using platform::sheet::Range;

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

// A template filled over `names` and, for this one formula, names that stand for texts: a
// reference in the form the formula needs (from references.h), or a part of the formula
// filled before.
struct TextName {
  std::string_view name;
  std::string text;
};
std::string FillWith(const ReportNames& names, std::string_view tmpl, std::initializer_list<TextName> texts);
// The placeholder "{name}" of a name made for a count ("S3_1"), for a given name of FillGiven.
std::string Placeholder(std::string_view name);
// A template with some of its names given now, the others left for the writer: each {name}
// of `given` takes its text (another name, "{S3_1}", or a number the formula holds), so that
// the cells of a table built for a count are constant templates, each naming its own cells.
// A given name the template does not hold, or a {~name} given a text, is a ReportError.
std::string FillGiven(std::string_view tmpl, std::initializer_list<TextName> given);
// `count` terms of a formula joined by `separator`: term i (from 1) is what `fill` makes of
// `term` (FillGiven with the term's names), a sum or an equation of as many terms as a count.
std::string FilledTerms(std::string_view term, std::int32_t count,
                        const std::function<std::string(std::string_view term, std::int32_t i)>& fill,
                        std::string_view separator = {});
// A text as a formula's string literal, its quotes doubled: for a name of FillWith that stands
// for a text the formula shows.
std::string TextLiteral(std::string_view text);

}  // namespace Dorn_Func
