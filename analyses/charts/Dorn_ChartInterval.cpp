// The confidence interval plot: for every Y column, and for every group within it, the mean
// with its two-sided t interval at the level of the report's confidence cell, drawn as a
// point with custom error bars.

#include <string>
#include <vector>

#include "analyses/charts/Dorn_Chart.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/grouped_block.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/worksheet.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/sheet/format.h"

namespace Dorn_Chart {

namespace Dorn_ChartInterval_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace sh = platform::sheet;

constexpr ReportCell kLevel[] = {
    LabelCell(0, 0, {"置信度", "Confidence Degree"}, kBold),
    InputCell(0, 1, "Level", kPercent, Rule{sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    GridFrame(0, 0, 1, 2),
    LabelCell(2, 0, {"作图数据", "Chart Data"}, kBold),
    LabelCell(3, 0, {"简单", "Simple"}),
    LabelCell(4, 0, {"变量", "Variables"}, kCentre),
    LabelCell(5, 0, {"平均值", "Average"}, kCentre),
    LabelCell(6, 0, {"区间半宽", "Half-Interval Length"}, kCentre),
    LabelCell(7, 0, {"区间下限", "Lower Confidence Interval"}, kCentre),
    LabelCell(8, 0, {"区间上限", "Upper Confidence Interval"}, kCentre),
    LabelCell(10, 0, {"含组", "With Groups"}),
    LabelCell(11, 0, {"变量", "Variables"}, kCentre),
    LabelCell(12, 0, {"组", "Groups"}, kCentre),
    LabelCell(13, 0, {"平均值", "Average"}, kCentre),
    LabelCell(14, 0, {"区间半宽", "Half-Interval Length"}, kCentre),
    LabelCell(15, 0, {"区间下限", "Lower Confidence Interval"}, kCentre),
    LabelCell(16, 0, {"区间上限", "Upper Confidence Interval"}, kCentre),
};

// The "Simple" column of Y column {i} over its copied cells {R}.
constexpr ReportCell kSimpleColumn[] = {
    LabelCell(4, 1, "Y{i}", kCentre),
    FormulaCell(5, 1, "A", "=Average({R})"),
    FormulaCell(6, 1, "H", "=TInv(1-{Level},Count({R})-1)*(Var({R})/Count({R}))^0.5"),
    FormulaCell(7, 1, "", "={~A}-{~H}"),
    FormulaCell(8, 1, "", "={~A}+{~H}"),
};
// The "With Groups" column of Y column {I} and group {j}: the numbers of the rows whose key
// {L} is the group's {U} (letter case ignored, as the groups list ignores it), other rows and
// empty or text cells left out of the mean, the count and the variance alike. A group without
// a number has no mean, one with a single number no interval: "".
constexpr ReportCell kGroupColumn[] = {
    LabelCell(12, 1, {"组{j}", "Group {j}"}, kCentre),
    ArrayCell(13, 1, "A", R"(=If(Count(If(({L}={U})*IsNumber({D}),{D},""))<1,"",Average(If(({L}={U})*IsNumber({D}),{D},""))))"),
    ArrayCell(14, 1, "H",
              R"(=If(Count(If(({L}={U})*IsNumber({D}),{D},""))<2,"",TInv(1-{Level},Count(If(({L}={U})*IsNumber({D}),{D},""))-1)*(Var(If(({L}={U})*IsNumber({D}),{D},""))/Count(If(({L}={U})*IsNumber({D}),{D},"")))^0.5))"),
    FormulaCell(15, 1, "", R"(=If({~H}="","",{~A}-{~H}))"),
    FormulaCell(16, 1, "", R"(=If({~H}="","",{~A}+{~H}))"),
};
constexpr ReportCell kGroupVariable[] = {LabelCell(11, 1, "Y{I}", kCentre)};

constexpr SeriesSpec kSimpleSeries[] = {{{}, "={SimpleMeans}", "={SimpleNames}"}};
constexpr SeriesSpec kGroupSeries[] = {{{}, "={GroupMeans}", {}}};

void HalfWidthBars(Report& r, ch::Chart& chart, std::string_view halves) {
  const std::string text = r.Names().Fill(halves, FillFor::Series);
  chart.SeriesCollection(1).ErrorBar(ch::xlY, ch::xlErrorBarIncludeBoth, ch::xlErrorBarTypeCustom, text, text);
}

}  // namespace Dorn_ChartInterval_cpp

bool ChartInterval(const Range& DataRange, const GroupedOptions& o, double Level) {
  using namespace Dorn_ChartInterval_cpp;
  return RunReport(o.output, [&](Report& r) {
    auto block = [](const GroupedData& d) {
      std::vector<BlockPart> parts{{0, 0, std::max(d.n + 2, 17), 4 * d.k + d.g + 5}};
      parts.push_back({0, d.W + 4, 17, d.k * d.m() + 1});
      return parts;
    };
    std::optional<GroupedData> d = PrepareGroupedReport(r, DataRange, o.GroupRange, o.UseGroups, 1, block);
    if (!d) return false;
    const GroupedBlock b = WriteGroupedDataBlock(r, *d);
    const Range& A = r.Anchor();
    const std::int32_t k = d->k, m = d->m();
    const Range at = A.offset(0, b.firstFree);
    ReportNames& names = r.Names();
    r.Write(kLevel, at);
    r.Fill("Level", Level);
    r.Write(kSimpleColumn, at, {.count = k, .stepRows = 0, .stepCols = 1, .bind = [&](std::int32_t i, ReportNames& row) {
                                  row.Text("R", LocalRef(b.dataCopy.columns(i + 1), RefForm::A1Relative));
                                }});
    DrawTableGrid(at.offset(4, 0).resize(5, k + 1), true, true);
    for (std::int32_t i = 1; i <= k; ++i) {
      const Range column = at.offset(0, (i - 1) * m);
      names.Text("I", std::to_string(i));
      if (m > 0) r.Write(kGroupVariable, column);
      r.Write(kGroupColumn, column, {.count = m, .stepRows = 0, .stepCols = 1, .bind = [&](std::int32_t j, ReportNames& row) {
                                       row.Text("L", LocalRef(b.all));
                                       row.Text("U", LocalRef(b.unique.cells(j + 1, 1)));
                                       row.Text("D", LocalRef(b.dataCopy.columns(i)));
                                       row.Text("j", std::to_string(j + 1));
                                     }});
    }
    DrawTableGrid(at.offset(11, 0).resize(6, k * m + 1), true, true);
    r.Finish();

    names.Cell("SimpleNames", at.offset(4, 1).resize(1, k));
    names.Cell("SimpleMeans", at.offset(5, 1).resize(1, k));
    names.Cell("SimpleHalves", at.offset(6, 1).resize(1, k));
    const double H = ChartHeight(A, 16);
    const Range below = A.offset(d->n + 3, 0);
    ch::Chart& simple = r.Draw(kSimpleChart, {below.left(), below.top(), 350, H}, kSimpleSeries);
    HalfWidthBars(r, simple, "={SimpleHalves}");
    if (m > 0) {
      names.Cell("GroupMeans", at.offset(13, 1).resize(1, k * m));
      names.Cell("GroupHalves", at.offset(14, 1).resize(1, k * m));
      ch::Chart& grouped = r.Draw(kWithGroupsChart, {below.left(), below.top() + H, 350, H}, kGroupSeries);
      HalfWidthBars(r, grouped, "={GroupHalves}");
    }
    return true;
  });
}

}  // namespace Dorn_Chart
