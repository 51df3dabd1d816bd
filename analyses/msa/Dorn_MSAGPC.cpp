// The gauge performance curve: its input sheet (bias and GRR of the gauge, the two
// specification limits, in the cyan cells of A1:C9) and the report below it: the
// probability that the gauge accepts a part at twelve reference values from below the lower
// limit to above the upper one, Phi((UL - (x + bias)) / GRR) - Phi((LL - (x + bias)) / GRR),
// with the curve between two vertical lines at the limits.

#include <string>
#include <string_view>

#include "analyses/msa/Dorn_MSAAnova.h"
#include "analyses/msa/msa_study.h"
#include "core/language.h"
#include "core/report_plan.h"
#include "core/report_run.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "core/typed_entry.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_MSA {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace sh = platform::sheet;
using platform::formula::Value;

// The input block from A1.
constexpr ReportCell kInputBlock[] = {
    LabelCell(0, 0, {"量具性能曲线", "Gage Performance Curve"}, kBold | kCentre),
    LabelCell(1, 0, {"请在青色区域中输入测试数据，进行分析时请选择红色框内的区域！",
                     "Please input testing data in cyan cells, Select cells in red borders before analysis!"},
              kRedFont),
    LabelCell(2, 0, {"量具信息", "Gage Information"}, kBold | kCentre),
    LabelCell(3, 0, {"偏倚", "Bias"}, kBold | kCentre),
    InputCell(3, 1, "Bias", kCentre),
    LabelCell(4, 0, "GRR", kCentre),
    InputCell(4, 1, "GRR", kCentre),
    GridFrame(3, 0, 2, 2),
    LabelCell(6, 0, {"规格", "Specification"}, kBold),
    LabelCell(7, 0, {"上限", "UL"}, kCentre),
    InputCell(7, 1, "UL"),
    FormulaCell(7, 2, "", R"(=If({~UL}="","",{~UL}))"),
    LabelCell(8, 0, {"下限", "LL"}, kCentre),
    InputCell(8, 1, "LL"),
    FormulaCell(8, 2, "", R"(=If({~LL}="","",{~LL}))"),
    GridFrame(7, 0, 2, 3),
};

// A row below the input block, the reference values x = LL + m (UL - LL), m from -0.6 to 1.6 by 0.2.
constexpr ReportCell kProbabilities[] = {
    LabelCell(0, 0, {"概率计算", "Probability Calculation"}, kBold),
    LabelCell(1, 0, {"基准值", "Ref. Value"}, kCentre),
    LabelCell(1, 1, {"接受概率", "P acceptance"}, kCentre, "AcceptanceHead"),
    LabelCell(1, 2, {"拒绝概率", "P Rejection"}, kCentre),
    FormulaCell(2, 0, "", "={LL}-({UL}-{LL})*0.6"),
    FormulaCell(3, 0, "", "={LL}-({UL}-{LL})*0.4"),
    FormulaCell(4, 0, "", "={LL}-({UL}-{LL})*0.2"),
    FormulaCell(5, 0, "", "={LL}-({UL}-{LL})*0"),
    FormulaCell(6, 0, "", "={LL}+({UL}-{LL})*0.2"),
    FormulaCell(7, 0, "", "={LL}+({UL}-{LL})*0.4"),
    FormulaCell(8, 0, "", "={LL}+({UL}-{LL})*0.6"),
    FormulaCell(9, 0, "", "={LL}+({UL}-{LL})*0.8"),
    FormulaCell(10, 0, "", "={LL}+({UL}-{LL})*1"),
    FormulaCell(11, 0, "", "={LL}+({UL}-{LL})*1.2"),
    FormulaCell(12, 0, "", "={LL}+({UL}-{LL})*1.4"),
    FormulaCell(13, 0, "", "={LL}+({UL}-{LL})*1.6"),
    NameArea(2, 0, 12, 1, "References"),
    NameArea(2, 1, 12, 1, "Acceptances"),
    GridFrame(1, 0, 13, 3),
};
// One row of probabilities, filled down the twelve reference values.
constexpr ReportCell kProbabilityRow[] = {
    FormulaCell(0, 1, "P", "=NORMSDIST(({UL}-({~X}+{Bias}))/{GRR})-NORMSDIST(({LL}-({~X}+{Bias}))/{GRR})"),
    // The two tails beyond the limits, which keep their digits where 1 - P would be 0.
    FormulaCell(0, 2, "", "=NORMSDIST(({LL}-({~X}+{Bias}))/{GRR})+NORMSDIST(({~X}+{Bias}-{UL})/{GRR})"),
};

constexpr SeriesSpec kCurveSeries[] = {
    {"={AcceptanceHead}", "={Acceptances}", "={References}",
     {.lineColorIndex = 5, .lineWeight = sh::xlMedium, .markerStyle = ch::xlMarkerStyleNone}},
    {{"上限", "UL"}, "={0,1}", "={ULPair}", {.lineColorIndex = 7, .markerStyle = ch::xlMarkerStyleNone}},
    {{"下限", "LL"}, "={0,1}", "={LLPair}", {.lineColorIndex = 7, .markerStyle = ch::xlMarkerStyleNone}},
};
constexpr ChartSpec kCurveChart{.name = "TavoxStat_VarComp",
                                .type = ch::xlXYScatterLines,
                                .series = kCurveSeries,
                                .title = {"量具性能曲线", "Gage Performance Curve"},
                                .legend = ch::xlLegendPositionTop,
                                .categoryTitle = {"被测零件的基准值", "Reference Value of Measured Parts"},
                                .valueTitle = {"接受概率", "Probability of Acceptance"}};

// The study's sheet from A1: the input block (A1:C9) with its cells, the probabilities below
// it, and the curve right of them past an empty column, over twenty rows from row 2.
constexpr ReportBand kBands[] = {{"Study"}, {.name = "Gap", .cols = 1}, {"Chart"}};
constexpr PlanName kReferenceCell[] = {{"X", 0, 0}};
constexpr PlanEntry kEntries[] = {
    BandArea("Study", "InputBlock", 0, 0, 9, 3),
    Within(BandArea("Study", "Bias", 3, 1, 1, 1)),
    Within(BandArea("Study", "GRR", 4, 1, 1, 1)),
    Within(BandArea("Study", "UL", 7, 1, 1, 1)),
    Within(BandArea("Study", "LL", 8, 1, 1, 1)),
    Within(BandArea("Study", "ULPair", 7, 1, 1, 2)),
    Within(BandArea("Study", "LLPair", 8, 1, 1, 2)),
    BandArea("Study", "Probabilities", 10, 0, 14, 3),
    Within(BandTable("Study", kProbabilities)),
    Within(Named(BandCopies("Study", kProbabilityRow, {.count = 12, .filled = true}, 2), kReferenceCell)),
    BandArea("Chart", "ChartPlace", 1, 0, 20, 1),
};
constexpr ReportPlan kPlan{kBands, kEntries};

// Where the area `name` of the plan stands on a sheet laid out from A1.
Range StudyArea(sh::Worksheet& ws, std::string_view name) { return PlanArea(kPlan, {}, ws.range("A1"), name); }

}  // namespace

void LayOutGPCSheet(sh::Worksheet& ws, bool UseExample, const std::string& Bias, const std::string& GRR,
                    const std::string& LSL, const std::string& USL, std::int32_t lang) {
  ws.setDisplayGridlines(false);
  Range block = StudyArea(ws, "InputBlock");
  Range font = ws.range("A1:G9");
  SetReportFont(font, lang);
  ws.range("A1:G1").setColumnWidth(15);
  ReportNames names;
  for (std::string_view input : {"Bias", "GRR", "UL", "LL"}) names.Cell(input, StudyArea(ws, input));
  WriteCells(kInputBlock, ws.range("A1"), names, lang);
  ws.range("A1").font().setSize(ByLang(lang, 12.0, 10.0));
  ws.range("A1:C1").merge();
  SetTypedEntry(StudyArea(ws, "Bias"), UseExample ? "0.05" : Bias);
  SetTypedEntry(StudyArea(ws, "GRR"), UseExample ? "0.24" : GRR);
  SetTypedEntry(StudyArea(ws, "UL"), UseExample ? "1" : USL);
  SetTypedEntry(StudyArea(ws, "LL"), UseExample ? "0.6" : LSL);
  DrawHighlightFrame(block);
  SelectDataBlock(block);
}

std::string MSAGPCDesign(bool UseExample, const std::string& Bias, const std::string& GRR, const std::string& LSL,
                         const std::string& USL, sh::Application* app, std::int32_t lang) {
  return LayOutOnNewSheet(app, lang, [&](sh::Worksheet& ws) {
    LayOutGPCSheet(ws, UseExample, Bias, GRR, LSL, USL, lang);
    return StudyArea(ws, "InputBlock").address();
  });
}

bool MSAGPC(const Range& DataRange, bool IncludeFormula, std::int32_t lang) {
  const OutputOptions out = StudySheetOutput(DataRange, IncludeFormula, lang);
  return RunReport(out, [&](Report& r) {
    ReportLayout lay(r, kPlan);
    const ReportNames& names = r.Names();
    // The curve needs a spread above 0 and an upper limit above the lower one: anything else
    // would fill the table with error values.
    const Value bias = names.Cells("Bias").value(), grr = names.Cells("GRR").value();
    const Value ul = names.Cells("UL").value(), ll = names.Cells("LL").value();
    if (!bias.isNumber() && !bias.isEmpty()) return r.Refuse({"偏倚必须是数值！", "Bias must be a number!"});
    if (!grr.isNumber() || grr.asNumber() <= 0)
      return r.Refuse({"量具R&R必须是大于0的数值！", "GRR must be a number greater than 0!"});
    if (!ul.isNumber() || !ll.isNumber())
      return r.Refuse({"规格上限和规格下限必须是数值！", "Upper and lower spec limits must be numbers!"});
    if (ul.asNumber() <= ll.asNumber())
      return r.Refuse({"规格上限必须大于规格下限！", "Upper spec limit must greater than lower spec limit!"});
    r.DrawsChartsOn();
    // The table below the input block, which is frozen with it.
    if (!lay.BeginAreas({{.name = "InputBlock", .written = false}, {.name = "Probabilities"}})) return false;
    lay.Write();
    r.CalculateNow();

    // Twenty rows of the body's height.
    const Range at = names.Cells("ChartPlace");
    const ChartPlace place{at.left(), at.top(), 380, 20 * at.cells(2, 1).height()};
    ch::Chart& chart = r.Draw(kCurveChart, place);
    chart.SeriesCollection(1).Smooth(true);
    ch::Axis& probability = chart.Axes(ch::xlValue, ch::xlPrimary);
    probability.MinimumScale(0);
    probability.MaximumScale(1);
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_MSA
