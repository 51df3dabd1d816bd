// The parts every time-weighted chart report shares: information and σ0 rows, coefficient
// table, datasheet, signals and log, column widths and the chart's frame.

#include "analyses/spc/Dorn_SPCTimeWeighted.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/coef_database.h"
#include "core/data_rule.h"
#include "core/language.h"
#include "core/report_run.h"
#include "core/report_table.h"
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

// The σ of one plotted average: moving ranges of the averages (method 2) measure averages
// already; the other estimates measure single values.
constexpr std::string_view kSigmaOfAverage = R"(If(Left({SigmaMethod},1)="2",{Sigma0},{Sigma0}/{Size}^0.5))";

constexpr std::int32_t kFirstN = 2, kLastN = 25;

constexpr std::string_view kLastAbove =
    "If(IsNumber({~Prev}),{~Prev},If(Count({Prev}:{~Prev}),Lookup(9.99E+307,{Prev}:{~Prev}),{Start}))";

std::string JoinedItems(std::span<const Bilingual> items, std::int32_t lang) {
  std::string out;
  for (const Bilingual& item : items) out += (out.empty() ? "" : ",") + std::string(item.in(lang));
  return out;
}

}  // namespace

std::span<const Bilingual> SigmaEstimateMethods() { return kSigmaMethods; }
std::span<const Bilingual> MeanEstimateMethods() { return kMeanMethods; }

std::optional<Subgroups> MeasureSubgroups(Report& r, const Range& data, const TimeWeightedOptions& o) {
  const bool byColumn = o.output.byColumn;
  Subgroups s;
  s.n = byColumn ? data.columns().count() : data.rows().count();
  s.m = byColumn ? data.rows().count() : data.columns().count();
  // σ0 from d2 or c4 of the subgroup size and the limits from σ0/√n take one size for every
  // subgroup.
  if (s.n > 1) {
    if (const std::optional<DataRefusal> unequal = UnequalSubgroups(data, byColumn)) {
      r.Refuse({unequal->zh, unequal->en});
      return std::nullopt;
    }
  }
  const char method = o.SigmaMethod.empty() ? '\0' : o.SigmaMethod[0];
  if (s.n > 1 || (method != '3' && method != '4')) return s;
  r.Refuse({"每个子组只有一个读数，不能用极差或标准偏差估计σ0！",
            "Each subgroup holds one reading: σ0 cannot be estimated from ranges or standard deviations!"});
  return std::nullopt;
}

void NameTimeWeighted(Report& r, std::string_view sizeCell, std::span<const ChartName> chartNames) {
  const std::int32_t lang = r.Language();
  ReportNames& names = r.Names();
  names.Text("SigmaMethods", JoinedItems(kSigmaMethods, lang));
  names.Text("MeanMethods", JoinedItems(kMeanMethods, lang));
  names.Cell("Size", names.Cells(sizeCell));
  names.Text("SigmaX", names.Fill(kSigmaOfAverage));
  r.DefineName("XAxesSource", "=Offset({FirstId},,,{Count})");
  for (const ChartName& n : chartNames) r.DefineName(n.name, n.refersTo);
  r.DefineName("XAxesAbnormal", "=Offset({FirstMark},,,{Count})");
}

void FillTimeWeightedInfo(Report& r, const TimeWeightedOptions& o, std::int32_t n) {
  FillSpecifications(r, o.UpperSpec, o.CenterSpec, o.LowerSpec);
  FillSubgroupDates(r, n);
  r.Fill("SigmaMethod", o.SigmaMethod);
  r.Fill("SigmaInput", o.Sigma0);
  r.Fill("Periods", static_cast<double>(o.PeriodsMR));
}

namespace {

// The values of the coefficient table at `table` (its title row first).
void WriteCoefficients(Report& r, const Range& table) {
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
    for (std::int32_t part : {0, 26}) {
      table.cells(1 + part + N, 1).setValue(Value(static_cast<double>(N)));
      const platform::db::Value& v = part == 0 ? row->second.first : row->second.second;
      if (!v.isNull()) table.cells(1 + part + N, 2).setValue(Value(v.asDouble()));
    }
  }
}

}  // namespace

std::array<PlanHook, 2> SignalWriters(Report& r, std::string_view mark) {
  const std::int32_t lang = r.Language();
  return {PlanHook{"SignalsTitle",
                   [lang](const Range& at) { NoteSignalsTitle(at, lang); }},
          // The marks the report holds are centred: a format over empty rows down to the
          // sheet's row 65536 would be kept and saved cell by cell.
          PlanHook{"Marks", [&r, mark](const Range& at) {
                     Range(at).setFormula(r.Names().Fill(mark));
                     Range(at).setHorizontalAlignment(sh::xlCenter);
                   }}};
}

TimeWeightedHooks TimeWeightedWriters(Report& r, const Range& data, bool byColumn, std::int32_t m,
                                      std::string_view mark) {
  const std::array<PlanHook, 2> signals = SignalWriters(r, mark);
  return {.coefficients = {"Coefficients", [&r](const Range& at) { WriteCoefficients(r, at); }},
          .note = {"DatasheetNote", BlueNote},
          .ids = {"Ids", [m](const Range& at) { WriteNumbers(at, m); }},
          .dates = {"Dates", DateCells},
          .readings = {"Readings", [data, byColumn](const Range& at) { PasteSubgroups(data, at, byColumn); }},
          .inputs = {"Inputs", InputCells},
          .title = signals[0],
          .marks = signals[1]};
}

std::string LastAbove(const ReportNames& names, std::string_view first, std::string_view start) {
  ReportNames piece(&names);
  piece.Cell("Prev", names.Cells(first));
  piece.Text("Start", piece.Fill(start));
  return piece.Fill(kLastAbove);
}

void FitTimeWeightedColumns(Report& r, const ReportLayout& lay, std::int32_t n) {
  const std::int32_t lang = r.Language();
  r.App().calculate();
  r.Block().resize(1, n + 20).entireColumn().autoFit();
  SetFirstColumnWidths(lay, lang, 16.0, 22.0);
}

ch::Chart& DrawTimeWeightedChart(Report& r, const Range& corner, std::string_view name,
                                 std::span<const SeriesSpec> series, Bilingual valueTitle) {
  const ChartSpec spec{.name = name, .type = ch::xlXYScatterLines, .legend = ch::xlLegendPositionTop,
                       .valueTitle = valueTitle};
  const ChartPlace place{.left = corner.left(), .top = corner.top(), .width = 500, .height = 26 * r.Anchor().height()};
  ch::Chart& chart = r.Draw(spec, place, series);
  ShowFlagLabels(chart.SeriesCollection(chart.SeriesCollection().Count()), r.Language());
  return chart;
}

}  // namespace Dorn_SPC
