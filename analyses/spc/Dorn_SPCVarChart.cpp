// The variable control charts (X̄-R, X̄-S, median-R, I-MR): the "Chart Information" block,
// the datasheet of subgroup statistics, the criteria tables with the live special-cause tests,
// the out-of-control signals with the event log, and the two charts.

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/spc/Dorn_SPC.h"
#include "analyses/spc/Dorn_SPCCauseTests.h"
#include "analyses/spc/spc_datasheet.h"
#include "analyses/spc/var_chart_info.h"
#include "analyses/spc/var_chart_kinds.h"
#include "core/data_rule.h"
#include "core/joined_text.h"
#include "core/language.h"
#include "core/ordinal_table.h"
#include "core/report_plan.h"
#include "core/references.h"
#include "core/report_table.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_SPC {

namespace Dorn_SPCVarChart_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

constexpr auto kDatasheetHeads = DatasheetHeads({"子组编号", "Subgroup ID"});

// The statistics' heads and their first two rows: a moving range reads the row above it.
constexpr ReportCell kStatisticsHead[] = {
    LabelCell(2, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(3, 0, "{LocationHead}", kCentre),
    LabelCell(3, 1, "{SpreadHead}", kCentre),
    NameArea(4, 0, 1, 1, "FirstLoc"),
    NameArea(4, 1, 1, 1, "FirstDisp"),
    NameArea(5, 0, 1, 1, "SecondLoc"),
};

// Subgroups of unequal size: each subgroup's limits from its own size nᵢ, stepping along the
// charts. σ̂ is the mean of Rᵢ/d2(nᵢ) (Sᵢ/c4(nᵢ) on the X̄-S chart) over the subgroups of two
// readings or more (Montgomery, Introduction to Statistical Quality Control, 6.4 and 6.3.2;
// ASTM E2587 for unequal n); the location limits are CL ± 3σᵢ with σᵢ = A(nᵢ)·d(nᵢ)·σ̂/3, that
// is σ̂/√nᵢ for an average (σ̂ for a single reading), the spread's centre d(nᵢ)·σ̂ and its limits
// D3(nᵢ)·d(nᵢ)·σ̂ and D4(nᵢ)·d(nᵢ)·σ̂ (B3, B4 and c4 on the X̄-S chart). Each row looks its
// factors up by its size in the table beside it (sizes 2 to n); each row's zone bounds, in
// the order the zone counts take them, are its columns LCL ... UCL. The rows, their areas and
// frames stand at the rows of {FirstSize} and of the heads ({StepHeads}).
constexpr auto kSteppedHead = Rows(
    Row(),
    Row(Skip(2), LabelCell({"各子组的读数个数不同：控制限按各子组自身的大小阶梯变化。",
                            "The subgroups hold different numbers of readings: the limits step with each one's size."},
                           kBold | kRedFont)),
    Beside(Skip(2),
           Rows(Row(),
                Row(Over(NameArea("StepHeads")), LabelCell("n", kCentre),
                    LabelCell("{SpreadHead}/{SigmaDivisorName}", kCentre)),
                Row(NameArea("FirstSize"))),
           Rows(Row(LabelCell("{LocChartName}", kItalic)),
                Row(LabelCell("LCL", kCentre), LabelCell(R"(="-2σ")", kCentre), LabelCell(R"(="-1σ")", kCentre),
                    LabelCell("CL", kCentre), LabelCell(R"(="+1σ")", kCentre), LabelCell(R"(="+2σ")", kCentre),
                    LabelCell("UCL", kCentre), LabelCell("σ", kCentre)),
                Row(NameArea("FirstLCLRow"), NameArea("FirstMinus2SRow"), NameArea("FirstMinus1SRow"),
                    NameArea("FirstCLRow"), NameArea("FirstPlus1SRow"), NameArea("FirstPlus2SRow"),
                    NameArea("FirstUCLRow"), NameArea("FirstSigma1Row"))),
           Rows(Row(LabelCell("{DispChartName}", kItalic)),
                Row(LabelCell("LCL", kCentre), LabelCell(R"(="-3σ")", kCentre), LabelCell(R"(="-2σ")", kCentre),
                    LabelCell(R"(="-1σ")", kCentre), LabelCell("CL", kCentre), LabelCell(R"(="+1σ")", kCentre),
                    LabelCell(R"(="+2σ")", kCentre), LabelCell("UCL", kCentre), LabelCell("σ", kCentre)),
                Row(NameArea("FirstLCL2Row"), Skip(3), NameArea("FirstCL2Row"), Skip(2), NameArea("FirstUCL2Row"),
                    NameArea("FirstSigma2Row"))),
           Skip(),
           Rows(Row(LabelCell({"控制图系数", "Control chart coefficients"}, kItalic)),
                Row(LabelCell("n", kCentre), LabelCell("{LocFactorName}", kCentre),
                    LabelCell("{SigmaDivisorName}", kCentre), LabelCell("{LowFactorName}", kCentre),
                    LabelCell("{HighFactorName}", kCentre)))));
// A factor of the row's size from the table {StepFactors} (n, location factor, σ divisor, lower
// and upper spread factors); a row of one subgroup, filled down.
inline constexpr TextPiece kLocAt = "VLookup({~FirstSize},{StepFactors},2,False)";
inline constexpr TextPiece kDivisorAt = "VLookup({~FirstSize},{StepFactors},3,False)";
inline constexpr TextPiece kLowAt = "VLookup({~FirstSize},{StepFactors},4,False)";
inline constexpr TextPiece kHighAt = "VLookup({~FirstSize},{StepFactors},5,False)";
constexpr auto kSteppedRow = Row(
    Skip(2), FormulaCell("", "=Count({~FirstReadings})"),
    FormulaCell("", kJoinedText<R"(=If({~FirstSize}<2,"",{~FirstDisp}/)", kDivisorAt, ")">),
    FormulaCell("", R"(=If({~FirstSigma1Row}="","",{CL}-3*{~FirstSigma1Row}))"),
    FormulaCell("", R"(=If({~FirstSigma1Row}="","",{CL}-2*{~FirstSigma1Row}))"),
    FormulaCell("", R"(=If({~FirstSigma1Row}="","",{CL}-{~FirstSigma1Row}))"),
    FormulaCell("", R"(=If({~FirstSigma1Row}="","",{CL}))"),
    FormulaCell("", R"(=If({~FirstSigma1Row}="","",{CL}+{~FirstSigma1Row}))"),
    FormulaCell("", R"(=If({~FirstSigma1Row}="","",{CL}+2*{~FirstSigma1Row}))"),
    FormulaCell("", R"(=If({~FirstSigma1Row}="","",{CL}+3*{~FirstSigma1Row}))"),
    FormulaCell("", kJoinedText<R"(=If({~FirstSize}=0,"",If({~FirstSize}=1,{SigmaW},)", kLocAt, "*", kDivisorAt,
                                "*{SigmaW}/3))">),
    FormulaCell("", kJoinedText<R"(=If({~FirstSize}<2,"",)", kLowAt, "*", kDivisorAt, "*{SigmaW})">),
    // The lower zone bounds stop at 0, as the one-size zones' do.
    FormulaCell(
        "", R"(=If({~FirstSigma2Row}="","",If({~FirstCL2Row}-3*{~FirstSigma2Row}<=0,0,{~FirstCL2Row}-3*{~FirstSigma2Row})))"),
    FormulaCell(
        "", R"(=If({~FirstSigma2Row}="","",If({~FirstCL2Row}-2*{~FirstSigma2Row}<=0,0,{~FirstCL2Row}-2*{~FirstSigma2Row})))"),
    FormulaCell("",
                R"(=If({~FirstSigma2Row}="","",If({~FirstCL2Row}-{~FirstSigma2Row}<=0,0,{~FirstCL2Row}-{~FirstSigma2Row})))"),
    FormulaCell("", kJoinedText<R"(=If({~FirstSize}<2,"",)", kDivisorAt, "*{SigmaW})">),
    FormulaCell("", R"(=If({~FirstSigma2Row}="","",{~FirstCL2Row}+{~FirstSigma2Row}))"),
    FormulaCell("", R"(=If({~FirstSigma2Row}="","",{~FirstCL2Row}+2*{~FirstSigma2Row}))"),
    FormulaCell("", kJoinedText<R"(=If({~FirstSize}<2,"",)", kHighAt, "*", kDivisorAt, "*{SigmaW})">),
    FormulaCell("", R"(=If({~FirstSize}<2,"",({~FirstUCL2Row}-{~FirstCL2Row})/3))"));
// The one-size cells that the rows' own take the place of: σ̂ from the rows, the spread's
// centre for a full subgroup from it.
constexpr std::string_view kSteppedSigma = "=Average({SigmaTerms})";
constexpr std::string_view kSteppedCentre2 = "={SigmaDivisor}*{SigmaW}";
// A zone's count over the rows' own bounds {Lo} and {Hi}: as FREQUENCY counts, up to and
// including the upper bound; the first zone is open downwards, the last upwards.
constexpr std::string_view kFirstZone = "=SumProduct(IsNumber({X})*({X}<={Hi}))";
constexpr std::string_view kZone = "=SumProduct(IsNumber({X})*({X}>{Lo})*({X}<={Hi}))";
constexpr std::string_view kLastZone = "=SumProduct(IsNumber({X})*({X}>{Lo}))";

// The signals of both charts, with the counts of their tests' hits: a test switched off
// contributes its "".
constexpr ReportCell kSignalsHead[] = {
    LabelCell(1, 0, {"不受控信号", "OCS"}, kBold),
    LabelCell(2, 0, "{LocationSignals}"),
    LabelCell(2, 1, "{SpreadSignals}"),
    FormulaCell(3, 0, "", {R"(="异常个数："&Sum({LocHits}))", R"(="Abnormities: "&Sum({LocHits}))"}),
    NameArea(4, 0, 1, 1, "FirstLocSignal"),
    NameArea(4, 1, 1, 1, "FirstDispSignal"),
};
// The count of the spread's hits: its one test's, or the sum of its tests'.
constexpr Bilingual kOneHit{R"(="异常个数："&{DispHits})", R"(="Abnormities: "&{DispHits})"};
constexpr Bilingual kHits{R"(="异常个数："&Sum({DispHits}))", R"(="Abnormities: "&Sum({DispHits}))"};
constexpr ReportCell kLogHead[] = {LabelCell(1, 0, {"事件日志", "Event Log"}, kBold)};

// The MR chart's one test, and the count of its row: it fires on a moving range beyond a limit
// only, never on an empty one.
constexpr std::string_view kMRRowCount = R"(=If(CountIf({~Test},"")=1,"",1-CountIf({~Test},"")))";
constexpr std::string_view kMRTest =
    R"(=If({Sel}="×","",If(And(IsNumber({~FirstDisp}),Or({~FirstDisp}>{UCL2},And({~FirstDisp}<{LCL2},{LCL2}<>""))),{Letter},"")))";

constexpr CriteriaBand kLocCriteria{"LocCriteria", 8, "LocHeader", "LocTests", "LocTable", "LocHits"};
constexpr CriteriaBand kDispCriteria{"DispCriteria", {"tests"}, "DispHeader", "DispTests", "DispTable", "DispHits"};

// Every cell of the report stands in its band: the chart information, the datasheet with the
// subgroups' IDs, dates and measurements in its cyan input cells, the statistics, the two
// criteria tables, the signals and the event log. The block is 500 rows, or as deep as the
// report, by n + 34 columns.
constexpr auto kEntries =
    Joined(kVarChartInfoEntries, ReadingsDatasheet(kDatasheetHeads, kReadingHead),
           std::array{
               BandArea("Datasheet", "Inputs", 4, 0, "m", {"n", 2}),
               BandFrame("Datasheet", 3, 0, {"m", 1}, {"n", 2}),
               BandTable("Statistics", kStatisticsHead),
               BandArea("Statistics", "LocStatistic", 4, 0, "m", 1),
               BandArea("Statistics", "SpreadStatistic", 4, 1, "m", 1),
               BandArea("Statistics", "MovingRange", 5, 1, {"m", -1}, 1),
               BandFrame("Statistics", 3, 0, {"m", 1}, 2),
               When(BandTable("Statistics", kSteppedHead), "stepped"),
               When(AtRowOf(BandCopies("Statistics", kSteppedRow, {.count = "m", .filled = true}), "FirstSize"),
                    "stepped"),
               When(AtRowOf(BandArea("Statistics", "SigmaTerms", 0, 3, "m", 1), "FirstSize"), "stepped"),
               When(AtRowOf(BandArea("Statistics", "LocBounds", 0, 4, "m", 7), "FirstSize"), "stepped"),
               When(AtRowOf(BandArea("Statistics", "DispBounds", 0, 13, "m", 7), "FirstSize"), "stepped"),
               When(AtRowOf(BandArea("Statistics", "StepFactors", 0, 22, {"n", -1}, 5), "FirstSize"), "stepped"),
               When(AtRowOf(BandFrame("Statistics", 0, 2, {"m", 1}, 19), "StepHeads"), "stepped"),
               When(AtRowOf(BandFrame("Statistics", 0, 22, "n", 5), "StepHeads"), "stepped"),
           },
           CriteriaEntries(kLocCriteria), CriteriaEntries(kDispCriteria),
           std::array{
               BandTable("Signals", kSignalsHead),
               BandArea("Signals", "SignalsTitle", 1, 0, 1, 1),
               BandArea("Signals", "DispSummary", 3, 1, 1, 1),
               BandArea("Signals", "LocSignal", 4, 0, "m", 1),
               BandArea("Signals", "DispSignal", 4, 1, "m", 1),
               BandArea("Signals", "SignalTable", 2, 0, {"m", 2}, 2),
               BandFrame("Signals", 2, 0, {"m", 2}, 2),
               BandTable("Log", kLogHead),
               BandArea("Log", "LogCells", 2, 0, {"m", 2}, 1),
               BandFrame("Log", 2, 0, {"m", 2}, 1),
           });
constexpr ReportPlan kPlan{kVarChartBands, kEntries, 500, {"n", 34}};

// Whether the data give the spread something to estimate the limits by: a subgroup of two
// readings or more, or for a moving range two consecutive readings.
bool HasSpread(const Range& data, bool byColumn, std::int32_t n, std::int32_t m, const VarChartKind& kind) {
  const platform::formula::Array values = data.values();
  auto reading = [&](std::int32_t subgroup, std::int32_t k) {
    return (byColumn ? values.at(subgroup, k) : values.at(k, subgroup)).isNumber();
  };
  for (std::int32_t i = 0; i < m; ++i) {
    if (kind.movingRange) {
      if (i > 0 && reading(i - 1, 0) && reading(i, 0)) return true;
      continue;
    }
    std::int32_t count = 0;
    for (std::int32_t k = 0; k < n; ++k) count += reading(i, k) ? 1 : 0;
    if (count >= 2) return true;
  }
  return false;
}

// The sheet-level names of the rows' own limit and σ lines (DrawVarCharts).
constexpr std::pair<const char*, const char*> kStepLines[] = {
    {"LCLSteps", "=Offset({FirstLCLRow},,,{k})"},       {"UCLSteps", "=Offset({FirstUCLRow},,,{k})"},
    {"Minus2SSteps", "=Offset({FirstMinus2SRow},,,{k})"}, {"Plus2SSteps", "=Offset({FirstPlus2SRow},,,{k})"},
    {"Minus1SSteps", "=Offset({FirstMinus1SRow},,,{k})"}, {"Plus1SSteps", "=Offset({FirstPlus1SRow},,,{k})"},
    {"LCL2Steps", "=Offset({FirstLCL2Row},,,{k})"},     {"CL2Steps", "=Offset({FirstCL2Row},,,{k})"},
    {"UCL2Steps", "=Offset({FirstUCL2Row},,,{k})"},
};

// The tests of each chart: against the one set of limits, or each row's own.
CauseTable LocationTests(bool stepped) {
  CauseTable t = LocationCauses();
  if (!stepped) return t;
  t.lcl = "FirstLCLRow", t.cl = "FirstCLRow", t.ucl = "FirstUCLRow", t.sigma = "FirstSigma1Row";
  t.limitsPerRow = true;
  return t;
}
CauseTable DispersionTests(bool stepped) {
  CauseTable t = DispersionCauses();
  if (!stepped) return t;
  t.lcl = "FirstLCL2Row", t.cl = "FirstCL2Row", t.ucl = "FirstUCL2Row", t.sigma = "FirstSigma2Row";
  t.limitsPerRow = true;
  return t;
}

// The factors of every size from 2 to n, one row each.
void WriteStepFactors(const Range& table, std::int32_t n, const VarChartKind& kind) {
  platform::formula::Array values(n - 1, 5);
  for (std::int32_t N = 2; N <= n; ++N) {
    values.at(N - 2, 0) = platform::formula::Value(static_cast<double>(N));
    for (int f = 0; f < 4; ++f)
      values.at(N - 2, f + 1) = platform::formula::Value(GetSPCChartCoef(N, kind.factors[f].field));
  }
  Range(table).setValue(values);
}

// With stepped limits: σ̂ and the spread's centre from the rows, and the zone counts over each
// row's own bounds (the one-size bins left empty).
void WriteSteppedCells(Report& r) {
  ReportNames& names = r.Names();
  names.Cells("SigmaW").setFormula(names.Fill(kSteppedSigma));
  names.Cells("CL2").setFormula(names.Fill(kSteppedCentre2));
  const std::pair<const char*, const char*> charts[] = {{"LocCounts", "LocBounds"}, {"DispCounts", "DispBounds"}};
  for (const auto& [countsName, boundsName] : charts) {
    Range counts = names.Cells(countsName);
    const Range bounds = names.Cells(boundsName);
    const std::string statistic =
        LocalRef(names.Cells(std::string_view(countsName) == "LocCounts" ? "LocStatistic" : "SpreadStatistic"));
    counts.clearContents();
    for (std::int32_t z = 1; z <= 8; ++z) {
      const std::string_view tmpl = z == 1 ? kFirstZone : z == 8 ? kLastZone : kZone;
      const std::string lo = z > 1 ? LocalRef(bounds.columns(z - 1)) : std::string();
      const std::string hi = z < 8 ? LocalRef(bounds.columns(z)) : std::string();
      counts.cells(z, 1).setFormulaArray(FillWith(names, tmpl, {{"X", statistic}, {"Lo", lo}, {"Hi", hi}}));
    }
  }
  for (const char* bins : {"Bins1", "Bins2"}) names.Cells(bins).clearContents();
}

// The names of the kind's heads and the sheet-level names of the charts and the tests.
void NameReport(Report& r, const VarChartKind& kind, bool stepped) {
  const std::int32_t lang = r.Language();
  ReportNames& names = r.Names();
  names.Text("LocationHead", std::string(kind.location.column.in(lang)));
  names.Text("SpreadHead", std::string(kind.spread.column.in(lang)));
  names.Text("LocationSignals", std::string(kind.location.signals.in(lang)));
  names.Text("SpreadSignals", std::string(kind.spread.signals.in(lang)));
  r.DefineName("ChartSource1", "=Offset({FirstLoc},,,{k})");
  r.DefineName("ChartSource2", "=Offset({FirstDisp},,,{k})");
  r.DefineName("XAxesSource", "=Offset({FirstId},,,{k})");
  DefineCauseNames(r, LocationCauses());
  if (!kind.movingRange) DefineCauseNames(r, DispersionCauses());
  if (stepped)
    for (const auto& [name, refersTo] : kStepLines) r.DefineName(name, refersTo);
  r.DefineName("AvgAb", "=Offset({FirstLocSignal},,,{k})");
  r.DefineName("RangeAb", "=Offset({FirstDispSignal},,,{k})");
}

// The moving-range chart's test 1 and the count of each row, in the criteria table's label
// and test columns.
void WriteMRTests(Report& r, const Range& cells) {
  const Range header = r.Names().Cells("DispHeader");
  ReportNames row(&r.Names());
  row.Cell("Test", cells.cells(1, 3));
  row.Cell("Sel", header.cells(2, 2));
  row.Cell("Letter", header.cells(1, 2));
  // The row's count after the test it counts, so that it is computed once.
  cells.columns(3).setFormula(row.Fill(kMRTest));
  cells.columns(2).setFormula(row.Fill(kMRRowCount));
}

// The columns fitted to what the cells show once computed, the anchor's and the ID column at
// their widths.
void FitColumns(Report& r, const ReportLayout& lay) {
  const std::int32_t lang = r.Language();
  // One recalculation while calculation is still manual; the charts are drawn on it.
  r.App().calculate();
  r.Block().resize(1, lay.Cols() - 1).entireColumn().autoFit();  // every column but the last
  SetFirstColumnWidths(lay, lang, 14.7, 20.0);
}

// The written report: its entries in the plan's order, each area by the hook of its name.
void WriteReport(Report& r, ReportLayout& lay, const Range& data, const VarChartOptions& o, std::int32_t n,
                 std::int32_t m, bool stepped) {
  const VarChartKind& kind = VarChartKindOf(o.ChartCode);
  const bool byColumn = o.output.byColumn;
  const std::int32_t lang = r.Language();
  const ReportNames& names = r.Names();
  auto centred = [](const Range& at) { Range(at).setHorizontalAlignment(sh::xlCenter); };
  // A moving range begins on the second row: it reads the row above.
  const PlanHook spread{kind.movingRange ? "MovingRange" : "SpreadStatistic",
                        [&](const Range& at) { Range(at).setFormula(names.Fill(kind.spread.formula)); }};
  lay.Write({
      ProcessIndicesBinder(names),
      {"DatasheetNote", BlueNote},
      {"Ids", [&](const Range& at) { WriteNumbers(at, m); }},
      {"Dates", DateCells},
      {"Readings", [&](const Range& at) { PasteSubgroups(data, at, byColumn); }},
      {"Inputs", InputCells},
      {"LocStatistic", [&](const Range& at) { Range(at).setFormula(names.Fill(kind.location.formula)); }},
      spread,
      {"LocHeader", [&](const Range& at) { WriteCriteriaHeader(r, at, kind.location.criteria, o.location, 8); }},
      {"LocTests", [&](const Range& at) { WriteCauseTests(r, LocationTests(stepped), at); }},
      {"LocTable", centred},
      {"DispHeader",
       [&](const Range& at) { WriteCriteriaHeader(r, at, kind.spread.criteria, o.dispersion, kind.spreadTests); }},
      {"DispTests",
       [&](const Range& at) {
         if (kind.movingRange)
           WriteMRTests(r, at);
         else
           WriteCauseTests(r, DispersionTests(stepped), at);
       }},
      {"DispTable", centred},
      {"SignalsTitle", [&](const Range& at) { NoteSignalsTitle(at, lang); }},
      {"DispSummary",
       [&](const Range& at) { Range(at).setFormula(names.Fill((kind.spreadTests == 1 ? kOneHit : kHits).in(lang))); }},
      {"LocSignal", [&](const Range& at) { WriteSignals(at, names.Cells("LocTests"), 8); }},
      {"DispSignal", [&](const Range& at) { WriteSignals(at, names.Cells("DispTests"), kind.spreadTests); }},
      {"SignalTable", centred},
      {"LogCells", [&](const Range& at) { if (!kind.movingRange) centred(at); }},
      {"StepFactors", [&](const Range& at) { WriteStepFactors(at, n, kind); }},
  });
  if (stepped) WriteSteppedCells(r);
}

}  // namespace Dorn_SPCVarChart_cpp

bool BuildVarControlChart(const Range& Data, const VarChartOptions& o) {
  using namespace Dorn_SPCVarChart_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(Data, kVarChartRule);
    if (!data) return false;
    const bool byColumn = o.output.byColumn;
    const auto rows = static_cast<std::int32_t>(data->rows().count());
    const auto cols = static_cast<std::int32_t>(data->columns().count());
    const std::int32_t n = byColumn ? cols : rows, m = byColumn ? rows : cols;
    const VarChartKind& kind = VarChartKindOf(o.ChartCode);
    // Single readings alone have no spread to say first. Subgroups that do not all hold the
    // range's n readings are each judged by limits of their own size.
    if (!HasSpread(*data, byColumn, n, m, kind)) return r.Refuse(kind.noSpread);
    const bool stepped = !kind.movingRange && UnequalSubgroups(*data, byColumn).has_value();

    // Every name before the block is taken, so that the name question covers them all.
    ReportLayout lay(r, kPlan, {{"n", n}, {"m", m}, {"tests", kind.spreadTests}, {"stepped", stepped ? 1 : 0}});
    NameVarChartInfo(r, n, o.ChartCode);
    NameReport(r, kind, stepped);
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;

    FillVarChartFactors(r, n, o.ChartCode);
    WriteReport(r, lay, *data, o, n, m, stepped);
    FillVarChartInfo(r, o.SpecU, o.SpecC, o.SpecL, n, o.ChartCode, false);

    FitColumns(r, lay);
    DrawVarCharts(r, o.ChartCode, o.lines, lay.Under("Datasheet", 1), stepped);
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_SPC
