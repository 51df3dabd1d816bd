// The moving-average forecasts. The simple one (TsMA1) averages the last m observations and
// forecasts each period by the average of the period before; the double one (TsMA2) averages
// those averages again (M1, M2) and forecasts from the level at = 2·M1 − M2 and the trend
// bt = 2·(M1 − M2)/(m − 1) of the period before, a + T·b for T periods past the data. Every
// cell reads the interval cell and the Count cell, so choosing another interval from the
// interval cell's list moves every first period, name and the chart.

#include <span>

#include "analyses/timeseries/Dorn_TimeSeries.h"
#include "analyses/timeseries/forecast_frame.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/constants.h"

namespace Dorn_TimeSeries {

namespace Dorn_TsMA_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

constexpr ReportCell kIntervalRows[] = {
    LabelCell(0, 0, {"移动平均", "Moving Average"}, kBold),
    LabelCell(1, 0, {"移动长度", "Interval"}),
    InputCell(1, 1, "Interval", kPlain, Rule{sh::xlValidateList, 0, "{IntervalChoices}"}),
    GridFrame(0, 0, 2, 2),
};

constexpr Bilingual kMAStatistics{"移动平均统计量", "MA Statistics"};

// What sets one moving-average report apart from the other.
struct MovingAverageMethod {
  ForecastBlock block;
  StatisticsShape statistics;
  std::span<const TableCell> cells;
  std::span<const ReportCell> heads;
  std::span<const ReportCell> row;  // period 1's formulas, filled down over every period
  std::span<const SheetName> names;
  std::span<const SeriesSpec> series;
};

// ---- The simple moving average: G the average, H the forecast, J to N the errors.

constexpr TableCell kSimpleCells[] = {{"MA1", 1, 6}, {"MAHead", 0, 6}};

constexpr ReportCell kSimpleHeads[] = {
    LabelCell(0, 6, {"移动平均", "Moving Average"}, kCentre),
    LabelCell(0, 7, {"预测值", "Forecast"}, kCentre),
};

constexpr ReportCell kSimpleRow[] = {
    FormulaCell(1, 6, "", "=IF({~No1}>{Interval}-1,AVERAGE(OFFSET({~Data1},1-{Interval},,{Interval})),\"\")"),
    FormulaCell(1, 7, "", "=IF({~No1}>{Interval},{~MAHead},\"\")"),
    FormulaCell(1, 9, "",
                "=IF({~No1}>({Interval}-1)*2+1,SQRT(SUMXMY2(OFFSET({~Data1},1-{Interval},,{Interval}),"
                "OFFSET({~Fc1},1-{Interval},,{Interval}))/{Interval}),\"\")"),
};

constexpr SheetName kSimpleNames[] = {
    {"XAxesSource1", "=OFFSET({XAxes1},,,{Count})"},
    {"ChartSource1", "=OFFSET({Data1},,,{Count})"},
    {"ChartSource2", "=OFFSET({MA1},{Interval}-1,,{Count}-{Interval}+1)"},
    {"XAxesSource2", "=OFFSET({XAxes1},{Interval}-1,,{Count}-{Interval}+1)"},
    {"ChartSource3", "=OFFSET({Fc1},{Interval},,{Count}-{Interval}+1)"},
    {"XAxesSource3", "=OFFSET({XAxes1},{Interval},,{Count}-{Interval}+1)"},
};

constexpr SeriesSpec kSimpleSeries[] = {
    {{"原始数据", "Original Data"}, "={ChartSource1}", "={XAxesSource1}"},
    {{"移动平均", "Moving Average"}, "={ChartSource2}", "={XAxesSource2}"},
    {{"预测值", "Forecast"}, "={ChartSource3}", "={XAxesSource3}"},
};

constexpr MovingAverageMethod kSimple{.block = {20, 2, 14},
                                      .statistics = {3, 7, 9, "{Interval}", kMAStatistics},
                                      .cells = kSimpleCells,
                                      .heads = kSimpleHeads,
                                      .row = kSimpleRow,
                                      .names = kSimpleNames,
                                      .series = kSimpleSeries};

// ---- The double moving average: G M1, H M2, I at, J bt, K the forecast, M to Q the errors.

constexpr TableCell kDoubleCells[] = {{"M1First", 1, 6}, {"M2First", 1, 7}, {"AtHead", 0, 8}, {"BtHead", 0, 9}};

constexpr ReportCell kDoubleHeads[] = {
    LabelCell(0, 6, {"1次移动平均", "Simple Moving Average"}, kCentre),
    LabelCell(0, 7, {"2次移动平均", "Quadratic Moving Average"}, kCentre),
    LabelCell(0, 8, "at", kCentre),
    LabelCell(0, 9, "bt", kCentre),
    LabelCell(0, 10, {"预测值", "Forecast"}, kCentre),
};

constexpr ReportCell kDoubleRow[] = {
    FormulaCell(1, 6, "", "=IF({~No1}>{Interval}-1,AVERAGE(OFFSET({~Data1},1-{Interval},,{Interval})),\"\")"),
    FormulaCell(1, 7, "", "=IF({~No1}>=2*{Interval}-1,AVERAGE(OFFSET({~M1First},1-{Interval},,{Interval})),\"\")"),
    FormulaCell(1, 8, "", "=IF({~No1}>=2*{Interval}-1,2*{~M1First}-{~M2First},\"\")"),
    FormulaCell(1, 9, "", "=IF({~No1}>=2*{Interval}-1,({~M1First}-{~M2First})*2/({Interval}-1),\"\")"),
    // Past the observations: the level of the last one plus its trend times the steps beyond,
    // none while the series is too short for a level.
    FormulaCell(1, 10, "",
                "=IF({~No1}>{Count},IF(ISNUMBER(OFFSET({AtHead},{Count},)),OFFSET({AtHead},{Count},)+({~No1}-{Count})*"
                "OFFSET({BtHead},{Count},),\"\"),IF({~No1}>2*{Interval}-1,{~AtHead}+{~BtHead},\"\"))"),
    FormulaCell(1, 12, "",
                "=IF({~No1}>3*{Interval}-2,SQRT(SUMXMY2(OFFSET({~Data1},1-{Interval},,{Interval}),"
                "OFFSET({~Fc1},1-{Interval},,{Interval}))/{Interval}),\"\")"),
};

constexpr SheetName kDoubleNames[] = {
    {"XAxesSource1", "=OFFSET({XAxes1},,,{Count})"},
    {"ChartSource1", "=OFFSET({Data1},,,{Count})"},
    {"ChartSource2", "=OFFSET({M1First},{Interval}-1,,{Count}-{Interval}+1)"},
    {"XAxesSource2", "=OFFSET({XAxes1},{Interval}-1,,{Count}-{Interval}+1)"},
    {"ChartSource3", "=OFFSET({M2First},({Interval}-1)*2,,{Count}-({Interval}-1)*2)"},
    {"XAxesSource3", "=OFFSET({XAxes1},({Interval}-1)*2,,{Count}-({Interval}-1)*2)"},
    {"ChartSource4", "=OFFSET({Fc1},{Interval}*2-1,,{Count}-{Interval}*2+2)"},
    {"XAxesSource4", "=OFFSET({XAxes1},{Interval}*2-1,,{Count}-{Interval}*2+2)"},
};

constexpr SeriesSpec kDoubleSeries[] = {
    {{"原始数据", "Original Data"}, "={ChartSource1}", "={XAxesSource1}"},
    {{"1次移动平均", "Simple Moving Average"}, "={ChartSource2}", "={XAxesSource2}"},
    {{"2次移动平均", "Quadratic Moving Average"}, "={ChartSource3}", "={XAxesSource3}"},
    {{"预测值", "Forecast"}, "={ChartSource4}", "={XAxesSource4}"},
};

constexpr MovingAverageMethod kDouble{.block = {20, 2, 17},
                                      .statistics = {3, 10, 12, "2*{Interval}-1", kMAStatistics},
                                      .cells = kDoubleCells,
                                      .heads = kDoubleHeads,
                                      .row = kDoubleRow,
                                      .names = kDoubleNames,
                                      .series = kDoubleSeries};

bool RunMovingAverage(const MovingAverageMethod& M, const Range& TimeSeriesRange, const Range& DataRange,
                      const MovingAverageOptions& o) {
  return RunReport(o.forecast.output, [&](Report& r) {
    std::optional<ForecastInputs> in = ReadForecastInputs(r, o.forecast.output, TimeSeriesRange, DataRange);
    if (!in) return false;
    const std::int32_t n = in->n;
    const Range& A = r.Anchor();
    r.Names().Text("IntervalChoices", MakeNumberList(2, 50));
    r.Place(kIntervalRows, A);
    PlaceForecastFrame(r, M.statistics, *in);
    NameTableCells(r, M.cells);
    DefineSheetNames(r, M.names);
    if (!r.Begin(M.block.rows(n), M.block.cols)) return false;

    r.Write(kIntervalRows, A);
    r.Fill("Interval", o.Interval);
    WriteForecastStatistics(r, M.statistics);
    WritePeriodInputs(r, *in);
    r.Write(M.heads, A);
    WriteErrorColumns(r, M.statistics, n);
    r.Write(M.row, A, {.count = n, .filled = true});
    ContinueSeries(r, n, 1, M.statistics.forecast);
    FrameForecastTable(r, M.statistics, n);
    r.Finish();
    DrawForecastChart(r, o.forecast, M.series, n + 3);
    return true;
  });
}

}  // namespace Dorn_TsMA_cpp

bool TsMA1(const Range& TimeSeriesRange, const Range& DataRange, const MovingAverageOptions& o) {
  using namespace Dorn_TsMA_cpp;
  return RunMovingAverage(kSimple, TimeSeriesRange, DataRange, o);
}

bool TsMA2(const Range& TimeSeriesRange, const Range& DataRange, const MovingAverageOptions& o) {
  using namespace Dorn_TsMA_cpp;
  return RunMovingAverage(kDouble, TimeSeriesRange, DataRange, o);
}

}  // namespace Dorn_TimeSeries
