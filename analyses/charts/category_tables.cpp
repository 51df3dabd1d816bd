#include "analyses/charts/category_tables.h"

#include <algorithm>
#include <set>

#include "analyses/charts/chart_shared.h"
#include "core/category_lists.h"
#include "core/key_criteria.h"
#include "core/language.h"
#include "core/range_checks.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_table.h"
#include "platform/formula/number_text.h"
#include "platform/formula/reference.h"
#include "platform/formula/text_chars.h"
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
    return "t" + fm::encodeUtf8(fm::upperText(fm::decodeUtf8(v.asText())));
  }
  if (v.isBoolean()) return v.asBoolean() ? "bT" : "bF";
  if (v.isError()) return "e";
  return {};
}

// The group column of the copy whose label is in {Selector}.
constexpr std::string_view kChosenGroup = kJoinedText<"Offset({Copy},,Match(",
                                                      kLookupKey<"{Selector}">, ",{Heads},0)-1)">;
// Category {J} of the group {Selector} names, "" past its last.
constexpr std::string_view kChosenCategory =
    kJoinedText<"=If(Row({J}:{J})<=VLookup(", kLookupKey<"{Selector}">,
                ",{Counts},2,False),Offset({Lists},Row({J}:{J})-1,Match(",
                kLookupKey<"{Selector}">, ",{ListHead},0)-1,),\"\")">;
// The number of categories of the group whose label is in {Label}.
constexpr std::string_view kCategoryCount = kJoinedText<"VLookup(", kLookupKey<"{Label}">,
                                                        ",{Counts},2,False)">;
// Row {K}'s category of a group's {List} in the combinations like an odometer: {Divisor} the
// number of combinations of the groups after it, {Count} its own number of categories.
constexpr std::string_view kCombination = "=Offset({List},Mod(TRUNC((Row({K}:{K})-1)/{Divisor},0),{Count}),0,1,1)";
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

std::optional<CategoryData> ReadCategoryData(Report& r, const Range& DataRange, const Range& GroupRange) {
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
  return d;
}

std::vector<PlanCount> CategoryCounts(const CategoryData& d, std::int32_t extraCountRows) {
  const std::int64_t P = d.Product(d.G), Pp = d.Product(d.G - 1);
  return {{"n", d.n},  {"G", d.G},   {"Y", d.Y},   {"L", d.L},
          {"M", d.M()}, {"P", P},    {"Pp", Pp},   {"M1", std::max(d.M(), 1)},
          {"P1", std::max<std::int64_t>(P, 1)}, {"Pp1", std::max<std::int64_t>(Pp, 1)}, {"C", d.G + extraCountRows}};
}

bool FitsCategoryPlan(Report& r, const ReportPlan& plan, std::span<const PlanCount> counts) {
  const PlanExtent held = ReportLayout::Measure(plan, counts);
  return FitsSheet(r, held.rows, held.cols);
}

void NameCategoryCopy(Report& r, const CategoryData& d) {
  const Range copy = r.Names().Cells("GroupCopy");
  for (std::int32_t i = 1; i <= d.G; ++i) r.DefineName("D_" + std::to_string(i), copy.columns(i));
}

std::vector<PlanHook> CategoryHooks(Report& r, const CategoryData& d) {
  return {
      {"GroupCopy", [&d](const Range& at) { PasteValues(d.group, at); }},
      {"DataCopy", [&d](const Range& at) { PasteValues(d.data, at); }},
      // The distinct categories of each group in order of first appearance.
      {"Lists",
       [&r, &d](const Range& at) {
         const Range copy = r.Names().Cells("GroupCopy");
         for (std::int32_t i = 1; i <= d.G; ++i)
           WriteFirstAppearances(copy.columns(i), at.columns(i));
       }},
      {.name = "CountOf", .bind = [&r](std::int32_t i, ReportNames& row) {
         row.Text("List", LocalRef(r.Names().Cells("Lists").columns(i + 1)));
       }},
  };
}

CategoryTables TablesOf(const ReportNames& names) {
  return {.groupCopy = names.Cells("GroupCopy"),
          .dataCopy = names.Cells("DataCopy"),
          .groupHead = names.Cells("GroupHeads"),
          .lists = names.Cells("Lists"),
          .listHead = names.Cells("ListHeads"),
          .countTable = names.Cells("CountTable"),
          .dataHead = names.Cells("DataHeads")};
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

void WriteGroupLabels(const Range& labels, std::int32_t G, std::int32_t lang) {
  for (std::int32_t g = 1; g <= G; ++g) labels.cells(1, g).setValue(fm::Value(GroupLabel(g, lang)));
}

std::vector<ComboGroup> ComboGroups(const Range& labels, std::int32_t G) {
  std::vector<ComboGroup> groups;
  for (std::int32_t g = 1; g <= G; ++g) groups.push_back({g, labels.cells(1, g)});
  return groups;
}

std::string WriteCombination(const CategoryTables& t, std::span<const ComboGroup> groups, const Range& row,
                             std::int64_t k, RefForm form, const std::optional<Range>& after) {
  std::string terms;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    Range cell = row.cells(1, static_cast<std::int32_t>(g) + 1);
    cell.setFormula(after ? CombinationFormula(t, groups, g, k, *after) : CombinationFormula(t, groups, g, k));
    terms += (g > 0 ? "*" : "") + CategoryTerm(t.groupCopy.columns(groups[g].group), LocalRef(cell, form));
  }
  return terms;
}

std::string CategoryTerm(const Range& column, const std::string& category) {
  return FillWith(ReportNames(), kCategoryTerm, {{"Column", LocalRef(column)}, {"Category", category}});
}

}  // namespace Dorn_Chart
