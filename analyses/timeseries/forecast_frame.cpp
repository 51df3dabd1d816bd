#include "analyses/timeseries/forecast_frame.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/range_checks.h"
#include "core/report_plan.h"
#include "core/report_table.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/sheet/constants.h"

namespace Dorn_TimeSeries {

namespace {

using namespace Dorn_Func;
namespace fm = platform::formula;
namespace sh = platform::sheet;

// Rows from the "Basic Statistics" title.
constexpr ReportCell kBasicStatistics[] = {
    LabelCell(0, 0, {"基本统计量", "Basic Statistics"}, kBold),
    LabelCell(1, 0, {"数据个数", "Count"}),
    FormulaCell(1, 1, "Count", "=COUNT({~DataColumn})"),
    LabelCell(2, 0, {"最小值", "Minimum"}),
    FormulaCell(2, 1, "Min", "=IF(ISERROR(MIN({~DataColumn})),\"\",MIN({~DataColumn}))"),
    LabelCell(3, 0, {"最大值", "Maximun"}),
    FormulaCell(3, 1, "Max", "=IF(ISERROR(MAX({~DataColumn})),\"\",MAX({~DataColumn}))"),
    LabelCell(4, 0, {"极差", "Range"}),
    FormulaCell(4, 1, "", "={Max}-{Min}"),
    LabelCell(5, 0, {"平均值", "Average"}),
    FormulaCell(5, 1, "", "=IF(ISERROR(AVERAGE({~DataColumn})),\"\",AVERAGE({~DataColumn}))"),
    LabelCell(6, 0, {"标准偏差", "Standard Deviation"}),
    FormulaCell(6, 1, "", "=IF(ISERROR(STDEV({~DataColumn})),\"\",STDEV({~DataColumn}))"),
    GridFrame(1, 0, 6, 2),
};

// Rows from the error block's title. The error rows are the Count - k rows from period k + 1:
// {K} is k as the formulas read it, {PK} the same as a term of a difference. A statistic of
// no error (a series no longer than k, or no reading but 0 for the percentages) is empty, and
// so is SDE of a single error.
constexpr ReportCell kErrorStatistics[] = {
    LabelCell(0, 0, "{StatisticsTitle}", kBold),
    LabelCell(1, 0, {"标准误差总和", "Total Standard Error"}),
    FormulaCell(1, 1, "", "=IF(COUNT({~SEColumn})=0,\"\",SUM({~SEColumn}))"),
    LabelCell(2, 0, {"平均误差", "ME"}),
    FormulaCell(2, 1, "", "=IF(COUNT({~ErrorColumn})=0,\"\",AVERAGE({~ErrorColumn}))"),
    LabelCell(3, 0, {"平均误差绝对值", "MAE"}),
    FormulaCell(3, 1, "", "=IF(COUNT({~AbsErrorColumn})=0,\"\",AVERAGE({~AbsErrorColumn}))"),
    LabelCell(4, 0, {"平均误差百分比", "MPE"}),
    FormulaCell(4, 1, "", "=IF(COUNT({~PctErrorColumn})=0,\"\",AVERAGE({~PctErrorColumn}))", kPercent),
    LabelCell(5, 0, {"平均误差绝对值百分比", "MAPE"}),
    FormulaCell(5, 1, "", "=IF(COUNT({~AbsPctErrorColumn})=0,\"\",AVERAGE({~AbsPctErrorColumn}))", kPercent),
    LabelCell(6, 0, {"误差均方和", "MSE"}),
    ArrayCell(6, 1, "MSE", "=IF({Count}-{PK}<1,\"\",AVERAGE(OFFSET({Error1},{K},,{Count}-{PK})^2))"),
    LabelCell(7, 0, {"误差均方和的根", "RMSE"}),
    FormulaCell(7, 1, "", "=IF({~MSE}=\"\",\"\",{~MSE}^0.5)"),
    LabelCell(8, 0, {"误差标准偏差", "SDE"}),
    GridFrame(1, 0, 8, 2),
};
// SDE over the error rows, divided by their number less one: counted from period 1 with k
// read from the parameter cells, or from the first error row when k is a fixed number.
constexpr ReportCell kSdeFromParameters[] = {FormulaCell(
    8, 1, "",
    "=IF({Count}-{PK}<2,\"\",SQRT(SUMXMY2(OFFSET({~Data1},{K},,{Count}-{PK}),OFFSET({~Fc1},{K},,{Count}-{PK}))/"
    "({Count}-{PK}-1)))")};
constexpr ReportCell kSdeFromFirstError[] = {FormulaCell(
    8, 1, "",
    "=IF({Count}-{K1}<1,\"\",SQRT(SUMXMY2(OFFSET({~DataK},,,{Count}-{K}),OFFSET({~FcK},,,{Count}-{K}))/"
    "({Count}-{K1})))")};

// The error columns after "Standard Error" (the method's own): an error from the period after
// k on; a reading of 0 has no percentage error.
constexpr ReportCell kErrorCells[] = {
    FormulaCell(1, 1, "", "=IF({~No1}>{K},{~Data1}-{~Fc1},\"\")"),
    FormulaCell(1, 2, "", "=IF({~No1}>{K},ABS({~Data1}-{~Fc1}),\"\")"),
    FormulaCell(1, 3, "", "=IF({~No1}>{K},IF({~Data1}=0,\"\",({~Data1}-{~Fc1})/{~Data1}),\"\")", kPercent),
    FormulaCell(1, 4, "", "=IF({~No1}>{K},IF({~Data1}=0,\"\",ABS(({~Data1}-{~Fc1})/{~Data1})),\"\")", kPercent),
};
constexpr ReportCell kErrorHeads[] = {
    LabelCell(0, 0, {"标准误差", "Standard Error"}, kCentre),
    LabelCell(0, 1, {"误差", "Error"}, kCentre),
    LabelCell(0, 2, {"误差绝对值", "Absolute Error"}, kCentre),
    LabelCell(0, 3, {"误差百分比", "Percentage Error"}, kCentre),
    LabelCell(0, 4, {"误差绝对值百分比", "Absolute Percentage Error"}, kCentre),
    NameArea(1, 1, 1, 1, "Error1"),
};

constexpr ReportCell kInputHeads[] = {
    LabelCell(0, 0, {"序号", "No."}, kCentre),
    LabelCell(0, 1, {"时间序列", "Time Series"}, kCentre),
    LabelCell(0, 2, {"数据", "Data"}, kCentre),
    NameArea(1, 0, 1, 1, "No1"),
    NameArea(1, 1, 1, 1, "Time1"),
    NameArea(1, 2, 1, 1, "Data1"),
};

constexpr ReportBand kBands[] = {
    {"Statistics"},
    {.name = "Periods", .spaced = true},
    {"Method"},
    {.name = "Errors", .spaced = true},
};
// After the method's parameter rows.
constexpr PlanEntry kStatistics[] = {
    Below(BandTable("Statistics", kBasicStatistics)),
    Below(BandTable("Statistics", kErrorStatistics)),
};
// The table's columns but the method's: its periods, the live columns the statistics read, the
// error columns.
constexpr PlanEntry kTable[] = {
    BandTable("Periods", kInputHeads),
    BandArea("Periods", "Numbers", 1, 0, "n", 1),
    BandArea("Periods", "Labels", 1, 1, "n", 1),
    BandArea("Periods", "Observations", 1, 2, "n", 1),
    BandColumn("Periods", "DataColumn", 1, 2),
    BandTable("Errors", kErrorHeads),
    BandColumn("Errors", "SEColumn", 1, 0),
    BandColumn("Errors", "ErrorColumn", 1, 1),
    BandColumn("Errors", "AbsErrorColumn", 1, 2),
    BandColumn("Errors", "PctErrorColumn", 1, 3),
    BandColumn("Errors", "AbsPctErrorColumn", 1, 4),
    BandCopies("Errors", kErrorCells, {.count = "n", .filled = true}),
};
// After the method's columns: the labels continued past the data from the last two periods,
// and the frames of the n periods.
constexpr PlanEntry kTableEnd[] = {
    BandArea("Periods", "ContinuedPeriods", {"n", -1}, 0, {"continued", 2}, 2),
    BandFrame("Periods", 0, {"n", 1}),
    BandFrame("Method", 0, {"n", 1}),
    BandFrame("Errors", 0, {"n", 1}),
};

// k as a whole number, or none when it is read from the parameter cells.
std::optional<std::int32_t> FixedOffset(std::string_view k) {
  if (k.empty() || !std::all_of(k.begin(), k.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoi(std::string(k));
}

// The cells of a range along its one line, as one column of values.
fm::Array AsColumn(const Range& line) {
  const fm::Array values = line.values();
  fm::Array column(values.rows() * values.cols(), 1);
  column.values() = values.values();
  return column;
}

bool OneLine(const Range& range, bool byColumn) {
  return range.areaCount() == 1 && (byColumn ? range.columns().count() : range.rows().count()) == 1;
}

// The two ranges of a run without their label lines, and the number of periods n.
struct ForecastInputs {
  Range time;
  Range data;
  std::int32_t n = 0;
};

std::optional<ForecastInputs> ReadForecastInputs(Report& r, const OutputOptions& output, const Range& TimeSeriesRange,
                                                 const Range& DataRange) {
  std::optional<Range> data = r.Data(DataRange, Holds::Anything);
  if (!data) return std::nullopt;
  const Range time = StripLabelLine(TimeSeriesRange, output.hasLabel, output.byColumn, true);
  if (!OneLine(*data, output.byColumn) || !OneLine(time, output.byColumn)) {
    r.Refuse({"数据范围必须按分组方式为一列或一行！",
              "The data range must be one column (Group By Column) or one row (Group By Row)!"});
    return std::nullopt;
  }
  if (time.count() != data->count()) {
    r.Refuse({"时间序列的单元格数必须与数据范围相同！", "The time series must have as many cells as the data range!"});
    return std::nullopt;
  }
  const auto n = static_cast<std::int32_t>(data->count());
  if (n < 2) {
    r.Refuse({"数据范围至少需要两个观测值！", "The data range must hold at least two observations!"});
    return std::nullopt;
  }
  if (!r.NoEmptyCell(*data)) return std::nullopt;
  const fm::Array values = AsColumn(*data);
  for (std::int32_t i = 0; i < n; ++i) {
    if (values.at(i, 0).isNumber()) continue;
    const std::string address = (output.byColumn ? data->cells(i + 1, 1) : data->cells(1, i + 1)).address();
    r.Refuse({"单元格" + address + "不是数值！", "Cell " + address + " is not a number!"});
    return std::nullopt;
  }
  return ForecastInputs{time, *data, n};
}

// The plan of a method's report: its parameter rows, the statistics with the deviation of the
// errors their k calls for, the frame's columns and the method's, the forecasts of the periods
// past the data continued from period n's.
std::vector<PlanEntry> Entries(const ForecastMethod& m, bool fixedK) {
  std::vector<PlanEntry> all{BandTable("Statistics", m.parameters)};
  auto add = [&](std::span<const PlanEntry> part) { all.insert(all.end(), part.begin(), part.end()); };
  add(kStatistics);
  all.push_back(Over(BandTable("Statistics", fixedK ? std::span<const ReportCell>(kSdeFromFirstError)
                                                    : std::span<const ReportCell>(kSdeFromParameters))));
  add(kTable);
  add(std::array{BandTable("Periods", m.periodNames), BandTable("Method", m.heads), BandTable("Method", m.start),
                 BandFilledDown("Method", m.periods, "n"), BandFilledDown("Errors", m.standardError, "n"),
                 BandArea("Method", "ContinuedForecasts", "n", m.forecastColumn, {"continued", 1}, 1)});
  add(kTableEnd);
  return all;
}

// {XAxes1}: period 1 of the chart's X values, the time labels where every one is a number (a
// date included), else the period numbers, since a chart takes X values that are texts as 1,
// 2, 3 ... for each series and would draw the forecasts left of the periods they forecast.
// {K} and {PK}: k as the formulas read it, and the same as a term of a difference.
void NameFrame(Report& r, const StatisticsShape& s, const ForecastInputs& in) {
  ReportNames& names = r.Names();
  const fm::Array times = AsColumn(in.time);
  bool numericTimes = true;
  for (std::int32_t i = 0; i < times.rows(); ++i) numericTimes = numericTimes && times.at(i, 0).isNumber();
  names.Cell("XAxes1", names.Cells(numericTimes ? "Time1" : "No1"));
  names.Text("StatisticsTitle", std::string(s.title.in(r.Language())));
  if (std::optional<std::int32_t> k = FixedOffset(s.firstError)) {
    names.Text("K", std::to_string(*k));
    names.Text("PK", std::to_string(*k));
    names.Text("K1", std::to_string(*k + 1));
  } else {
    const std::string offset = names.Fill(s.firstError);
    const bool term = offset.find_first_of("+-*/") == std::string::npos;
    names.Text("K", offset);
    names.Text("PK", term ? offset : "(" + offset + ")");
  }
}

// The rows past period n continued from the two periods above them by the host's series fill
// (dates a whole number of months apart go on by months), and the forecast of period n filled
// down over them.
void ContinueLabels(const Range& at) {
  if (at.rows().count() > 2) at.resize(2, 2).autoFill(at, sh::xlFillSeries);
}
void ContinueForecasts(const Range& at) {
  if (at.rows().count() > 1) at.resize(1, 1).autoFill(at, sh::xlFillDefault);
}

// The first series of every forecast chart, the original data over the x values, and the
// sheet-level names it reads; a method's names and series follow.
constexpr SheetName kOriginalDataNames[] = {
    {"XAxesSource1", "=OFFSET({XAxes1},,,{Count})"},
    {"ChartSource1", "=OFFSET({Data1},,,{Count})"},
};
constexpr SeriesSpec kOriginalDataSeries{
    {"原始数据", "Original Data"}, "={ChartSource1}", "={XAxesSource1}"};

// The forecast chart, "TavoxStat_DataForecast": the series as lines with markers over the time
// labels (the second and later smoothed), legend on top, no title, the category labels turned
// upward, 450 x 280 points from `corner`.
void DrawForecastChart(Report& r, std::span<const SeriesSpec> methodSeries, const Range& corner) {
  std::vector<SeriesSpec> series{kOriginalDataSeries};
  series.insert(series.end(), methodSeries.begin(), methodSeries.end());
  const ChartSpec spec{.name = "TavoxStat_DataForecast",
                       .type = platform::chart::xlXYScatterLines,
                       .series = series,
                       .legend = platform::chart::xlLegendPositionTop};
  platform::chart::Chart& chart =
      r.Draw(spec, {.left = corner.left(), .top = corner.top(), .width = 450, .height = 280});
  for (long i = 2; i <= static_cast<long>(series.size()); ++i) chart.SeriesCollection(i).Smooth(true);
  chart.Axes(platform::chart::xlCategory, platform::chart::xlPrimary).TickLabels().Orientation(90);
}

}  // namespace

bool RunForecast(const ForecastMethod& m, const Range& TimeSeriesRange, const Range& DataRange,
                 const ForecastOptions& o, const std::function<void(Report&)>& name,
                 const std::function<void(Report&)>& fill) {
  return RunReport(o.output, [&](Report& r) {
    std::optional<ForecastInputs> in = ReadForecastInputs(r, o.output, TimeSeriesRange, DataRange);
    if (!in) return false;
    name(r);
    const std::vector<PlanEntry> entries = Entries(m, FixedOffset(m.statistics.firstError).has_value());
    ReportLayout lay(r, {kBands, entries, {}, m.minCols}, {{"n", in->n}, {"continued", m.continued}});
    NameFrame(r, m.statistics, *in);
    for (const SheetName& n : kOriginalDataNames) r.DefineName(n.name, n.refersTo);
    for (const SheetName& n : m.names) r.DefineName(n.name, n.refersTo);
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;

    lay.Write({{"Numbers", [&](const Range& at) { WriteNumbers(at, in->n); }},
               {"Labels", [&](const Range& at) { CopyLabels(in->time, at); }},
               {"Observations", [&](const Range& at) { Range(at).setValue(AsColumn(in->data)); }},
               {"ContinuedPeriods", ContinueLabels},
               {"ContinuedForecasts", ContinueForecasts}});
    fill(r);
    r.Finish();
    if (o.ChartOutput) DrawForecastChart(r, m.series, lay.Under("Periods", m.chartGap));
    return true;
  });
}

}  // namespace Dorn_TimeSeries
