#include "analyses/hypothesis/power/power_frame.h"

#include <string>

#include "analyses/hypothesis/shared/graph_tables.h"
#include "analyses/hypothesis/shared/hypothesis.h"
#include "core/chart_style.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_style.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/format.h"

namespace Dorn_HypoEsti {

namespace power_frame_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace ch = platform::chart;

constexpr ReportCell kHead[] = {
    LabelCell(0, 0, "{Title}", kBold),
    LabelCell(2, 0, {"选项", "Options"}, kBold),
    LabelCell(3, 0, {"检验类型", "Test Type"}),
    InputCell(3, 1, "TestType", kPlain, {sh::xlValidateList, 0, "{TestTypeList}"}),
};

// From the confidence row.
constexpr ReportCell kLevelRows[] = {
    LabelCell(0, 0, {"置信水平", "Confidence level"}),
    InputCell(0, 1, "Confidence", kPercent, kFraction),
    LabelCell(1, 0, {"功效值", "Power Value"}),
    InputCell(1, 1, "Power", kPercent, kFraction),
    LabelCell(3, 0, {"计算结果", "Result"}, kBold),
};

// From the "Sample Size" row of the result.
constexpr ReportCell kResultLabels[] = {
    LabelCell(0, 0, {"样本数量", "Sample Size"}, kYellowFill, "SampleSizeLabel"),
    LabelCell(1, 0, {"实际功效值", "Actual Power Value"}, kYellowFill),
};

// From the curve's title cell (0,c).
constexpr ReportCell kCurveHead[] = {
    LabelCell(0, 0, {"功效曲线", "Power Curve"}, kBold, "CurveTitle"),
    LabelCell(2, 0, {"样本数量", "Sample Size"}),
    LabelCell(3, 0, {"差异作图值", "Difference on Chart"}),
    LabelCell(5, 0, "{AbscissaHeaderText}", kCentre, "AbscissaHeader"),
};

// The difference rule, from (6,c): the half step is half a unit of the difference's last
// decimal as the sheet shows it (2 gives 0.5, 0.25 gives 0.005).
constexpr ReportCell kDifferenceEnds[] = {
    FormulaCell(0, 0, "FirstDifference",
                R"(=If(Left({TestType},1)="2",0,-{Difference}-10^-If(IsError(Find(".",{Difference})),0,Len({Difference})-Find(".",{Difference}))/2))"),
    FormulaCell(10, 0, "LastDifference",
                R"(=If(Left({TestType},1)="3",0,{Difference}+10^-If(IsError(Find(".",{Difference})),0,Len({Difference})-Find(".",{Difference}))/2))"),
};
// Row i of the nine between them; Row(i:i) gives i wherever the report stands.
constexpr ReportCell kInnerDifference[] = {
    FormulaCell(1, 0, "", "={FirstDifference}+Row({i}:{i})*({LastDifference}-{FirstDifference})/10"),
};

constexpr ChartSpec kPowerCurveChart = {.name = "TavoxStat_PowerCurve",
                                        .type = ch::xlXYScatter,
                                        .title = "={CurveTitle}",
                                        .legend = ch::xlLegendPositionTop,
                                        .houseStyle = false};

// The chart right of the curve table: its series from the calculator, the title and the axis
// titles linked to the report's cells, the Y axis from 0 to 1. The sheet's earlier add-in
// charts go whether or not it is drawn.
void DrawPowerCurveChart(Report& r, const PowerCalculator& calc, bool draw) {
  r.ClearCharts();
  if (!draw) return;
  const Range& A = r.Anchor();
  ch::Chart& cht = r.Draw(kPowerCurveChart, ChartAt(A.offset(0, calc.c + calc.k + 2), 22 * A.height()), calc.series);
  for (long j = 1; j <= calc.k; ++j) {
    cht.SeriesCollection(2 * j - 1).Smooth(true);
    cht.SeriesCollection(2 * j).MarkerBackgroundColorIndex(platform::xl::xlColorIndexNone);
  }
  const ReportNames& names = r.Names();
  ch::Axis& x = cht.Axes(ch::xlCategory, ch::xlPrimary);
  // The crossing is read from the scale the host draws now, a fixed number from then on.
  if (calc.crossAtMinimum) x.CrossesAt(x.MinimumScale());
  x.HasTitle(true);
  x.AxisTitle().Caption(names.Fill("={AbscissaHeader}", FillFor::Series));
  ch::Axis& y = cht.Axes(ch::xlValue, ch::xlPrimary);
  y.HasTitle(true);
  y.AxisTitle().Caption(names.Fill("={PowerHeader1}", FillFor::Series));
  y.MinimumScale(0);
  y.MaximumScale(1);
  ApplyChartStyle(cht, r.Language());
  cht.Deselect();
}

}  // namespace power_frame_cpp

bool RunPower(const PowerOptions& o, const PowerCalculator& calc) {
  using namespace power_frame_cpp;
  return RunReport(o.output, [&](Report& r) {
    const Range& A = r.Anchor();
    const std::int32_t lang = r.Language();
    const std::int32_t c = calc.c;
    ReportNames& names = r.Names();
    names.Text("Title", std::string(calc.title.in(lang)));
    names.Text("TestTypeList", TestTypeList(lang));
    names.Text("AbscissaHeaderText", std::string(calc.abscissaHeader.in(lang)));
    r.Place(kHead, A);
    r.Place(kLevelRows, A.offset(calc.levelRow, 0));
    r.Place(kResultLabels, A.offset(calc.R, 0));
    r.Place(kCurveHead, A.offset(0, c));
    r.Place(calc.inputs, A);
    r.Place(calc.results, A);
    if (calc.abscissas == Abscissas::Differences) r.Place(kDifferenceEnds, A.offset(6, c));
    if (calc.placeTables) calc.placeTables(r, A);
    names.Cell("CurveX", A.offset(6, c).resize(11, 1));
    for (std::int32_t j = 1; j <= calc.k; ++j)
      names.Cell("CurveY" + std::to_string(j), A.offset(6, c + j).resize(11, 1));
    // The curve's formulas are written into row 6 and filled down, each row reading its own abscissa.
    names.Text("RowDifference", LocalRef(A.offset(6, c), RefForm::A1Relative));
    names.Text("ZeroPower", names.Fill(kZeroPower));
    calc.bind(names);
    if (!r.Begin(calc.rows, calc.cols)) return false;

    // Options and result.
    r.Write(kHead, A);
    names.Cells("TestType")
        .setValue(platform::formula::Value(std::string(TestTypeItem(o.Direction, lang))));
    r.Write(calc.inputs, A);
    for (std::size_t i = 0; i < calc.values.size() && i < o.Values.size(); ++i) r.Fill(calc.values[i], o.Values[i]);
    r.Write(kLevelRows, A.offset(calc.levelRow, 0));
    r.Fill("Confidence", o.LevelPercent / 100);
    r.Fill("Power", o.PowerPercent / 100);
    DrawTableGrid(A.offset(3, 0).resize(calc.levelRow - 1, 2), true, true);
    r.Write(kResultLabels, A.offset(calc.R, 0));
    r.Write(calc.results, A);
    if (calc.writeTables) calc.writeTables(r, A);
    SpacerColumn(A, c - 1);

    // The curve: its sample sizes are the results' values as they stand once the left part,
    // intermediate tables first, is calculated; plain numbers the user may overwrite.
    r.Write(kCurveHead, A.offset(0, c));
    A.resize(calc.rows, c).calculate();
    for (std::int32_t j = 1; j <= calc.k; ++j) {
      const std::string n = std::to_string(j);
      names.Cells("CurveSampleSize" + n).setValue(names.Cells("SampleSize" + n).value());
    }
    DrawTableGrid(A.offset(2, c).resize(2, calc.k + 1), true, true);
    if (calc.abscissas == Abscissas::Differences) {
      r.Write(kDifferenceEnds, A.offset(6, c));
      r.Write(kInnerDifference, A.offset(6, c), {.count = 9});
    }
    r.Write(calc.curveRow, A.offset(6, c), {.count = 11, .filled = true});
    DrawTableGrid(A.offset(5, c).resize(12, calc.k + 1), true, true);
    SpacerColumn(A, c + calc.k + 1);
    r.Finish();
    DrawPowerCurveChart(r, calc, o.ShowPowerCurve);
    return true;
  });
}

}  // namespace Dorn_HypoEsti
