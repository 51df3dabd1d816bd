// The short-run Z-MR chart: an input template whose every measurement is standardised by the
// mean of its part and a σ pooled by runs, by parts, over all data or on the log scale (the
// method chosen in the sheet), with a Z chart and a chart of the moving ranges of Z whose
// limits are those of a standard normal variable. A row with a part number but no numeric
// measurement takes no part in the pooled statistics and shows no Z, MR or signal.

#include <ctime>
#include <optional>
#include <string>

#include "analyses/spc/Dorn_SPCTimeWeighted.h"
#include "core/Dorn_Func.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/formula/number_format.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"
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

// The template rows: 15 example measurements from row 4.
constexpr std::int32_t kFirstRow = 4, kRows = 15;
// The block: 30 rows by 20 columns, the log column included.
constexpr std::int32_t kBlockRows = 30, kBlockCols = 20;

// Columns 0 to 2: specifications, dates, the fixed limits of both charts as two-point rows,
// the count of points and the method, whose in-cell list reads its four entries from cells
// of the block (an entry holds a comma, which a typed list would split).
constexpr ReportCell kInfo[] = {
    LabelCell(0, 0, {"控制图信息", "Control chart information"}, kBold),
    LabelCell(1, 0, {"规格上限", "Upper Spec"}),
    InputCell(1, 1, "USL", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "={CSL}"}),
    LabelCell(2, 0, {"规格中心", "Center Spec"}),
    InputCell(2, 1, "CSL"),
    LabelCell(3, 0, {"规格下限", "Lower Spec"}),
    InputCell(3, 1, "LSL", kPlain, {sh::xlValidateDecimal, sh::xlLess, "={CSL}"}),
    LabelCell(4, 0, {"子组/样本尺寸", "Subgroup/Sample size"}),
    NumberCell(4, 1, 1),
    LabelCell(5, 0, {"开始日期", "Date Start"}),
    FormulaCell(5, 1, "DateStart", "=Min({DateSpan})"),
    LabelCell(6, 0, {"终止日期", "Date Stop"}),
    FormulaCell(6, 1, "DateStop", "=Max({DateSpan})"),
    GridFrame(1, 0, 6, 2),
    LabelCell(8, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(9, 0, {"Z图", "Z Chart"}),
    LabelCell(10, 0, "LCL", kCentre),
    NumberCell(10, 1, -3),
    NumberCell(10, 2, -3),
    LabelCell(11, 0, "CL", kCentre),
    NumberCell(11, 1, 0),
    NumberCell(11, 2, 0),
    LabelCell(12, 0, "UCL", kCentre),
    NumberCell(12, 1, 3),
    NumberCell(12, 2, 3),
    LabelCell(13, 0, {"移动极差图", "MR Chart"}),
    // d2 of two values, and D4·d2 of two values to three decimals.
    LabelCell(14, 0, "CL", kCentre),
    NumberCell(14, 1, 1.128),
    NumberCell(14, 2, 1.128),
    LabelCell(15, 0, "UCL", kCentre),
    NumberCell(15, 1, 3.686),
    NumberCell(15, 2, 3.686),
    NameArea(10, 1, 1, 2, "LCLPair"),
    NameArea(11, 1, 1, 2, "CLPair"),
    NameArea(12, 1, 1, 2, "UCLPair"),
    NameArea(14, 1, 1, 2, "RCLPair"),
    NameArea(15, 1, 1, 2, "RUCLPair"),
    GridFrame(9, 0, 7, 3),
    LabelCell(17, 0, {"数据个数", "Count"}),
    NumberCell(17, 1, 1),
    FormulaCell(17, 2, "Count", "=Count({PartSpan})"),
    NameArea(17, 1, 1, 2, "XPair"),
    GridFrame(17, 0, 1, 3),
    LabelCell(19, 0, {"σ估计方法", "Method for estimate σ"}, kBold),
    InputCell(20, 0, "Method", kPlain, {sh::xlValidateList, 0, "={MethodList}"}),
    BoxFrame(20, 0, 1, 3),
    LabelCell(22, 0, kPoolingMethods[0], kWhiteFont),
    LabelCell(23, 0, kPoolingMethods[1], kWhiteFont),
    LabelCell(24, 0, kPoolingMethods[2], kWhiteFont),
    LabelCell(25, 0, kPoolingMethods[3], kWhiteFont),
    NameArea(22, 0, 4, 1, "MethodList"),
};

constexpr ReportCell kHeads[] = {
    LabelCell(0, 4, {"控制图数据计算表", "Datasheet of Control Chart"}, kBold),
    LabelCell(1, 4, {"请输入数据到青色区域，拖拽添加新的公式单元格！",
                     "Input your new data in cyan cells, Add formula to new cells by drag mouse!"}),
    LabelCell(2, 4, {"数据表", "Datasheet"}, kBold),
    LabelCell(3, 4, {"序号", "No."}, kCentre),
    LabelCell(3, 5, {"日期/时间", "Date/Time"}, kCentre),
    LabelCell(3, 6, {"运行", "Run"}, kCentre),
    LabelCell(3, 7, {"零件", "Part"}, kCentre),
    LabelCell(3, 8, {"数据", "Data"}, kCentre),
    GridFrame(3, 4, kRows + 1, 5),
    LabelCell(2, 10, {"统计量", "Statistics"}, kBold),
    LabelCell(3, 10, {"平均值", "Average"}, kCentre),
    LabelCell(3, 11, "MR'", kCentre),
    LabelCell(3, 12, "σ", kCentre),
    GridFrame(3, 10, kRows + 1, 3),
    LabelCell(2, 14, {"控制图参数", "Parameters"}, kBold),
    LabelCell(3, 14, "Z", kCentre),
    LabelCell(3, 15, "MR", kCentre),
    GridFrame(3, 14, kRows + 1, 2),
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
// The part's mean reads the logarithms of the log-scale method from the narrow column 13,
// where each row keeps its own: a mean over them costs the rows of data, where one array of
// the whole span per row would cost the rows of the sheet.
constexpr std::string_view kAverage =
    R"(=If(Left({Method},1)<>"4",AverageIf({PartSpan},{P},{DataSpan}),AverageIf({PartSpan},{P},{LnSpan})))";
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
    R"(=IfError(If(Left({Method},1)="1",AverageIf({RunSpan},{R},{MRSpan})/1.128,If(Left({Method},1)="2",AverageIf({PartSpan},{P},{MRSpan})/1.128,)"
    R"(If(Left({Method},1)="3",Average({MRSpan})/1.128,If(Left({Method},1)="4",Average({MRSpan})/1.128)))),""))";
constexpr std::string_view kZ =
    R"(=If(And(IsNumber({D}),IsNumber({S})),If({S}=0,"",If(Left({Method},1)<>"4",({D}-{A})/{S},(Ln({D})-{A})/{S})),""))";
constexpr std::string_view kMovingRange = R"(=If(Or(Not(IsNumber({Z})),Not(IsNumber({Zup}))),"",Abs({Z}-{Zup})))";
// A Z on a limit is in control.
constexpr std::string_view kMark = R"(=If(IsNumber({Z}),If(And({Z}>=-3,{Z}<=3),"","A"),""))";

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

// Today's date as a date serial, without the time of day.
double Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return *platform::formula::dateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string Relative(const Range& cell) { return LocalRef(cell, RefForm::A1Relative); }

// The names of one template row: its cells and those of the row above, relative.
void BindRow(ReportNames& row, const Range& a, std::int32_t r) {
  row.Text("R", Relative(a.offset(r, 6)));
  row.Text("P", Relative(a.offset(r, 7)));
  row.Text("D", Relative(a.offset(r, 8)));
  row.Text("A", Relative(a.offset(r, 10)));
  row.Text("S", Relative(a.offset(r, 12)));
  row.Text("Z", Relative(a.offset(r, 14)));
  row.Text("Rup", Relative(a.offset(r - 1, 6)));
  row.Text("Dup", Relative(a.offset(r - 1, 8)));
  row.Text("Aup", Relative(a.offset(r - 1, 10)));
  row.Text("Zup", Relative(a.offset(r - 1, 14)));
  if (r > kFirstRow) {
    // From the first row, its row fixed, down to the row above: H$5:H5 grows row by row.
    auto growing = [&](std::int32_t c) {
      std::string start = Relative(a.offset(kFirstRow, c));
      start.insert(start.find_first_of("0123456789"), "$");
      return start + ":" + Relative(a.offset(r - 1, c));
    };
    row.Text("PartAbove", growing(7));
    row.Text("DataAbove", growing(8));
  }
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
    const Range& a = r.Anchor();
    ReportNames& names = r.Names();
    names.Cell("DateSpan", ColumnToSheetEnd(a.offset(kFirstRow, 5)));
    names.Cell("RunSpan", ColumnToSheetEnd(a.offset(kFirstRow, 6)));
    names.Cell("PartSpan", ColumnToSheetEnd(a.offset(kFirstRow, 7)));
    names.Cell("DataSpan", ColumnToSheetEnd(a.offset(kFirstRow, 8)));
    names.Cell("MRSpan", ColumnToSheetEnd(a.offset(kFirstRow, 11)));
    names.Cell("LnSpan", ColumnToSheetEnd(a.offset(kFirstRow, 13)));
    r.Place(kInfo, a);
    names.Cell("FirstNo", a.offset(kFirstRow, 4));
    names.Cell("FirstZ", a.offset(kFirstRow, 14));
    names.Cell("FirstMR", a.offset(kFirstRow, 15));
    names.Cell("FirstMark", a.offset(kFirstRow, 17));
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
    // The block takes every cell the report writes, the log column included.
    if (!r.Begin(kBlockRows, kBlockCols)) return false;

    r.Write(kInfo, a);
    r.Fill("USL", o.UpperSpec);
    r.Fill("CSL", o.CenterSpec);
    r.Fill("LSL", o.LowerSpec);
    r.Fill("Method", o.EstimateMethod);
    for (const char* date : {"DateStart", "DateStop"}) names.Cells(date).setNumberFormatLocal("yy-m-d");
    r.Write(kHeads, a);
    a.offset(1, 4).font().setColorIndex(5);

    // The example rows in the cyan input cells, dated back from today.
    const double today = Today();
    WriteNumbers(a.offset(kFirstRow, 4), kRows);
    for (std::int32_t k = 0; k < kRows; ++k) {
      Range(a.offset(kFirstRow + k, 5)).setValue(Value(today - 14 + k));
      for (std::int32_t c = 0; c < 3; ++c) Range(a.offset(kFirstRow + k, 6 + c)).setValue(Value(kExample[k][c]));
    }
    a.offset(kFirstRow, 5).resize(kRows, 1).setNumberFormatLocal("yy-m-d");
    a.offset(kFirstRow, 4).resize(kRows, 5).interior().setColorIndex(InputCellColorIndex);

    ReportNames first(&names), second(&names);
    BindRow(first, a, kFirstRow);
    BindRow(second, a, kFirstRow + 1);
    Range logs = a.offset(kFirstRow, 13).resize(kRows, 1);
    logs.setFormula(first.Fill(kLn));
    logs.font().setColor(sh::rgb(255, 255, 255));
    Range(a.offset(kFirstRow, 10).resize(kRows, 1)).setFormula(first.Fill(kAverage));
    Range(a.offset(kFirstRow, 11)).setFormula(first.Fill(kFirstMR));
    Range(a.offset(kFirstRow + 1, 11).resize(kRows - 1, 1)).setFormula(second.Fill(kNextMR));
    Range(a.offset(kFirstRow, 12).resize(kRows, 1)).setFormula(first.Fill(kSigma));
    Range(a.offset(kFirstRow, 14).resize(kRows, 1)).setFormula(first.Fill(kZ));
    Range(a.offset(kFirstRow + 1, 15).resize(kRows - 1, 1)).setFormula(second.Fill(kMovingRange));
    TimeWeightedLayout rows;
    rows.m = kRows;
    WriteSignalsAndLog(r, rows, 17, first, kMark);

    const double widths[][2] = {{0, 15}, {1, 7}, {2, 7}, {3, 1}, {4, 5}, {5, 10}, {6, 6}, {7, 6}, {8, 6},
                                {9, 1},  {10, 6}, {11, 6}, {12, 6}, {13, 1}, {14, 6}, {15, 6}};
    for (const auto& w : widths) a.offset(0, static_cast<std::int32_t>(w[0])).entireColumn().setColumnWidth(w[1]);

    r.Sheet().calculate();
    const Range corner = a.offset(20, 4);
    DrawZMRChart(r, "TavoxStat_SPCZChart", kZSeries, {"Z控制图", "Z Control Chart"}, -4, corner.left(), corner.top());
    const double mrTop = corner.top() + 22 * a.height() + a.offset(22, 4).height();
    DrawZMRChart(r, "TavoxStat_SPCMRChart", kMRSeries, {"MR控制图", "MR Control Chart"}, 0, a.offset(22, 4).left(),
                 mrTop);
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_SPC
