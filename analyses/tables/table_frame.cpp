#include "analyses/tables/table_frame.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Dorn_Func.h"
#include "core/references.h"
#include "platform/formula/evaluator.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_Table {

namespace {

using namespace Dorn_Func;
namespace fm = platform::formula;

constexpr std::string_view kVarNames[] = {"Y1", "Y2", "Y3"};
constexpr std::string_view kListNames[] = {"List1", "List2", "List3"};
constexpr std::string_view kCopyNames[] = {"Copy1", "Copy2", "Copy3", "Copy4"};

constexpr ReportCell kCategories[] = {
    LabelCell(0, 0, {"种类数", "Categories"}, kBold),
    LabelCell(1, 0, {"变量", "Variable"}, kCentre),
    LabelCell(1, 1, {"个数", "Count"}, kCentre),
    LabelCell(2, 0, {"最大", "Max."}, kCentre),
    FormulaCell(2, 1, "MaxCell", "=MAX({CatCounts})"),
    NameArea(1, 0, 5, 2, "CountLookup"),
};
constexpr ReportCell kCategoryCount[] = {
    FormulaCell(0, 0, "", "=COUNTA({List})-COUNTBLANK({List})"),
};

constexpr ReportCell kOther[] = {
    LabelCell(0, 0, {"其它", "Other"}, kBold),
    LabelCell(1, 0, {"计算中包括缺失值", "Missing values in calculations"}),
    {2, 0, CellKind::Label, "MissingSwitch", "{SwitchText}", kPlain, Rule{platform::sheet::xlValidateList, 0, "{SwitchList}"}},
    GridFrame(1, 0, 2, 1),
};

std::int32_t UniqueColumn(const FrameShape& shape) { return static_cast<std::int32_t>(shape.copyHeads.size()) + 1; }
std::int32_t CategoriesColumn(const FrameShape& shape) { return UniqueColumn(shape) + shape.lists + 1; }

void Spacer(const Range& anchor, std::int32_t column) { anchor.offset(0, column).entireColumn().setColumnWidth(1); }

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

bool NoErrorValue(Report& r, const Range& column) {
  const std::int32_t rows = column.rows().count();
  const fm::Array values = column.resize(rows, 1).values();
  for (std::int32_t i = 0; i < rows; ++i) {
    if (!values.at(i, 0).isError()) continue;
    const std::string cell = column.resize(1, 1).offset(i, 0).address();
    const std::string zh = "单元格" + cell + "含有错误值！", en = "Cell " + cell + " holds an error value!";
    return r.Refuse({zh, en});
  }
  return true;
}

void WriteHeadings(Report& r, const Range& first, std::int32_t count, std::string_view selector) {
  ReportNames heads(&r.Names());
  heads.Cell("Sel", r.Names().Cells(selector));
  const ReportCell cells[] = {ArrayCell(0, 0, "", "=TRANSPOSE(OFFSET({FirstUnique},,MATCH({Sel},{VarNames},0)-1,{MaxCell}))",
                                        kPlain, 1, count)};
  WriteCells(cells, first, heads, r.Language());
  ShowAsCategories(r, first.resize(1, count));
}

void ShowAsCategories(Report& r, const Range& cells) {
  if (r.Names().Has("CategoryFormat")) cells.setNumberFormat(r.Names().Fill("{CategoryFormat}"));
}

void Percent(const Range& cells) { cells.setNumberFormat("0.00%"); }
void Centre(const Range& cells) { cells.setHorizontalAlignment(platform::xl::xlCenter); }
std::string RowFixed(const Range& cells) { return LocalRef(cells, RefForm::A1RowAbsolute); }

std::int32_t OtherColumn(const FrameShape& shape) { return CategoriesColumn(shape) + 3; }

void WriteCategoryFrame(Report& r, const FrameShape& shape, std::span<const Range> inputs, std::int32_t rows,
                        bool includeMissing) {
  const Range& A = r.Anchor();
  const std::int32_t lang = r.Language();
  ReportNames& names = r.Names();
  const auto copies = static_cast<std::int32_t>(shape.copyHeads.size());

  // "Original Data": each input's first column as values.
  Range title = A;
  title.setValue(fm::Value(ByLang<std::string>(lang, "原始数据", "Original Data")));
  title.font().setBold(true);
  for (std::int32_t c = 0; c < copies; ++c) {
    Range head = A.offset(1, c);
    head.setValue(fm::Value(std::string(shape.copyHeads[c].in(lang))));
    names.Cell(kCopyNames[c], PasteValues(inputs[c].resize(rows, 1), A.offset(2, c)));
  }
  Range heads = A.offset(1, 0).resize(1, copies);
  heads.font().setBold(true);
  heads.setHorizontalAlignment(platform::xl::xlCenter);
  DrawTableGrid(A.offset(1, 0).resize(rows + 1, copies), true, true);
  Spacer(A, copies);

  std::vector<Range> lists;
  for (std::int32_t k = 0; k < shape.lists; ++k) lists.push_back(names.Cells(kCopyNames[k]));
  if (const auto format = SharedCategoryFormat(lists)) names.Text("CategoryFormat", *format);

  // "Unique": the live lists under the variables' names.
  const std::int32_t u = UniqueColumn(shape);
  A.offset(0, u).setValue(fm::Value(ByLang<std::string>(lang, "唯一值", "Unique")));
  A.offset(0, u).font().setBold(true);
  for (std::int32_t k = 0; k < shape.lists; ++k) {
    Range name = A.offset(1, u + k);
    name.setValue(fm::Value(std::string(kVarNames[k])));
    names.Cell(kListNames[k], A.offset(2, u + k).resize(rows, 1));
  }
  A.offset(1, u).resize(1, shape.lists).setHorizontalAlignment(platform::xl::xlCenter);
  names.Cell("VarNames", A.offset(1, u).resize(1, shape.lists));
  names.Cell("FirstUnique", A.offset(2, u));
  for (std::int32_t k = 0; k < shape.lists; ++k)
    WriteDistinctList(r, A.offset(2, u + k), names.Cells(kCopyNames[k]), rows);
  DrawTableGrid(A.offset(1, u).resize(rows + 1, shape.lists), true, true);
  Spacer(A, u + shape.lists);

  // "Categories": the variables' names beside their counts, the larger count above them.
  const std::int32_t c = CategoriesColumn(shape);
  const Range categories = A.offset(0, c);
  names.Cell("CatCounts", categories.offset(3, 1).resize(shape.lists, 1));
  r.Write(kCategories, categories);
  ReportCell varNames = ArrayCell(3, 0, "", "=TRANSPOSE({VarNames})", kCentre);
  varNames.rows = shape.lists;
  const ReportCell grid = GridFrame(1, 0, 2 + shape.lists, 2);
  const ReportCell more[] = {varNames, grid};
  WriteCells(more, categories, names, lang);
  WriteRepeated(kCategoryCount, categories.offset(3, 1),
                {.count = shape.lists,
                 .bind = [&](std::int32_t k, ReportNames& row) { row.Cell("List", names.Cells(kListNames[k])); }},
                names, lang);
  Spacer(A, c + 2);

  // "Other": the missing-values switch, which the tables read by its first character.
  names.Text("SwitchText", includeMissing ? ByLang<std::string>(lang, "2、包括", "2. Include")
                                          : ByLang<std::string>(lang, "1、不包括", "1. Exclude"));
  names.Text("SwitchList", ByLang<std::string>(lang, "1、不包括,2、包括", "1. Exclude,2. Include"));
  const std::int32_t o = OtherColumn(shape);
  r.Write(kOther, A.offset(0, o));
  Spacer(A, o + 1);
}

}  // namespace Dorn_Table
