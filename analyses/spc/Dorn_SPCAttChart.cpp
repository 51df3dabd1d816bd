// The attribute control charts (p, np, u, c) from one engine: the chart information with,
// for p and u, the control chart parameters (a fixed sample size, and the 0.75 rule that fixes
// the limits while the smallest sample is at least three quarters of the largest), the live
// datasheet with each subgroup's total, sample size, proportion or rate and limits, the
// criteria table with the special-cause tests 1 to 4, the signals and the log, and the chart.

#include <algorithm>
#include <optional>
#include <string>

#include "analyses/spc/Dorn_SPC.h"
#include "analyses/spc/Dorn_SPCCauseTests.h"
#include "core/Dorn_Func.h"
#include "platform/chart/chart.h"
#include "platform/formula/number_text.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_SPC {

namespace Dorn_SPCAttChart_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
using platform::formula::Value;

// The report block: 500 rows, or as deep as the report, by L + 33 columns.
constexpr std::int32_t kBlockRows = 500;

// The columns of a report of L count series, from the anchor.
struct Plan {
  std::int32_t L, N, kind;
  bool rates() const { return kind == kPChart || kind == kUChart; }  // p and u
  std::int32_t counts() const { return 5; }
  std::int32_t total() const { return L + 6; }
  std::int32_t size() const { return L + 7; }
  std::int32_t ratio() const { return L + 8; }
  std::int32_t lcl() const { return L + 9; }
  std::int32_t criteria() const { return L + 13; }
  std::int32_t signal() const { return L + 19; }
  std::int32_t log() const { return L + 21; }
  // The statistic the chart plots and the tests read: the proportion or rate of p and u, the
  // count total of np and c.
  std::int32_t plotted() const { return rates() ? ratio() : total(); }
};

// What sets the four kinds apart: the kind text (the chart's name, series and axis), the
// caption of the count total and of the proportion or rate, and the notes on their heads.
struct KindWords {
  const char* kind;
  const char* total;
  const char* ratio;
  Bilingual ratioNote;
};
constexpr KindWords kKinds[] = {
    {},
    {"p", "np", "p", {"百分比", "Proportion of Identified"}},
    {"np", "np", "p", {"百分比", "Proportion of Identified"}},
    {"u", "u", "u/n", {"单位产品不合格（u/n）", "Items Per Units (u/n)"}},
    {"c", "c", "", {}},
};

// Columns 0 and 1: the chart information. {DateColumn} and the other columns reach from the
// first subgroup row to the sheet's last row, so subgroups typed below the datasheet count.
constexpr ReportCell kChartInfo[] = {
    LabelCell(0, 0, {"控制图信息", "Chart Information"}, kBold),
    LabelCell(1, 0, {"样本尺寸", "Sample size"}),
    ValueCell(1, 1, "SampleSize"),
    LabelCell(2, 0, {"开始日期", "Date Start"}),
    FormulaCell(2, 1, "DateStart", "=Min({DateColumn})"),
    LabelCell(3, 0, {"终止日期", "Date Stop"}),
    FormulaCell(3, 1, "DateStop", "=Max({DateColumn})"),
    GridFrame(1, 0, 3, 2),
    LabelCell(5, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(6, 0, {"子组个数", "Subgroups Count"}),
    FormulaCell(6, 1, "Count", "=Count({IdColumn})"),
    LabelCell(7, 0, {"{TotalCaption}平均值", "{TotalCaption} Average"}),
    FormulaCell(7, 1, "TotalAverage", "=Average({TotalColumn})"),
    LabelCell(8, 0, {"n平均值", "n Average"}),
    FormulaCell(8, 1, "SizeAverage", "=Average({SizeColumn})"),
};
// p, np and u: all count totals over all sample sizes, p̄ or ū.
constexpr ReportCell kOverallRatio[] = {
    LabelCell(9, 0, {"{RatioCaption}平均值", "{RatioCaption} Average"}),
    FormulaCell(9, 1, "Overall", "=Sum({TotalColumn})/Sum({SizeColumn})"),
    GridFrame(6, 0, 4, 2),
};
constexpr ReportCell kCountStatisticsFrame[] = {GridFrame(6, 0, 3, 2)};

// p and u: the fixed sample size ("Yes"/"No" from a list; the n formulas follow it) and the
// fixed control limit of the 0.75 rule, both live.
constexpr ReportCell kParameters[] = {
    LabelCell(11, 0, {"控制图参数", "Control chart parameters"}, kBold),
    LabelCell(12, 0, {"固定的子组/样本尺寸", "Fixed Subgroup/Sample size"}),
    ReportCell{
        12, 1, CellKind::Value, "FixedSize", {}, kPlain, Rule{sh::xlValidateList, 0, "{YesNo}"}},
    LabelCell(13, 0, {"固定控制限", "Fixed Control Limit"}),
    FormulaCell(13, 1, "FixedLimit",
                {R"(=If(Min({SizeColumn})/Max({SizeColumn})>=0.75,"是", "否"))",
                 R"(=If(Min({SizeColumn})/Max({SizeColumn})>=0.75,"Yes", "No"))"}),
    GridFrame(12, 0, 2, 2),
};

// The datasheet from column 3: its titles and the heads of the input cells.
constexpr ReportCell kDatasheetHead[] = {
    LabelCell(0, 3, {"控制图数据计算表", "Datasheet of Control Chart"}, kBold),
    LabelCell(1, 3,
              {"请输入数据到青色区域，拖拽添加新的公式单元格！",
               "Input your new data in cyan cells, Add formula to new cells by drag mouse!"}),
    LabelCell(2, 3, {"数据表", "Datasheet"}, kBold),
    LabelCell(3, 3, {"子组编号", "ID No."}, kCentre),
    LabelCell(3, 4, {"日期/时间", "Date/Time"}, kCentre),
};
constexpr ReportCell kCountHead[] = {LabelCell(3, 5, "X{i}", kCentre)};

// The statistics' heads, from the count-total column.
constexpr ReportCell kStatisticsHead[] = {
    LabelCell(2, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(3, 0, "{TotalCaption}", kCentre),
    LabelCell(3, 1, "n", kCentre),
    LabelCell(3, 2, "{RatioCaption}", kCentre),
    LabelCell(3, 3, "LCL", kCentre),
    LabelCell(3, 4, "CL", kCentre),
    LabelCell(3, 5, "UCL", kCentre),
};

// The formulas of the first subgroup row, filled down; {Counts}, {RowTotal} and {RowSize}
// are the row's own cells.
constexpr std::string_view kRowTotal = "=Sum({Counts})";
constexpr std::string_view kFixedRowSize =
    R"(=If(Or({FixedSize}="是",{FixedSize}="Yes"),{SampleSize}, ""))";
constexpr std::string_view kSameRowSize = "={SampleSize}";
constexpr std::string_view kRowRatio =
    R"(=If(IsError({RowTotal}/{RowSize}),"",{RowTotal}/{RowSize}))";

// The limits of each kind. p and u use n̄ while the fixed limit cell reads Yes (in either
// language) and the row's own n otherwise; no LCL goes below 0, as a proportion, rate or
// count has no negative limit.
struct LimitFormulas {
  std::string_view lcl, cl, ucl;
};
constexpr LimitFormulas kLimits[] = {
    {},
    {R"(=Max(0,If(Or({FixedLimit}="Yes",{FixedLimit}="是"),{Overall}-3*({Overall}*(1-{Overall}))^0.5/{SizeAverage}^0.5,{Overall}-3*({Overall}*(1-{Overall}))^0.5/{RowSize}^0.5)))",
     "={Overall}",
     R"(=If(Or({FixedLimit}="Yes",{FixedLimit}="是"),{Overall}+3*({Overall}*(1-{Overall}))^0.5/{SizeAverage}^0.5,{Overall}+3*({Overall}*(1-{Overall}))^0.5/{RowSize}^0.5))"},
    {R"(=If({TotalAverage}-3*({TotalAverage}*(1-{Overall}))^0.5>0,{TotalAverage}-3*({TotalAverage}*(1-{Overall}))^0.5,0))",
     "={TotalAverage}", "={TotalAverage}+3*({TotalAverage}*(1-{Overall}))^0.5"},
    {R"(=Max(0,If(Or({FixedLimit}="Yes",{FixedLimit}="是"),{Overall}-3*({Overall}/{SizeAverage})^0.5,{Overall}-3*({Overall}/{RowSize})^0.5)))",
     "={Overall}",
     R"(=If(Or({FixedLimit}="Yes",{FixedLimit}="是"),{Overall}+3*({Overall}/{SizeAverage})^0.5,{Overall}+3*({Overall}/{RowSize})^0.5))"},
    {"=If({TotalAverage}-3*{TotalAverage}^0.5>0,{TotalAverage}-3*{TotalAverage}^0.5,0)",
     "={TotalAverage}",
     "=If({TotalAverage}+3*{TotalAverage}^0.5>0,{TotalAverage}+3*{TotalAverage}^0.5,0)"},
};

constexpr SeriesSpec kLimitSeries[] = {
    {{"控制上限", "UCL"}, "={UCL}", "={XAxesSource}", kLimitLine},
    {{"中心线", "CL"}, "={CL}", "={XAxesSource}", kCentreLine},
    {{"控制下限", "LCL"}, "={LCL}", "={XAxesSource}", kLimitLine},
};

// The cells of the sample-size range in subgroup order: along it when it is one row, else
// down its first column; its first cell is the label when the data has one.
Range SizeLine(const Range& sizes, bool hasLabel) {
  const Range area = sizes.areas(1);
  const bool alongRow = area.rows().count() == 1;
  const std::int32_t length = alongRow ? area.columns().count() : area.rows().count();
  Range line = alongRow ? area : area.resize(length, 1);
  if (hasLabel && length > 1)
    line = alongRow ? line.offset(0, 1).resize(1, length - 1)
                    : line.offset(1, 0).resize(length - 1, 1);
  return line;
}

// The first sample size that is not a number above 0, named by its cell.
std::optional<DataRefusal> SizeRefused(const Range& line, const platform::formula::Array& sizes) {
  for (std::int32_t j = 0; j < sizes.rows(); ++j) {
    const platform::formula::Value& v = sizes.at(j, 0);
    if (v.isNumber() && v.asNumber() > 0) continue;
    const bool alongRow = line.rows().count() == 1;
    const std::string cell = line.offset(alongRow ? 0 : j, alongRow ? j : 0).resize(1, 1).address();
    return DataRefusal{"样本尺寸单元格" + cell + "必须是大于0的数值！", "The sample size in cell " + cell + " must be a number above 0!"};
  }
  return std::nullopt;
}

// A p or np chart's first subgroup that counts more nonconforming units than it has: its
// proportion would pass 1.
std::optional<DataRefusal> ProportionAboveOne(const Range& data, bool byColumn, const Plan& p,
                                            const AttChartOptions& o,
                                            const std::optional<platform::formula::Array>& sizes) {
  const platform::formula::Array counts = data.values();
  for (std::int32_t j = 0; j < p.N; ++j) {
    double total = 0;
    for (std::int32_t i = 0; i < p.L; ++i) total += (byColumn ? counts.at(j, i) : counts.at(i, j)).asNumber();
    const double size = sizes ? sizes->at(j, 0).asNumber() : o.SampleSize;
    if (total <= size) continue;
    const std::string id = std::to_string(j + 1);
    const std::string t = platform::formula::shortestNumberText(total);
    const std::string n = platform::formula::shortestNumberText(size);
    return DataRefusal{"第" + id + "个子组的不合格数" + t + "大于其样本尺寸" + n + "！",
                     "Subgroup " + id + " counts " + t + " nonconforming units in a sample of " + n + "!"};
  }
  return std::nullopt;
}

// The tests of an attribute chart: four, on the plotted statistic against the row's own
// limits; tests 1 and 2 read their criteria cells by address, tests 3 and 4 by the names
// "CA" ... "DC", with "RX" the mask of test 4.
CauseTable AttributeCauses(const Plan& p) {
  return {.prefix = "",
          .mask = "RX",
          .labelColumn = p.criteria(),
          .statColumn = p.plotted(),
          .lcl = "FirstLCL",
          .cl = "FirstCL",
          .ucl = "FirstUCL",
          .sigma = "",
          .lowerLimitMayBeEmpty = false,
          .kByAddress = false,
          .tests = 4,
          .idColumn = 3,
          .firstNamedTest = 3,
          .limitsPerRow = true};
}

void WriteDatasheet(Report& r, const Range& data, bool byColumn, const Plan& p) {
  const Range& anchor = r.Anchor();
  r.Write(kDatasheetHead, anchor);
  anchor.offset(1, 3).font().setColorIndex(5);
  r.Write(kCountHead, anchor, {.count = p.L, .stepRows = 0, .stepCols = 1});
  anchor.offset(4, 4).resize(p.N, 1).setNumberFormatLocal("yy-m-d h:m");
  data.copy();
  anchor.offset(4, p.counts())
      .pasteSpecial(sh::xlPasteValues, sh::xlPasteSpecialOperationNone, false, !byColumn);
  ExcelApp->setCutCopyMode(sh::xlCutCopyModeOff);
  DrawTableGrid(anchor.offset(3, 3).resize(p.N + 1, p.L + 2), true, true);
  anchor.offset(4, 3).resize(p.N, p.L + 2).interior().setColorIndex(InputCellColorIndex);
  anchor.offset(0, p.L + 5).entireColumn().setColumnWidth(1);
}

void WriteStatisticsHead(Report& r, const Plan& p) {
  const Range at = r.Anchor().offset(0, p.total());
  const std::int32_t lang = r.Language();
  r.Write(kStatisticsHead, at);
  auto note = [&](std::int32_t col, Bilingual text) {
    Range head = at.offset(3, col);
    head.clearComments();
    head.addComment(std::string(text.in(lang)));
  };
  note(0, {"不合格总数", "Total units identified"});
  note(1, {"样本大小", "Sample size"});
  if (!kKinds[p.kind].ratioNote.empty()) note(2, kKinds[p.kind].ratioNote);
}

// The per-row formulas, each column at once and in the order they depend on one another:
// totals and sizes, proportions or rates, then (after the chart information over them) the
// limits.
void WriteRowStatistics(Report& r, const Plan& p,
                        const std::optional<platform::formula::Array>& sizes) {
  const Range first = r.Anchor().offset(4, 0);
  auto column = [&](std::int32_t col) { return first.offset(0, col).resize(p.N, 1); };
  ReportNames row(&r.Names());
  row.Text("Counts", LocalRef(first.offset(0, p.counts()).resize(1, p.L), RefForm::A1Relative));
  row.Text("RowTotal", LocalRef(first.offset(0, p.total()), RefForm::A1Relative));
  row.Text("RowSize", LocalRef(first.offset(0, p.size()), RefForm::A1Relative));
  column(p.total()).setFormula(row.Fill(kRowTotal));
  if (sizes)
    column(p.size()).setValue(*sizes);
  else
    column(p.size()).setFormula(row.Fill(p.rates() ? kFixedRowSize : kSameRowSize));
  if (p.kind != kCChart) column(p.ratio()).setFormula(row.Fill(kRowRatio));
}

void WriteRowLimits(Report& r, const Plan& p) {
  const Range first = r.Anchor().offset(4, 0);
  ReportNames row(&r.Names());
  row.Text("RowSize", LocalRef(first.offset(0, p.size()), RefForm::A1Relative));
  const LimitFormulas& limits = kLimits[p.kind];
  first.offset(0, p.lcl()).resize(p.N, 1).setFormula(row.Fill(limits.lcl));
  first.offset(0, p.lcl() + 1).resize(p.N, 1).setFormula(row.Fill(limits.cl));
  first.offset(0, p.lcl() + 2).resize(p.N, 1).setFormula(row.Fill(limits.ucl));
  DrawTableGrid(r.Anchor().offset(3, p.total()).resize(p.N + 1, 6), true, true);
}

void WriteChartInfo(Report& r, const Plan& p, const AttChartOptions& o) {
  const Range& anchor = r.Anchor();
  const std::int32_t lang = r.Language();
  r.Write(kChartInfo, anchor);
  r.Fill("SampleSize", static_cast<double>(o.SampleSize));
  for (const char* date : {"DateStart", "DateStop"})
    r.Names().Cells(date).setNumberFormatLocal("yy-m-d h:m");
  if (p.kind == kCChart) {
    r.Write(kCountStatisticsFrame, anchor);
  } else {
    r.Write(kOverallRatio, anchor);
  }
  if (!p.rates()) return;
  r.Write(kParameters, anchor);
  r.Fill("FixedSize", o.FixedSampleSize ? ByLang<std::string>(lang, "是", "Yes")
                                        : ByLang<std::string>(lang, "否", "No"));
  anchor.offset(0, 2).entireColumn().setColumnWidth(1);
}

// The criteria table with the live tests, the signals with their total, and the log.
void WriteCriteriaAndSignals(Report& r, const Plan& p, const AttChartOptions& o) {
  const Range& anchor = r.Anchor();
  const std::int32_t lang = r.Language();
  WriteCriteriaHeader(r, p.criteria(), {"准则", "Criteria"}, o.tests, 4);
  WriteCauseTests(r, AttributeCauses(p), p.N);
  Range table = anchor.offset(0, p.criteria()).resize(p.N + 4, 5);
  table.setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(table, true, true);
  anchor.offset(0, p.signal() - 1).entireColumn().setColumnWidth(1);

  Range title = anchor.offset(2, p.signal());
  title.setValue(Value(ByLang<std::string>(lang, "不受控信号", "OCS")));
  title.clearComments();
  if (lang != kLangChinese) title.addComment("Out-of-control Signals");
  title.font().setBold(true);
  ReportNames names(&r.Names());
  names.Text("Label", "\"" + ByLang<std::string>(lang, "异常个数：", "Abnormities: ") + "\"");
  names.Cell("Hits", anchor.offset(3, p.criteria() + 1).resize(1, 4));
  Range(anchor.offset(3, p.signal())).setFormula(names.Fill("={Label}&Sum({Hits})"));
  anchor.offset(0, p.signal() + 1).entireColumn().setColumnWidth(1);
  Range log = anchor.offset(2, p.log());
  log.setValue(Value(ByLang<std::string>(lang, "日志", "Log")));
  log.font().setBold(true);
  anchor.offset(4, p.signal())
      .resize(p.N, 1)
      .setFormula(JoinedLetters(anchor.offset(4, p.criteria() + 1), 4));
  Range signals = anchor.offset(2, p.signal()).resize(p.N + 2, 1);
  signals.setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(signals, true, true);
  DrawTableGrid(anchor.offset(2, p.log()).resize(p.N + 2, 1), true, true);
}

void DrawAttributeChart(Report& r, const Plan& p) {
  const Range& anchor = r.Anchor();
  const std::string kind = kKinds[p.kind].kind;
  std::vector<SeriesSpec> series{
      {Bilingual(kKinds[p.kind].kind), "={ChartSource}", "={XAxesSource}"}};
  series.insert(series.end(), std::begin(kLimitSeries), std::end(kLimitSeries));
  series.push_back({{"特殊原因", "Special Cause"}, "={ChartSource}", "={AvgAb}", kMarksOnly});
  const Range corner = anchor.offset(p.N + 5, 3);
  const ChartPlace place{
      .left = corner.left(), .top = corner.top(), .width = 500, .height = 27 * anchor.height()};
  DrawControlChart(r, "TavoxStat_SPC" + kind + "Chart",
                   ByLang<std::string>(r.Language(), kind + "图", kind + " Chart"), series, place);
}

}  // namespace Dorn_SPCAttChart_cpp

bool BuildAttributeChart(const Range& DataRange, const Range& SampleSizeRange,
                         const AttChartOptions& o) {
  using namespace Dorn_SPCAttChart_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kAttChartRule);
    if (!data) return false;
    const bool byColumn = o.output.byColumn;
    const std::int32_t kind =
        o.ChartKind >= kPChart && o.ChartKind <= kCChart ? o.ChartKind : kCChart;
    const auto series = byColumn ? data->columns().count() : data->rows().count();
    const auto subgroups = byColumn ? data->rows().count() : data->columns().count();
    const Plan p{static_cast<std::int32_t>(series), static_cast<std::int32_t>(subgroups), kind};
    // Sample sizes by subgroup, read before the block is cleared (they may lie inside it).
    std::optional<platform::formula::Array> sizes;
    if (p.rates() && !o.FixedSampleSize) {
      const Range line = SizeLine(SampleSizeRange, o.output.hasLabel);
      const platform::formula::Array cells = line.values();
      if (static_cast<std::int64_t>(cells.size()) < p.N)
        return r.Refuse({"样本尺寸范围的单元格个数少于子组个数！",
                         "The sample size range has fewer cells than there are subgroups!"});
      sizes.emplace(p.N, 1);
      for (std::int32_t j = 0; j < p.N; ++j)
        sizes->at(j, 0) = cells.values()[static_cast<std::size_t>(j)];
      if (std::optional<DataRefusal> refused = SizeRefused(line, *sizes)) return r.Refuse({refused->zh, refused->en});
    }
    if (kind == kPChart || kind == kNpChart)
      if (std::optional<DataRefusal> refused = ProportionAboveOne(*data, byColumn, p, o, sizes))
        return r.Refuse({refused->zh, refused->en});
    const Range& anchor = r.Anchor();

    // Every name before the block is taken, so that the name question covers them all.
    ReportNames& names = r.Names();
    names.Place(kChartInfo, anchor);
    if (kind != kCChart) names.Place(kOverallRatio, anchor);
    if (p.rates()) names.Place(kParameters, anchor);
    names.Text("TotalCaption", kKinds[kind].total);
    names.Text("RatioCaption", kKinds[kind].ratio);
    names.Text("YesNo", ByLang<std::string>(r.Language(), "是,否", "Yes,No"));
    names.Cell("DateColumn", ColumnToSheetEnd(anchor.offset(4, 4)));
    names.Cell("IdColumn", ColumnToSheetEnd(anchor.offset(4, 3)));
    names.Cell("TotalColumn", ColumnToSheetEnd(anchor.offset(4, p.total())));
    names.Cell("SizeColumn", ColumnToSheetEnd(anchor.offset(4, p.size())));
    names.Cell("FirstId", anchor.offset(4, 3));
    names.Cell("FirstPlotted", anchor.offset(4, p.plotted()));
    names.Cell("FirstLCL", anchor.offset(4, p.lcl()));
    names.Cell("FirstCL", anchor.offset(4, p.lcl() + 1));
    names.Cell("FirstUCL", anchor.offset(4, p.lcl() + 2));
    names.Cell("FirstSignal", anchor.offset(4, p.signal()));
    r.DefineName("XAxesSource", "=Offset({FirstId},,,{Count})");
    r.DefineName("ChartSource", "=Offset({FirstPlotted},,,{Count})");
    r.DefineName("LCL", "=Offset({FirstLCL},,,{Count})");
    r.DefineName("CL", "=Offset({FirstCL},,,{Count})");
    r.DefineName("UCL", "=Offset({FirstUCL},,,{Count})");
    DefineCauseNames(r, AttributeCauses(p));
    r.DefineName("AvgAb", "=Offset({FirstSignal},,,{Count})");
    // As deep as the report: no row is written that was not checked, cleared and frozen.
    if (!r.Begin(std::max(kBlockRows, p.N + 4), p.L + 33)) return false;

    WriteDatasheet(r, *data, byColumn, p);
    WriteStatisticsHead(r, p);
    WriteRowStatistics(r, p, sizes);
    WriteChartInfo(r, p, o);
    WriteRowLimits(r, p);
    anchor.offset(0, p.lcl() + 3).entireColumn().setColumnWidth(1);
    WriteCriteriaAndSignals(r, p, o);
    // The subgroup numbers go in last: until then the guard of tests 2 to 4 ({ID} < k) leaves
    // each test cell empty as it is entered, so the tests (whose OFFSETs are volatile) are
    // computed once, in Finish's recalculation, and not also as they are written.
    WriteNumbers(anchor.offset(4, 3), p.N);
    r.Finish(false);

    // The columns fitted to what the cells show once computed, then the chart at its cell.
    anchor.resize(1, p.L + 22).entireColumn().autoFit();
    anchor.entireColumn().setColumnWidth(ByLang(r.Language(), 14.7, 20.0));
    anchor.offset(0, 3).entireColumn().setColumnWidth(ByLang(r.Language(), 7.8, 9.7));
    DrawAttributeChart(r, p);
    return true;
  });
}

}  // namespace Dorn_SPC
