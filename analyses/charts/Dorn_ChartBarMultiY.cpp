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
#include "core/Dorn_Func.h"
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
    InputCell(1, 1, "Statistic", kCentre, Rule{platform::sheet::xlValidateList, 0, "{Statistics}"}),
};
// Sum of squares is not in the list: its cell holds the item alone.
constexpr ReportCell kSimpleHeadNoList[] = {
    LabelCell(0, 0, {"简单", "Simple"}, kBold),
    LabelCell(1, 0, {"变量", "Variable"}, kCentre),
    InputCell(1, 1, "Statistic", kCentre),
};
constexpr ReportCell kClusterHead[] = {LabelCell(0, 0, {"聚类", "Cluster"}, kBold)};
constexpr ReportCell kStackHead[] = {LabelCell(0, 0, {"堆叠", "Stack"}, kBold)};
constexpr ReportCell kYHead[] = {LabelCell(0, 0, "Y{i}")};

// Simple table from column L+7, cluster from L+10 (P·Y rows), stack from L+G+13 to L+2G+12+Y.
CategoryExtent Extent(const CategoryData& d) {
  const std::int64_t P = d.Product(d.G);
  const std::int64_t rows = std::max<std::int64_t>({d.n, d.Y, P * d.Y}) + 2;
  return {static_cast<std::int32_t>(std::min<std::int64_t>(rows, fm::kMaxRows + 1LL)), d.L + 2 * d.G + d.Y + 13};
}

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
// The Y column of the copy whose label is in {Y}.
constexpr std::string_view kChosenY = "Offset({Copy},,Match({Y},{Heads},0)-1)";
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

}  // namespace

bool ChartBarMultiY(const Range& DataRange, const std::optional<Range>& GroupRange, const OutputOptions& o,
                    std::string_view Statistic) {
  return RunReport(o, [&](Report& r) {
    if (!GroupRange) return r.Refuse({"分组数据范围选择错误！", "Group data range is error!"});
    const std::int32_t lang = o.language;
    const std::int32_t stat = StatNumber(Statistic);
    r.Names().Text("Statistics", StatListSource(lang));
    std::optional<CategoryData> d = PrepareCategoryTables(r, DataRange, *GroupRange, Extent);
    if (!d) return false;
    const Range& A = r.Anchor();
    const std::int32_t G = d->G, L = d->L, Y = d->Y;
    const std::int64_t P = d->Product(G);
    const std::int32_t PY = static_cast<std::int32_t>(P * Y);
    const CountRow yRow[] = {{{"Y", "Y"}, std::to_string(Y)}};
    const CategoryTables t = WriteCategoryTables(r, *d, yRow);

    // Simple: the statistic of each whole Y column, by the number its cell starts with.
    Range simple = A.offset(0, L + 7);
    Range statCell = simple.offset(1, 1);
    r.Write(stat >= 1 && stat <= 7 ? std::span<const ReportCell>(kSimpleHead) : kSimpleHeadNoList, simple);
    statCell.setValue(fm::Value("'" + std::string(Statistic)));
    r.Write(kYHead, simple.offset(2, 0), {.count = Y, .stepRows = 1, .stepCols = 0});
    for (std::int32_t j = 1; j <= Y; ++j) {
      const std::string c = LocalRef(t.dataCopy.columns(j), RefForm::A1Relative);
      Range cell = simple.offset(j + 1, 1);
      if (stat >= 1 && stat <= 7)
        cell.setFormula(FillWith(r.Names(), kWholeStatistic, {{"Stat", LocalRef(statCell)}, {"Y", c}}));
      else if (stat == 8)
        cell.setFormulaArray(FillWith(r.Names(), kWholeSumOfSquares, {{"Y", c}}));
    }
    DrawTableGrid(simple.offset(1, 0).resize(Y + 1, 2), true, true);
    A.offset(0, L + 9).entireColumn().setColumnWidth(1);

    // Cluster: every combination of the groups' categories and Y column, the Y column fastest.
    Range cluster = A.offset(0, L + 10);
    r.Write(kClusterHead, cluster);
    std::vector<ComboGroup> all;
    for (std::int32_t g = 1; g <= G; ++g) {
      Range label = cluster.offset(1, g - 1);
      label.setValue(fm::Value(GroupLabel(g, lang)));
      all.push_back({g, label});
    }
    Range yLabel = cluster.offset(1, G);
    yLabel.setValue(fm::Value("Y"));
    cluster.offset(1, G + 1).setValue(fm::Value("'" + StatName(Statistic, lang)));
    const std::string W = LocalRef(simple.offset(2, 0).resize(Y, 2));
    for (std::int32_t k = 1; k <= PY; ++k) {
      Range row = cluster.offset(k + 1, 0);
      std::string test;
      for (std::int32_t g = 1; g <= G; ++g) {
        row.offset(0, g - 1).setFormula(CombinationFormula(t, all, g - 1, k, yLabel));
        test += (g > 1 ? "*" : "") + CategoryTerm(t.groupCopy.columns(g), LocalRef(row.offset(0, g - 1), RefForm::A1Relative));
      }
      row.offset(0, G).setFormula(FillWith(r.Names(), kYLabelOfRow,
                                           {{"Labels", W},
                                            {"K", std::to_string(k)},
                                            {"Levels", FillWith(r.Names(), "VLookup({Label},{Counts},2,False)",
                                                                {{"Label", LocalRef(yLabel)},
                                                                 {"Counts", LocalRef(t.countTable)}})}}));
      const std::string value = ColumnStatistic(stat, test, t, LocalRef(row.offset(0, G), RefForm::A1Relative));
      if (!value.empty()) row.offset(0, G + 1).setFormulaArray(value);
    }
    cluster.offset(1, 0).resize(1, G + 2).setHorizontalAlignment(platform::xl::xlHAlignCenter);
    DrawTableGrid(cluster.offset(1, 0).resize(PY + 1, G + 2), true, true);
    A.offset(0, L + G + 12).entireColumn().setColumnWidth(1);

    // Stack: every combination of the groups' categories down, the Y columns across.
    Range stack = A.offset(0, L + G + 13);
    r.Write(kStackHead, stack);
    A.offset(0, L + 2 * G + 13).setValue(fm::Value("Y"));
    std::vector<ComboGroup> rows;
    for (std::int32_t g = 1; g <= G; ++g) {
      Range label = stack.offset(1, g - 1);
      label.setValue(fm::Value(GroupLabel(g, lang)));
      rows.push_back({g, label});
    }
    Range across = stack.offset(1, G).resize(1, Y);
    across.setFormulaArray(FillWith(r.Names(), kYHeads, {{"Heads", LocalRef(t.dataHead)}}));
    for (std::int32_t k = 1; k <= P; ++k) {
      Range row = stack.offset(k + 1, 0);
      std::string test;
      for (std::int32_t g = 1; g <= G; ++g) {
        row.offset(0, g - 1).setFormula(CombinationFormula(t, rows, g - 1, k));
        test += (g > 1 ? "*" : "") +
                CategoryTerm(t.groupCopy.columns(g), LocalRef(row.offset(0, g - 1), RefForm::A1ColumnAbsolute));
      }
      for (std::int32_t y = 1; y <= Y; ++y) {
        const std::string value = ColumnStatistic(stat, test, t, LocalRef(across.cells(1, y)));
        if (!value.empty()) row.offset(0, G + y - 1).setFormulaArray(value);
      }
    }
    stack.offset(1, 0).resize(1, G + Y).setHorizontalAlignment(platform::xl::xlHAlignCenter);
    DrawTableGrid(stack.offset(1, 0).resize(static_cast<std::int32_t>(P) + 1, G + Y), true, true);
    r.Finish();

    const double H = ChartHeight(A, 16);
    Range below = A.offset(d->n + 3, 0);
    ReportNames& names = r.Names();
    BarSeries simpleSeries("Simple"), clusterSeries("Cluster"), stackSeries("Stack");
    names.Cell("SimpleCategories", simple.offset(2, 0).resize(Y, 1));
    simpleSeries.Add(names, statCell, simple.offset(2, 1).resize(Y, 1), "SimpleCategories");
    names.Cell("ClusterCategories", cluster.offset(2, 0).resize(std::max(PY, 1), G + 1));
    clusterSeries.Add(names, cluster.offset(1, G + 1), cluster.offset(2, G + 1).resize(std::max(PY, 1), 1),
                      "ClusterCategories");
    const std::int32_t Pn = std::max<std::int32_t>(static_cast<std::int32_t>(P), 1);
    names.Cell("StackCategories", stack.offset(2, 0).resize(Pn, G));
    for (std::int32_t y = 1; y <= std::min(Y, kMaxSeries); ++y)
      stackSeries.Add(names, across.cells(1, y), stack.offset(2, G + y - 1).resize(Pn, 1), "StackCategories");
    DrawSimple(r, below, H, simpleSeries.Specs());
    DrawCluster(r, below, H, 1, clusterSeries.Specs(), false);
    if (Y <= kMaxSeries) DrawStack(r, below, H, 2, stackSeries.Specs());
    if (Y > kMaxSeries)
      r.Notice(TooManySeriesNotice({"堆叠图", "stacked chart"}, Y, lang));
    return true;
  });
}

}  // namespace Dorn_Chart
