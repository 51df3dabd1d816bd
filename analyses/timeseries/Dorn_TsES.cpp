// The exponential-smoothing forecasts. Each report opens with its live parameter cells (α,
// Holt's γ, how ES0 is estimated and the n of that average) and smooths the copied
// observations by formulas that read them:
//  - simple (TsEs1): the smoothed value of period i, from observation i - 1 and the smoothed
//    value of period i - 1, is the forecast of period i; ES0 stands in period 2;
//  - Brown double, Holt and Brown triple: row k holds the smoothings after observation k, each
//    from its own row's input, period 1 holding the start (every smoothing ES0, Holt's trend
//    0); the coefficients combine their own row; the forecast of period k comes from row
//    k - 1, and the periods past the data from the row numbered by the Count cell.

#include <span>

#include "analyses/timeseries/Dorn_TimeSeries.h"
#include "analyses/timeseries/forecast_frame.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/format.h"

namespace Dorn_TimeSeries {

namespace Dorn_TsES_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

constexpr Rule kCoefficientRule{sh::xlValidateDecimal, sh::xlBetween, "0.001", "0.999"};
constexpr Rule kMethodRule{sh::xlValidateList, sh::xlBetween, "{MethodList}"};
constexpr Rule kTopNRule{sh::xlValidateList, sh::xlBetween, "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"};

constexpr Bilingual kAlphaLabel{"α(平滑系数)", "α(Smoothing Coefficient)"};
constexpr Bilingual kMethodLabel{"估计指数平滑初值方法", "How to Estimate ES0"};
constexpr Bilingual kTopNLabel{"估计指数平滑初值的n值", "n for Estimate ES0"};
constexpr Bilingual kMethodList{"1、第一个数据, 2、前n个数据的均值",
                                "1. First Observation, 2. Average of Top n Observations"};
constexpr Bilingual kFirstObservation{"1、第一个数据", "1. First Observation"};
constexpr Bilingual kAverageOfTopN{"2、前n个数据的均值", "2. Average of Top n Observations"};
constexpr Bilingual kESStatistics{"指数平滑统计量", "ES Statistics"};

constexpr ReportCell kParameterRows[] = {
    LabelCell(0, 0, "{Title}", kBold),
    LabelCell(1, 0, kAlphaLabel),
    InputCell(1, 1, "Alpha", kPlain, kCoefficientRule),
    LabelCell(2, 0, kMethodLabel),
    InputCell(2, 1, "Method", kPlain, kMethodRule),
    LabelCell(3, 0, kTopNLabel),
    InputCell(3, 1, "TopN", kPlain, kTopNRule),
    GridFrame(1, 0, 3, 2),
};
// Holt's: γ below α, the rest one row lower.
constexpr ReportCell kHoltParameterRows[] = {
    LabelCell(0, 0, "{Title}", kBold),
    LabelCell(1, 0, kAlphaLabel),
    InputCell(1, 1, "Alpha", kPlain, kCoefficientRule),
    LabelCell(2, 0, {"γ(修正系数)", "γ(Modifying Coefficient)"}),
    InputCell(2, 1, "Gamma", kPlain, kCoefficientRule),
    LabelCell(3, 0, kMethodLabel),
    InputCell(3, 1, "Method", kPlain, kMethodRule),
    LabelCell(4, 0, kTopNLabel),
    InputCell(4, 1, "TopN", kPlain, kTopNRule),
    GridFrame(1, 0, 4, 2),
};

// ES0: the first observation when the method cell begins with "1", else the average of the
// first n observations.
constexpr std::string_view kEs0 = "=IF(LEFT({Method},1)=\"1\",{Data1},AVERAGE(OFFSET({Data1},,,{TopN})))";

constexpr Bilingual kSimpleHead{"一次指数平滑", "Simple Exponential Smoothing"};
constexpr Bilingual kQuadraticHead{"二次指数平滑", "Quadratic Exponential Smoothing"};
constexpr Bilingual kCubicHead{"三次指数平滑", "Cubic Exponential Smoothing"};
constexpr Bilingual kForecastHead{"预测值", "Forecast"};
constexpr Bilingual kOriginalData{"原始数据", "Original Data"};

// What sets one smoothing report apart from the others.
struct SmoothingMethod {
  Bilingual title;
  std::span<const ReportCell> parameters;
  ForecastBlock block;
  StatisticsShape statistics;
  std::int32_t continued;  // the periods past the data
  std::int32_t chartTop;   // the chart's top row below period n
  std::span<const TableCell> cells;
  std::span<const ReportCell> heads;
  std::span<const ReportCell> start;    // written once
  std::span<const ReportCell> periods;  // each filled down from its row to period n
  std::span<const SheetName> names;
  std::span<const SeriesSpec> series;
};

// ---- Simple: G the smoothed value, H the forecast, J to N the errors.

constexpr TableCell kSimpleCells[] = {{"No5", 5, 3},  {"Data2", 2, 5}, {"Data4", 4, 5},
                                      {"Es1", 1, 6},  {"Es2", 2, 6},   {"Es4", 4, 6}};

constexpr ReportCell kSimpleHeads[] = {
    LabelCell(0, 6, kSimpleHead, kCentre),
    LabelCell(0, 7, kForecastHead, kCentre),
};
constexpr ReportCell kSimpleStart[] = {FormulaCell(2, 6, "", kEs0)};
constexpr ReportCell kSimplePeriods[] = {
    FormulaCell(3, 6, "", "={Alpha}*{~Data2}+(1-{Alpha})*{~Es2}"),
    FormulaCell(2, 7, "", "={~Es2}"),
    FormulaCell(5, 9, "", "=IF({~No5}>4,SQRT(SUMXMY2({~Data2}:{~Data4},{~Es2}:{~Es4})/3),\"\")"),
};
constexpr SheetName kSimpleNames[] = {
    {"XAxesSource1", "=OFFSET({XAxes1},,,{Count})"},  {"ChartSource1", "=OFFSET({Data1},,,{Count})"},
    {"ChartSource2", "=OFFSET({Es1},1,,{Count}-1)"}, {"XAxesSource2", "=OFFSET({XAxes1},1,,{Count}-1)"},
    {"ChartSource3", "=OFFSET({Fc1},1,,{Count}-1)"}, {"XAxesSource3", "=OFFSET({XAxes1},1,,{Count}-1)"},
};
constexpr SeriesSpec kSimpleSeries[] = {
    {kOriginalData, "={ChartSource1}", "={XAxesSource1}"},
    {kSimpleHead, "={ChartSource2}", "={XAxesSource2}"},
    {kForecastHead, "={ChartSource3}", "={XAxesSource3}"},
};
constexpr SmoothingMethod kSimple{.title = {"一次指数平滑", "Simple Exponential Smoothing"},
                                  .parameters = kParameterRows,
                                  .block = {22, 1, 14},
                                  .statistics = {5, 7, 9, "1", kESStatistics},
                                  .continued = 0,
                                  .chartTop = 3,
                                  .cells = kSimpleCells,
                                  .heads = kSimpleHeads,
                                  .start = kSimpleStart,
                                  .periods = kSimplePeriods,
                                  .names = kSimpleNames,
                                  .series = kSimpleSeries};

// ---- Brown double: G S1, H S2, I at, J bt, K the forecast, M to Q the errors.

constexpr TableCell kBrownCells[] = {{"No4", 4, 3},   {"No7", 7, 3},   {"Data2", 2, 5},  {"Data4", 4, 5},
                                     {"Data6", 6, 5}, {"S1_1", 1, 6},  {"S1_2", 2, 6},   {"S2_1", 1, 7},
                                     {"AtHead", 0, 8}, {"At3", 3, 8}, {"BtHead", 0, 9}, {"Bt3", 3, 9},
                                     {"Fc4", 4, 10},  {"Fc6", 6, 10}};

constexpr ReportCell kBrownHeads[] = {
    LabelCell(0, 6, kSimpleHead, kCentre),
    LabelCell(0, 7, kQuadraticHead, kCentre),
    LabelCell(0, 8, "at", kCentre),
    LabelCell(0, 9, "bt", kCentre),
    LabelCell(0, 10, kForecastHead, kCentre),
};
constexpr ReportCell kBrownStart[] = {FormulaCell(1, 6, "", kEs0), FormulaCell(1, 7, "", "={~S1_1}")};
constexpr ReportCell kBrownPeriods[] = {
    FormulaCell(2, 6, "", "={Alpha}*{~Data2}+(1-{Alpha})*{~S1_1}"),
    FormulaCell(2, 7, "", "={Alpha}*{~S1_2}+(1-{Alpha})*{~S2_1}"),
    FormulaCell(1, 8, "", "=IF({~No1}>2,2*{~S1_1}-{~S2_1},\"\")"),
    FormulaCell(1, 9, "", "=IF({~No1}>2,{Alpha}/(1-{Alpha})*({~S1_1}-{~S2_1}),\"\")"),
    // Past the observations: the level of the last one plus its trend times the steps beyond.
    FormulaCell(4, 10, "",
                "=IF({~No4}>{Count},OFFSET({AtHead},{Count},)+({~No4}-{Count})*OFFSET({BtHead},{Count},),"
                "IF({~No4}>3,{~At3}+{~Bt3},\"\"))"),
    FormulaCell(7, 12, "", "=IF({~No7}>5,SQRT(SUMXMY2({~Data4}:{~Data6},{~Fc4}:{~Fc6})/3),\"\")"),
};
constexpr SheetName kBrownNames[] = {
    {"XAxesSource1", "=OFFSET({XAxes1},,,{Count})"},   {"ChartSource1", "=OFFSET({Data1},,,{Count})"},
    {"ChartSource2", "=OFFSET({S1_1},1,,{Count}-1)"}, {"XAxesSource2", "=OFFSET({XAxes1},1,,{Count}-1)"},
    {"ChartSource3", "=OFFSET({S2_1},2,,{Count}-2)"}, {"XAxesSource3", "=OFFSET({XAxes1},2,,{Count}-2)"},
    {"ChartSource4", "=OFFSET({Fc1},3,,{Count}-1)"},  {"XAxesSource4", "=OFFSET({XAxes1},3,,{Count}-1)"},
};
constexpr SeriesSpec kBrownSeries[] = {
    {kOriginalData, "={ChartSource1}", "={XAxesSource1}"},
    {kSimpleHead, "={ChartSource2}", "={XAxesSource2}"},
    {kQuadraticHead, "={ChartSource3}", "={XAxesSource3}"},
    {kForecastHead, "={ChartSource4}", "={XAxesSource4}"},
};
constexpr SmoothingMethod kBrown{.title = {"布朗二次指数平滑", "Brown Quadratic Exponential Smoothing"},
                                 .parameters = kParameterRows,
                                 .block = {22, 3, 17},
                                 .statistics = {5, 10, 12, "3", kESStatistics},
                                 .continued = 2,
                                 .chartTop = 4,
                                 .cells = kBrownCells,
                                 .heads = kBrownHeads,
                                 .start = kBrownStart,
                                 .periods = kBrownPeriods,
                                 .names = kBrownNames,
                                 .series = kBrownSeries};

// ---- Holt: G the level, H the trend, I the forecast, K to O the errors.

constexpr TableCell kHoltCells[] = {{"No6", 6, 3},  {"Data2", 2, 5}, {"Data4", 4, 5}, {"Data6", 6, 5},
                                    {"S1_1", 1, 6}, {"S1_2", 2, 6},  {"S1_3", 3, 6},  {"Bt1", 1, 7},
                                    {"Bt3", 3, 7},  {"Fc4", 4, 8},   {"Fc6", 6, 8}};

constexpr ReportCell kHoltHeads[] = {
    LabelCell(0, 6, kSimpleHead, kCentre),
    LabelCell(0, 7, "bt", kCentre),
    LabelCell(0, 8, kForecastHead, kCentre),
};
constexpr ReportCell kHoltStart[] = {FormulaCell(1, 6, "", kEs0), NumberCell(1, 7, 0)};
constexpr ReportCell kHoltPeriods[] = {
    FormulaCell(2, 6, "", "={Alpha}*{~Data2}+(1-{Alpha})*({~S1_1}+{~Bt1})"),
    FormulaCell(2, 7, "", "={Gamma}*({~S1_2}-{~S1_1})+(1-{Gamma})*{~Bt1}"),
    FormulaCell(4, 8, "", "={~S1_3}+{~Bt3}"),
    FormulaCell(6, 10, "", "=IF({~No6}>5,SQRT(SUMXMY2({~Data4}:{~Data6},{~Fc4}:{~Fc6})/3),\"\")"),
};
constexpr SheetName kHoltNames[] = {
    {"XAxesSource1", "=OFFSET({XAxes1},,,{Count})"},   {"ChartSource1", "=OFFSET({Data1},,,{Count})"},
    {"ChartSource2", "=OFFSET({S1_1},1,,{Count}-1)"}, {"XAxesSource2", "=OFFSET({XAxes1},1,,{Count}-1)"},
    {"ChartSource3", "=OFFSET({Fc1},3,,{Count}-2)"},  {"XAxesSource3", "=OFFSET({XAxes1},3,,{Count}-2)"},
};
constexpr SmoothingMethod kHolt{.title = {"霍尔特二次指数平滑", "Holt Quadratic Exponential Smoothing"},
                                .parameters = kHoltParameterRows,
                                .block = {23, 2, 17},
                                .statistics = {6, 8, 10, "3", kESStatistics},
                                .continued = 1,
                                .chartTop = 3,
                                .cells = kHoltCells,
                                .heads = kHoltHeads,
                                .start = kHoltStart,
                                .periods = kHoltPeriods,
                                .names = kHoltNames,
                                .series = kSimpleSeries};

// ---- Brown triple: G S1, H S2, I S3, J at, K bt, L ct, M the forecast, O to S the errors.

constexpr TableCell kTripleCells[] = {
    {"No5", 5, 3},    {"No7", 7, 3},  {"Data2", 2, 5},  {"Data5", 5, 5},  {"Data7", 7, 5},   {"S1_1", 1, 6},
    {"S1_2", 2, 6},   {"S2_1", 1, 7}, {"S2_2", 2, 7},   {"S3_1", 1, 8},   {"AtHead", 0, 9},  {"At4", 4, 9},
    {"BtHead", 0, 10}, {"Bt4", 4, 10}, {"CtHead", 0, 11}, {"Ct4", 4, 11}, {"Fc5", 5, 12},    {"Fc7", 7, 12}};

constexpr ReportCell kTripleHeads[] = {
    LabelCell(0, 6, kSimpleHead, kCentre),
    LabelCell(0, 7, kQuadraticHead, kCentre),
    LabelCell(0, 8, kCubicHead, kCentre),
    LabelCell(0, 9, "at", kCentre),
    LabelCell(0, 10, "bt", kCentre),
    LabelCell(0, 11, "ct", kCentre),
    LabelCell(0, 12, kForecastHead, kCentre),
};
constexpr ReportCell kTripleStart[] = {FormulaCell(1, 6, "", kEs0), FormulaCell(1, 7, "", "={~S1_1}"),
                                       FormulaCell(1, 8, "", "={~S2_1}")};
constexpr ReportCell kTriplePeriods[] = {
    FormulaCell(2, 6, "", "={Alpha}*{~Data2}+(1-{Alpha})*{~S1_1}"),
    FormulaCell(2, 7, "", "={Alpha}*{~S1_2}+(1-{Alpha})*{~S2_1}"),
    FormulaCell(2, 8, "", "={Alpha}*{~S2_2}+(1-{Alpha})*{~S3_1}"),
    FormulaCell(1, 9, "", "=IF({~No1}>3,3*{~S1_1}-3*{~S2_1}+{~S3_1},\"\")"),
    FormulaCell(1, 10, "",
                "=IF({~No1}>3,((6-5*{Alpha})*{~S1_1}-(10-8*{Alpha})*{~S2_1}+(4-3*{Alpha})*{~S3_1})*{Alpha}/"
                "(2*(1-{Alpha})^2),\"\")"),
    FormulaCell(1, 11, "", "=IF({~No1}>3,({~S1_1}-2*{~S2_1}+{~S3_1})*{Alpha}^2/(1-{Alpha})^2,\"\")"),
    // Past the observations: a + b·T + c·T²/2 of the last one, T the steps beyond.
    FormulaCell(5, 12, "",
                "=IF({~No5}>{Count},OFFSET({AtHead},{Count},)+OFFSET({BtHead},{Count},)*({~No5}-{Count})"
                "+0.5*OFFSET({CtHead},{Count},)*({~No5}-{Count})^2,IF({~No5}>4,{~At4}+{~Bt4}+0.5*{~Ct4},\"\"))"),
    FormulaCell(7, 14, "", "=IF({~No7}>6,SQRT(SUMXMY2({~Data5}:{~Data7},{~Fc5}:{~Fc7})/3),\"\")"),
};
constexpr SheetName kTripleNames[] = {
    {"XAxesSource1", "=OFFSET({XAxes1},,,{Count})"},   {"ChartSource1", "=OFFSET({Data1},,,{Count})"},
    {"ChartSource2", "=OFFSET({S1_1},1,,{Count}-1)"}, {"XAxesSource2", "=OFFSET({XAxes1},1,,{Count}-1)"},
    {"ChartSource3", "=OFFSET({S2_1},2,,{Count}-2)"}, {"XAxesSource3", "=OFFSET({XAxes1},2,,{Count}-2)"},
    {"ChartSource4", "=OFFSET({S3_1},3,,{Count}-3)"}, {"XAxesSource4", "=OFFSET({XAxes1},3,,{Count}-3)"},
    {"ChartSource5", "=OFFSET({Fc1},4,,{Count}-1)"},  {"XAxesSource5", "=OFFSET({XAxes1},4,,{Count}-1)"},
};
constexpr SeriesSpec kTripleSeries[] = {
    {kOriginalData, "={ChartSource1}", "={XAxesSource1}"}, {kSimpleHead, "={ChartSource2}", "={XAxesSource2}"},
    {kQuadraticHead, "={ChartSource3}", "={XAxesSource3}"}, {kCubicHead, "={ChartSource4}", "={XAxesSource4}"},
    {kForecastHead, "={ChartSource5}", "={XAxesSource5}"},
};
constexpr SmoothingMethod kTriple{.title = {"布朗三次指数平滑", "Brown Cubic Exponential Smoothing"},
                                  .parameters = kParameterRows,
                                  .block = {22, 4, 19},
                                  .statistics = {5, 12, 14, "4", kESStatistics},
                                  .continued = 3,
                                  .chartTop = 5,
                                  .cells = kTripleCells,
                                  .heads = kTripleHeads,
                                  .start = kTripleStart,
                                  .periods = kTriplePeriods,
                                  .names = kTripleNames,
                                  .series = kTripleSeries};

bool RunSmoothing(const SmoothingMethod& M, const Range& TimeSeriesRange, const Range& DataRange,
                  const SmoothingOptions& o) {
  return RunReport(o.forecast.output, [&](Report& r) {
    std::optional<ForecastInputs> in = ReadForecastInputs(r, o.forecast.output, TimeSeriesRange, DataRange);
    if (!in) return false;
    const std::int32_t n = in->n;
    const std::int32_t lang = r.Language();
    const Range& A = r.Anchor();
    r.Names().Text("Title", std::string(M.title.in(lang)));
    r.Names().Text("MethodList", std::string(kMethodList.in(lang)));
    r.Place(M.parameters, A);
    PlaceForecastFrame(r, M.statistics, *in);
    NameTableCells(r, M.cells);
    DefineSheetNames(r, M.names);
    if (!r.Begin(M.block.rows(n), M.block.cols)) return false;

    r.Write(M.parameters, A);
    r.Fill("Alpha", o.SmoothCoef);
    if (r.Names().Has("Gamma")) r.Fill("Gamma", o.ModifyCoef);
    r.Fill("Method", (o.AvgTopN ? kAverageOfTopN : kFirstObservation).in(lang));
    if (o.TopN) r.Fill("TopN", *o.TopN);
    WriteForecastStatistics(r, M.statistics);
    WritePeriodInputs(r, *in);
    r.Write(M.heads, A);
    WriteErrorColumns(r, M.statistics, n);
    r.Write(M.start, A);
    for (const ReportCell& c : M.periods)
      if (n >= c.row) r.Write(std::span(&c, 1), A, {.count = n - c.row + 1, .filled = true});
    if (M.continued > 0) ContinueSeries(r, n, M.continued, M.statistics.forecast);
    FrameForecastTable(r, M.statistics, n);
    r.Finish();
    DrawForecastChart(r, o.forecast, M.series, n + M.chartTop);
    return true;
  });
}

}  // namespace Dorn_TsES_cpp

bool TsEs1(const Range& TimeSeriesRange, const Range& DataRange, const SmoothingOptions& o) {
  using namespace Dorn_TsES_cpp;
  return RunSmoothing(kSimple, TimeSeriesRange, DataRange, o);
}

bool TsBrownEs2(const Range& TimeSeriesRange, const Range& DataRange, const SmoothingOptions& o) {
  using namespace Dorn_TsES_cpp;
  return RunSmoothing(kBrown, TimeSeriesRange, DataRange, o);
}

bool TsHoltEs2(const Range& TimeSeriesRange, const Range& DataRange, const SmoothingOptions& o) {
  using namespace Dorn_TsES_cpp;
  return RunSmoothing(kHolt, TimeSeriesRange, DataRange, o);
}

bool WriteBrownTripleESReport(const Range& TimeSeriesRange, const Range& DataRange, const SmoothingOptions& o) {
  using namespace Dorn_TsES_cpp;
  return RunSmoothing(kTriple, TimeSeriesRange, DataRange, o);
}

}  // namespace Dorn_TimeSeries
