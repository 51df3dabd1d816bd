// The short-run Z-MR chart: an input template whose every measurement is standardised by the
// mean of its part and a σ pooled by runs, by parts, over all data or on the log scale (the
// method chosen in the sheet), with a Z chart and a chart of the moving ranges of Z whose
// limits are those of a standard normal variable. A row with a part number but no numeric
// measurement takes no part in the pooled statistics and shows no Z, MR or signal.

#include <ctime>
#include <optional>
#include <string>

#include "analyses/spc/Dorn_SPC.h"
#include "analyses/spc/Dorn_SPCTimeWeighted.h"
#include "core/joined_text.h"
#include "core/key_criteria.h"
#include "core/ordinal_table.h"
#include "core/references.h"
#include "core/report_plan.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/formula/number_format.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_SPC {

namespace {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace ch = platform::chart;
using platform::formula::Value;

constexpr Bilingual kPoolingMethods[] = {
    {"1. 按运行", "1. By Runs (no pooling)"},
    {"2. 按部件（组合相同部件的所有观察值）", "2. By Parts (pool all runs of same part/batch)"},
    {"3. 常量（组合所有观察值）", "3. Constant (pool all data)"},
    {"4. 与样本量相关（组合所有观察值，使用对数）", "4. Relative to size (pool all data, use log (data))"},
};

// The template's 15 example measurements.
constexpr std::int32_t kRows = 15;

// Columns 0 to 2 below the specifications, in one grid with their rows: dates, the fixed limits
// of both charts as two-point rows, the count of points and the method, whose in-cell list
// reads its four entries from cells of the block (an entry holds a comma, which a typed list
// would split).
constexpr auto kInfo = Rows(
    Row(),
    Framed(2,
           EmptyRows(3),
           Row(LabelCell({"子组/样本尺寸", "Subgroup/Sample size"}), NumberCell(1)),
           Row(LabelCell({"开始日期", "Date Start"}), FormulaCell("DateStart", "=Min({DateSpan})")),
           Row(LabelCell({"终止日期", "Date Stop"}), FormulaCell("DateStop", "=Max({DateSpan})"))),
    Row(),
    Row(LabelCell({"统计量", "Statistics"}, kBold)),
    Framed(3,
           Row(LabelCell({"Z图", "Z Chart"})),
           Row(LabelCell("LCL", kCentre), Over(NameArea("LCLPair", 1, 2)), NumberCell(-3), NumberCell(-3)),
           Row(LabelCell("CL", kCentre), Over(NameArea("CLPair", 1, 2)), NumberCell(0), NumberCell(0)),
           Row(LabelCell("UCL", kCentre), Over(NameArea("UCLPair", 1, 2)), NumberCell(3), NumberCell(3)),
           Row(LabelCell({"移动极差图", "MR Chart"})),
           // d2 of two values, and D4·d2 of two values to three decimals.
           Row(LabelCell("CL", kCentre), Over(NameArea("RCLPair", 1, 2)), NumberCell(1.128), NumberCell(1.128)),
           Row(LabelCell("UCL", kCentre), Over(NameArea("RUCLPair", 1, 2)), NumberCell(3.686), NumberCell(3.686))),
    Row(),
    Framed(3,
           // Every row with a part code is a point, the code a number or a text.
           Row(LabelCell({"数据个数", "Count"}), Over(NameArea("XPair", 1, 2)), NumberCell(1), FormulaCell("Count", "=CountA({PartSpan})"))),
    Row(),
    Row(LabelCell({"σ估计方法", "Method for estimate σ"}, kBold)),
    Row(BoxFrame(1, 3), InputCell("Method", kPlain, {sh::xlValidateList, 0, "={MethodList}"})),
    Row(),
    Row(Over(NameArea("MethodList", 4)), LabelCell(kPoolingMethods[0], kWhiteFont)),
    Row(LabelCell(kPoolingMethods[1], kWhiteFont)),
    Row(LabelCell(kPoolingMethods[2], kWhiteFont)),
    Row(LabelCell(kPoolingMethods[3], kWhiteFont)));

// The heads of the datasheet under its titles, of the statistics and of the parameters, each
// framed over the template's rows.
constexpr ReportCell kDatasheetHeads[] = {
    LabelCell(3, 0, {"序号", "No."}, kCentre),
    LabelCell(3, 1, {"日期/时间", "Date/Time"}, kCentre),
    LabelCell(3, 2, {"运行", "Run"}, kCentre),
    LabelCell(3, 3, {"零件", "Part"}, kCentre),
    LabelCell(3, 4, {"数据", "Data"}, kCentre),
    GridFrame(3, 0, kRows + 1, 5),
    NameArea(4, 0, 1, 1, "FirstNo"),
};
constexpr ReportCell kStatisticsHeads[] = {
    LabelCell(2, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(3, 0, {"平均值", "Average"}, kCentre),
    LabelCell(3, 1, "MR'", kCentre),
    LabelCell(3, 2, "σ", kCentre),
    GridFrame(3, 0, kRows + 1, 3),
};
constexpr ReportCell kParameterHeads[] = {
    LabelCell(3, 0, "Z", kCentre),
    LabelCell(3, 1, "MR", kCentre),
    GridFrame(3, 0, kRows + 1, 2),
    NameArea(4, 0, 1, 1, "FirstZ"),
    NameArea(4, 1, 1, 1, "FirstMR"),
};

// Run, part and measurement of the 15 example rows.
constexpr double kExample[kRows][3] = {
    {1, 134, 1.435}, {1, 134, 1.572}, {1, 134, 1.486}, {2, 221, 1.883}, {2, 221, 1.715},
    {2, 221, 1.799}, {3, 134, 1.511}, {3, 134, 1.457}, {3, 134, 1.548}, {4, 221, 1.768},
    {4, 221, 1.711}, {4, 221, 1.832}, {5, 77, 1.427},  {5, 77, 1.344},  {5, 77, 1.404},
};

// Row templates, with {R}, {P}, {D}, {A}, {S}, {Z} the row's run, part, measurement, average,
// σ and Z and {Rup}, {Dup}, {Aup}, {Zup} those of the row above (relative), {PartAbove} and
// {DataAbove} the rows from the first one down to the row above.
// The part's mean reads the logarithms of the log-scale method from the narrow column before
// the parameters, where each row keeps its own: a mean over them costs the rows of data, where one array of
// the whole span per row would cost the rows of the sheet.
// A part code or run number is compared as "=" compares it, never read as a pattern or a
// comparison ("A*", ">5"): each of these cells is a one-cell array formula.
constexpr std::string_view kAverage =
    kJoinedText<R"(=If(Left({Method},1)<>"4",)", kAverageOfKey<"{PartSpan}", "{P}", "{DataSpan}">, ",",
                kAverageOfKey<"{PartSpan}", "{P}", "{LnSpan}">, ")">;
constexpr std::string_view kLn = R"(=If(And(Left({Method},1)="4",IsNumber({D})),Ln({D}),""))";
constexpr std::string_view kFirstMR =
    R"(=If(Left({Method},1)="1",If(And({R}={Rup},IsNumber({D}),IsNumber({Dup})),Abs({D}-{Dup}),""),""))";
constexpr std::string_view kNextMR =
    R"(=If(Left({Method},1)="1",If(And({R}={Rup},IsNumber({D}),IsNumber({Dup})),Abs({D}-{Dup}),""),)"
    R"(If(Left({Method},1)="2",If(Not(IsNumber({D})),"",If(IsNA(LookUp(1,0/(({PartAbove}={P})*IsNumber({DataAbove})),{DataAbove})),"",Abs({D}-LookUp(1,0/(({PartAbove}={P})*IsNumber({DataAbove})),{DataAbove})))),)"
    R"(If(Left({Method},1)="3",If(And(IsNumber({D}),IsNumber({Dup})),Abs(({D}-{A})-({Dup}-{Aup})),""),)"
    R"(If(Left({Method},1)="4",If(And(IsNumber({D}),IsNumber({Dup})),Abs((Ln({D})-{A})-(Ln({Dup})-{Aup})),""))))))";
// Method 1 averages the MR' values of the run, method 2 those of the part: a run number
// used again later, or a row without a measurement, counts only the values it has. A run or
// part without a moving range (one reading) has no σ, and its rows no Z: empty, not #DIV/0!.
constexpr std::string_view kSigma =
    kJoinedText<R"(=IfError(If(Left({Method},1)="1",)", kAverageOfKey<"{RunSpan}", "{R}", "{MRSpan}">,
                R"(/1.128,If(Left({Method},1)="2",)", kAverageOfKey<"{PartSpan}", "{P}", "{MRSpan}">, "/1.128,",
                R"(If(Left({Method},1)="3",Average({MRSpan})/1.128,If(Left({Method},1)="4",Average({MRSpan})/1.128)))),""))">;
constexpr std::string_view kZ =
    R"(=If(And(IsNumber({D}),IsNumber({S})),If({S}=0,"",If(Left({Method},1)<>"4",({D}-{A})/{S},(Ln({D})-{A})/{S})),""))";
constexpr std::string_view kMovingRange = R"(=If(Or(Not(IsNumber({Z})),Not(IsNumber({Zup}))),"",Abs({Z}-{Zup})))";
// A Z on a limit is in control.
constexpr std::string_view kMark = R"(=If(IsNumber({~FirstZ}),If(And({~FirstZ}>=-3,{~FirstZ}<=3),"","A"),""))";

constexpr SeriesSpec kZSeries[] = {
    {"Z", "={Z}", "={XAxesSource}"},
    {{"控制上限", "UCL"}, "={UCL}", "={XAxes}", kLimitLine},
    {{"中心线", "CL"}, "={CL}", "={XAxes}", kCentreLine},
    {{"控制下限", "LCL"}, "={LCL}", "={XAxes}", kLimitLine},
    {{"特殊原因", "Special Cause"}, "={Z}", "={XAxesAbnormal}", kMarksOnly},
};
constexpr SeriesSpec kMRSeries[] = {
    {"MR", "={MR}", "={XAxesSource}"},
    {{"控制上限", "UCL"}, "={RUCL}", "={XAxes}", kLimitLine},
    {{"中心线", "CL"}, "={RCL}", "={XAxes}", kCentreLine},
};

// Today's date as a serial of the workbook's date system, without the time of day.
double Today(platform::formula::DateSystem system) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return *platform::formula::dateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) -
         platform::formula::dateOffset(system);
}

// The template from its anchor: the chart information, the datasheet of the example rows in
// its cyan input cells, the statistics (the logarithms of each row in the narrow column
// before the parameters, in white), the parameters, the signals and the log; the spans from
// the first row to the sheet's last row let rows added below the template count. The block
// is 30 rows by 20 columns, the log column included.
constexpr auto kEntries = Joined(
    std::array{
        BandColumn("Datasheet", "DateSpan", 4, 1),
        BandColumn("Datasheet", "RunSpan", 4, 2),
        BandColumn("Datasheet", "PartSpan", 4, 3),
        BandColumn("Datasheet", "DataSpan", 4, 4),
        BandColumn("Statistics", "MRSpan", 4, 1),
        BandColumn("Parameters", "LnSpan", 4, -1),
        BandTable("Info", time_weighted::kSpecificationRows),
        BandTable("Info", kInfo),
        BandTable("Datasheet", kDatasheetTitle),
        BandTable("Datasheet", kDatasheetHeads),
        BandTable("Statistics", kStatisticsHeads),
        BandTable("Parameters", time_weighted::kParametersTitle),
        BandTable("Parameters", kParameterHeads),
        BandArea("Datasheet", "DatasheetNote", 1, 0, 1, 1),
        BandArea("Datasheet", "Example", 4, 0, kRows, 5),
        BandArea("Datasheet", "Runs", 4, 2, kRows, 1),
        BandArea("Datasheet", "Parts", 4, 3, kRows, 1),
        BandArea("Datasheet", "Data", 4, 4, kRows, 1),
        BandArea("Statistics", "Averages", 4, 0, kRows, 1),
        BandArea("Statistics", "MRs", 4, 1, kRows, 1),
        BandArea("Statistics", "Sigmas", 4, 2, kRows, 1),
        BandArea("Parameters", "Logs", 4, -1, kRows, 1),
        BandArea("Parameters", "Zs", 4, 0, kRows, 1),
        BandArea("Parameters", "MovingRanges", 4, 1, kRows, 1),
        BandArea("Parameters", "Formulas", 4, -1, kRows, 3),
    },
    kTimeWeightedSignalEntries);
constexpr ReportBand kBands[] = {
    {"Info"},
    {.name = "Datasheet", .spaced = true},
    {.name = "Statistics", .spaced = true},
    {.name = "Parameters", .spaced = true},
    {.name = "Signals", .spaced = true},
    {.name = "Log", .spaced = true},
};
constexpr ReportPlan kPlan{kBands, kEntries, 30, 20};

// The widths of the columns of each band, from its first (0: the width the report leaves).
struct BandWidths {
  std::string_view band;
  double widths[5];
};
constexpr BandWidths kWidths[] = {
    {"Info", {15, 7, 7}}, {"Datasheet", {5, 10, 6, 6, 6}}, {"Statistics", {6, 6, 6}}, {"Parameters", {6, 6}}};

std::string Relative(const Range& cell) { return LocalRef(cell, RefForm::A1Relative); }

// The names of template row `k` (1 or 2): its cells and those of the row above, relative.
void BindRow(ReportNames& row, const ReportNames& names, std::int32_t k) {
  auto at = [&](std::string_view column, std::int32_t i) { return Relative(names.Cells(column).cells(i, 1)); };
  row.Text("R", at("Runs", k));
  row.Text("P", at("Parts", k));
  row.Text("D", at("Data", k));
  row.Text("A", at("Averages", k));
  row.Text("S", at("Sigmas", k));
  row.Text("Z", at("Zs", k));
  row.Text("Rup", at("Runs", k - 1));
  row.Text("Dup", at("Data", k - 1));
  row.Text("Aup", at("Averages", k - 1));
  row.Text("Zup", at("Zs", k - 1));
  if (k > 1) {
    // From the first row, its row fixed, down to the row above: H$5:H5 grows row by row.
    auto growing = [&](std::string_view column) {
      std::string start = at(column, 1);
      start.insert(start.find_first_of("0123456789"), "$");
      return start + ":" + at(column, k - 1);
    };
    row.Text("PartAbove", growing("Parts"));
    row.Text("DataAbove", growing("Data"));
  }
}

// The example rows, dated back from today.
void WriteExample(const Range& rows) {
  const double today = Today(rows.worksheet().parent().dateSystem());
  WriteNumbers(rows.columns(1), kRows);
  for (std::int32_t k = 0; k < kRows; ++k) {
    rows.cells(k + 1, 2).setValue(Value(today - 14 + k));
    for (std::int32_t c = 0; c < 3; ++c) rows.cells(k + 1, 3 + c).setValue(Value(kExample[k][c]));
  }
  rows.columns(2).setNumberFormatLocal("yy-m-d");
  rows.interior().setColorIndex(InputCellColorIndex);
}

// The formulas of every template row: the logarithms, the part means, MR', σ, Z and MR.
void WriteRows(const ReportNames& names) {
  ReportNames first(&names), second(&names);
  BindRow(first, names, 1);
  BindRow(second, names, 2);
  Range logs = names.Cells("Logs");
  logs.setFormula(first.Fill(kLn));
  logs.font().setColor(sh::rgb(255, 255, 255));
  names.Cells("Averages").setFormulaArrayEach(first.Fill(kAverage));
  const Range mr = names.Cells("MRs");
  mr.cells(1, 1).setFormula(first.Fill(kFirstMR));
  mr.cells(2, 1).resize(kRows - 1, 1).setFormula(second.Fill(kNextMR));
  names.Cells("Sigmas").setFormulaArrayEach(first.Fill(kSigma));
  names.Cells("Zs").setFormula(first.Fill(kZ));
  names.Cells("MovingRanges").cells(2, 1).resize(kRows - 1, 1).setFormula(second.Fill(kMovingRange));
}

// Draws one chart of the two, 400 points wide, its value axis crossed by the x axis at `crosses`.
void DrawZMRChart(Report& r, std::string_view name, std::span<const SeriesSpec> series, Bilingual title,
                  double crosses, double left, double top) {
  const double height = 22 * r.Anchor().height();
  const ChartSpec spec{.name = name, .type = ch::xlXYScatterLines, .legend = ch::xlLegendPositionTop, .valueTitle = title};
  ch::Chart& chart = r.Draw(spec, {.left = left, .top = top, .width = 400, .height = height}, series);
  chart.Axes(ch::xlValue, ch::xlPrimary).CrossesAt(crosses);
  if (series.size() == std::size(kZSeries))
    ShowFlagLabels(chart.SeriesCollection(chart.SeriesCollection().Count()), r.Language());
}

}  // namespace

std::span<const Bilingual> PoolingMethods() { return kPoolingMethods; }

bool RunZMRChart(const ZMROptions& o) {
  return RunReport(o.output, [&](Report& r) {
    ReportLayout lay(r, kPlan, {{"m", kRows}});
    ReportNames& names = r.Names();
    r.DefineName("XAxesSource", "=Offset({FirstNo},,,{Count})");
    r.DefineName("Z", "=Offset({FirstZ},,,{Count})");
    r.DefineName("XAxesAbnormal", "=Offset({FirstMark},,,{Count})");
    r.DefineName("XAxes", names.Cells("XPair"));
    r.DefineName("MR", "=Offset({FirstMR},,,{Count})");
    r.DefineName("LCL", names.Cells("LCLPair"));
    r.DefineName("CL", names.Cells("CLPair"));
    r.DefineName("UCL", names.Cells("UCLPair"));
    r.DefineName("RCL", names.Cells("RCLPair"));
    r.DefineName("RUCL", names.Cells("RUCLPair"));
    r.DrawsChartsOn();
    // The block takes every cell the report writes, the log column included.
    if (!lay.Begin()) return false;

    const std::array<PlanHook, 2> signals = SignalWriters(r, kMark);
    lay.Write({{"DatasheetNote", BlueNote},
               {"Example", WriteExample},
               {"Formulas", [&](const Range&) { WriteRows(names); }},
               signals[0],
               signals[1]});
    FillSpecifications(r, o.UpperSpec, o.CenterSpec, o.LowerSpec);
    r.Fill("Method", o.EstimateMethod);
    for (const char* date : {"DateStart", "DateStop"}) names.Cells(date).setNumberFormatLocal("yy-m-d");
    for (const BandWidths& band : kWidths)
      for (std::int32_t c = 0; c < 5; ++c)
        if (band.widths[c] > 0) lay.Band(band.band).columns(c + 1).entireColumn().setColumnWidth(band.widths[c]);

    r.Sheet().calculate();
    const Range corner = lay.Under("Datasheet", 1), below = lay.Under("Datasheet", 3);
    DrawZMRChart(r, "TavoxStat_SPCZChart", kZSeries, {"Z控制图", "Z Control Chart"}, -4, corner.left(), corner.top());
    const double mrTop = corner.top() + 22 * r.Anchor().height() + below.height();
    DrawZMRChart(r, "TavoxStat_SPCMRChart", kMRSeries, {"MR控制图", "MR Control Chart"}, 0, below.left(), mrTop);
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_SPC
