// The polynomial regression of Y on the powers X^1..X^p of one X: a data block (the observation
// numbers, X and its powers as live formulas, Y, the predicted values, residuals and prediction
// limits), the multiple regression's tables over the powers (multi_tables.h), a calculator of
// the prediction interval at a typed X, and 4 + p charts below the data.
//
// The prediction limits take the leverage of their X: h0 = z0'(Z'Z)^-1 z0 over the powers
// 0..p of z = (x - mean) / sd. The standardised powers span what the raw powers span, so the
// leverage is the same, but Z'Z stays well conditioned where X'X of raw powers does not.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analyses/regression/Dorn_Regression.h"
#include "analyses/regression/durbin_watson.h"
#include "analyses/regression/multi_tables.h"
#include "analyses/regression/regression_charts.h"
#include "analyses/regression/regression_data.h"
#include "analyses/regression/shared_tables.h"
#include "core/Dorn_Func.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/formula/value.h"

namespace Dorn_Regression {

namespace Dorn_RegPolynomial_cpp {

using namespace Dorn_Func;
namespace fm = platform::formula;
namespace ch = platform::chart;

constexpr MultiNaming kPolynomialNaming{{"回归次数", "Orders of Polynomial Regression"}, "X^"};
constexpr DataHeader kPolynomialHeader{"No.", "X^", "Y"};

// The calculator from its title: a typed X, the interval level, the t value, the polynomial at
// X ({TypedFit}) and the prediction interval around it, whose half width takes the leverage of
// the typed X ({TypedZ}: its standardised powers).
constexpr ReportCell kCalculator[] = {
    LabelCell(0, 0, {"置信区间和预测区间估计", "Confidence and Prediction Estimate Intervals"}, kBold),
    LabelCell(1, 0, {"请输入X的值", "Please input X Value"}),
    LabelCell(2, 0, "X", kGreenFill | kRight),
    ValueCell(2, 1, "TypedX", kGreenFill),
    LabelCell(3, 0, {"区间估计置信水平", "Confidence Level for Interval Estimates"}),
    InputCell(3, 1, "IntervalAlpha", kPlain, kLevelRule),
    LabelCell(4, 0, {"t统计量", "t Statistic"}),
    ArrayCell(4, 1, "TStat", "=TInv({IntervalAlpha},{ResDf})"),
    LabelCell(5, 0, {"Y预测值", "Predicted Y (YHat)"}),
    FormulaCell(5, 1, "YHat", "{TypedFit}"),
    LabelCell(6, 0, {"单个X对Y的影响：", "For Individual Response Y"}),
    LabelCell(7, 0, {"    区间半宽", "    Interval Half Width"}),
    ArrayCell(7, 1, "HalfPI", "={TStat}*(1+MMult(MMult({TypedZ},{ZInverse}),Transpose({TypedZ})))^0.5*{LinEstS}"),
    LabelCell(8, 0, {"    预测区间下限", "    Prediction Lower Confidence Interval"}),
    FormulaCell(8, 1, "", "={YHat}-{HalfPI}"),
    LabelCell(9, 0, {"    预测区间上限", "    Prediction Upper Confidence Interval"}),
    FormulaCell(9, 1, "", "={YHat}+{HalfPI}"),
};

// The predicted value, residual and prediction limits of a data row ({x} its X, {y} its Y,
// {yhat} its predicted value, {z} its standardised powers).
constexpr ReportCell kFitRow[] = {
    FormulaCell(1, 1, "", "={y}-{yhat}"),
    ArrayCell(1, 2, "", "={yhat}-{TStat}*(1+MMult(MMult({z},{ZInverse}),Transpose({z})))^0.5*{LinEstS}"),
    ArrayCell(1, 3, "", "={yhat}+{TStat}*(1+MMult(MMult({z},{ZInverse}),Transpose({z})))^0.5*{LinEstS}"),
};

std::string Number(std::int64_t i) { return std::to_string(i); }

// The powers 0..p of x standardised by the observations' mean and standard deviation, as one
// row ({Powers} is the row {0,1,...,p}; a column of X gives one row an observation). The
// constant column is written as 1: an X at the mean would raise 0 to the power 0, which the
// host gives as #NUM!. The test takes the powers to the shape of the result first (x*0+), as
// every program reads IF over arrays of one shape alike.
std::string StandardisedPowers(const std::string& x) {
  return "IF(" + x + "*0+{Powers}=0,1,((" + x + "-AVERAGE({XValues}))/STDEV({XValues}))^{Powers})";
}

// The polynomial at `x` (a template name): ={Intercept}+{Slope1}*{x}^1+...+{Slopep}*{x}^p.
std::string PolynomialAt(std::int32_t p, const std::string& x) {
  std::string fit = "={Intercept}";
  for (std::int32_t j = 1; j <= p; ++j) fit += "+{Slope" + Number(j) + "}*{" + x + "}^" + Number(j);
  return fit;
}

// The 4 + p charts in one column below the data, in the house style: Y against X, the residual
// charts against the predicted values, in observation order and against each power, then Y
// with the fitted curve and the prediction limits as smoothed lines against X.
void DrawPolynomialCharts(Report& r, std::int32_t p, std::int32_t n, SectionsBeside sections) {
  const Range& A = r.Anchor();
  r.Names().Cell("ChartX", A.offset(1, 1).resize(n, 1));
  constexpr Bilingual kScatter{"X-Y散点图", "X-Y Scatter Plot"};
  constexpr SeriesSpec kScatterSeries[] = {{kScatter, "={Y}", "={ChartX}"}};
  // A new chart shows its legend; the house style moves it to the top.
  r.Draw({.name = "TavoxStat_ScatterChart", .type = ch::xlXYScatter, .series = kScatterSeries, .title = kScatter,
          .legend = ch::xlLegendPositionTop},
         ColumnChartPlace(A, n, sections, 0));
  DrawResidualCharts(r, p, n, {.name = "TavoxStat_Residuals", .regressor = "X^", .houseStyle = true}, 1, sections);
  ch::Chart& band = r.Draw({.name = "TavoxStat_YPredictInterval", .type = ch::xlXYScatter,
                            .series = PredictionSeries(), .title = {"Y/预测值/区间", "Y/Predicted Value/Interval"},
                            .legend = ch::xlLegendPositionTop},
                           ColumnChartPlace(A, n, sections, p + 3));
  ColourPredictionLimits(band);
  for (long s = 2; s <= 4; ++s) band.SeriesCollection(s).Smooth(true);
}

}  // namespace Dorn_RegPolynomial_cpp

bool RegPolynomial(const Range& YRange, const Range& XRange, const RegOptions& o, std::int32_t Order) {
  using namespace Dorn_RegPolynomial_cpp;
  return RunReport(o.output, [&](Report& r) {
    const std::int32_t p = Order;
    // A polynomial of order p through fewer than p + 1 distinct X is not one polynomial.
    RegRules rules = ForRegressors(kPolynomialRules, p);
    rules.x.leastDistinct = LeastCount(std::int64_t{p} + 1);
    std::optional<Observations> obs = ReadObservations(r, YRange, XRange, XLayout::OneVariable, rules);
    if (!obs) return false;
    const std::int32_t n = obs->n;
    // Powers that LinEst cannot tell apart (X values close together far from 0) are refused.
    const std::vector<double> x = NumbersOf(obs->x);
    fm::stat::Matrix design{n, p, {}};
    for (double v : x)
      for (std::int32_t j = 1; j <= p; ++j) design.data.push_back(std::pow(v, j));
    if (!RegressorsUsable(r, NumbersOf(obs->y), design, "X^")) return false;
    // The bounds follow from p and n: read before anything is written.
    const DWBounds bounds = LookUpDWBounds(p, n);
    const Range& A = r.Anchor();
    const MultiLayout m(p);
    MultiTables tables(A, n, m, kPolynomialNaming,
                       Number(p) + ByLang<std::string>(r.Language(), "次多项式回归分析",
                                                       " Powers Polynomial Regression Analysis"));
    const Range calculator = A.offset(m.intervals, m.labels);
    tables.Place(r);
    r.Place(kCalculator, calculator);

    // The standardised powers of an X, and the inverse of Z'Z over every row's.
    ReportNames& names = r.Names();
    std::string powers = "{0";
    for (std::int32_t j = 1; j <= p; ++j) powers += "," + Number(j);
    names.Text("Powers", powers + "}");
    names.Cell("XValues", A.offset(1, 1).resize(n, 1));
    names.Text("Standardised", names.Fill(StandardisedPowers("{XValues}")));
    names.Text("ZInverse", names.Fill("MInverse(MMult(Transpose({Standardised}),{Standardised}))"));
    names.Text("TypedZ", names.Fill(StandardisedPowers("{TypedX}")));
    names.Text("TypedFit", names.Fill(PolynomialAt(p, "TypedX")));

    // The block takes in the data rows below the tables and the tables right of column p + 15.
    if (!r.Begin(std::max(m.rows, n + 1), m.columns)) return false;

    WriteDataHeader(r, p, kPolynomialHeader);
    CopyToColumn(obs->y, A.offset(1, p + 1));
    CopyToColumn(obs->x, A.offset(1, 1));
    fm::Array numbers(n, 1);
    for (std::int32_t i = 0; i < n; ++i) numbers.at(i, 0) = fm::Value(double(i + 1));
    A.offset(1, 0).resize(n, 1).setValue(numbers);

    // Each row: the powers of its X, then its fit.
    std::vector<std::string> templates;
    for (std::int32_t j = 2; j <= p; ++j) templates.push_back("={x}^" + Number(j));
    templates.push_back(PolynomialAt(p, "x"));
    std::vector<ReportCell> row;
    for (std::int32_t j = 2; j <= p; ++j) row.push_back(FormulaCell(1, j, "", std::string_view(templates[j - 2])));
    row.push_back(ArrayCell(1, p + 2, "", std::string_view(templates.back())));
    const std::string rowPowers = StandardisedPowers("{x}");
    const Repeat rows{.count = n, .bind = [&A, &rowPowers, p](std::int32_t i, ReportNames& one) {
                        one.Text("x", LocalRef(A.offset(i + 1, 1)));
                        one.Text("y", LocalRef(A.offset(i + 1, p + 1)));
                        one.Text("yhat", LocalRef(A.offset(i + 1, p + 2)));
                        one.Text("z", one.Fill(rowPowers));
                      }};
    r.Write(row, A, rows);
    r.Write(kFitRow, A.offset(0, p + 2), rows);
    A.offset(n, 0).resize(1, p + 6).borders(platform::sheet::xlEdgeBottom).setLineStyle(platform::xl::xlContinuous);

    tables.Write(r, (100 - o.CILevel) / 100, &bounds);
    r.Write(kCalculator, calculator);
    // The first observation's X is the calculator's X at first.
    r.Fill("TypedX", A.offset(1, 1).value().asNumber());
    r.Fill("IntervalAlpha", (100 - o.CILevel1) / 100);
    FinishReport(r, m.labels);
    DrawPolynomialCharts(r, p, n, {m.rows, m.labels});
    return true;
  });
}

}  // namespace Dorn_Regression
