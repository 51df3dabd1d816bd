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
#include "core/Dorn_Func.h"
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
constexpr std::string_view kAcross = "=Transpose(Offset({List},,,VLookup({Label},{Counts},2,False)))";

constexpr ReportCell kSimpleHead[] = {
    LabelCell(0, 0, {"简单", "Simple"}, kBold),
    LabelCell(1, 0, {"组", "Group"}, kCentre),
    InputCell(1, 1, "Selector", kCentre, Rule{platform::sheet::xlValidateList, 0, "{Groups}"}),
};
constexpr ReportCell kClusterHead[] = {LabelCell(0, 0, {"聚类", "Cluster"}, kBold)};
constexpr ReportCell kStackHead[] = {LabelCell(0, 0, {"堆叠", "Stack"}, kBold)};

// Simple table from column L+7, cluster from L+10, stack from L+G+12 (two groups) to
// L+2G+10+M.
CategoryExtent Extent(const CategoryData& d) {
  const std::int64_t P = d.Product(d.G);
  const std::int32_t M = d.M();
  const std::int64_t rows = std::max<std::int64_t>({d.n, M, P}) + 2;
  const std::int32_t cols = d.G == 2 ? d.L + 2 * d.G + 11 + M : d.L + d.G + 11;
  return {static_cast<std::int32_t>(std::min<std::int64_t>(rows, fm::kMaxRows + 1LL)), cols};
}

}  // namespace

bool WriteOneYReport(Report& r, const Range& DataRange, const Range& GroupRange, std::int32_t stat,
                     const std::string& heading) {
  const std::int32_t lang = r.Language();
  std::string groups;
  for (std::int32_t i = 1; i <= GroupRange.columns().count(); ++i) groups += (i > 1 ? "," : "") + GroupLabel(i, lang);
  r.Names().Text("Groups", groups);
  std::optional<CategoryData> d = PrepareCategoryTables(r, DataRange, GroupRange, Extent);
  if (!d) return false;
  const Range& A = r.Anchor();
  const std::int32_t G = d->G, L = d->L, M = d->M();
  const std::int64_t P = d->Product(G), Pp = d->Product(G - 1);
  const CategoryTables t = WriteCategoryTables(r, *d);
  const std::string data = LocalRef(t.dataCopy);

  // Simple: the categories of the chosen group and the statistic of each.
  Range simple = A.offset(0, L + 7);
  Range selector = simple.offset(1, 1);
  r.Write(kSimpleHead, simple);
  r.Fill("Selector", GroupLabel(1, lang));
  const std::string chosen = ChosenGroupColumn(t, selector);
  for (std::int32_t j = 1; j <= M; ++j) {
    Range row = simple.offset(j + 1, 0);
    row.setFormula(ChosenCategoryFormula(t, selector, j));
    const std::string c = LocalRef(row, RefForm::A1Relative);
    const std::string value = KeptStatistic(stat, FillWith(r.Names(), kInCategory, {{"Chosen", chosen}, {"Category", c}}), data);
    if (!value.empty())
      row.offset(0, 1).setFormulaArray(FillWith(r.Names(), kCategoryValue, {{"Category", c}, {"Value", value}}));
  }
  DrawTableGrid(simple.offset(1, 0).resize(M + 1, 2), true, true);
  A.offset(0, L + 9).entireColumn().setColumnWidth(1);

  // Cluster: every combination of the groups' categories, the last group fastest.
  Range cluster = A.offset(0, L + 10);
  r.Write(kClusterHead, cluster);
  std::vector<ComboGroup> all;
  for (std::int32_t g = 1; g <= G; ++g) {
    Range label = cluster.offset(1, g - 1);
    label.setValue(fm::Value(GroupLabel(g, lang)));
    all.push_back({g, label});
  }
  cluster.offset(1, G).setValue(fm::Value("'" + heading));
  for (std::int64_t k = 1; k <= P; ++k) {
    Range row = cluster.offset(static_cast<std::int32_t>(k) + 1, 0);
    std::string terms;
    for (std::int32_t g = 1; g <= G; ++g) {
      row.offset(0, g - 1).setFormula(CombinationFormula(t, all, g - 1, k));
      terms += (g > 1 ? "*" : "") + CategoryTerm(t.groupCopy.columns(g), LocalRef(row.offset(0, g - 1), RefForm::A1Relative));
    }
    const std::string value = KeptStatistic(stat, terms, data);
    if (!value.empty()) row.offset(0, G).setFormulaArray(FillWith(r.Names(), kValue, {{"Value", value}}));
  }
  cluster.offset(1, 0).resize(1, G + 1).setHorizontalAlignment(platform::xl::xlHAlignCenter);
  DrawTableGrid(cluster.offset(1, 0).resize(static_cast<std::int32_t>(P) + 1, G + 1), true, true);
  A.offset(0, L + G + 11).entireColumn().setColumnWidth(1);

  // Stack (two groups): the first group's categories down, the second's across.
  Range stack = A.offset(0, L + G + 12);
  const std::int32_t NG = d->counts.back();
  if (G == 2) {
    r.Write(kStackHead, stack);
    Range lastLabel = stack.offset(0, 1);
    lastLabel.setValue(fm::Value(GroupLabel(G, lang)));
    Range rowLabel = stack.offset(1, 0);
    rowLabel.setValue(fm::Value(GroupLabel(1, lang)));
    Range across = stack.offset(1, 1).resize(1, M);
    across.setFormulaArray(FillWith(
        r.Names(), kAcross,
        {{"List", LocalRef(t.lists.columns(G))}, {"Label", LocalRef(lastLabel)}, {"Counts", LocalRef(t.countTable)}}));
    const ComboGroup first[] = {{1, rowLabel}};
    for (std::int64_t k = 1; k <= Pp; ++k) {
      Range row = stack.offset(static_cast<std::int32_t>(k) + 1, 0);
      row.setFormula(CombinationFormula(t, first, 0, k));
      const std::string r1 = LocalRef(row, RefForm::A1ColumnAbsolute);
      for (std::int32_t s = 1; s <= NG; ++s) {
        const std::string h = LocalRef(across.cells(1, s), RefForm::A1RowAbsolute);
        const std::string value = KeptStatistic(
            stat, CategoryTerm(t.groupCopy.columns(1), r1) + "*" + CategoryTerm(t.groupCopy.columns(2), h), data);
        if (!value.empty()) row.offset(0, s).setFormulaArray(FillWith(r.Names(), kValue, {{"Value", value}}));
      }
    }
    stack.offset(1, 0).resize(1, G).setHorizontalAlignment(platform::xl::xlHAlignCenter);
    DrawTableGrid(stack.offset(1, 0).resize(static_cast<std::int32_t>(Pp) + 1, M + 1), true, true);
  }
  r.Finish();

  const double H = ChartHeight(A, 16);
  Range below = A.offset(d->n + 3, 0);
  ReportNames& names = r.Names();
  BarSeries simpleSeries("Simple"), clusterSeries("Cluster"), stackSeries("Stack");
  names.Cell("SimpleCategories", simple.offset(2, 0).resize(std::max(M, 1), 1));
  simpleSeries.Add(names, selector, simple.offset(2, 1).resize(std::max(M, 1), 1), "SimpleCategories");
  names.Cell("ClusterCategories", cluster.offset(2, 0).resize(std::max<std::int32_t>(P, 1), G));
  clusterSeries.Add(names, cluster.offset(1, G), cluster.offset(2, G).resize(std::max<std::int32_t>(P, 1), 1),
                    "ClusterCategories");
  std::string notice;
  if (G == 2) {
    names.Cell("StackCategories", stack.offset(2, 0).resize(std::max<std::int32_t>(Pp, 1), 1));
    for (std::int32_t s = 1; s <= std::min(NG, kMaxSeries); ++s)
      stackSeries.Add(names, stack.offset(1, s), stack.offset(2, s).resize(std::max<std::int32_t>(Pp, 1), 1),
                      "StackCategories");
    if (NG > kMaxSeries) notice = TooManySeriesNotice({"堆叠图", "stacked chart"}, NG, lang);
  }
  DrawSimple(r, below, H, simpleSeries.Specs());
  DrawCluster(r, below, H, 1, clusterSeries.Specs(), false);
  if (G == 2 && NG <= kMaxSeries) DrawStack(r, below, H, 2, stackSeries.Specs());
  r.Notice(notice);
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
