#include "analyses/charts/category_tables.h"

#include <algorithm>
#include <set>

#include "analyses/charts/chart_shared.h"
#include "core/Dorn_Func.h"
#include "platform/formula/functions/common.h"
#include "platform/formula/number_text.h"
#include "platform/formula/reference.h"
#include "platform/sheet/worksheet.h"
#include "platform/common/xl_constants.h"

namespace Dorn_Chart {

namespace {

using namespace Dorn_Func;
namespace fm = platform::formula;


// A category as the lists' exact MATCH tells categories apart: numbers by value, texts with
// letter case ignored, a number never equal to a text; empty for an empty cell or text.
std::string CategoryKey(const fm::Value& v) {
  if (v.isNumber()) return "n" + fm::formatGeneral(v.asNumber());
  if (v.isText()) {
    if (v.asText().empty()) return {};
    return "t" + fm::functions::encodeUtf8(fm::functions::upperText(fm::functions::decodeUtf8(v.asText())));
  }
  if (v.isBoolean()) return v.asBoolean() ? "bT" : "bF";
  if (v.isError()) return "e";
  return {};
}

// The number of categories in a list: its cells less its empty texts.
constexpr std::string_view kListCount = "=CountA({List})-CountIf({List},\"\")";
// The group column of the copy whose label is in {Selector}.
constexpr std::string_view kChosenGroup = "Offset({Copy},,Match({Selector},{Heads},0)-1)";
// Category {J} of the group {Selector} names, "" past its last.
constexpr std::string_view kChosenCategory =
    "=If(Row({J}:{J})<=VLookup({Selector},{Counts},2,False),Offset({Lists},Row({J}:{J})-1,Match({Selector},{ListHead},0)-1,),\"\")";
// The number of categories of the group whose label is in {Label}.
constexpr std::string_view kCategoryCount = "VLookup({Label},{Counts},2,False)";
// Row {K}'s category of a group's {List} in the combinations like an odometer: {Divisor} the
// number of combinations of the groups after it, {Count} its own number of categories.
constexpr std::string_view kCombination = "=Offset({List},Mod(TRUNC((Row({K}:{K})-1)/{Divisor},0),{Count}),0,1,1)";
// The k-th distinct value of {Keys} below the header row {Above}: a row whose value is first
// found at its own place gives its sheet row, every other row the sheet's last row {Last}.
constexpr std::string_view kDistinctPick =
    "Small(If({Keys}=\"\",{Last},If(Match({Keys},{Keys},0)=Row({Keys})-{Above},Row({Keys}),{Last})),Row(1:1))";
constexpr std::string_view kDistinctList = "=If({Pick}={Last},\"\",Index({Column}:{Column},{Pick}))";
// A row in category {Category} of the group column {Column}; an empty cell is in none.
constexpr std::string_view kCategoryTerm = "({Column}={Category})*({Column}<>\"\")";

std::string CountOf(const CategoryTables& t, const Range& label) {
  return FillWith(ReportNames(), kCategoryCount, {{"Label", LocalRef(label)}, {"Counts", LocalRef(t.countTable)}});
}

std::string Combination(const CategoryTables& t, const ComboGroup& group, std::int64_t k, const std::string& divisor) {
  return FillWith(ReportNames(), kCombination,
                  {{"List", LocalRef(t.lists.columns(group.group))},
                   {"K", std::to_string(k)},
                   {"Divisor", divisor},
                   {"Count", CountOf(t, group.label)}});
}

constexpr ReportCell kCopyHead[] = {LabelCell(0, 0, {"原始数据", "Original Data"}, kBold)};
constexpr ReportCell kGroupLabel[] = {LabelCell(0, 0, {"组{i}", "Group {i}"})};
constexpr ReportCell kYLabel[] = {LabelCell(0, 0, "Y{i}")};
constexpr ReportCell kListsHead[] = {LabelCell(0, 0, {"各组唯一", "Each Group Unique"}, kBold)};
constexpr ReportCell kCountsHead[] = {
    LabelCell(0, 0, {"组种类数", "Categories of Group"}, kBold),
    LabelCell(1, 0, {"组", "Group"}, kCentre),
    LabelCell(1, 1, {"种类数", "Categories"}, kCentre),
};

}  // namespace

std::int32_t CategoryData::M() const { return counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end()); }

std::int64_t CategoryData::Product(std::int32_t groups) const {
  std::int64_t p = 1;
  for (std::int32_t i = 0; i < groups && i < static_cast<std::int32_t>(counts.size()); ++i) p *= counts[i];
  return p;
}

std::vector<std::int32_t> CountCategories(const fm::Array& values, std::int32_t columns) {
  std::vector<std::int32_t> counts;
  for (std::int32_t c = 0; c < columns; ++c) {
    std::set<std::string> seen;
    for (std::int32_t i = 0; i < values.rows(); ++i) {
      std::string key = c < static_cast<std::int32_t>(values.cols()) ? CategoryKey(values.at(i, c)) : std::string();
      if (!key.empty()) seen.insert(std::move(key));
    }
    counts.push_back(static_cast<std::int32_t>(seen.size()));
  }
  return counts;
}

std::string GroupLabel(std::int32_t i, std::int32_t lang) {
  return (lang == kLangChinese ? "组" : "Group ") + std::to_string(i);
}

bool FitsSheet(Report& r, std::int64_t rows, std::int64_t cols) {
  const Range& A = r.Anchor();
  if (A.row() + rows < fm::kMaxRows && A.column() + cols <= fm::kMaxCols) return true;
  return r.Refuse({"报告将超出工作表的最后一行或最后一列！", "The report would pass the last row or column of the sheet!"});
}

std::optional<CategoryData> PrepareCategoryTables(Report& r, const Range& DataRange, const Range& GroupRange,
                                                  const CategoryExtentRule& extent) {
  if (GroupRange.columns().count() > 2)
    return r.Refuse({"分组数据最多为2列！", "At most 2 group columns are allowed!"}), std::nullopt;
  if (GroupRange.rows().count() != DataRange.rows().count())
    return r.Refuse({"分组数据范围与数据范围的行数必须相同！",
                     "The group range and the data range must have the same number of rows!"}),
           std::nullopt;
  std::optional<Range> data = r.Data(DataRange, Holds::OnlyNumbers);
  if (!data) return std::nullopt;
  std::optional<Range> group =
      r.Data(GroupRange, Holds::Anything, {"分组数据范围和输出范围重叠！", "Overlap for group data range and output range!"});
  if (!group) return std::nullopt;
  CategoryData d{.data = *data, .group = *group, .counts = {}};
  d.G = group->columns().count();
  d.Y = data->columns().count();
  d.n = data->rows().count();
  d.L = d.G + d.Y;
  d.counts = CountCategories(group->values(), d.G);
  const CategoryExtent e = extent(d);
  const Range& A = r.Anchor();
  if (!FitsSheet(r, std::max(e.rows, d.n + 2), e.cols)) return std::nullopt;
  for (std::int32_t i = 1; i <= d.G; ++i)
    r.DefineName("D_" + std::to_string(i), A.offset(2, i - 1).resize(d.n, 1));
  if (!r.Begin(std::max(e.rows, d.n + 2), std::max(e.cols, 50))) return std::nullopt;
  return d;
}

CategoryTables WriteCategoryTables(Report& r, const CategoryData& d, std::span<const CountRow> extra) {
  const Range& A = r.Anchor();
  const std::int32_t G = d.G, L = d.L, n = d.n;
  CategoryTables t{.groupCopy = A.offset(2, 0).resize(n, G),
                   .dataCopy = A.offset(2, G).resize(n, d.Y),
                   .groupHead = A.offset(1, 0).resize(1, G),
                   .lists = A.offset(2, L + 1).resize(n, G),
                   .listHead = A.offset(1, L + 1).resize(1, G),
                   .countTable = A.offset(1, L + 4).resize(G + 1 + static_cast<std::int32_t>(extra.size()), 2),
                   .dataHead = A.offset(1, G).resize(1, d.Y)};
  // The copy.
  r.Write(kCopyHead, A);
  r.Write(kGroupLabel, A.offset(1, 0), {.count = G, .stepRows = 0, .stepCols = 1});
  r.Write(kYLabel, A.offset(1, G), {.count = d.Y, .stepRows = 0, .stepCols = 1});
  A.offset(1, 0).resize(1, L).setHorizontalAlignment(platform::xl::xlHAlignCenter);
  PasteValues(d.group, t.groupCopy);
  PasteValues(d.data, t.dataCopy);
  DrawTableGrid(A.offset(1, 0).resize(n + 1, L), true, true);
  A.offset(0, L).entireColumn().setColumnWidth(1);

  // The distinct categories of each group in order of first appearance.
  r.Write(kListsHead, A.offset(0, L + 1));
  r.Write(kGroupLabel, t.listHead, {.count = G, .stepRows = 0, .stepCols = 1});
  for (std::int32_t i = 1; i <= G; ++i)
    t.lists.columns(i).setFormulaArrayEach(DistinctListFormula(t.groupCopy.columns(i), A.row() + 1));
  t.listHead.setHorizontalAlignment(platform::xl::xlHAlignCenter);
  DrawTableGrid(A.offset(1, L + 1).resize(n + 1, G), true, true);
  A.offset(0, L + 3).entireColumn().setColumnWidth(1);

  // The number of categories of each group: the list's cells less its empty texts.
  r.Write(kCountsHead, A.offset(0, L + 4));
  for (std::int32_t i = 1; i <= G; ++i) {
    A.offset(i + 1, L + 4).setValue(fm::Value(GroupLabel(i, r.Language())));
    A.offset(i + 1, L + 5).setFormula(FillWith(ReportNames(), kListCount, {{"List", LocalRef(t.lists.columns(i))}}));
  }
  for (std::size_t e = 0; e < extra.size(); ++e) {
    Range row = A.offset(G + 2 + static_cast<std::int32_t>(e), L + 4);
    row.setValue(fm::Value(std::string(r.Language() == kLangChinese ? extra[e].label.zh : extra[e].label.en)));
    row.offset(0, 1).setFormula(extra[e].formula);
  }
  DrawTableGrid(t.countTable, true, true);
  A.offset(0, L + 6).entireColumn().setColumnWidth(1);
  return t;
}

std::string ChosenGroupColumn(const CategoryTables& t, const Range& selector) {
  return FillWith(ReportNames(), kChosenGroup,
                  {{"Copy", LocalRef(t.groupCopy.columns(1))}, {"Selector", LocalRef(selector)}, {"Heads", LocalRef(t.groupHead)}});
}

std::string ChosenCategoryFormula(const CategoryTables& t, const Range& selector, std::int32_t j) {
  return FillWith(ReportNames(), kChosenCategory,
                  {{"J", std::to_string(j)},
                   {"Selector", LocalRef(selector)},
                   {"Counts", LocalRef(t.countTable)},
                   {"Lists", LocalRef(t.lists.cells(1, 1))},
                   {"ListHead", LocalRef(t.listHead)}});
}

std::string CombinationFormula(const CategoryTables& t, std::span<const ComboGroup> groups, std::size_t at,
                               std::int64_t k) {
  std::string divisor = "1";
  if (at + 1 < groups.size()) {
    divisor = "(";
    for (std::size_t i = at + 1; i < groups.size(); ++i) divisor += (i > at + 1 ? "*" : "") + CountOf(t, groups[i].label);
    divisor += ")";
  }
  return Combination(t, groups[at], k, divisor);
}

std::string CombinationFormula(const CategoryTables& t, std::span<const ComboGroup> groups, std::size_t at,
                               std::int64_t k, const Range& afterLabel) {
  std::string divisor = CountOf(t, afterLabel);
  if (at + 1 < groups.size()) {
    divisor = "(";
    for (std::size_t i = at + 1; i < groups.size(); ++i) divisor += CountOf(t, groups[i].label) + "*";
    divisor += CountOf(t, afterLabel) + ")";
  }
  return Combination(t, groups[at], k, divisor);
}

std::string DistinctListFormula(const Range& keys, std::int32_t headerRow) {
  // A row whose value is first found at its own place gives its sheet row, every other row
  // (and an empty cell) the sheet's last row; the k-th smallest is the k-th category, and the
  // last row means the list has ended. The key cells go by their address rather than by a
  // name: the part every list cell computes alike is then computed once a recalculation.
  return FillWith(ReportNames(), kDistinctList,
                  {{"Pick", DistinctRowPick(keys, headerRow)},
                   {"Last", std::to_string(fm::kMaxRows)},
                   {"Column", GetColumnLetters(keys, false)}});
}

std::string DistinctRowPick(const Range& keys, std::int32_t headerRow) {
  return FillWith(ReportNames(), kDistinctPick,
                  {{"Keys", LocalRef(keys)}, {"Last", std::to_string(fm::kMaxRows)}, {"Above", std::to_string(headerRow)}});
}

std::string CategoryTerm(const Range& column, const std::string& category) {
  return FillWith(ReportNames(), kCategoryTerm, {{"Column", LocalRef(column)}, {"Category", category}});
}

}  // namespace Dorn_Chart
