// The parts every time-weighted chart report shares: information and σ0 rows, coefficient
// table, datasheet, signals and log, column widths and the chart's frame.

#include "analyses/spc/Dorn_SPCTimeWeighted.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Dorn_Func.h"
#include "core/coef_database.h"
#include "platform/chart/chart.h"
#include "platform/chart/series.h"
#include "platform/db/recordset.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_SPC {

namespace {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace ch = platform::chart;
using platform::formula::Value;

constexpr Bilingual kSigmaMethods[] = {
    {"1. 自行输入", "1. Input by yourself"},
    {"2. 移动极差", "2. Moving Range"},
    {"3. 极差", "3. Range"},
    {"4. 标准偏差", "4. Standard Deviation"},
};
constexpr Bilingual kMeanMethods[] = {
    {"1. 自行输入", "1. Input by yourself"},
    {"2. 平均值", "2. Average"},
    {"3. 中位数", "3. Median"},
};

// Rows 0 to 9: specifications (an upper one above the centre, a lower one below it), the
// subgroup size, the first and last date and the count of numbered subgroups.
constexpr ReportCell kInfoRows[] = {
    LabelCell(0, 0, {"控制图信息", "Control chart information"}, kBold),
    LabelCell(1, 0, {"规格上限", "Upper Spec"}),
    InputCell(1, 1, "USL", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "={CSL}"}),
    LabelCell(2, 0, {"规格中心", "Center Spec"}),
    InputCell(2, 1, "CSL"),
    LabelCell(3, 0, {"规格下限", "Lower Spec"}),
    InputCell(3, 1, "LSL", kPlain, {sh::xlValidateDecimal, sh::xlLess, "={CSL}"}),
    LabelCell(4, 0, {"子组/样本尺寸", "Subgroup/Sample size"}),
    ValueCell(4, 1, "SubgroupSize"),
    LabelCell(5, 0, {"开始日期", "Date Start"}),
    FormulaCell(5, 1, "DateStart", "=Min({DateColumn})"),
    LabelCell(6, 0, {"终止日期", "Date Stop"}),
    FormulaCell(6, 1, "DateStop", "=Max({DateColumn})"),
    GridFrame(1, 0, 6, 2),
    LabelCell(8, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(9, 0, {"子组个数", "Subgroups Count"}),
    FormulaCell(9, 1, "Count", "=Count({IdColumn})"),
};

// Rows 16 to 20: σ0 by the method chosen in the sheet (the first character of its cell): typed
// in, the mean moving range / d2 of the span, R̄ / d2 or S̄ / c4 of the subgroup size; the
// coefficient looked up in the report's own table by its N.
constexpr ReportCell kSigmaRows[] = {
    InputCell(16, 1, "SigmaMethod", kPlain, {sh::xlValidateList, 0, "{SigmaMethods}"}),
    LabelCell(17, 0, {"标准差初始值", "Sigma 0"}, kItalic | kCentre),
    FormulaCell(17, 1, "Sigma0",
                R"(=If(Left({SigmaMethod},1)="1",{SigmaInput},If(Left({SigmaMethod},1)="2",Average({MRColumn})/{Coef},If(Left({SigmaMethod},1)="3",Average({RangeColumn})/{Coef},Average({StDevColumn})/{Coef}))))"),
    LabelCell(18, 0, {"在此自行输入", "Input at Here"}, kItalic | kCentre),
    InputCell(18, 1, "SigmaInput", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "0"}),
    LabelCell(19, 0, {"移动极差的周期", "Periods of MR"}, kItalic | kCentre),
    InputCell(19, 1, "Periods", kPlain, {sh::xlValidateList, 0, "2,3,4,5,6,7,8,9,10"}),
    LabelCell(20, 0,
              {R"(=If(Left({SigmaMethod},1)="1","系数",If(Left({SigmaMethod},1)="4","c4","d2")))",
               R"(=If(Left({SigmaMethod},1)="1","Coefficient",If(Left({SigmaMethod},1)="4","c4","d2")))"},
              kItalic | kCentre),
    FormulaCell(20, 1, "Coef",
                R"(=If(Left({SigmaMethod},1)="4",VLookup({SubgroupSize},{C4Table},2,False),If(Left({SigmaMethod},1)="3",VLookup({SubgroupSize},{D2Table},2,False),If(Left({SigmaMethod},1)="2",VLookup({Periods},{D2Table},2,False),""))))"),
    GridFrame(9, 0, 12, 2),
};

// The σ of one plotted average: moving ranges of the averages (method 2) measure averages
// already; the other estimates measure single values.
constexpr std::string_view kSigmaOfAverage = R"(If(Left({SigmaMethod},1)="2",{Sigma0},{Sigma0}/{Size}^0.5))";

// From the coefficient table's title row: d2 in rows 2 to 25 by N, c4 in rows 28 to 51.
constexpr ReportCell kCoefTable[] = {
    LabelCell(0, 0, {"系数表", "Coefficient Table"}, kBold),
    LabelCell(1, 0, "N", kCentre),
    LabelCell(1, 1, "d2", kCentre),
    LabelCell(27, 0, "N", kCentre),
    LabelCell(27, 1, "c4", kCentre),
    NameArea(1, 0, 25, 2, "D2Table"),
    NameArea(27, 0, 25, 2, "C4Table"),
    GridFrame(1, 0, 25, 2),
    GridFrame(27, 0, 25, 2),
};
constexpr std::int32_t kFirstN = 2, kLastN = 25;

constexpr ReportCell kDatasheetHead[] = {
    LabelCell(0, 3, {"控制图数据计算表", "Datasheet of Control Chart"}, kBold),
    LabelCell(1, 3, {"请输入数据到青色区域，拖拽添加新的公式单元格！",
                     "Input your new data in cyan cells, Add formula to new cells by drag mouse!"}),
    LabelCell(2, 3, {"数据表", "Datasheet"}, kBold),
    LabelCell(3, 3, {"子组编号", "ID No."}, kCentre),
    LabelCell(3, 4, {"日期/时间", "Date/Time"}, kCentre),
};

// The range of the last {Periods} averages: a window with a subgroup missing has none (the
// range of the averages left would understate it).
constexpr std::string_view kMovingRange =
    R"(=If({ID}<{Periods},"",If(Count(Offset({AV},1-{Periods},,{Periods}))<{Periods},"",Max(Offset({AV},1-{Periods},,{Periods}))-Min(Offset({AV},1-{Periods},,{Periods})))))";

constexpr std::string_view kLastAbove =
    "If(IsNumber({Prev}),{Prev},If(Count({Top}:{Prev}),Lookup(9.99E+307,{Top}:{Prev}),{Start}))";

std::string JoinedItems(std::span<const Bilingual> items, std::int32_t lang) {
  std::string out;
  for (const Bilingual& item : items) out += (out.empty() ? "" : ",") + std::string(item.in(lang));
  return out;
}

std::string Relative(const Range& cells) { return LocalRef(cells, RefForm::A1Relative); }

}  // namespace

std::span<const Bilingual> SigmaEstimateMethods() { return kSigmaMethods; }
std::span<const Bilingual> MeanEstimateMethods() { return kMeanMethods; }

TimeWeightedLayout LayoutOfData(const Range& data, bool byColumn, bool median, std::int32_t coefRow) {
  TimeWeightedLayout L;
  L.n = byColumn ? data.columns().count() : data.rows().count();
  L.m = byColumn ? data.rows().count() : data.columns().count();
  L.median = median;
  L.coefRow = coefRow;
  return L;
}

bool SigmaMethodFits(Report& r, const TimeWeightedOptions& o, const TimeWeightedLayout& L) {
  const char method = o.SigmaMethod.empty() ? '\0' : o.SigmaMethod[0];
  if (L.n > 1 || (method != '3' && method != '4')) return true;
  return r.Refuse({"每个子组只有一个读数，不能用极差或标准偏差估计σ0！",
                   "Each subgroup holds one reading: σ0 cannot be estimated from ranges or standard deviations!"});
}

void PlaceTimeWeighted(Report& r, const TimeWeightedLayout& L, std::string_view sizeCell) {
  const Range& a = r.Anchor();
  const std::int32_t lang = r.Language();
  ReportNames& names = r.Names();
  names.Cell("IdColumn", ColumnToSheetEnd(a.offset(4, 3)));
  names.Cell("DateColumn", ColumnToSheetEnd(a.offset(4, 4)));
  names.Cell("ValueBlock", ColumnToSheetEnd(a.offset(4, 5), L.n));
  names.Cell("AvgColumn", ColumnToSheetEnd(a.offset(4, L.average())));
  if (L.median) names.Cell("MedianColumn", ColumnToSheetEnd(a.offset(4, L.medianColumn())));
  names.Cell("RangeColumn", ColumnToSheetEnd(a.offset(4, L.range())));
  names.Cell("StDevColumn", ColumnToSheetEnd(a.offset(4, L.stDev())));
  names.Cell("MRColumn", ColumnToSheetEnd(a.offset(4, L.movingRange())));
  names.Text("SigmaMethods", JoinedItems(kSigmaMethods, lang));
  names.Text("MeanMethods", JoinedItems(kMeanMethods, lang));
  r.Place(kInfoRows, a);
  r.Place(kSigmaRows, a);
  r.Place(kCoefTable, a.offset(L.coefRow, 0));
  names.Cell("Size", names.Cells(sizeCell));
  names.Text("SigmaX", names.Fill(kSigmaOfAverage));
}

void WriteTimeWeightedInfo(Report& r, const TimeWeightedOptions& o, const TimeWeightedLayout& L) {
  const Range& a = r.Anchor();
  r.Write(kInfoRows, a);
  r.Fill("USL", o.UpperSpec);
  r.Fill("CSL", o.CenterSpec);
  r.Fill("LSL", o.LowerSpec);
  r.Fill("SubgroupSize", static_cast<double>(L.n));
  for (const char* date : {"DateStart", "DateStop"}) r.Names().Cells(date).setNumberFormatLocal("yy-m-d h:m");
  r.Write(kSigmaRows, a);
  r.Fill("SigmaMethod", o.SigmaMethod);
  r.Fill("SigmaInput", o.Sigma0);
  r.Fill("Periods", static_cast<double>(o.PeriodsMR));
}

void WriteCoefficientTable(Report& r, const TimeWeightedLayout& L) {
  const Range at = r.Anchor().offset(L.coefRow, 0);
  r.Write(kCoefTable, at);
  std::map<std::int32_t, std::pair<platform::db::Value, platform::db::Value>> rows;
  platform::db::Recordset rs =
      CoefDatabase().openRecordset("SELECT N, d2, c4 FROM tblCtrChartCoef WHERE N BETWEEN 2 AND 25");
  for (; !rs.eof(); rs.moveNext())
    rows[static_cast<std::int32_t>(rs.field("N").asDouble())] = {rs.field("d2"), rs.field("c4")};
  rs.close();
  for (std::int32_t N = kFirstN; N <= kLastN; ++N) {
    auto row = rows.find(N);
    if (row == rows.end())
      throw std::runtime_error(ByLang<std::string>(r.Language(), "系数表tblCtrChartCoef中没有N=" + std::to_string(N) + "的行！",
                                                   "The coefficient table tblCtrChartCoef has no row for N = " +
                                                       std::to_string(N) + "!"));
    for (std::int32_t table : {0, 26}) {
      Range(at.offset(table + N, 0)).setValue(Value(static_cast<double>(N)));
      const platform::db::Value& v = table == 0 ? row->second.first : row->second.second;
      if (!v.isNull()) Range(at.offset(table + N, 1)).setValue(Value(v.asDouble()));
    }
  }
  r.Anchor().offset(0, 2).entireColumn().setColumnWidth(1);
}

void WriteTimeWeightedDatasheet(Report& r, const Range& data, bool byColumn, const TimeWeightedLayout& L,
                                std::string_view xHeader) {
  const Range& a = r.Anchor();
  const std::int32_t n = L.n, m = L.m, lang = r.Language();
  r.Write(kDatasheetHead, a);
  a.offset(1, 3).font().setColorIndex(5);
  const ReportCell xHead[] = {LabelCell(3, 5, xHeader, kCentre)};
  r.Write(xHead, a, {.count = n, .stepRows = 0, .stepCols = 1});
  WriteNumbers(a.offset(4, 3), m);
  a.offset(4, 4).resize(m, 1).setNumberFormatLocal("yy-m-d h:m");
  data.copy();
  a.offset(4, 5).pasteSpecial(sh::xlPasteValues, sh::xlPasteSpecialOperationNone, false, !byColumn);
  ExcelApp->setCutCopyMode(sh::xlCutCopyModeOff);
  DrawTableGrid(a.offset(3, 3).resize(m + 1, n + 2), true, true);
  a.offset(4, 3).resize(m, n + 2).interior().setColorIndex(InputCellColorIndex);
  a.offset(0, n + 5).entireColumn().setColumnWidth(1);

  Range title = a.offset(2, n + 6);
  title.setValue(Value(ByLang<std::string>(lang, "统计量", "Statistics")));
  title.font().setBold(true);
  struct Statistic {
    std::int32_t column;
    Bilingual head;
    std::string_view formula;
  };
  std::vector<Statistic> stats{{L.average(), {"平均值", "Average"}, kRowAverage}};
  if (L.median) stats.push_back({L.medianColumn(), {"中位数", "Median"}, kRowMedian});
  stats.push_back({L.range(), {"极差", "Range"}, kRowRange});
  stats.push_back({L.stDev(), {"标准差", "StDev"}, kRowStDev});
  stats.push_back({L.movingRange(), {"移动极差", "MR"}, kMovingRange});
  // One formula per column over every subgroup row: relative addresses follow the row.
  ReportNames row(&r.Names());
  row.Cell("FirstReadings", a.offset(4, 5).resize(1, n));
  row.Text("ID", Relative(a.offset(4, 3)));
  row.Text("AV", Relative(a.offset(4, L.average())));
  for (const Statistic& s : stats) {
    Range(a.offset(3, s.column)).setValue(Value(std::string(s.head.in(lang))));
    if (m > 0) Range(a.offset(4, s.column).resize(m, 1)).setFormula(row.Fill(s.formula));
  }
  a.offset(3, n + 6).resize(1, static_cast<std::int32_t>(stats.size())).setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(a.offset(3, n + 6).resize(m + 1, static_cast<std::int32_t>(stats.size())), true, true);
  a.offset(0, L.movingRange() + 1).entireColumn().setColumnWidth(1);
}

std::string LastAbove(const ReportNames& names, const Range& first, std::string_view start) {
  ReportNames piece(&names);
  piece.Text("Prev", Relative(first));
  piece.Text("Top", LocalRef(first));
  piece.Text("Start", piece.Fill(start));
  return piece.Fill(kLastAbove);
}

void WriteSignalsAndLog(Report& r, const TimeWeightedLayout& L, std::int32_t column, const ReportNames& row,
                        std::string_view mark) {
  const Range& a = r.Anchor();
  const std::int32_t m = L.m, lang = r.Language();
  a.offset(0, column - 1).entireColumn().setColumnWidth(1);
  Range title = a.offset(2, column);
  title.setValue(Value(ByLang<std::string>(lang, "不受控信号", "OCS")));
  if (lang != kLangChinese) {
    title.clearComments();
    title.addComment("Out-of-control Signals");
  }
  title.font().setBold(true);
  ReportNames names(&r.Names());
  names.Cell("SignalColumn", ColumnToSheetEnd(a.offset(4, column)));
  Range(a.offset(3, column))
      .setFormula(names.Fill(Bilingual{R"(="异常个数："&CountIf({SignalColumn},"A"))",
                                       R"(="Abnormities: "&CountIf({SignalColumn},"A"))"}
                                 .in(lang)));
  a.offset(0, column + 1).entireColumn().setColumnWidth(1);
  Range log = a.offset(2, column + 2);
  log.setValue(Value(ByLang<std::string>(lang, "日志", "Log")));
  log.font().setBold(true);
  if (m > 0) Range(a.offset(4, column).resize(m, 1)).setFormula(row.Fill(mark));
  DrawTableGrid(a.offset(3, column).resize(m + 1, 1), true, true);
  DrawTableGrid(a.offset(3, column + 2).resize(m + 1, 1), true, true);
  // The marks the report holds are centred: a format over empty rows down to the sheet's
  // row 65536 would be kept and saved cell by cell.
  if (m > 0) a.offset(4, column).resize(m, 1).setHorizontalAlignment(sh::xlCenter);
}

void FitTimeWeightedColumns(Report& r, const TimeWeightedLayout& L) {
  const Range& a = r.Anchor();
  const std::int32_t lang = r.Language();
  ExcelApp->calculate();
  a.resize(1, L.n + 20).entireColumn().autoFit();
  a.entireColumn().setColumnWidth(ByLang(lang, 16.0, 22.0));
  a.offset(0, 3).entireColumn().setColumnWidth(ByLang(lang, 7.8, 9.7));
}

ch::Chart& DrawTimeWeightedChart(Report& r, const TimeWeightedLayout& L, std::string_view name,
                                 std::span<const SeriesSpec> series, Bilingual valueTitle) {
  const Range& a = r.Anchor();
  const Range corner = a.offset(L.m + 5, 3);
  const ChartSpec spec{.name = name, .type = ch::xlXYScatterLines, .legend = ch::xlLegendPositionTop,
                       .valueTitle = valueTitle};
  const ChartPlace place{.left = corner.left(), .top = corner.top(), .width = 500, .height = 26 * a.height()};
  ch::Chart& chart = r.Draw(spec, place, series);
  ShowFlagLabels(chart.SeriesCollection(chart.SeriesCollection().Count()), r.Language());
  return chart;
}

}  // namespace Dorn_SPC
