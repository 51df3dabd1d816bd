// The pie chart: after the category tables, the sum of the data columns per category of the
// group a selector cell names, the sums sorted with their labels beside them, and a settings
// table whose order cells switch the pie between the sums and the sorted sums by name.

#include <string>

#include "analyses/charts/category_tables.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/line_charts.h"
#include "analyses/charts/line_shared.h"
#include "core/Dorn_Func.h"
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
};
constexpr ReportCell kSettingsHead[] = {
    LabelCell(0, 0, {"图的设置", "Setting for Chart"}, kBold),
    LabelCell(1, 0, {"3D饼图", "3D Pie Chart"}),
    LabelCell(2, 0, {"按计数大小排序", "Order Slices by Count"}),
    LabelCell(3, 0, {"递减", "Decreasing"}),
    LabelCell(4, 0, {"标签包含数值", "Label Containt Values"}),
    LabelCell(5, 0, {"标签包含百分比", "Label Containt Percentage"}),
    LabelCell(6, 0, {"标签包含分类轴", "Label Containt Category"}),
};
constexpr Bilingual kYes{"是", "Yes"}, kNo{"否", "No"};
constexpr Bilingual kYes1{"1、是", "1. Yes"}, kNo2{"2、否", "2. No"};
constexpr Bilingual kYesNoList{"1、是,2、否", "1. Yes,2. No"};

constexpr SeriesSpec kPieSeries[] = {{{"=\"求和\"", "=\"Sum\""}, "={PieSource}", "={PieLabels}"}};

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
    // Sum table from column L+7 (sorted labels at L+10), settings at L+12 and L+13, seven rows.
    auto extent = [](const CategoryData& d) { return CategoryExtent{std::max({d.n + 2, d.M() + 2, 7}), d.L + 14}; };
    std::optional<Range> sums, labels, order;
    auto names = [&](const Range& A, std::int32_t L, std::int32_t K) {
      labels = A.offset(2, L + 7).resize(K, 1);
      sums = A.offset(2, L + 8).resize(K, 1);
      order = A.offset(2, L + 13);
      r.DefineName("PieSource", FillWith(r.Names(), kPieSource, {{"Sums", LocalRef(*sums)}, {"Order", LocalRef(*order)}}));
      r.DefineName("PieLabels",
                   FillWith(r.Names(), kPieLabels, {{"Labels", LocalRef(*labels)}, {"Order", LocalRef(*order)}}));
    };
    std::optional<CategoryData> d = PrepareCategoryTables(r, DataRange, GroupRange, [&](const CategoryData& d) {
      names(r.Anchor(), d.L, d.M());
      return extent(d);
    });
    if (!d) return false;
    const Range& A = r.Anchor();
    const std::int32_t L = d->L, K = d->M(), lang = r.Language();
    const CategoryTables t = WriteCategoryTables(r, *d);

    // The sums of the chosen group's categories, sorted, and the labels of the sorted sums.
    Range table = A.offset(0, L + 7), selector = table.offset(1, 1);
    r.Write(kSumHead, table);
    ListCell(selector, GroupLabel(1, lang), groupList);
    selector.setHorizontalAlignment(platform::xl::xlHAlignCenter);
    Range settings = A.offset(0, L + 12);
    Range desc = settings.offset(3, 1);
    const std::string chosen = ChosenGroupColumn(t, selector);
    for (std::int32_t u = 1; u <= K; ++u) {
      Range row = table.offset(u + 1, 0);
      row.setFormula(ChosenCategoryFormula(t, selector, u));
      const auto fill = [&](std::string_view tmpl) {
        return FillWith(r.Names(), tmpl,
                        {{"Category", LocalRef(row, RefForm::A1Relative)},
                         {"Chosen", chosen},
                         {"Data", LocalRef(t.dataCopy)},
                         {"U", std::to_string(u)},
                         {"Sums", LocalRef(*sums)},
                         {"Descending", LocalRef(desc)},
                         {"Sum", LocalRef(row.offset(0, 2), RefForm::A1Relative)},
                         {"Labels", LocalRef(*labels)},
                         {"Top", std::to_string(sums->row() - 1)},
                         {"FirstSum", LocalRef(table.offset(2, 2))}});
      };
      row.offset(0, 1).setFormulaArray(fill(kCategorySum));
      row.offset(0, 2).setFormula(fill(kSortedSum));
      row.offset(0, 3).setFormulaArray(fill(kSortedLabel));
    }
    DrawTableGrid(table.offset(1, 0).resize(K + 1, 4), true, true);
    A.offset(0, L + 11).entireColumn().setColumnWidth(1);

    // The settings: what the chart was drawn with, and the two order cells that stay live.
    r.Write(kSettingsHead, settings);
    auto yes = [&](bool v) { return std::string((v ? kYes : kNo).in(lang)); };
    settings.offset(1, 1).setValue(fm::Value(yes(o.Pie3D)));
    ListCell(*order, (o.OrderByCount ? kYes1 : kNo2).in(lang), std::string(kYesNoList.in(lang)));
    ListCell(desc, (o.Decreasing ? kYes1 : kNo2).in(lang), std::string(kYesNoList.in(lang)));
    settings.offset(2, 1).resize(2, 1).interior().setColorIndex(34);
    settings.offset(4, 1).setValue(fm::Value(yes(o.LabelValues)));
    settings.offset(5, 1).setValue(fm::Value(yes(o.LabelPercent)));
    settings.offset(6, 1).setValue(fm::Value(yes(o.LabelCategory)));
    DrawTableGrid(settings.offset(1, 0).resize(6, 2), true, true);
    r.Finish();

    // One pie, one empty row below the block.
    Range corner = A.offset(r.Block().rows().count() + 1, 0);
    const ChartSpec spec{.name = "TavoxStat_PieChart",
                         .type = o.Pie3D ? ch::xl3DPie : ch::xlPie,
                         .title = {"饼图", "Pie Chart"},
                         .legend = ch::xlLegendPositionTop};
    ch::Chart& pie = r.Draw(spec, {corner.left(), corner.top(), 380, ChartHeight(A, 20)}, kPieSeries);
    ch::Series& s = pie.SeriesCollection(1);
    s.HasDataLabels(true);
    s.DataLabels().ShowSeriesName(false);
    s.DataLabels().ShowLegendKey(false);
    s.DataLabels().ShowValue(o.LabelValues);
    s.DataLabels().ShowPercent(o.LabelPercent);
    s.DataLabels().ShowCategoryName(o.LabelCategory);
    if (o.LabelPercent) s.DataLabels().NumberFormat("0.00%");
    pie.Legend().Position(ch::xlLegendPositionRight);
    return true;
  });
}

}  // namespace Dorn_Chart
