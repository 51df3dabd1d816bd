// The nested gauge R&R study: its data-collection sheet and its report beside the data. The
// report's tables of the base column (parameters, nested ANOVA, variance components, study
// variation, ndc, control limits) stand in the last band of its plan, their rows the report's
// rows. With a appraisers of p parts each, read r times:
//   Appraiser          df a - 1,      SS r p sum (appraiser mean - grand mean)^2
//   Part (Appraiser)   df a p - a,    SS r sum (part mean - grand mean)^2 - SS Appraiser
//   Repeatability      df N - a p,    SS Total - the two above
// and the components of the two-stage nested model: repeatability MS_E, reproducibility
// (MS_A - MS_P(A)) / (p r) and part-to-part (MS_P(A) - MS_E) / r, each 0 where negative.

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "analyses/msa/Dorn_MSA.h"
#include "analyses/msa/Dorn_MSANested.h"
#include "analyses/msa/msa_study.h"
#include "core/coef_database.h"
#include "core/language.h"
#include "core/ordinal_table.h"
#include "core/report_plan.h"
#include "core/report_rows.h"
#include "core/report_run.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace Dorn_MSA {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace sh = platform::sheet;
using platform::formula::Value;

constexpr std::uint32_t kMark = kRedFont | kCentre;

// The source rows: df before SS, F critical before p, a source's cells named DfA, SsA, MsA,
// FA and PA for its key "A". A sum of squares of at most 1E-12 of the total, and every one
// when all readings are equal, counts as 0 (the round-off of the means); an F over an error
// of 0 is empty, and so are its p value and mark.
constexpr AnovaShape kAnovaShape{.columns = {.ss = 2, .df = 1, .ms = 3, .f = 4, .p = 6, .fcrit = 5, .mark = 7},
                                 .naming = {"Ss", "Df", "Ms", "F", "P", ""},
                                 .alpha = "Alpha",
                                 .mark = MarkRule::Below,
                                 .markStyle = kMark,
                                 .emptyWhereUndefined = true};
//
// Σ (x̄ⱼ − x̄)²·r·p over the appraisers (and its like over the parts' rows) as Σ (Σ of j's
// readings − x̄)² / (r·p), the sums of deviations by matrix products over the appraisers'
// columns of readings and the rows of the data: the means' cells hold them rounded, and of
// readings like 123456789.29 their differences kept seven digits. The deviations are taken
// less their own mean, as the grand average holds it rounded too.
#define TAVO_LESS_MEAN "-Average({Data})-Average({Data}-Average({Data}))"
#define TAVO_APPRAISER_SQUARES \
  "Sum(MMult(Transpose(Row({Links})^0),{Links}" TAVO_LESS_MEAN ")^2)/({RepsCell}*{PartsCell})"
#define TAVO_ROW_SQUARES "Sum(MMult({Data}" TAVO_LESS_MEAN ",Transpose(Column({Data})^0))^2)/{RepsCell}"
constexpr auto kAnovaSources = SourceRows(
    EffectRow({"评价人", "Appraiser"}, "A",
              {"=If(Or({SsT}=0," TAVO_APPRAISER_SQUARES "<=1E-12*{SsT}),0," TAVO_APPRAISER_SQUARES ")", true},
              {"={ApprCell}-1"}, "{MsPA}", "{DfPA}"),
    EffectRow({"零件 (评价人)", "Part (Appraiser)"}, "PA",
              {"=If(Or({SsT}=0," TAVO_ROW_SQUARES "-{SsA}<=1E-12*{SsT}),0," TAVO_ROW_SQUARES "-{SsA})", true},
              {"={ApprCell}*{PartsCell}-{ApprCell}"},
              "{MsE}", "{DfE}"),
    ErrorRow({"重复性", "Repeatability"}, "E", {"=If(Or({SsT}=0,{SsT}-{SsPA}-{SsA}<=1E-12*{SsT}),0,{SsT}-{SsPA}-{SsA})"},
             {"={DfT}-{ApprCell}*{PartsCell}+1"}),
    TotalRow({"合计", "Total"}, "T", {kTotalSumOfSquares}, {"=Count({Data})-1"}));
#undef TAVO_ROW_SQUARES
#undef TAVO_APPRAISER_SQUARES
#undef TAVO_LESS_MEAN

// The head of the base column: the counts and the cyan tolerance and sigma; under them the
// ANOVA's title with its significance level and its header, the sources' rows from the one
// named {AnovaSources}: the appraiser tested against the parts within appraisers, those
// against repeatability; a mark where the p value is below the level.
constexpr auto kAnovaHead = Rows(
    Row(LabelCell({"数据", "Data"}, kBold)),
    Framed(2,
           Row(LabelCell({"评价人", "Appraiser"}), ValueCell("ApprCell")),
           Row(LabelCell({"重复次数", "Replicates"}), ValueCell("RepsCell")),
           Row(LabelCell({"每测试人零件数", "Parts of Appraiser"}), ValueCell("PartsCell")),
           Row(LabelCell({"过程公差", "Process Tolerance"}), InputCell("TolCell", kPlain, kPositiveRule)),
           Row(LabelCell({"过程标准偏差", "Process Std. Dev."}), InputCell("ProcSdCell", kPlain, kPositiveRule))),
    Row(),
    Beside(Row(LabelCell({"方差分析", "ANOVA"}, kBold)), Skip(5),
           Framed(2, Row(LabelCell({"显著性水平", "Significance Level"}, kRight), InputCell("Alpha", kPlain, kLevelRule)))),
    Framed(8,
           Row(LabelCell({"来源", "Source"}, kCentre), LabelCell({"自由度", "Df"}, kCentre),
               LabelCell({"平方和", "SS"}, kCentre), LabelCell({"均方", "MS"}, kCentre),
               LabelCell({"F统计量", "F"}, kCentre), LabelCell({"F临界值", "F Critical"}, kCentre),
               LabelCell({"p值", "p Value"}, kCentre), LabelCell({"显著性", "Significance"}, kCentre)),
           Row(Over(NameArea("AnovaSources", 1, 8))), EmptyRows(static_cast<std::int32_t>(kAnovaSources.size()) - 1)));
const AnovaRows& AnovaSourceRows() {
  static const AnovaRows rows(kAnovaShape, kAnovaSources);
  return rows;
}

// Under the ANOVA: the variance components and their contributions, the study variation and
// its shares, ndc. A share of an empty tolerance or sigma is the empty text.
constexpr auto kComponents = Rows(
    Framed(3,
           Row(LabelCell({"来源", "Source"}, kCentre), LabelCell({"方差分量", "Var. Components"}, kCentre), LabelCell({"% 贡献率", "% Contribution"}, kCentre, "ContributionHead")),
           Row(Over(LabelCell({"量具 R&R", "Gage R&R"}, kCentre)), NameArea("Sources", 4), FormulaCell("VarGRR", "={VarRepeat}+{VarRepro}"), NameArea("Contributions", 4)),
           Row(LabelCell({"重复性", "Repeatability"}, kCentre), FormulaCell("VarRepeat", "={MsE}")),
           Row(LabelCell({"再现性", "Reproducibility"}, kCentre), FormulaCell("VarRepro", "=If({MsA}>{MsPA},({MsA}-{MsPA})/({PartsCell}*{RepsCell}),0)")),
           Row(LabelCell({"部件间", "Part-To-Part"}, kCentre), FormulaCell("VarPart", "=If({MsPA}>{MsE},({MsPA}-{MsE})/{RepsCell},0)")),
           Row(LabelCell({"合计变异", "Total Variation"}, kCentre), FormulaCell("VarTotal", "={VarGRR}+{VarPart}"))),
    Row(),
    Framed(6,
           Row(LabelCell({"来源", "Source"}, kCentre), LabelCell({"标准差(SD)", "StdDev (SD)"}, kCentre), LabelCell({"研究变异（6SD）", "Study Var (6*SD)"}, kCentre), LabelCell({"% 研究变异", "% Study Var"}, kCentre, "StudyShareHead"), LabelCell({"% 公差", "% Tolerance"}, kCentre, "ToleranceShareHead"), LabelCell({"% 过程标准偏差", "% Process Std Dev."}, kCentre, "ProcessShareHead")),
           Row(LabelCell({"量具 R&R", "Gage R&R"}, kCentre), NameArea("SdGRR"), Skip(), NameArea("StudyShares", 4), NameArea("ToleranceShares", 4), NameArea("ProcessShares", 4)),
           Row(LabelCell({"重复性", "Repeatability"}, kCentre)),
           Row(LabelCell({"再现性", "Reproducibility"}, kCentre)),
           Row(LabelCell({"部件间", "Part-To-Part"}, kCentre), NameArea("SdPart")),
           Row(LabelCell({"合计变异", "Total Variation"}, kCentre), Skip(), NameArea("StudyTotal"))),
    Row(),
    Row(LabelCell({"可区分的类别数", "Number of Distinct Categories"})),
    Framed(2,
           // The whole part of 1.41 PV/GRR, as the crossed studies take it, and at least 1.
           Row(LabelCell("ndc"), FormulaCell("Ndc", R"(=If({SdPart}=0,1,If({SdGRR}=0,"",Max(1,Int({SdPart}/{SdGRR}*1.41)))))"))));
// A source's contribution, filled down the five sources from {Sources}.
constexpr ReportCell kContribution[] = {FormulaCell(0, 2, "", R"(=If({VarTotal}=0,"",{~V}/{VarTotal}))", kPercent)};
// A source's study variation, filled down the five sources from {SdGRR} over {~V}, its
// component in the table above.
constexpr ReportCell kStudyRow[] = {
    FormulaCell(0, 1, "Sd", "={~V}^0.5"),
    FormulaCell(0, 2, "SV", "={~Sd}*6"),
    FormulaCell(0, 3, "", R"(=If({StudyTotal}=0,"",{~SV}/{StudyTotal}))", kPercent),
    FormulaCell(0, 4, "", R"(=If({TolCell}="","",{~SV}/{TolCell}))", kPercent),
    FormulaCell(0, 5, "", R"(=If({ProcSdCell}="","",{~Sd}/{ProcSdCell}))", kPercent),
};

// Under the study variation: the factors for subgroups of T trials, each limit twice (a line from part 1
// to part A P), the x ends of the lines.
constexpr auto kControl = Rows(
    Row(LabelCell({"控制图", "Control Chart"})),
    Row(LabelCell({"系数", "Coefficient"}, kItalic)),
    Framed(2,
           Row(LabelCell("A2"), ValueCell("A2Cell")),
           Row(LabelCell("D4"), ValueCell("D4Cell")),
           Row(LabelCell("D3"), ValueCell("D3Cell"))),
    Row(),
    Row(LabelCell({"控制限", "Control Limits"}, kItalic)),
    Row(LabelCell({"R图", "R Chart"})),
    Framed(3,
           Row(LabelCell("UCL", kCentre), Over(FormulaCell("UCLR", "={RBar}*{D4Cell}")), Over(NameArea("UCLRLine", 1, 2)), Skip(), FormulaCell("", "={UCLR}")),
           Row(LabelCell("CL", kCentre), Over(FormulaCell("RBar", "=Average({RowRanges})")), Over(NameArea("CLRLine", 1, 2)), Skip(), FormulaCell("", "={RBar}")),
           Row(LabelCell("LCL", kCentre), Over(FormulaCell("LCLR", "={RBar}*{D3Cell}")), Over(NameArea("LCLRLine", 1, 2)), Skip(), FormulaCell("", "={LCLR}"))),
    Row(LabelCell({"X图", "XBar Chart"})),
    Framed(3,
           Row(LabelCell("UCL", kCentre), Over(FormulaCell("UCLX", "={XBar}+{RBar}*{A2Cell}")), Over(NameArea("UCLXLine", 1, 2)), Skip(), FormulaCell("", "={UCLX}")),
           Row(LabelCell("CL", kCentre), Over(FormulaCell("XBar", "=Average({RowMeans})")), Over(NameArea("CLXLine", 1, 2)), Skip(), FormulaCell("", "={XBar}")),
           Row(LabelCell("LCL", kCentre), Over(FormulaCell("LCLX", "={XBar}-{RBar}*{A2Cell}")), Over(NameArea("LCLXLine", 1, 2)), Skip(), FormulaCell("", "={LCLX}")),
           Row(LabelCell({"X轴", "X Axes"}, kCentre), Over(NumberCell(1)), Over(NameArea("XAxisPair", 1, 2)), Skip(), FormulaCell("", "={ApprCell}*{PartsCell}"))));

// The statistics of a part, filled down the parts over its trials {~D}; a link to a copied
// reading, filled down a run of parts.
constexpr ReportCell kPartStatistics[] = {
    FormulaCell(0, 0, "", "=Average({~D})"),
    FormulaCell(0, 1, "", "=Max({~D})-Min({~D})"),
};
constexpr ReportCell kReadingLink[] = {FormulaCell(0, 0, "", "={~X}")};

constexpr SeriesLook kBlackDots{.lineColorIndex = 1, .markerStyle = ch::xlMarkerStyleCircle, .markerColorIndex = 1,
                                .markerSize = 6};
constexpr SeriesLook kHollowCircles{.lineStyle = sh::xlLineStyleNone, .markerStyle = ch::xlMarkerStyleCircle};
constexpr SeriesLook kRedAverages{.lineColorIndex = 3, .markerStyle = ch::xlMarkerStyleCircle, .markerColorIndex = 3,
                                  .markerSize = 6};

constexpr SeriesSpec kVarCompSeries[] = {
    {"={ContributionHead}", "={Contributions}", "={Sources}"},
    {"={StudyShareHead}", "={StudyShares}", "={Sources}"},
    {"={ToleranceShareHead}", "={ToleranceShares}", "={Sources}"},
    {"={ProcessShareHead}", "={ProcessShares}", "={Sources}"},
};
constexpr ChartSpec kVarCompChart = VarCompChart(kVarCompSeries);
constexpr SeriesSpec kRChartSeries[] = {
    {"UCL", "={UCLRLine}", "={XAxisPair}", kLimitLook},
    {"CL", "={CLRLine}", "={XAxisPair}", kCentreLook},
    {"LCL", "={LCLRLine}", "={XAxisPair}", kLimitLook},
    {"R", "={RowRanges}", "={PartNumbers}", kBlackDots},
};
constexpr SeriesSpec kXBarChartSeries[] = {
    {"UCL", "={UCLXLine}", "={XAxisPair}", kLimitLook},
    {"CL", "={CLXLine}", "={XAxisPair}", kCentreLook},
    {"LCL", "={LCLXLine}", "={XAxisPair}", kLimitLook},
    {"XBar", "={RowMeans}", "={PartNumbers}", kBlackDots},
};
constexpr ChartSpec kRChart{.name = "TavoxStat_RChart",
                            .type = ch::xlXYScatterLinesNoMarkers,
                            .series = kRChartSeries,
                            .title = {"R图", "R Chart"},
                            .legend = ch::xlLegendPositionTop};
constexpr ChartSpec kXBarChart{.name = "TavoxStat_XBarChart",
                               .type = ch::xlXYScatterLinesNoMarkers,
                               .series = kXBarChartSeries,
                               .title = {"XBar图", "Xbar Chart"},
                               .legend = ch::xlLegendPositionTop};

// Each column's value shown inside its end, turned upward.
void ShowValues(ch::Chart& chart) {
  for (long s = 1; s <= chart.SeriesCollection().Count(); ++s) {
    ch::Series& series = chart.SeriesCollection(s);
    series.HasDataLabels(true);
    series.DataLabels().ShowValue(true);
    series.DataLabels().Position(ch::xlLabelPositionInsideEnd);
    series.DataLabels().Orientation(ch::xlTickLabelOrientationUpward);
  }
}

// Hollow markers: the series from `first` to `last` get no marker fill.
void HollowMarkers(ch::Chart& chart, long first, long last) {
  for (long s = first; s <= last; ++s) chart.SeriesCollection(s).MarkerBackgroundColorIndex(ch::xlColorIndexNone);
}

// The report's heads.
constexpr ReportCell kDataHead[] = {LabelCell(0, 0, {"原始数据", "Original Data"}, kBold)};
constexpr ReportCell kStatisticsHead[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"均值", "Average"}),
    LabelCell(1, 1, {"极差", "Range"}),
};
constexpr ReportCell kAppraisersHead[] = {
    LabelCell(0, 0, {"评价人数据", "Appraiser's Data"}, kBold),
    LabelCell(1, 0, {"序号", "No."}),
};
constexpr ReportCell kAverageLabel[] = {LabelCell(0, 0, {"均值", "Average"})};

// The data block, from its first cell below what its band holds before it: the heads of the
// part, the appraiser and the trials, then one row per part, its number, its appraiser's
// letter and its readings. The Design step lays it out from A1, the study reads its readings
// from the selection's first cell and writes its copy under the report's head.
constexpr PlanEntry kBlock[] = {
    Below(BandArea("Data", "Block", 0, 0, {"N", 1}, {"T", 2}), 0),
    Within(BandArea("Data", "TrialHeads", 0, 2, 1, "T")),
    Within(BandArea("Data", "Labels", 0, 0, {"N", 1}, 2)),
    Within(BandArea("Data", "PartNumbers", 1, 0, "N", 1)),
    Within(BandArea("Data", "Letters", 1, 1, "N", 1)),
    Within(BandArea("Data", "Data", 1, 2, "N", "T")),
};
constexpr ReportBand kBlockBand[] = {{"Data"}};
constexpr ReportPlan kBlockPlan{kBlockBand, kBlock};
constexpr ReportCell kBlockHeads[] = {LabelCell(0, 0, {"零件", "Part"}), LabelCell(0, 1, {"评价人", "Appraiser"})};

// The counts of L's block.
std::array<PlanCount, 2> BlockCounts(const NestedLayout& L) { return {{{"T", L.T}, {"N", L.Parts()}}}; }

// The report from its anchor, two columns right of the data: a copy of the data, each part's
// average and range, a narrow column, each appraiser's readings in a column (trial by trial,
// his parts in order within a trial) with their averages, a narrow column, then the base
// column's tables (parameters, nested ANOVA, variance components, study variation, ndc,
// control limits), the charts under them.
constexpr ReportBand kBands[] = {
    {"Data"}, {"Statistics"}, {.name = "Appraisers", .spaced = true}, {.name = "Tables", .spaced = true}};
const ReportPlan& NestedPlan() {
  static const PlanEntry head[] = {BandTable("Data", kDataHead)};
  static const PlanEntry report[] = {
      BandTable("Statistics", kStatisticsHead),
      BandStyle("Statistics", 1, 0, 1, 2, kCentre),
      BandCopies("Statistics", kPartStatistics, {.count = 1, .bind = "FirstReadings", .down = "N"}, 2),
      BandFrame("Statistics", 1, 0, {"N", 1}, 2),
      BandArea("Statistics", "RowMeans", 2, 0, "N", 1),
      BandArea("Statistics", "RowRanges", 2, 1, "N", 1),
      BandTable("Appraisers", kAppraisersHead),
      BandCopies("Appraisers", kAppraiserLetter, {.count = "A", .stepRows = 0, .stepCols = 1, .bind = "Letter"}, 1, 1),
      BandStyle("Appraisers", 1, 0, 1, {"A", 1}, kCentre),
      BandArea("Appraisers", "Numbers", 2, 0, "TP", 1),
      BandCopies("Appraisers", kReadingLink,
                 {.count = "A", .stepRows = 0, .stepCols = 1, .bind = "Link", .down = "P", .groups = "T",
                  .groupRows = "P"},
                 2, 1),
      BandTable("Appraisers", kAverageLabel, {"TP", 2}),
      BandCopies("Appraisers", kColumnAverage, {.count = 1, .bind = "FirstLinks", .across = "A"}, {"TP", 2}, 1),
      BandFrame("Appraisers", 1, 0, {"TP", 2}, {"A", 1}),
      BandArea("Appraisers", "ApprLetters", 1, 1, 1, "A"),
      BandArea("Appraisers", "Links", 2, 1, "TP", "A"),
      BandArea("Appraisers", "ApprMeans", {"TP", 2}, 1, 1, "A"),
      BandTable("Tables", kAnovaHead),
      AtRowOf(BandTable("Tables", AnovaSourceRows().Cells()), "AnovaSources"),
      Below(BandTable("Tables", kComponents)),
      AtRowOf(BandCopies("Tables", kContribution, {.count = 5, .filled = true, .bind = "Components"}), "Sources"),
      AtRowOf(BandCopies("Tables", kStudyRow, {.count = 5, .filled = true, .bind = "Components"}), "SdGRR"),
      Below(BandTable("Tables", kControl)),
  };
  static const auto entries = Joined(Joined(head, kBlock), report);
  static const ReportPlan plan{kBands, entries};
  return plan;
}

class NestedReport {
 public:
  NestedReport(Report& r, const NestedLayout& L) : r_(r), L_(L), lang_(r.Language()) {}

  std::vector<PlanHook> Hooks(const Range& DataRange);
  std::string DrawCharts(const Range& below, double rowHeight);

 private:
  Report& r_;
  const NestedLayout& L_;
  std::int32_t lang_;
};

std::vector<PlanHook> NestedReport::Hooks(const Range& DataRange) {
  ReportNames& names = r_.Names();
  return {
      {"Block", [DataRange](const Range& at) { DataRange.copy(at.cells(1, 1)); }},
      {.name = "FirstReadings", .bind = FirstRowOf(names, "Data")},
      {.name = "Letter", .bind = BindAppraiserLetter},
      {"Numbers", [n = L_.T * L_.P](const Range& at) { WriteNumbers(at.cells(1, 1), n); }},
      // Copy i of trial k: appraiser i's first part read in trial k.
      {.name = "Link",
       .bind =
           [&names, A = L_.A, P = L_.P](std::int32_t index, ReportNames& row) {
             const std::int32_t i = index % A, k = index / A;
             row.Cell("X", names.Cells("Data").cells(1 + i * P, 1 + k));
           }},
      {.name = "FirstLinks", .bind = FirstColumnOf(names, "Links")},
      {.name = "Components",
       .bind = [&names](std::int32_t, ReportNames& row) { row.Cell("V", names.Cells("VarGRR")); }},
  };
}

std::string NestedReport::DrawCharts(const Range& below, double rowHeight) {
  const std::int32_t T = L_.T, P = L_.P;
  // One column of equal charts from the cell under the control limits, touching.
  const ChartPlace first = ChartAt(below, 21 * rowHeight, true);
  auto slot = [&](std::int32_t k) { return ColumnSlot(first, k); };
  ReportNames& names = r_.Names();

  ShowValues(r_.Draw(kVarCompChart, slot(0)));

  // Every trial of every part above its appraiser's letter, the parts' averages joined.
  SeriesList trials;
  for (std::int32_t t = 1; t <= T; ++t) {
    const std::string column = "TrialColumn" + std::to_string(t);
    names.Cell(column, names.Cells("Data").columns().item(t));
    trials.Add({"试验" + std::to_string(t), "Testing " + std::to_string(t)}, "={" + column + "}", "={Letters}",
               {.lineStyle = sh::xlLineStyleNone, .markerStyle = ch::xlMarkerStyleCircle, .markerColorIndex = 1});
  }
  trials.Add({"平均", "Average"}, "={RowMeans}", "", kRedAverages);
  const ChartSpec appraiserPart{.name = "TavoxStat_AppraiserPart",
                                .type = ch::xlLineMarkers,
                                .title = {"评价人*零件", "Appraisers * Parts"},
                                .legend = ch::xlLegendPositionTop};
  HollowMarkers(r_.Draw(appraiserPart, slot(1), trials.Specs()), 1, T);

  // Every appraiser's readings above his letter, the appraisers' averages joined.
  std::string notice;
  if (T * P + 1 > ch::SeriesCollection::kMaxSeries) {
    notice = TooManySeriesNotice({"评价人图", "appraisers chart"}, T * P + 1, lang_);
  } else {
    SeriesList readings;
    for (std::int32_t k = 1; k <= T * P; ++k) {
      const std::string row = "ReadingRow" + std::to_string(k);
      names.Cell(row, names.Cells("Links").rows().item(k));
      readings.Add({"数据" + std::to_string(k), "Data " + std::to_string(k)}, "={" + row + "}", "={ApprLetters}",
                   kHollowCircles);
    }
    readings.Add({"平均", "Average"}, "={ApprMeans}", "", kRedAverages);
    const ChartSpec appraisers{.name = "TavoxStat_Appraiser",
                               .type = ch::xlLineMarkers,
                               .title = {"评价人", "Appraisers"},
                               .legend = ch::xlLegendPositionTop};
    HollowMarkers(r_.Draw(appraisers, slot(2), readings.Specs()), 1, T * P);
  }

  r_.Draw(kRChart, slot(3));
  r_.Draw(kXBarChart, slot(4));
  return notice;
}

}  // namespace

Range LayOutNestedGRRSheet(sh::Worksheet& ws, const NestedLayout& L, std::int32_t Decimals, std::int32_t lang) {
  auto area = [&](std::string_view name) { return PlanArea(kBlockPlan, BlockCounts(L), ws.range("A1"), name); };
  ws.setDisplayGridlines(false);
  Range block = area("Block");
  SetReportFont(block, lang);
  ReportNames names;
  WriteCells(kBlockHeads, block, names, lang);
  Range trials = area("TrialHeads");
  for (std::int32_t k = 1; k <= L.T; ++k)
    trials.cells(1, k).setValue(Value(ByLang<std::string>(lang, "试验", "Test ") + std::to_string(k)));
  trials.setHorizontalAlignment(sh::xlCenter);
  WriteNumbers(area("PartNumbers"), L.Parts());
  platform::formula::Array letters(L.Parts(), 1);
  for (std::int32_t i = 1; i <= L.A; ++i)
    for (std::int32_t j = 0; j < L.P; ++j) letters.at((i - 1) * L.P + j, 0) = Value(AppraiserLetter(i));
  area("Letters").setValue(letters);
  DrawHighlightFrame(block);
  area("Labels").setHorizontalAlignment(sh::xlCenter);
  Range inputs = area("Data");
  inputs.interior().setColorIndex(InputCellColorIndex);
  // The readings shown to the decimals asked for, as the other gauge sheets show them.
  inputs.setNumberFormat(ReadingFormat(Decimals));
  DrawTableGrid(block, true, true);
  SelectDataBlock(block);
  return block;
}

std::string BuildNestedGRRSheet(std::int32_t Trials, std::int32_t Appraisers, std::int32_t Parts,
                                std::int32_t Decimals, sh::Application* app,
                                std::int32_t Language) {
  return LayOutOnNewSheet(app, Language, [&](sh::Worksheet& ws) {
    const Range block =
        LayOutNestedGRRSheet(ws, NestedLayout{Trials, Appraisers, Parts}, Decimals, Language);
    platform::ui::current().msgBox(
        ByLang<std::string>(
            Language, "请输入您的测试数据到青色区域。\r进行分析时请选择红色框内的区域！",
            "Please input your testing data in cyan cells.\rSelect cells in red borders "
            "before analysis!"),
        platform::ui::vbOKOnly, "^_^");
    return block.address();
  });
}

bool WriteNestedGRRReport(const Range& DataRange, bool IncludeFormula, std::int32_t Trials,
                          std::int32_t Appraisers, std::int32_t Parts, const std::string& Tolerance,
                          const std::string& ProcessStdDev, Dorn_Func::Significance Alpha, std::int32_t Language) {
  const NestedLayout L{Trials, Appraisers, Parts};
  OutputOptions out;
  // The report's first cell, selected at the end: two columns right of the data, in its first row.
  out.target = DataRange.cells(1, DataRange.columns().count() + 2);
  out.includeFormula = IncludeFormula;
  out.language = Language;
  return RunReport(out, [&](Report& r) {
    if (!r.Data(PlanArea(kBlockPlan, BlockCounts(L), DataRange, "Data"), kNestedRule)) return false;
    ReportLayout lay(r, NestedPlan(), {{"T", L.T}, {"A", L.A}, {"P", L.P}, {"N", L.Parts()}, {"TP", L.T * L.P}});
    r.DrawsChartsOn();
    if (!lay.BeginAreas({{.name = {}, .reportFont = false}})) return false;
    NestedReport report(r, L);
    lay.Write(report.Hooks(DataRange));
    r.Fill("ApprCell", L.A);
    r.Fill("RepsCell", L.T);
    r.Fill("PartsCell", L.P);
    r.Fill("TolCell", Tolerance);
    r.Fill("ProcSdCell", ProcessStdDev);
    r.Fill("Alpha", Alpha.value);
    // Subgroups are one part's T trials: the factors for T readings, not clamped.
    r.Fill("A2Cell", GetCtrChartCoef(L.T, "A2"));
    r.Fill("D4Cell", GetCtrChartCoef(L.T, "D4"));
    r.Fill("D3Cell", GetCtrChartCoef(L.T, "D3"));
    r.CalculateNow();
    r.FitColumns(r.Block());  // before the charts, which are placed by the columns' widths
    r.Notice(report.DrawCharts(lay.Under("Tables"), r.Anchor().height()));
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_MSA
