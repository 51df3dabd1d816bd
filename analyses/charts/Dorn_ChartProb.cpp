// The probability plot: the sorted data with their plotting positions and the coordinates
// under which data of the chosen distribution lie on a straight line. The method, the
// distribution, the threshold and the gamma shape are cells of the report, so every formula
// of the table follows when the user changes them afterwards.

#include <string>

#include "analyses/charts/Dorn_Chart.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/prob_lists.h"
#include "core/data_arrays.h"
#include "core/range_checks.h"
#include "core/report_plan.h"
#include "core/report_table.h"
#include "platform/sheet/worksheet.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/sheet/format.h"

namespace Dorn_Chart {

namespace Dorn_ChartProb_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace sh = platform::sheet;

constexpr ReportCell kSettings[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"数据个数", "Count"}),
    FormulaCell(1, 1, "Count", "=Count({~Sorted})"),
    LabelCell(2, 0, {"平均值", "Average"}),
    FormulaCell(2, 1, "", "=Average({~Sorted})"),
    LabelCell(3, 0, {"方差", "Variance"}),
    // A single value has no sample variance: the empty text, while its point is still plotted.
    FormulaCell(3, 1, "", R"(=If(IsError(Var({~Sorted})),"",Var({~Sorted})))"),
    GridFrame(1, 0, 3, 2),
    LabelCell(5, 0, {"计算表设置", "Configs of Calculation Table"}, kBold),
    LabelCell(6, 0, {"方法", "Method"}),
    {6, 1, CellKind::Value, "Method", {}, kPlain, Rule{sh::xlValidateList, 0, "={MethodList}"}},
    LabelCell(7, 0, {"分布", "Distribution"}),
    {7, 1, CellKind::Value, "Dist", {}, kPlain, Rule{sh::xlValidateList, 0, "={DistList}"}},
    LabelCell(8, 0, {"阈值", "Threshold"}),
    InputCell(8, 1, "Threshold"),
    LabelCell(9, 0, {"伽玛分布k值", "K of Gamma"}),
    InputCell(9, 1, "K", kPlain, Rule{sh::xlValidateDecimal, sh::xlGreater, "0"}),
    GridFrame(6, 0, 4, 2),
    NameArea(11, 0, 4, 1, "MethodList"),
    NameArea(16, 0, 14, 1, "DistList"),
};
constexpr ReportCell kTableHead[] = {
    LabelCell(0, 0, {"概率图计算表", "Calculation Table for Probabilities Chart"}, kBold | kRedFont),
    LabelCell(2, 0, {"次序", "Rank"}, kBold | kCentre),
    LabelCell(2, 1, {"排序后数据", "Ordered Data"}, kBold | kCentre),
    LabelCell(2, 2, {"比例", "Proportion"}, kBold | kCentre),
    LabelCell(2, 3, {"X坐标", "X-coordinate"}, kBold | kCentre),
    LabelCell(2, 4, {"Y坐标", "Y-coordinate"}, kBold | kCentre, "YHead"),
};
// The list items the method and distribution cells offer, in white beside the settings.
constexpr ReportCell kListItem[] = {LabelCell(0, 0, "{Item}", kWhiteFont)};

// One row of the table, filled down. Cells outside a formula's domain (a logarithm of a
// value not above 0 or the threshold, the Kaplan-Meier position 1 of the largest value)
// show #N/A, which the chart leaves out.
constexpr ReportCell kRow[] = {
    FormulaCell(3, 2, "",
                R"(=If(Left({Method},1)="1",({~R}-0.3)/({Count}+0.4),If(Left({Method},1)="2",{~R}/({Count}+1),If(Left({Method},1)="3",({~R}-0.5)/{Count},{~R}/{Count}))))"),
    FormulaCell(3, 3, "",
                R"(=IfError(If(Or(Left({Dist},2)="01",Left({Dist},2)="08",Left({Dist},2)="11",Left({Dist},2)="12"),{~V},If(Or(Left({Dist},2)="02",Left({Dist},2)="04",Left({Dist},2)="06",Left({Dist},2)="09",Left({Dist},2)="13"),Ln({~V}),Ln({~V}-{Threshold}))),NA()))"),
    // Gamma rows plot the logarithm of the quantile against Ln(x), so gamma data lie on a line
    // (k = 1 gives the exponential rows exactly).
    FormulaCell(3, 4, "",
                R"(=IfError(If(Or(Left({Dist},2)="01",Left({Dist},2)="02",Left({Dist},2)="03"),NormSInv({~P}),If(Or(Left({Dist},2)="04",Left({Dist},2)="05"),Ln(GammaInv({~P},{K},1)),If(Or(Left({Dist},2)="06",Left({Dist},2)="07",Left({Dist},2)="08",Left({Dist},2)="09",Left({Dist},2)="10"),Ln(-Ln(1-{~P})),If(Left({Dist},2)="11",-Ln(-Ln({~P})),Ln({~P}/(1-{~P})))))),NA()))"),
    NameArea(3, 0, 1, 1, "R"),
    NameArea(3, 1, 1, 1, "V"),
    NameArea(3, 2, 1, 1, "P"),
};

// The settings with the items of their in-cell lists, and the table of the n sorted values;
// the block keeps a row for every cell of the data range, blank ones included.
constexpr ReportBand kBands[] = {{"Settings"}, {.name = "Table", .spaced = true}};
constexpr PlanEntry kEntries[] = {
    BandArea("Table", "Sorted", 3, 1, "n", 1),
    BandTable("Settings", kSettings),
    BandCopies("Settings", kListItem, {.count = "methods", .bind = "Method"}, 11),
    BandCopies("Settings", kListItem, {.count = "distributions", .bind = "Distribution"}, 16),
    BandTable("Table", kTableHead),
    BandArea("Table", "Ranks", 3, 0, "n", 1),
    BandCopies("Table", kRow, {.count = "n", .filled = true}),
    BandFrame("Table", 2, {"n", 1}),
    BandArea("Table", "XColumn", 3, 3, "n", 1),
    BandArea("Table", "YColumn", 3, 4, "n", 1),
};
constexpr ReportPlan kPlan{kBands, kEntries, {"cells", 3}};

constexpr SeriesSpec kSeries[] = {{"={YHead}", "={YColumn}", "={XColumn}"}};
constexpr ChartSpec kChart{.name = "TavoxStat_ProbChart", .type = ch::xlXYScatter, .title = {"概率图", "Probability Plot"}};

}  // namespace Dorn_ChartProb_cpp

bool ChartProb(const Range& DataRange, const ProbOptions& o) {
  using namespace Dorn_ChartProb_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, Holds::OnlyNumbers);
    if (!data) return false;
    const std::int64_t n = WorksheetCount(*data);
    const auto methods = MethodItems(r.Language());
    const auto dists = DistributionItems(r.Language());
    ReportLayout lay(r, kPlan,
                     {{"n", n},
                      {"cells", data->count()},
                      {"methods", static_cast<std::int64_t>(methods.size())},
                      {"distributions", static_cast<std::int64_t>(dists.size())}});
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;

    lay.Write({{"Sorted", [&](const Range& at) { CopySample(*data, at, true); }},
               {.name = "Method", .bind = [&](std::int32_t i, ReportNames& row) { row.Text("Item", std::string(methods[i])); }},
               {.name = "Distribution", .bind = [&](std::int32_t i, ReportNames& row) { row.Text("Item", std::string(dists[i])); }},
               {"Ranks", [&](const Range& at) { WriteNumbers(at, static_cast<std::int32_t>(n)); }}});
    r.Fill("Method", o.Method);
    r.Fill("Dist", o.Distribution);
    r.Fill("Threshold", o.Threshold);
    r.Fill("K", o.K);
    r.Finish();

    ch::Chart& chart =
        r.Draw(kChart, {lay.Band("Table").left(), lay.Under("Table", 1).top(), 400, 22 * r.Anchor().height()}, kSeries);
    ch::Axis& values = chart.Axes(ch::xlValue, ch::xlPrimary);
    if (values.HasMajorGridlines()) values.MajorGridlines().Delete();
    values.CrossesAt(-4);
    return true;
  });
}

}  // namespace Dorn_Chart
