#pragma once
// The fit behind a trendline and the text of its label, as the host words it
// ("y = 2.4637x + 1.2098", "R² = 0.9318"): one code for the model, the workbench's drawing
// and whatever reads a label's text. Every type but the moving average is a least-squares
// polynomial in transformed coordinates (ln x for the logarithmic and power types, ln y for
// the exponential and power types); R² is taken in those coordinates.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::chart {

class Series;
class Trendline;

struct TrendFit {
  std::vector<double> coef;  // c0 + c1 u + c2 u² ... in the transformed coordinates
  double r2 = 0;
};

// The fit of `type` (an XlTrendlineType) over the pairs (x[i], y[i]); `intercept` fixes the
// constant (for the linear, polynomial and exponential types). None when it cannot be made:
// the moving average, x <= 0 for the logarithmic and power types, y <= 0 for the exponential
// and power types, fewer points than the order + 1, or data that give no unique fit.
std::optional<TrendFit> FitTrend(int type, int order, std::optional<double> intercept, std::span<const double> x,
                                 std::span<const double> y);

// The fitted curve's value at x.
double TrendValue(int type, const TrendFit& fit, double x);

// "y = 2.4637x + 1.2098" (five significant digits) and "R² = 0.9318".
std::string TrendEquationText(int type, const TrendFit& fit);
std::string TrendRSquaredText(double r2);

// The numeric points a series plots: its x values (1, 2, 3 ... when it has none or they
// are not numbers) and y values, points with a y or x that is no number left out. Series
// text resolves through the chart's data source; none without one.
struct TrendPoints {
  std::vector<double> x, y;
};
std::optional<TrendPoints> SeriesPoints(const Series& series);

// What trendline `t` of `series` shows in its label: the label's own text when code set one,
// else the equation and R² as its Display flags ask, one per line, from the series' current
// values; empty when it shows neither or cannot be fitted.
std::string TrendlineLabelText(const Series& series, const Trendline& t);

}  // namespace platform::chart
