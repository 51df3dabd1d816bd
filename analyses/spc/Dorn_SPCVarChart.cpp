// The variable control charts (X̄-R, X̄-S, median-R, I-MR): the "Chart Information" block,
// the datasheet of subgroup statistics, the criteria tables with the live special-cause tests,
// the out-of-control signals with the event log, and the two charts.

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/spc/Dorn_SPC.h"
#include "analyses/spc/Dorn_SPCCauseTests.h"
#include "analyses/spc/var_chart_kinds.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_SPC {

namespace Dorn_SPCVarChart_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
using platform::formula::Value;

// The report block: 500 rows, or as deep as the report, by n + 34 columns.
constexpr std::int32_t kBlockRows = 500;

// The datasheet's heads, from the report's anchor; {n7} and {n8} are the statistic columns.
constexpr ReportCell kDatasheetHead[] = {
    LabelCell(0, 4, {"控制图数据计算表", "Datasheet of Control Chart"}, kBold),
    LabelCell(1, 4, {"请输入数据到青色区域，拖拽添加新的公式单元格！",
                     "Input your new data in cyan cells, Add formula to new cells by drag mouse!"}),
    LabelCell(2, 4, {"数据表", "Datasheet"}, kBold),
    LabelCell(3, 4, {"子组编号", "Subgroup ID"}, kCentre),
    LabelCell(3, 5, {"日期/时间", "Date/Time"}, kCentre),
};
constexpr ReportCell kMeasurementHead[] = {LabelCell(3, 6, "X{i}", kCentre)};

// The MR chart's one test, and the count of its row: it fires on a moving range beyond a limit
// only, never on an empty one.
constexpr std::string_view kMRRowCount = R"(=If(CountIf({Test},"")=1,"",1-CountIf({Test},"")))";
constexpr std::string_view kMRTest =
    R"(=If({Sel}="×","",If(And(IsNumber({D}),Or({D}>{UCL2},And({D}<{LCL2},{LCL2}<>""))),{Letter},"")))";

struct Layout {
  std::int32_t n, m;
  std::int32_t code;
  const VarChartKind& kind() const { return VarChartKindOf(code); }
  // The signal table's two columns and the event log, right of the spread's criteria table
  // (its label column n + 20, a column per test) and the gap after it.
  std::int32_t locSignal() const { return n + 22 + kind().spreadTests; }
  std::int32_t dispSignal() const { return locSignal() + 1; }
  std::int32_t eventLog() const { return locSignal() + 3; }
};

// Whether the data give the spread something to estimate the limits by: a subgroup of two
// readings or more, or for a moving range two consecutive readings.
bool HasSpread(const Range& data, bool byColumn, const Layout& L) {
  const platform::formula::Array values = data.values();
  auto reading = [&](std::int32_t subgroup, std::int32_t k) {
    return (byColumn ? values.at(subgroup, k) : values.at(k, subgroup)).isNumber();
  };
  for (std::int32_t i = 0; i < L.m; ++i) {
    if (L.kind().movingRange) {
      if (i > 0 && reading(i - 1, 0) && reading(i, 0)) return true;
      continue;
    }
    std::int32_t count = 0;
    for (std::int32_t k = 0; k < L.n; ++k) count += reading(i, k) ? 1 : 0;
    if (count >= 2) return true;
  }
  return false;
}

void WriteDatasheet(Report& r, const Range& data, bool byColumn, const Layout& L) {
  const Range& anchor = r.Anchor();
  const std::int32_t n = L.n, m = L.m, lang = r.Language();
  r.Write(kDatasheetHead, anchor);
  anchor.offset(1, 4).font().setColorIndex(5);
  r.Write(kMeasurementHead, anchor, {.count = n, .stepRows = 0, .stepCols = 1});
  // Subgroup IDs 1 to m, the date cells, the measurements (transposed when the subgroups
  // stand in columns) in the cyan input cells of one framed table.
  WriteNumbers(anchor.offset(4, 4), m);
  anchor.offset(4, 5).resize(m, 1).setNumberFormatLocal("yy-m-d h:m");
  data.copy();
  anchor.offset(4, 6).pasteSpecial(sh::xlPasteValues, sh::xlPasteSpecialOperationNone, false, !byColumn);
  ExcelApp->setCutCopyMode(sh::xlCutCopyModeOff);
  anchor.offset(4, 4).resize(m, n + 2).interior().setColorIndex(InputCellColorIndex);
  DrawTableGrid(anchor.offset(3, 4).resize(m + 1, n + 2), true, true);
  anchor.offset(0, n + 6).entireColumn().setColumnWidth(1);

  const VarChartKind& kind = L.kind();
  Range stats = anchor.offset(2, n + 7);
  Range(stats).setValue(Value(ByLang<std::string>(lang, "统计量", "Statistics")));
  stats.font().setBold(true);
  Range(stats.offset(1, 0)).setValue(Value(std::string(kind.location.column.in(lang))));
  Range(stats.offset(1, 1)).setValue(Value(std::string(kind.spread.column.in(lang))));
  stats.offset(1, 0).resize(1, 2).setHorizontalAlignment(sh::xlCenter);
  // One formula per column: relative addresses make each row's formula read its own row.
  ReportNames row(&r.Names());
  row.Text("A", LocalRef(anchor.offset(4, 6).resize(1, n), RefForm::A1Relative));
  Range(anchor.offset(4, n + 7).resize(m, 1)).setFormula(row.Fill(kind.location.formula));
  if (!kind.movingRange) {
    Range(anchor.offset(4, n + 8).resize(m, 1)).setFormula(row.Fill(kind.spread.formula));
  } else if (m > 1) {
    row.Text("Loc", LocalRef(anchor.offset(5, n + 7), RefForm::A1Relative));
    row.Text("Previous", LocalRef(anchor.offset(4, n + 7), RefForm::A1Relative));
    Range(anchor.offset(5, n + 8).resize(m - 1, 1)).setFormula(row.Fill(kind.spread.formula));
  }
  DrawTableGrid(anchor.offset(3, n + 7).resize(m + 1, 2), true, true);
}

// The centred, framed block of a criteria table and its tests, and the gap after it.
void FrameCriteria(const Range& anchor, std::int32_t labelColumn, std::int32_t tests, std::int32_t m) {
  Range table = anchor.offset(0, labelColumn).resize(m + 4, tests + 1);
  table.setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(table, true, true);
  anchor.offset(0, labelColumn + tests + 1).entireColumn().setColumnWidth(1);
}

// The moving-range chart's test 1, in column n + 21.
void WriteMRTests(Report& r, const Layout& L) {
  const Range& anchor = r.Anchor();
  const std::int32_t n = L.n;
  if (L.m >= 1) {
    ReportNames row(&r.Names());
    row.Text("Test", LocalRef(anchor.offset(4, n + 21), RefForm::A1Relative));
    row.Text("D", LocalRef(anchor.offset(4, n + 8), RefForm::A1Relative));
    row.Cell("Sel", anchor.offset(1, n + 21));
    row.Cell("Letter", anchor.offset(0, n + 21));
    Range(anchor.offset(4, n + 20).resize(L.m, 1)).setFormula(row.Fill(kMRRowCount));
    Range(anchor.offset(4, n + 21).resize(L.m, 1)).setFormula(row.Fill(kMRTest));
  }
}

void WriteSignalsAndEventLog(Report& r, const Layout& L) {
  const Range& anchor = r.Anchor();
  const std::int32_t n = L.n, m = L.m, lang = r.Language();
  const std::int32_t c = L.locSignal(), d = L.dispSignal();
  const VarChartKind& kind = L.kind();
  const std::int32_t tests = kind.spreadTests;
  anchor.offset(0, c - 1).entireColumn().setColumnWidth(1);
  Range title = anchor.offset(1, c);
  title.setValue(Value(ByLang<std::string>(lang, "不受控信号", "OCS")));
  if (lang != kLangChinese) {
    title.clearComments();
    title.addComment("Out-of-control Signals");
  }
  title.font().setBold(true);
  Range(anchor.offset(2, c)).setValue(Value(std::string(kind.location.signals.in(lang))));
  Range(anchor.offset(2, d)).setValue(Value(std::string(kind.spread.signals.in(lang))));
  // The summaries count test hits: a test switched off contributes its "".
  ReportNames names(&r.Names());
  names.Text("Label", "\"" + ByLang<std::string>(lang, "异常个数：", "Abnormities: ") + "\"");
  names.Cell("LocHits", anchor.offset(3, n + 11).resize(1, 8));
  names.Cell("DispHits", anchor.offset(3, n + 21).resize(1, tests));
  Range(anchor.offset(3, c)).setFormula(names.Fill("={Label}&Sum({LocHits})"));
  Range(anchor.offset(3, d)).setFormula(names.Fill(tests == 1 ? "={Label}&{DispHits}" : "={Label}&Sum({DispHits})"));
  if (m >= 1) {
    Range(anchor.offset(4, c).resize(m, 1)).setFormula(JoinedLetters(anchor.offset(4, n + 11), 8));
    Range(anchor.offset(4, d).resize(m, 1))
        .setFormula(JoinedLetters(anchor.offset(4, n + 21), tests));
  }
  Range signals = anchor.offset(2, c).resize(m + 2, 2);
  signals.setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(signals, true, true);
  anchor.offset(0, d + 1).entireColumn().setColumnWidth(1);
  Range log = anchor.offset(1, L.eventLog());
  log.setValue(Value(ByLang<std::string>(lang, "事件日志", "Event Log")));
  log.font().setBold(true);
  DrawTableGrid(anchor.offset(2, L.eventLog()).resize(m + 2, 1), true, true);
  if (!kind.movingRange) anchor.offset(2, L.eventLog()).resize(m + 2, 1).setHorizontalAlignment(sh::xlCenter);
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
    const Layout L{byColumn ? cols : rows, byColumn ? rows : cols, o.ChartCode};
    const VarChartKind& kind = L.kind();
    if (!HasSpread(*data, byColumn, L)) return r.Refuse(kind.noSpread);
    const std::int32_t n = L.n, m = L.m;
    const Range& anchor = r.Anchor();

    // Every name before the block is taken, so that the name question covers them all.
    PlaceVarChartInfo(r, n);
    ReportNames& names = r.Names();
    names.Cell("FirstId", anchor.offset(4, 4));
    names.Cell("FirstLoc", anchor.offset(4, n + 7));
    names.Cell("FirstDisp", anchor.offset(4, n + 8));
    names.Cell("FirstLocSignal", anchor.offset(4, L.locSignal()));
    names.Cell("FirstDispSignal", anchor.offset(4, L.dispSignal()));
    r.DefineName("ChartSource1", "=Offset({FirstLoc},,,{k})");
    r.DefineName("ChartSource2", "=Offset({FirstDisp},,,{k})");
    r.DefineName("XAxesSource", "=Offset({FirstId},,,{k})");
    DefineCauseNames(r, LocationCauses(n));
    if (!kind.movingRange) DefineCauseNames(r, DispersionCauses(n));
    r.DefineName("AvgAb", "=Offset({FirstLocSignal},,,{k})");
    r.DefineName("RangeAb", "=Offset({FirstDispSignal},,,{k})");
    // As deep as the report: no row is written that was not checked, cleared and frozen.
    if (!r.Begin(std::max(kBlockRows, m + 4), n + 34)) return false;

    WriteVarChartInfo(r, o.SpecU, o.SpecC, o.SpecL, n, o.ChartCode);
    WriteDatasheet(r, *data, byColumn, L);
    anchor.offset(0, n + 9).entireColumn().setColumnWidth(1);
    WriteCriteriaHeader(r, n + 10, kind.location.criteria, o.location, 8);
    WriteAvgChartTests(r, m, n);
    FrameCriteria(anchor, n + 10, 8, m);
    WriteCriteriaHeader(r, n + 20, kind.spread.criteria, o.dispersion, kind.spreadTests);
    if (kind.movingRange)
      WriteMRTests(r, L);
    else
      WriteRangeChartTests(r, m, n);
    FrameCriteria(anchor, n + 20, kind.spreadTests, m);
    WriteSignalsAndEventLog(r, L);

    // One recalculation while calculation is still manual; the charts are drawn on it.
    ExcelApp->calculate();
    anchor.resize(1, n + 33).entireColumn().autoFit();
    anchor.entireColumn().setColumnWidth(ByLang(r.Language(), 14.7, 20.0));
    anchor.offset(0, 4).entireColumn().setColumnWidth(ByLang(r.Language(), 7.8, 9.7));
    DrawVarCharts(r, o.ChartCode, o.lines, m);
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_SPC
