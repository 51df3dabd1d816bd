#include "analyses/tables/table_frame.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_table.h"
#include "core/key_criteria.h"
#include "platform/formula/coercion.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_Table {

namespace {

using namespace Dorn_Func;
namespace fm = platform::formula;

constexpr std::string_view kListNames[] = {"List1", "List2", "List3"};
constexpr std::string_view kCopyNames[] = {"Copy1", "Copy2", "Copy3"};

// The number format the numbers of every one of `columns` share (a column without numbers
// agrees with any); nullopt when one holds numbers in "General" or in several formats, or
// two differ.
std::optional<std::string> SharedCategoryFormat(std::span<const Range> columns) {
  std::optional<std::string> shared;
  for (const Range& column : columns) {
    const fm::Array values = column.values();
    bool numbers = false;
    for (const fm::Value& v : values.values()) numbers = numbers || v.isNumber();
    if (!numbers) continue;
    const std::optional<std::string> format = CategoryNumberFormat(column);
    if (!format || (shared && *shared != *format)) return std::nullopt;
    shared = format;
  }
  return shared;
}

}  // namespace

Range PasteValues(const Range& source, const Range& first) {
  source.copy();
  Range cells = first.resize(source.rows().count(), source.columns().count());
  cells.pasteSpecial(platform::sheet::xlPasteValuesAndNumberFormats);
  first.worksheet().application().setCutCopyMode(0);
  return cells;
}

std::optional<std::array<Range, 3>> ThreeVariables(Report& r, const Range& rows, const Range& cols,
                                                   const Range& third, Dorn_Func::Holds thirdHolds,
                                                   Bilingual rowsDiffer) {
  using Dorn_Func::Holds;
  const Bilingual overlap{"数据范围和输出范围重叠！", "Overlap for data range and output range!"};
  std::optional<Range> r1 = r.Data(rows, Holds::Anything, overlap);
  std::optional<Range> r2 = r.Data(cols, Holds::Anything, overlap);
  std::optional<Range> r3 = r.Data(third, thirdHolds, overlap);
  if (!r1 || !r2 || !r3) return std::nullopt;
  const std::int32_t n = r1->rows().count();
  if (r2->rows().count() != n || r3->rows().count() != n) {
    r.Refuse(rowsDiffer);
    return std::nullopt;
  }
  for (const Range& input : {*r1, *r2, *r3})
    if (!NoErrorValue(r, input)) return std::nullopt;
  return std::array<Range, 3>{*r1, *r2, *r3};
}

bool NoErrorValue(Report& r, const Range& column) {
  const std::int32_t rows = column.rows().count();
  const fm::Array values = column.resize(rows, 1).values();
  for (std::int32_t i = 0; i < rows; ++i) {
    if (!values.at(i, 0).isError()) continue;
    const std::string cell = column.cells(i + 1, 1).address();
    const std::string zh = "单元格" + cell + "含有错误值！", en = "Cell " + cell + " holds an error value!";
    return r.Refuse({zh, en});
  }
  return true;
}

std::vector<PlanHook> FrameHooks(Report& r, std::span<const Range> inputs, std::int32_t rows) {
  ReportNames& names = r.Names();
  std::vector<PlanHook> hooks;
  for (std::size_t c = 0; c < inputs.size(); ++c)
    hooks.push_back({kCopyNames[c], [input = inputs[c], rows](const Range& at) { PasteValues(input.resize(rows, 1), at); }});
  hooks.push_back({"Categorical", [&names](const Range& at) {
                     std::vector<Range> lists;
                     for (std::int32_t k = 1; k <= at.columns().count(); ++k) lists.push_back(at.columns(k));
                     if (const auto format = SharedCategoryFormat(lists)) names.Text("CategoryFormat", *format);
                   }});
  for (std::size_t k = 0; k < std::size(kListNames); ++k)
    hooks.push_back({kListNames[k], [&r, k, rows](const Range& at) {
                       WriteDistinctList(r, at.resize(1, 1), r.Names().Cells(kCopyNames[k]), rows);
                     }});
  hooks.push_back({.name = "ListOfRow", .bind = [&names](std::int32_t k, ReportNames& row) {
                     row.Cell("List", names.Cells(kListNames[k]));
                   }});
  return hooks;
}

void NameSwitch(Report& r, bool includeMissing) {
  const std::int32_t lang = r.Language();
  r.Names().Text("SwitchText", includeMissing ? ByLang<std::string>(lang, "2、包括", "2. Include")
                                              : ByLang<std::string>(lang, "1、不包括", "1. Exclude"));
  r.Names().Text("SwitchList", ByLang<std::string>(lang, "1、不包括,2、包括", "1. Exclude,2. Include"));
}

void WriteHeadings(Report& r, const Range& cells, std::string_view selector) {
  ReportNames heads(&r.Names());
  heads.Cell("Sel", r.Names().Cells(selector));
  const ReportCell heading[] = {ArrayCell(0, 0, "", kJoinedText<"=TRANSPOSE(OFFSET({FirstUnique},,MATCH(", kLookupKey<"{Sel}">, ",{VarNames},0)-1,{MaxCell}))">,
                                          kPlain, 1, cells.columns().count())};
  WriteCells(heading, cells, heads, r.Language());
  ShowAsCategories(r, cells);
}

std::string SelectedColumn(Report& r, std::string_view selector) {
  ReportNames column(&r.Names());
  column.Cell("Sel", r.Names().Cells(selector));
  return column.Fill(kJoinedText<"OFFSET({Copy1},,MATCH(", kLookupKey<"{Sel}">, ",{VarNames},0)-1)">);
}

void ShowAsCategories(Report& r, const Range& cells) {
  if (r.Names().Has("CategoryFormat")) cells.setNumberFormat(r.Names().Fill("{CategoryFormat}"));
}

void Percent(const Range& cells) { cells.setNumberFormat("0.00%"); }
void Centre(const Range& cells) { cells.setHorizontalAlignment(platform::xl::xlCenter); }
std::string RowFixed(const Range& cells) { return LocalRef(cells, RefForm::A1RowAbsolute); }

}  // namespace Dorn_Table
