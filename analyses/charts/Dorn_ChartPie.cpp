// The pie chart: after the category tables, the sum of the data columns per category of the
// group a selector cell names, the sums sorted with their labels beside them, and a settings
// table whose order cells switch the pie between the sums and the sorted sums by name.

#include <string>

#include "analyses/charts/category_tables.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/line_charts.h"
#include "analyses/charts/line_shared.h"
#include "core/range_checks.h"
#include "core/references.h"
#include "core/report_run.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/sheet/worksheet.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/format.h"
#include "platform/common/xl_constants.h"

namespace Dorn_Chart {

namespace Dorn_ChartPie_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace fm = platform::formula;

// The chart's values and labels: the sorted columns with the order cell {Order} starting
// with "1", else the sums and labels in the categories' order.
constexpr std::string_view kPieSource = "=Offset({Sums},,If(Left({Order},1)=\"1\",1,0))";
constexpr std::string_view kPieLabels = "=Offset({Labels},,If(Left({Order},1)=\"1\",3,0))";
// The sum of category {Category} of the chosen group column {Chosen}; sum {U} of {Sums} in
// the order {Descending} names; and the label of the sorted sum {Sum}: equal sums keep the
// order of their categories, the j-th of equal sorted sums the j-th category with that sum.
constexpr std::string_view kCategorySum =
    "=If({Category}=\"\",\"\",Sum(If(({Chosen}={Category})*({Chosen}<>\"\"),{Data},\"\")))";
constexpr std::string_view kSortedSum =
    "=If(IsError(Small({Sums},Row({U}:{U}))),\"\",If(Left({Descending},1)=\"1\",Large({Sums},Row({U}:{U})),"
    "Small({Sums},Row({U}:{U}))))";
constexpr std::string_view kSortedLabel =
    "=If({Sum}=\"\",\"\",Index({Labels},Small(If({Sums}={Sum},Row({Sums})-{Top},\"\"),CountIf({FirstSum}:{Sum},{Sum}))))";

constexpr ReportCell kSumHead[] = {
    LabelCell(0, 0, {"简单", "Simple"}, kBold),
    LabelCell(1, 0, {"组", "Group"}, kCentre),
    NameArea(1, 1, 1, 1, "Selector"),
};
constexpr ReportCell kSettingsHead[] = {
    LabelCell(0, 0, {"图的设置", "Setting for Chart"}, kBold),
    LabelCell(1, 0, {"3D饼图", "3D Pie Chart"}),
    LabelCell(2, 0, {"按计数大小排序", "Order Slices by Count"}),
    LabelCell(3, 0, {"递减", "Decreasing"}),
    LabelCell(4, 0, {"标签包含数值", "Label Containt Values"}),
    LabelCell(5, 0, {"标签包含百分比", "Label Containt Percentage"}),
    LabelCell(6, 0, {"标签包含分类轴", "Label Containt Category"}),
    NameArea(2, 1, 1, 1, "Order"),
    NameArea(3, 1, 1, 1, "Descending"),
    GridFrame(1, 0, 6, 2),
};

// After the category tables: the sums of the chosen group's categories with the sorted sums
// and their labels, and the settings, each after a spacer; the block keeps 50 columns.
constexpr ReportBand kOwnBands[] = {{.name = "Sums", .spaced = true}, {.name = "Settings", .spaced = true}};
constexpr PlanEntry kOwnEntries[] = {
    BandTable("Sums", kSumHead),
    BandArea("Sums", "SelectorCell", 1, 1, 1, 1),
    BandArea("Sums", "SumRows", 2, 0, "M", 4),
    BandArea("Sums", "Labels", 2, 0, "M", 1),
    BandArea("Sums", "Sums", 2, 1, "M", 1),
    BandFrame("Sums", 1, 0, {"M", 1}, 4),
    BandTable("Settings", kSettingsHead),
    BandArea("Settings", "Settings", 1, 1, 6, 1),
};
constexpr auto kBands = Joined(kCategoryBands, kOwnBands);
constexpr auto kEntries = Joined(kCategoryEntries, kOwnEntries);
constexpr ReportPlan kPlan{kBands, kEntries, {}, 50};
constexpr Bilingual kYes{"是", "Yes"}, kNo{"否", "No"};
constexpr Bilingual kYes1{"1、是", "1. Yes"}, kNo2{"2、否", "2. No"};
constexpr Bilingual kYesNoList{"1、是,2、否", "1. Yes,2. No"};

constexpr SeriesSpec kPieSeries[] = {{{"=\"求和\"", "=\"Sum\""}, "={PieSource}", "={PieLabels}"}};

// The sums of the chosen group's categories, sorted, and the labels of the sorted sums.
void WriteSums(Report& r, const CategoryTables& t, const Range& at) {
  ReportNames& names = r.Names();
  const Range selector = names.Cells("Selector"), sums = names.Cells("Sums");
  const std::string chosen = ChosenGroupColumn(t, selector);
  for (std::int32_t u = 1; u <= at.rows().count(); ++u) {
    Range row = at.cells(u, 1);
    row.setFormula(ChosenCategoryFormula(t, selector, u));
    const auto fill = [&](std::string_view tmpl) {
      return FillWith(names, tmpl,
                      {{"Category", LocalRef(row, RefForm::A1Relative)},
                       {"Chosen", chosen},
                       {"Data", LocalRef(t.dataCopy)},
                       {"U", std::to_string(u)},
                       {"Sums", LocalRef(sums)},
                       {"Descending", LocalRef(names.Cells("Descending"))},
                       {"Sum", LocalRef(at.cells(u, 3), RefForm::A1Relative)},
                       {"Labels", LocalRef(names.Cells("Labels"))},
                       {"Top", std::to_string(sums.row() - 1)},
                       {"FirstSum", LocalRef(at.cells(1, 3))}});
    };
    at.cells(u, 2).setFormulaArray(fill(kCategorySum));
    at.cells(u, 3).setFormula(fill(kSortedSum));
    at.cells(u, 4).setFormulaArray(fill(kSortedLabel));
  }
}

// The settings: what the chart was drawn with, and the two order cells that stay live.
void WriteSettings(Report& r, const PieOptions& o, const Range& at) {
  const std::int32_t lang = r.Language();
  auto yes = [&](bool v) { return std::string((v ? kYes : kNo).in(lang)); };
  at.cells(1, 1).setValue(fm::Value(yes(o.Pie3D)));
  ListCell(at.cells(2, 1), (o.OrderByCount ? kYes1 : kNo2).in(lang), std::string(kYesNoList.in(lang)));
  ListCell(at.cells(3, 1), (o.Decreasing ? kYes1 : kNo2).in(lang), std::string(kYesNoList.in(lang)));
  at.cells(2, 1).resize(2, 1).interior().setColorIndex(34);
  at.cells(4, 1).setValue(fm::Value(yes(o.LabelValues)));
  at.cells(5, 1).setValue(fm::Value(yes(o.LabelPercent)));
  at.cells(6, 1).setValue(fm::Value(yes(o.LabelCategory)));
}

// One pie, one empty row below the block.
void DrawPie(Report& r, ReportLayout& lay, const PieOptions& o) {
  const Range corner = lay.UnderBlock(1);
  const ChartSpec spec{.name = "TavoxStat_PieChart",
                       .type = o.Pie3D ? ch::xl3DPie : ch::xlPie,
                       .title = {"饼图", "Pie Chart"},
                       .legend = ch::xlLegendPositionTop};
  ch::Chart& pie = r.Draw(spec, {corner.left(), corner.top(), 380, ChartHeight(r.Anchor(), 20)}, kPieSeries);
  ch::Series& s = pie.SeriesCollection(1);
  s.HasDataLabels(true);
  s.DataLabels().ShowSeriesName(false);
  s.DataLabels().ShowLegendKey(false);
  s.DataLabels().ShowValue(o.LabelValues);
  s.DataLabels().ShowPercent(o.LabelPercent);
  s.DataLabels().ShowCategoryName(o.LabelCategory);
  if (o.LabelPercent) s.DataLabels().NumberFormat("0.00%");
  pie.Legend().Position(ch::xlLegendPositionRight);
}

}  // namespace Dorn_ChartPie_cpp

bool DrawPieChart(const Range& DataRange, const Range& GroupRange, const PieOptions& o) {
  using namespace Dorn_ChartPie_cpp;
  return RunReport(o.output, [&](Report& r) {
    // No category at all is refused before anything is written.
    Range groups = StripLabelLine(GroupRange, o.output.hasLabel, true, true);
    const std::vector<std::int32_t> counts = CountCategories(groups.values(), groups.columns().count());
    if (GroupRange.columns().count() <= 2 && std::all_of(counts.begin(), counts.end(), [](auto c) { return c == 0; }))
      return r.Refuse({"分组数据范围中没有任何类别！", "The group range holds no category!"});
    std::string groupList;
    for (std::int32_t i = 1; i <= GroupRange.columns().count(); ++i)
      groupList += (i > 1 ? "," : "") + GroupLabel(i, o.output.language);
    std::optional<CategoryData> d = ReadCategoryData(r, DataRange, GroupRange);
    if (!d) return false;
    const std::vector<PlanCount> planCounts = CategoryCounts(*d);
    if (!FitsCategoryPlan(r, kPlan, planCounts)) return false;
    ReportLayout lay(r, kPlan, planCounts);
    ReportNames& names = r.Names();
    const std::string order = LocalRef(names.Cells("Order"));
    r.DefineName("PieSource", FillWith(names, kPieSource, {{"Sums", LocalRef(names.Cells("Sums"))}, {"Order", order}}));
    r.DefineName("PieLabels", FillWith(names, kPieLabels, {{"Labels", LocalRef(names.Cells("Labels"))}, {"Order", order}}));
    NameCategoryCopy(r, *d);
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    const CategoryTables t = TablesOf(names);
    std::vector<PlanHook> hooks = CategoryHooks(r, *d);
    hooks.push_back({"SelectorCell", [&](const Range& at) {
                       ListCell(at, GroupLabel(1, r.Language()), groupList);
                       Range(at).setHorizontalAlignment(platform::xl::xlHAlignCenter);
                     }});
    hooks.push_back({"SumRows", [&](const Range& at) { WriteSums(r, t, at); }});
    hooks.push_back({"Settings", [&](const Range& at) { WriteSettings(r, o, at); }});
    lay.Write(hooks);
    r.Finish();
    DrawPie(r, lay, o);
    return true;
  });
}

}  // namespace Dorn_Chart
