// The bar chart of multiple Y: after the category tables (with a row of the number of Y
// columns in the count table), the statistic of each whole Y column ("Simple", switched by the
// in-cell list of its statistic cell), of each Y column per combination of the groups'
// categories, the Y column varying fastest ("Cluster"), and per combination across the Y
// columns ("Stack"); a chart over each.

#include <string>
#include <vector>

#include "analyses/charts/bar_charts.h"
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


constexpr ReportCell kSimpleHead[] = {
    LabelCell(0, 0, {"简单", "Simple"}, kBold),
    LabelCell(1, 0, {"变量", "Variable"}, kCentre),
};
constexpr ReportCell kSimpleY[] = {LabelCell(2, 0, "Y{i}")};
// The statistic cell: with the in-cell list of the statistics; the sum of squares, not in
// the list, alone.
constexpr ReportCell kStatisticListed[] = {
    InputCell(0, 0, "Statistic", kCentre, Rule{platform::sheet::xlValidateList, 0, "{Statistics}"})};
constexpr ReportCell kStatisticAlone[] = {InputCell(0, 0, "Statistic", kCentre)};
constexpr ReportCell kClusterHead[] = {LabelCell(0, 0, {"聚类", "Cluster"}, kBold)};
constexpr ReportCell kStackHead[] = {LabelCell(0, 0, {"堆叠", "Stack"}, kBold)};
// The count table's row of the number of Y columns, below the groups'.
constexpr ReportCell kYCount[] = {LabelCell(0, 0, "Y"), FormulaCell(0, 1, "", "{YCount}")};

// After the category tables: "Simple" (each whole Y column), "Cluster" (every combination of
// the groups' categories and Y column) and "Stack" (the combinations down, the Y across),
// each after a spacer; the block keeps 50 columns.
constexpr ReportBand kOwnBands[] = {
    {.name = "Simple", .spaced = true},
    {.name = "Cluster", .spaced = true},
    {.name = "Stack", .spaced = true},
};
constexpr PlanEntry kOwnEntries[] = {
    BandTable("Counts", kYCount, {"G", 2}),
    BandTable("Simple", kSimpleHead),
    BandArea("Simple", "StatisticCell", 1, 1, 1, 1),
    BandCopies("Simple", kSimpleY, {.count = "Y"}),
    BandArea("Simple", "SimpleValues", 2, 1, "Y", 1),
    BandArea("Simple", "SimpleTable", 2, 0, "Y", 2),
    BandFrame("Simple", 1, 0, {"Y", 1}, 2),
    BandTable("Cluster", kClusterHead),
    BandArea("Cluster", "ClusterHeads", 1, 0, 1, {"G", 2}),
    BandArea("Cluster", "ClusterRows", 2, 0, "PY", {"G", 2}),
    BandFrame("Cluster", 1, 0, {"PY", 1}, {"G", 2}),
    BandArea("Cluster", "ClusterChart", 2, 0, "PY1", {"G", 2}),
    BandTable("Stack", kStackHead),
    BandArea("Stack", "StackHeads", 0, 0, 2, SizedSum(0, "G", 1, "Y")),
    BandArea("Stack", "StackRows", 2, 0, "P", SizedSum(0, "G", 1, "Y")),
    BandFrame("Stack", 1, 0, {"P", 1}, SizedSum(0, "G", 1, "Y")),
    BandArea("Stack", "StackChart", 2, 0, "P1", SizedSum(0, "G", 1, "Y")),
};
constexpr auto kBands = Joined(kCategoryBands, kOwnBands);
constexpr auto kEntries = Joined(kCategoryEntries, kOwnEntries);
constexpr ReportPlan kPlan{kBands, kEntries, {}, 50};

// The statistics of a Y column {Column} over the rows {Test} selects, 1 to 8; "" where fewer
// numbers than a statistic needs leave it undefined (none; one for a deviation).
constexpr std::string_view kColumnStatistics[] = {
    "=If(Count(If({Test},{Column},\"\"))<1,\"\",Average(If({Test},{Column},\"\")))",
    "=Count(If({Test},{Column},\"\"))",
    "=Sum(If({Test},{Column},\"\"))",
    "=If(Count(If({Test},{Column},\"\"))<1,\"\",Median(If({Test},{Column},\"\")))",
    "=If(Count(If({Test},{Column},\"\"))<2,\"\",StDev(If({Test},{Column},\"\")))",
    "=If(Count(If({Test},{Column},\"\"))<1,\"\",Min(If({Test},{Column},\"\")))",
    "=If(Count(If({Test},{Column},\"\"))<1,\"\",Max(If({Test},{Column},\"\")))",
    "=Sum((If({Test},{Column},0))^2)",
};
// The number of categories of the group whose label is in {Label}.
constexpr std::string_view kLabelCount = kJoinedText<"VLookup(", kLookupKey<"{Label}">, ",{Counts},2,False)">;
// The Y column of the copy whose label is in {Y}.
constexpr std::string_view kChosenY = kJoinedText<"Offset({Copy},,Match(", kLookupKey<"{Y}">,
                                                  ",{Heads},0)-1)">;
// The statistic of a whole Y column {Y} by the number its statistic cell {Stat} starts with.
constexpr std::string_view kWholeStatistic =
    "=If(LEFT({Stat},1)=\"1\",Average({Y}),If(LEFT({Stat},1)=\"2\",Count({Y}),If(LEFT({Stat},1)=\"3\",Sum({Y}),"
    "If(LEFT({Stat},1)=\"4\",Median({Y}),If(LEFT({Stat},1)=\"5\",StDev({Y}),If(LEFT({Stat},1)=\"6\",Min({Y}),"
    "Max({Y})))))))";
constexpr std::string_view kWholeSumOfSquares = "=Sum(({Y})^2)";
// Row {K}'s Y label: the Y columns' labels in turn, {Levels} of them.
constexpr std::string_view kYLabelOfRow = "=Offset({Labels},Mod(TRUNC((Row({K}:{K})-1)/1,0),{Levels}),0,1,1)";
constexpr std::string_view kYHeads = "={Heads}";

// The statistic of the Y column named by `y` over the rows `test` selects.
std::string ColumnStatistic(std::int32_t stat, const std::string& test, const CategoryTables& t, const std::string& y) {
  if (stat < 1 || stat > 8) return {};
  const std::string column =
      FillWith(ReportNames(), kChosenY, {{"Copy", LocalRef(t.dataCopy.columns(1))}, {"Y", y}, {"Heads", LocalRef(t.dataHead)}});
  return FillWith(ReportNames(), kColumnStatistics[stat - 1], {{"Test", test}, {"Column", column}});
}

// The tables' rows, whose formulas follow from the category tables and the statistic.
struct MultiYRows {
  Report& r;
  const CategoryTables t;
  std::int32_t stat;
  std::string_view statistic;

  // Simple: the statistic of each whole Y column, by the number its cell starts with.
  void Statistic(const Range& at) const {
    r.Write(stat >= 1 && stat <= 7 ? std::span<const ReportCell>(kStatisticListed) : kStatisticAlone, at);
    Range(at).setValue(fm::Value("'" + std::string(statistic)));
  }
  void Simple(const Range& at) const {
    const Range statCell = r.Names().Cells("Statistic");
    for (std::int32_t j = 1; j <= at.rows().count(); ++j) {
      const std::string c = LocalRef(t.dataCopy.columns(j), RefForm::A1Relative);
      Range cell = at.cells(j, 1);
      if (stat >= 1 && stat <= 7)
        cell.setFormula(FillWith(r.Names(), kWholeStatistic, {{"Stat", LocalRef(statCell)}, {"Y", c}}));
      else if (stat == 8)
        cell.setFormulaArray(FillWith(r.Names(), kWholeSumOfSquares, {{"Y", c}}));
    }
  }

  // Cluster: every combination of the groups' categories and Y column, the Y column fastest.
  void ClusterHeads(const Range& at) const {
    const std::int32_t G = at.columns().count() - 2;
    WriteGroupLabels(at, G, r.Language());
    at.cells(1, G + 1).setValue(fm::Value("Y"));
    at.cells(1, G + 2).setValue(fm::Value("'" + StatName(statistic, r.Language())));
    Range(at).setHorizontalAlignment(platform::xl::xlHAlignCenter);
  }
  void Cluster(const Range& at) const {
    const Range heads = r.Names().Cells("ClusterHeads");
    const std::int32_t G = at.columns().count() - 2;
    const std::vector<ComboGroup> all = ComboGroups(heads, G);
    const Range yLabel = heads.cells(1, G + 1);
    const std::string W = LocalRef(r.Names().Cells("SimpleTable"));
    for (std::int32_t k = 1; k <= at.rows().count(); ++k) {
      const std::string test = WriteCombination(t, all, at.rows(k), k, RefForm::A1Relative, yLabel);
      at.cells(k, G + 1).setFormula(FillWith(r.Names(), kYLabelOfRow,
                                             {{"Labels", W},
                                              {"K", std::to_string(k)},
                                              {"Levels", FillWith(r.Names(), kLabelCount,
                                                                  {{"Label", LocalRef(yLabel)},
                                                                   {"Counts", LocalRef(t.countTable)}})}}));
      const std::string value = ColumnStatistic(stat, test, t, LocalRef(at.cells(k, G + 1), RefForm::A1Relative));
      if (!value.empty()) at.cells(k, G + 2).setFormulaArray(value);
    }
  }

  // Stack: every combination of the groups' categories down, the Y columns across.
  void StackHeads(const Range& at, std::int32_t G) const {
    at.cells(1, G + 1).setValue(fm::Value("Y"));
    WriteGroupLabels(at.rows(2), G, r.Language());
    Range across = at.rows(2).resize(1, at.columns().count());
    Range(across.cells(1, G + 1).resize(1, at.columns().count() - G))
        .setFormulaArray(FillWith(r.Names(), kYHeads, {{"Heads", LocalRef(t.dataHead)}}));
    across.setHorizontalAlignment(platform::xl::xlHAlignCenter);
  }
  void Stack(const Range& at, std::int32_t G) const {
    const Range heads = r.Names().Cells("StackHeads");
    const std::vector<ComboGroup> rows = ComboGroups(heads.rows(2), G);
    const std::int32_t Y = at.columns().count() - G;
    for (std::int32_t k = 1; k <= at.rows().count(); ++k) {
      const std::string test = WriteCombination(t, rows, at.rows(k), k, RefForm::A1ColumnAbsolute);
      for (std::int32_t y = 1; y <= Y; ++y) {
        const std::string value = ColumnStatistic(stat, test, t, LocalRef(heads.cells(2, G + y)));
        if (!value.empty()) at.cells(k, G + y).setFormulaArray(value);
      }
    }
  }
};

// The charts below the copy: simple, clustered and stacked.
void DrawMultiYCharts(Report& r, ReportLayout& lay, const CategoryData& d) {
  ReportNames& names = r.Names();
  const std::int32_t G = d.G, Y = d.Y;
  const double H = ChartHeight(r.Anchor(), 16);
  const Range below = lay.Under("GroupCopy", 1);
  BarSeries simpleSeries("Simple"), clusterSeries("Cluster"), stackSeries("Stack");
  simpleSeries.AddTableColumn(names, names.Cells("Statistic"), names.Cells("SimpleTable"), 1, "SimpleCategories");
  clusterSeries.AddTableColumn(names, names.Cells("ClusterHeads").cells(1, G + 2), names.Cells("ClusterChart"), G + 1,
                               "ClusterCategories");
  const Range stack = names.Cells("StackChart");
  names.Cell("StackCategories", stack.resize(stack.rows().count(), G));
  for (std::int32_t y = 1; y <= std::min(Y, kMaxSeries); ++y)
    stackSeries.Add(names, names.Cells("StackHeads").cells(2, G + y), stack.columns(G + y), "StackCategories");
  DrawSimple(r, below, H, simpleSeries.Specs());
  DrawCluster(r, below, H, 1, clusterSeries.Specs(), false);
  if (Y <= kMaxSeries) DrawStack(r, below, H, 2, stackSeries.Specs());
  if (Y > kMaxSeries) r.Notice(TooManySeriesNotice({"堆叠图", "stacked chart"}, Y, r.Language()));
}

}  // namespace

bool ChartBarMultiY(const Range& DataRange, const std::optional<Range>& GroupRange, const OutputOptions& o,
                    std::string_view Statistic) {
  return RunReport(o, [&](Report& r) {
    if (!GroupRange) return r.Refuse({"分组数据范围选择错误！", "Group data range is error!"});
    const std::int32_t stat = StatNumber(Statistic);
    r.Names().Text("Statistics", StatListSource(o.language));
    std::optional<CategoryData> d = ReadCategoryData(r, DataRange, *GroupRange);
    if (!d) return false;
    const std::int64_t PY = d->Product(d->G) * d->Y;
    std::vector<PlanCount> counts = CategoryCounts(*d, 1);
    counts.push_back({"PY", PY});
    counts.push_back({"PY1", std::max<std::int64_t>(PY, 1)});
    if (!FitsCategoryPlan(r, kPlan, counts)) return false;
    ReportLayout lay(r, kPlan, counts);
    NameCategoryCopy(r, *d);
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    r.Names().Text("YCount", std::to_string(d->Y));
    const MultiYRows rows{r, TablesOf(r.Names()), stat, Statistic};
    std::vector<PlanHook> hooks = CategoryHooks(r, *d);
    hooks.push_back({"StatisticCell", [&](const Range& at) { rows.Statistic(at); }});
    hooks.push_back({"SimpleValues", [&](const Range& at) { rows.Simple(at); }});
    hooks.push_back({"ClusterHeads", [&](const Range& at) { rows.ClusterHeads(at); }});
    hooks.push_back({"ClusterRows", [&](const Range& at) { rows.Cluster(at); }});
    hooks.push_back({"StackHeads", [&](const Range& at) { rows.StackHeads(at, d->G); }});
    hooks.push_back({"StackRows", [&](const Range& at) { rows.Stack(at, d->G); }});
    lay.Write(hooks);
    r.Finish();
    DrawMultiYCharts(r, lay, *d);
    return true;
  });
}

}  // namespace Dorn_Chart
