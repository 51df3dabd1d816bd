#include "analyses/hypothesis/goodness/goodness_frame.h"

#include <cmath>
#include <string>
#include <vector>

#include "analyses/hypothesis/shared/graph_tables.h"
#include "core/data_arrays.h"
#include "core/globals.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_style.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"

namespace Dorn_HypoEsti {

namespace {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace ch = platform::chart;

constexpr ReportCell kDataHead[] = {
    LabelCell(0, 0, {"原始数据", "Original Data"}, kBold),
    LabelCell(1, 0, {"数据", "Data"}),
};

// From the "Hypothesis Test" title.
constexpr ReportCell kHypothesisTest[] = {
    LabelCell(0, 0, {"假设检验", "Hypothesis Test"}, kBold),
    LabelCell(1, 0, {"零假设", "Null Hypothesis"}),
    LabelCell(1, 1, "{NullHypothesis}"),
    LabelCell(2, 0, {"自由度", "Df"}),
    // Too few classes left after merging leave no degrees of freedom: no p value, no verdict.
    FormulaCell(2, 1, "Df", R"(=If(Count({Contributions}){DfTerm}<1,"",Count({Contributions}){DfTerm}))"),
    LabelCell(3, 0, {"卡方统计量", "Chi-Sq Statistics"}),
    FormulaCell(3, 1, "ChiSq", "=Sum({Contributions})"),
    LabelCell(4, 0, {"p值", "P Value"}),
    FormulaCell(4, 1, "PValue", R"(=If({Df}="","",ChiDist({ChiSq},{Df})))"),
    LabelCell(5, 0, {"显著性水平", "Significance Level"}),
    InputCell(5, 1, "Alpha", kPlain, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    LabelCell(6, 0, {"结果", "Result"}, kYellowFill),
    FormulaCell(6, 1, "Result",
                {R"(=If({PValue}="","",If({PValue}<{Alpha},"拒绝零假设","接受零假设")))",
                 R"(=If({PValue}="","",If({PValue}<{Alpha},"Reject the null hypothesis","Accept the null hypothesis")))"},
                kBold | kRedFont | kYellowFill),
    GridFrame(1, 0, 6, 2),
};

constexpr Bilingual kMergedHeads[] = {
    {"合并的观测", "Merged Observed"},
    {"合并的期望", "Merged Expected"},
    {"对卡方的贡献", "Contribution to Chi-Sq"},
};

// Class row 2, filled down to the last class row. {E2}, {O2}, {ER}, {OR}, {ME1}, {MO1} are
// fixed in their rows (the first class row, the last one, the header row); the others
// follow each row: {Er}, {Or} its own class, {En} the class below, {MEp} and {MOp} the merged
// cells of the row above, {MOr} and {MEr} its own.
constexpr ReportCell kMergedRow[] = {
    FormulaCell(0, 0, {},
                R"(=If(Sum({E2}:{Er})-Sum({ME1}:{MEp})<5,"",If(Count({En}:{ER})*(Sum({En}:{ER})<5),Sum({O2}:{OR})-Sum({MO1}:{MOp}),Sum({O2}:{Or})-Sum({MO1}:{MOp}))))"),
    FormulaCell(0, 1, {},
                R"(=If(Sum({E2}:{Er})-Sum({ME1}:{MEp})<5,"",If(Count({En}:{ER})*(Sum({En}:{ER})<5),Sum({E2}:{ER})-Sum({ME1}:{MEp}),Sum({E2}:{Er})-Sum({ME1}:{MEp}))))"),
    FormulaCell(0, 2, {}, R"(=If(Or({MOr}="",{MEr}=""),"",({MEr}-{MOr})^2/{MEr}))"),
};

constexpr ch::XlChartType kColumns = ch::xlColumnClustered;

constexpr Dorn_Func::SeriesSpec kContributionSeries[] = {{"={ContributionHead}", "={Contributions}", "={Categories}"}};
constexpr Dorn_Func::SeriesSpec kObservedExpectedSeries[] = {
    {"={ObservedHead}", "={Observed}", "={Categories}"},
    {"={ExpectedHead}", "={Expected}", "={Categories}"},
};
constexpr Dorn_Func::SeriesSpec kContributionSeriesNumbered[] = {{"={ContributionHead}", "={Contributions}", {}}};
constexpr Dorn_Func::SeriesSpec kObservedExpectedSeriesNumbered[] = {
    {"={ObservedHead}", "={Observed}", {}},
    {"={ExpectedHead}", "={Expected}", {}},
};

std::string Relative(const Range& cells) { return LocalRef(cells, RefForm::A1Relative); }
std::string RowFixed(const Range& cells) { return LocalRef(cells, RefForm::A1RowAbsolute); }

// The value of each column shown inside its end, turned upward.
void ShowValues(ch::Series& s) {
  s.HasDataLabels(true);
  s.DataLabels().ShowValue(true);
  s.DataLabels().Position(ch::xlLabelPositionInsideEnd);
  s.DataLabels().Orientation(ch::xlTickLabelOrientationUpward);
}

}  // namespace

const ChartSpec kContributionChart = {.name = "TavoxStat_ChiContribution", .type = kColumns,
                                      .series = kContributionSeries, .legend = ch::xlLegendPositionTop,
                                      .axes = kUpwardCategoryLabels};
const ChartSpec kObservedExpectedChart = {.name = "TavoxStat_ObvExp", .type = kColumns,
                                          .series = kObservedExpectedSeries, .legend = ch::xlLegendPositionTop,
                                          .axes = kUpwardCategoryLabels};
const ChartSpec kContributionChartNumbered = {.name = "TavoxStat_ChiContribution", .type = kColumns,
                                              .series = kContributionSeriesNumbered,
                                              .legend = ch::xlLegendPositionTop, .axes = kUpwardCategoryLabels};
const ChartSpec kObservedExpectedChartNumbered = {.name = "TavoxStat_ObvExp", .type = kColumns,
                                                  .series = kObservedExpectedSeriesNumbered,
                                                  .legend = ch::xlLegendPositionTop, .axes = kUpwardCategoryLabels};

std::int32_t WholeClassCount(double value) {
  if (!std::isfinite(value) || value < -2147483648.0 || value > 2147483647.0)
    throw std::out_of_range("Overflow");
  return static_cast<std::int32_t>(std::nearbyint(value));
}

Range WriteOriginalData(Report& r, const Range& data) {
  const Range& A = r.Anchor();
  const std::int32_t n = data.rows().count(), c = data.columns().count();
  r.Write(kDataHead, A);
  const Range copy = A.offset(2, 0).resize(n, c);
  data.copy();
  copy.pasteSpecial(sh::xlPasteValues);
  ExcelApp->setCutCopyMode(sh::xlCutCopyModeOff);
  DrawTableGrid(copy, true, true);
  SpacerColumn(A, c);
  return copy;
}

Range WriteDataColumn(Report& r, const Range& data) {
  const Range& A = r.Anchor();
  r.Write(kDataHead, A);
  A.offset(1, 0).setHorizontalAlignment(sh::xlCenter);
  const std::int32_t count = CopyToColumn(data, A.offset(2, 0));
  DrawTableGrid(A.offset(1, 0).resize(count + 1, 1), true, true);
  SpacerColumn(A, 1);
  return A.offset(2, 0).resize(count, 1);
}

void PlaceGoodnessFrame(Report& r, const GoodnessLayout& L, const Bilingual& nullHypothesis,
                        std::string_view dfTerm) {
  const Range& A = r.Anchor();
  ReportNames& names = r.Names();
  const std::int32_t k = L.classes, merged = L.mergedCol();
  names.Cell("Contributions", A.offset(2, merged + 2).resize(k, 1));
  names.Cell("ContributionHead", A.offset(1, merged + 2));
  names.Cell("ObservedHead", A.offset(1, L.observedCol));
  names.Cell("Observed", A.offset(2, L.observedCol).resize(k, 1));
  names.Cell("ExpectedHead", A.offset(1, L.expectedCol));
  names.Cell("Expected", A.offset(2, L.expectedCol).resize(k, 1));
  names.Text("NullHypothesis", std::string(nullHypothesis.in(r.Language())));
  names.Text("DfTerm", std::string(dfTerm));
  r.Place(kHypothesisTest, A.offset(L.testRow, L.statsCol));
}

void WriteHypothesisTest(Report& r, const GoodnessLayout& L, double alpha) {
  r.Write(kHypothesisTest, r.Anchor().offset(L.testRow, L.statsCol));
  r.Fill("Alpha", alpha);
}

void WriteTableHead(Report& r, const GoodnessLayout& L, std::span<const Bilingual> leading) {
  const Range& A = r.Anchor();
  const std::int32_t lang = r.Language();
  const ReportCell title[] = {LabelCell(0, 0, {"计算表", "Calculation Table"}, kBold)};
  r.Write(title, A.offset(0, L.tableCol));
  std::vector<Bilingual> heads(leading.begin(), leading.end());
  heads.insert(heads.end(), std::begin(kMergedHeads), std::end(kMergedHeads));
  for (std::size_t j = 0; j < heads.size(); ++j)
    A.offset(1, L.tableCol + static_cast<std::int32_t>(j))
        .setValue(platform::formula::Value(std::string(heads[j].in(lang))));
  A.offset(1, L.tableCol).resize(1, static_cast<std::int32_t>(heads.size())).setHorizontalAlignment(sh::xlCenter);
}

void WriteMergedColumns(Report& r, const GoodnessLayout& L) {
  const Range& A = r.Anchor();
  const std::int32_t R = L.lastRow(), E = L.expectedCol, O = L.observedCol;
  const std::int32_t MO = L.mergedCol(), ME = MO + 1;
  r.Write(kMergedRow, A.offset(2, MO),
          {.count = L.classes,
           .bind =
               [&](std::int32_t, ReportNames& row) {
                 row.Text("E2", RowFixed(A.offset(2, E)));
                 row.Text("Er", Relative(A.offset(2, E)));
                 row.Text("En", Relative(A.offset(3, E)));
                 row.Text("ER", RowFixed(A.offset(R, E)));
                 row.Text("O2", RowFixed(A.offset(2, O)));
                 row.Text("Or", Relative(A.offset(2, O)));
                 row.Text("OR", RowFixed(A.offset(R, O)));
                 row.Text("ME1", RowFixed(A.offset(1, ME)));
                 row.Text("MEp", Relative(A.offset(1, ME)));
                 row.Text("MO1", RowFixed(A.offset(1, MO)));
                 row.Text("MOp", Relative(A.offset(1, MO)));
                 row.Text("MOr", Relative(A.offset(2, MO)));
                 row.Text("MEr", Relative(A.offset(2, ME)));
               },
           .filled = true});
  DrawTableGrid(A.offset(1, L.tableCol).resize(L.classes + 1, L.leading + 3), true, true);
}

void DrawGoodnessCharts(Report& r, const Range& position, std::span<const GoodnessChart> charts) {
  r.ClearCharts();
  ChartPlace place = ChartAt(position, 18 * r.Anchor().height(), true);
  for (const GoodnessChart& chart : charts) {
    ch::Chart& cht = r.Draw(*chart.spec, place);
    for (long k : chart.labelled) ShowValues(cht.SeriesCollection(k));
    if (chart.histogram) {
      cht.ChartGroups(1).GapWidth(0);
      ch::Series& curve = cht.SeriesCollection(2);
      curve.ChartType(ch::xlLineMarkers);
      curve.MarkerStyle(ch::xlMarkerStyleNone);
      curve.Smooth(true);
      curve.AxisGroup(ch::xlSecondary);
    }
    place.top += place.height;
  }
}

}  // namespace Dorn_HypoEsti
