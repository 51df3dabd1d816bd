// The moving-average forecasts. The simple one (TsMA1) averages the last m observations and
// forecasts each period by the average of the period before; the double one (TsMA2) averages
// those averages again (M1, M2) and forecasts from the level at = 2·M1 − M2 and the trend
// bt = 2·(M1 − M2)/(m − 1) of the period before, a + T·b for T periods past the data. Every
// cell reads the interval cell and the Count cell, so choosing another interval from the
// interval cell's list moves every first period, name and the chart.

#include <span>

#include "analyses/timeseries/Dorn_TimeSeries.h"
#include "analyses/timeseries/forecast_frame.h"
#include "core/report_run.h"
#include "core/stat_helpers.h"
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

// ---- The simple moving average: the average and the forecast.

constexpr ReportCell kSimpleHeads[] = {
    LabelCell(0, 0, {"移动平均", "Moving Average"}, kCentre, "MAHead"),
    LabelCell(0, 1, {"预测值", "Forecast"}, kCentre),
    NameArea(1, 0, 1, 1, "MA1"), NameArea(1, 1, 1, 1, "Fc1"),
};
constexpr ReportCell kSimpleRow[] = {
    FormulaCell(1, 0, "", "=IF({~No1}>{Interval}-1,AVERAGE(OFFSET({~Data1},1-{Interval},,{Interval})),\"\")"),
    FormulaCell(1, 1, "", "=IF({~No1}>{Interval},{~MAHead},\"\")"),
};
constexpr ReportCell kSimpleStandardError[] = {
    FormulaCell(1, 0, "",
                "=IF({~No1}>({Interval}-1)*2+1,SQRT(SUMXMY2(OFFSET({~Data1},1-{Interval},,{Interval}),"
                "OFFSET({~Fc1},1-{Interval},,{Interval}))/{Interval}),\"\")"),
};

constexpr SheetName kSimpleNames[] = {
    {"ChartSource2", "=OFFSET({MA1},{Interval}-1,,{Count}-{Interval}+1)"},
    {"XAxesSource2", "=OFFSET({XAxes1},{Interval}-1,,{Count}-{Interval}+1)"},
    {"ChartSource3", "=OFFSET({Fc1},{Interval},,{Count}-{Interval}+1)"},
    {"XAxesSource3", "=OFFSET({XAxes1},{Interval},,{Count}-{Interval}+1)"},
};

constexpr SeriesSpec kSimpleSeries[] = {
    {{"移动平均", "Moving Average"}, "={ChartSource2}", "={XAxesSource2}"},
    {{"预测值", "Forecast"}, "={ChartSource3}", "={XAxesSource3}"},
};

constexpr ForecastMethod kSimple{.parameters = kIntervalRows,
                                 .statistics = {"{Interval}", kMAStatistics},
                                 .heads = kSimpleHeads,
                                 .periods = kSimpleRow,
                                 .standardError = kSimpleStandardError,
                                 .forecastColumn = 1,
                                 .continued = 1,
                                 .names = kSimpleNames,
                                 .series = kSimpleSeries};

// ---- The double moving average: M1, M2, at, bt and the forecast.

constexpr ReportCell kDoubleHeads[] = {
    LabelCell(0, 0, {"1次移动平均", "Simple Moving Average"}, kCentre),
    LabelCell(0, 1, {"2次移动平均", "Quadratic Moving Average"}, kCentre),
    LabelCell(0, 2, "at", kCentre, "AtHead"),
    LabelCell(0, 3, "bt", kCentre, "BtHead"),
    LabelCell(0, 4, {"预测值", "Forecast"}, kCentre),
    NameArea(1, 0, 1, 1, "M1First"), NameArea(1, 1, 1, 1, "M2First"), NameArea(1, 4, 1, 1, "Fc1"),
};
constexpr ReportCell kDoubleRow[] = {
    FormulaCell(1, 0, "", "=IF({~No1}>{Interval}-1,AVERAGE(OFFSET({~Data1},1-{Interval},,{Interval})),\"\")"),
    FormulaCell(1, 1, "", "=IF({~No1}>=2*{Interval}-1,AVERAGE(OFFSET({~M1First},1-{Interval},,{Interval})),\"\")"),
    FormulaCell(1, 2, "", "=IF({~No1}>=2*{Interval}-1,2*{~M1First}-{~M2First},\"\")"),
    FormulaCell(1, 3, "", "=IF({~No1}>=2*{Interval}-1,({~M1First}-{~M2First})*2/({Interval}-1),\"\")"),
    // Past the observations: the level of the last one plus its trend times the steps beyond,
    // none while the series is too short for a level.
    FormulaCell(1, 4, "",
                "=IF({~No1}>{Count},IF(ISNUMBER(OFFSET({AtHead},{Count},)),OFFSET({AtHead},{Count},)+({~No1}-{Count})*"
                "OFFSET({BtHead},{Count},),\"\"),IF({~No1}>2*{Interval}-1,{~AtHead}+{~BtHead},\"\"))"),
};
constexpr ReportCell kDoubleStandardError[] = {
    FormulaCell(1, 0, "",
                "=IF({~No1}>3*{Interval}-2,SQRT(SUMXMY2(OFFSET({~Data1},1-{Interval},,{Interval}),"
                "OFFSET({~Fc1},1-{Interval},,{Interval}))/{Interval}),\"\")"),
};

constexpr SheetName kDoubleNames[] = {
    {"ChartSource2", "=OFFSET({M1First},{Interval}-1,,{Count}-{Interval}+1)"},
    {"XAxesSource2", "=OFFSET({XAxes1},{Interval}-1,,{Count}-{Interval}+1)"},
    {"ChartSource3", "=OFFSET({M2First},({Interval}-1)*2,,{Count}-({Interval}-1)*2)"},
    {"XAxesSource3", "=OFFSET({XAxes1},({Interval}-1)*2,,{Count}-({Interval}-1)*2)"},
    {"ChartSource4", "=OFFSET({Fc1},{Interval}*2-1,,{Count}-{Interval}*2+2)"},
    {"XAxesSource4", "=OFFSET({XAxes1},{Interval}*2-1,,{Count}-{Interval}*2+2)"},
};

constexpr SeriesSpec kDoubleSeries[] = {
    {{"1次移动平均", "Simple Moving Average"}, "={ChartSource2}", "={XAxesSource2}"},
    {{"2次移动平均", "Quadratic Moving Average"}, "={ChartSource3}", "={XAxesSource3}"},
    {{"预测值", "Forecast"}, "={ChartSource4}", "={XAxesSource4}"},
};

constexpr ForecastMethod kDouble{.parameters = kIntervalRows,
                                 .statistics = {"2*{Interval}-1", kMAStatistics},
                                 .heads = kDoubleHeads,
                                 .periods = kDoubleRow,
                                 .standardError = kDoubleStandardError,
                                 .forecastColumn = 4,
                                 .continued = 1,
                                 .names = kDoubleNames,
                                 .series = kDoubleSeries};

bool RunMovingAverage(const ForecastMethod& M, const Range& TimeSeriesRange, const Range& DataRange,
                      const MovingAverageOptions& o) {
  return RunForecast(
      M, TimeSeriesRange, DataRange, o.forecast,
      [](Report& r) { r.Names().Text("IntervalChoices", MakeNumberList(2, 50)); },
      [&](Report& r) { r.Fill("Interval", o.Interval); });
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
