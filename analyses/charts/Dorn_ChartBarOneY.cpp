// The bar chart of one Y and the report it shares with the bar chart of one column of a
// table: after the category tables, the statistic of the Y columns (pooled) per category of
// the group a selector cell names ("Simple"), per combination of the categories of every
// group ("Cluster"), and, with two groups, per category of the first group across the
// categories of the second ("Stack"); a chart over each. An empty grouping cell is no
// category: its row enters no table of that column.

#include <string>
#include <vector>

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_one_y.h"
#include "analyses/charts/bar_shared.h"
#include "analyses/charts/bar_statistic.h"
#include "analyses/charts/category_tables.h"
#include "analyses/charts/chart_shared.h"
#include "core/key_criteria.h"
#include "core/references.h"
#include "core/report_run.h"
#include "platform/formula/value.h"
#include "platform/sheet/worksheet.h"
#include "platform/common/xl_constants.h"

namespace Dorn_Chart {

namespace {

using namespace Dorn_Func;
namespace fm = platform::formula;


// A row in category {Category} of the chosen group column {Chosen}; an empty cell is in none.
constexpr std::string_view kInCategory = "({Chosen}={Category})*({Chosen}<>\"\")";
// A statistic of a category, empty for a category past the last.
constexpr std::string_view kCategoryValue = "=If({Category}=\"\",\"\",{Value})";
constexpr std::string_view kValue = "={Value}";
// The categories of the last group across: its list to its number of categories.
constexpr std::string_view kAcross = kJoinedText<"=Transpose(Offset({List},,,VLookup(",
                                                 kLookupKey<"{Label}">, ",{Counts},2,False)))">;

constexpr ReportCell kSimpleHead[] = {
    LabelCell(0, 0, {"简单", "Simple"}, kBold),
    LabelCell(1, 0, {"组", "Group"}, kCentre),
    InputCell(1, 1, "Selector", kCentre, Rule{platform::sheet::xlValidateList, 0, "{Groups}"}),
};
constexpr ReportCell kClusterHead[] = {LabelCell(0, 0, {"聚类", "Cluster"}, kBold)};
// The first group's categories down, the second's across.
constexpr ReportCell kStackHead[] = {
    LabelCell(0, 0, {"堆叠", "Stack"}, kBold),
    LabelCell(0, 1, {"组2", "Group 2"}, kPlain, "LastLabel"),
    LabelCell(1, 0, {"组1", "Group 1"}, kPlain, "RowLabel"),
    StyleArea(1, 0, 1, 2, kCentre),
};

// After the category tables: "Simple" (the chosen group's categories), "Cluster" (every
// combination of the groups' categories) and, with two groups, "Stack", each after a spacer;
// the block keeps 50 columns.
constexpr ReportBand kOwnBands[] = {
    {.name = "Simple", .spaced = true},
    {.name = "Cluster", .spaced = true, .spacedAfter = true},
};
constexpr ReportBand kStackBand[] = {{"Stack"}};
constexpr PlanEntry kOwnEntries[] = {
    BandTable("Simple", kSimpleHead),
    BandArea("Simple", "SimpleRows", 2, 0, "M", 2),
    BandFrame("Simple", 1, 0, {"M", 1}, 2),
    BandArea("Simple", "SimpleChart", 2, 0, "M1", 2),
    BandTable("Cluster", kClusterHead),
    BandArea("Cluster", "ClusterHeads", 1, 0, 1, {"G", 1}),
    BandArea("Cluster", "ClusterRows", 2, 0, "P", {"G", 1}),
    BandFrame("Cluster", 1, 0, {"P", 1}, {"G", 1}),
    BandArea("Cluster", "ClusterChart", 2, 0, "P1", {"G", 1}),
};
constexpr PlanEntry kStackEntries[] = {
    BandTable("Stack", kStackHead),
    BandArea("Stack", "Across", 1, 1, 1, "M"),
    BandArea("Stack", "StackRows", 2, 0, "Pp", {"M", 1}),
    BandFrame("Stack", 1, 0, {"Pp", 1}, {"M", 1}),
    BandArea("Stack", "StackChart", 2, 0, "Pp1", {"M", 1}),
};
constexpr auto kOneGroupBands = Joined(kCategoryBands, kOwnBands);
constexpr auto kTwoGroupsBands = Joined(kOneGroupBands, kStackBand);
constexpr auto kOneGroupEntries = Joined(kCategoryEntries, kOwnEntries);
constexpr auto kTwoGroupsEntries = Joined(kOneGroupEntries, kStackEntries);
constexpr ReportPlan kOneGroup{kOneGroupBands, kOneGroupEntries, {}, 50};
constexpr ReportPlan kTwoGroups{kTwoGroupsBands, kTwoGroupsEntries, {}, 50};

// The tables' rows, whose formulas follow from the category tables and the statistic.
struct OneYRows {
  Report& r;
  const CategoryTables t;
  std::int32_t stat;
  std::string heading;

  // Simple: the categories of the chosen group and the statistic of each.
  void Simple(const Range& at) const {
    const Range selector = r.Names().Cells("Selector");
    const std::string chosen = ChosenGroupColumn(t, selector);
    for (std::int32_t j = 1; j <= at.rows().count(); ++j) {
      Range row = at.cells(j, 1);
      row.setFormula(ChosenCategoryFormula(t, selector, j));
      const std::string c = LocalRef(row, RefForm::A1Relative);
      const std::string value =
          KeptStatistic(stat, FillWith(r.Names(), kInCategory, {{"Chosen", chosen}, {"Category", c}}), LocalRef(t.dataCopy));
      if (!value.empty()) at.cells(j, 2).setFormulaArray(FillWith(r.Names(), kCategoryValue, {{"Category", c}, {"Value", value}}));
    }
  }

  // Cluster: the groups' labels over every combination of their categories, the last group fastest.
  void ClusterHeads(const Range& at) const {
    const std::int32_t G = at.columns().count() - 1;
    WriteGroupLabels(at, G, r.Language());
    at.cells(1, G + 1).setValue(fm::Value("'" + heading));
    Range(at).setHorizontalAlignment(platform::xl::xlHAlignCenter);
  }
  void Cluster(const Range& at) const {
    const std::int32_t G = at.columns().count() - 1;
    const std::vector<ComboGroup> all = ComboGroups(r.Names().Cells("ClusterHeads"), G);
    for (std::int64_t k = 1; k <= at.rows().count(); ++k) {
      const std::int32_t row = static_cast<std::int32_t>(k);
      const std::string terms = WriteCombination(t, all, at.rows(row), k, RefForm::A1Relative);
      const std::string value = KeptStatistic(stat, terms, LocalRef(t.dataCopy));
      if (!value.empty()) at.cells(row, G + 1).setFormulaArray(FillWith(r.Names(), kValue, {{"Value", value}}));
    }
  }

  // Stack (two groups): the categories of the last group across, then a row per category of
  // the first with the statistic of each pair.
  void Across(const Range& at) const {
    Range(at).setFormulaArray(FillWith(r.Names(), kAcross,
                                       {{"List", LocalRef(t.lists.columns(2))},
                                        {"Label", LocalRef(r.Names().Cells("LastLabel"))},
                                        {"Counts", LocalRef(t.countTable)}}));
  }
  void Stack(const Range& at, std::int32_t NG) const {
    const Range across = r.Names().Cells("Across");
    const ComboGroup first[] = {{1, r.Names().Cells("RowLabel")}};
    for (std::int64_t k = 1; k <= at.rows().count(); ++k) {
      const std::int32_t row = static_cast<std::int32_t>(k);
      at.cells(row, 1).setFormula(CombinationFormula(t, first, 0, k));
      const std::string r1 = LocalRef(at.cells(row, 1), RefForm::A1ColumnAbsolute);
      for (std::int32_t s = 1; s <= NG; ++s) {
        const std::string h = LocalRef(across.cells(1, s), RefForm::A1RowAbsolute);
        const std::string value = KeptStatistic(
            stat, CategoryTerm(t.groupCopy.columns(1), r1) + "*" + CategoryTerm(t.groupCopy.columns(2), h), LocalRef(t.dataCopy));
        if (!value.empty()) at.cells(row, s + 1).setFormulaArray(FillWith(r.Names(), kValue, {{"Value", value}}));
      }
    }
  }
};

// The charts below the copy: simple, clustered and, with two groups, stacked.
void DrawOneYCharts(Report& r, ReportLayout& lay, const CategoryData& d) {
  ReportNames& names = r.Names();
  const std::int32_t G = d.G, NG = d.counts.back();
  const double H = ChartHeight(r.Anchor(), 16);
  const Range below = lay.Under("GroupCopy", 1);
  BarSeries simpleSeries("Simple"), clusterSeries("Cluster"), stackSeries("Stack");
  simpleSeries.AddTableColumn(names, names.Cells("Selector"), names.Cells("SimpleChart"), 1, "SimpleCategories");
  clusterSeries.AddTableColumn(names, names.Cells("ClusterHeads").cells(1, G + 1), names.Cells("ClusterChart"), G,
                               "ClusterCategories");
  std::string notice;
  if (G == 2) {
    const Range stack = names.Cells("StackChart");
    names.Cell("StackCategories", stack.columns(1));
    for (std::int32_t s = 1; s <= std::min(NG, kMaxSeries); ++s)
      stackSeries.Add(names, names.Cells("Across").cells(1, s), stack.columns(s + 1), "StackCategories");
    if (NG > kMaxSeries) notice = TooManySeriesNotice({"堆叠图", "stacked chart"}, NG, r.Language());
  }
  DrawSimple(r, below, H, simpleSeries.Specs());
  DrawCluster(r, below, H, 1, clusterSeries.Specs(), false);
  if (G == 2 && NG <= kMaxSeries) DrawStack(r, below, H, 2, stackSeries.Specs());
  r.Notice(notice);
}

}  // namespace

bool WriteOneYReport(Report& r, const Range& DataRange, const Range& GroupRange, std::int32_t stat,
                     const std::string& heading) {
  const std::int32_t lang = r.Language();
  std::string groups;
  for (std::int32_t i = 1; i <= GroupRange.columns().count(); ++i) groups += (i > 1 ? "," : "") + GroupLabel(i, lang);
  r.Names().Text("Groups", groups);
  std::optional<CategoryData> d = ReadCategoryData(r, DataRange, GroupRange);
  if (!d) return false;
  const ReportPlan& plan = d->G == 2 ? kTwoGroups : kOneGroup;
  const std::vector<PlanCount> counts = CategoryCounts(*d);
  if (!FitsCategoryPlan(r, plan, counts)) return false;
  ReportLayout lay(r, plan, counts);
  NameCategoryCopy(r, *d);
  r.DrawsChartsOn();
  if (!lay.Begin()) return false;
  const OneYRows rows{r, TablesOf(r.Names()), stat, heading};
  const std::int32_t NG = d->counts.back();
  std::vector<PlanHook> hooks = CategoryHooks(r, *d);
  hooks.push_back({"SimpleRows", [&](const Range& at) { rows.Simple(at); }});
  hooks.push_back({"ClusterHeads", [&](const Range& at) { rows.ClusterHeads(at); }});
  hooks.push_back({"ClusterRows", [&](const Range& at) { rows.Cluster(at); }});
  if (d->G == 2) {
    hooks.push_back({"Across", [&](const Range& at) { rows.Across(at); }});
    hooks.push_back({"StackRows", [&](const Range& at) { rows.Stack(at, NG); }});
  }
  lay.Write(hooks);
  r.Fill("Selector", GroupLabel(1, lang));
  r.Finish();
  DrawOneYCharts(r, lay, *d);
  return true;
}

bool DrawBarChartOneY(const Range& Data, const std::optional<Range>& Group, const OutputOptions& o,
                      std::string_view Stat) {
  return RunReport(o, [&](Report& r) {
    if (!Group) return r.Refuse({"分组数据范围选择错误！", "Group data range is error!"});
    return WriteOneYReport(r, Data, *Group, StatNumber(Stat), StatName(Stat, o.language));
  });
}

}  // namespace Dorn_Chart
