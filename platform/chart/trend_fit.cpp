#include "platform/chart/trend_fit.h"

#include <cmath>
#include <cstdio>

#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/series_data.h"
#include "platform/formula/functions/stat_kernels.h"

namespace platform::chart {

namespace {

bool LogX(int type) { return type == xlLogarithmic || type == xlPower; }
bool LogY(int type) { return type == xlExponential || type == xlPower; }

std::string Number5(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.5g", v);
  return buf;
}

}  // namespace

std::optional<TrendFit> FitTrend(int type, int order, std::optional<double> intercept, std::span<const double> x,
                                 std::span<const double> y) {
  if (type == xlMovingAvg || x.size() != y.size()) return std::nullopt;
  const int degree = type == xlPolynomial ? order : 1;
  if (degree < 1 || degree > 6 || x.size() < static_cast<std::size_t>(degree) + 1) return std::nullopt;
  // A set intercept on the fit's own scale (its log for the exponential); the power and
  // logarithmic trends have none to set.
  const bool fixed = intercept && type != xlPower && type != xlLogarithmic;
  double b0 = fixed ? *intercept : 0;
  if (fixed && type == xlExponential) {
    if (b0 <= 0) return std::nullopt;
    b0 = std::log(b0);
  }
  namespace stat = platform::formula::stat;
  std::vector<double> u, v;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if ((LogX(type) && x[i] <= 0) || (LogY(type) && y[i] <= 0)) return std::nullopt;
    u.push_back(LogX(type) ? std::log(x[i]) : x[i]);
    v.push_back(LogY(type) ? std::log(y[i]) : y[i]);
  }
  stat::Matrix m{static_cast<std::int32_t>(u.size()), degree, {}};
  std::vector<double> shifted;
  for (std::size_t i = 0; i < u.size(); ++i) {
    for (int k = 1; k <= degree; ++k) m.data.push_back(std::pow(u[i], k));
    shifted.push_back(v[i] - b0);
  }
  std::optional<stat::LinearFit> fit = stat::fitLinear(shifted, m, !fixed);
  if (!fit) return std::nullopt;
  for (bool dropped : fit->dropped)
    if (dropped) return std::nullopt;
  TrendFit out;
  out.coef.assign(degree + 1, 0);
  out.coef[0] = fixed ? b0 : fit->intercept;
  for (int k = 1; k <= degree; ++k) out.coef[k] = fit->coefficients[k - 1];
  double mean = 0, ssTot = 0, ssRes = 0;
  for (double w : v) mean += w;
  mean /= static_cast<double>(v.size());
  for (std::size_t i = 0; i < u.size(); ++i) {
    double f = 0;
    for (std::size_t k = 0; k < out.coef.size(); ++k) f += out.coef[k] * std::pow(u[i], static_cast<double>(k));
    ssTot += (v[i] - mean) * (v[i] - mean);
    ssRes += (v[i] - f) * (v[i] - f);
  }
  out.r2 = ssTot > 0 ? 1 - ssRes / ssTot : 1;
  return out;
}

double TrendValue(int type, const TrendFit& fit, double x) {
  const double u = LogX(type) ? std::log(x) : x;
  double v = 0;
  for (std::size_t k = 0; k < fit.coef.size(); ++k) v += fit.coef[k] * std::pow(u, static_cast<double>(k));
  return LogY(type) ? std::exp(v) : v;
}

std::string TrendEquationText(int type, const TrendFit& fit) {
  const std::vector<double>& c = fit.coef;
  std::string eq;
  switch (type) {
    case xlExponential: eq = "y = " + Number5(std::exp(c[0])) + "e^" + Number5(c[1]) + "x"; break;
    case xlPower: eq = "y = " + Number5(std::exp(c[0])) + "x^" + Number5(c[1]); break;
    case xlLogarithmic: eq = "y = " + Number5(c[1]) + "ln(x) + " + Number5(c[0]); break;
    default:
      eq = "y = ";
      for (int k = static_cast<int>(c.size()) - 1; k >= 0; --k) {
        std::string term = Number5(std::fabs(c[k]));
        if (k >= 1) term += "x";
        if (k >= 2) term += std::to_string(k);
        if (k == static_cast<int>(c.size()) - 1)
          eq += (c[k] < 0 ? "-" : "") + term;
        else
          eq += (c[k] < 0 ? " - " : " + ") + term;
      }
  }
  for (std::size_t at; (at = eq.find(" + -")) != std::string::npos;) eq.replace(at, 4, " - ");
  return eq;
}

std::string TrendRSquaredText(double r2) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", r2);
  return std::string("R\xC2\xB2 = ") + buf;
}

std::optional<TrendPoints> SeriesPoints(const Series& series) {
  const SeriesDataSource* source = series.chart().dataSource();
  ResolvedData ys = resolveSeriesData(series.Values(), source);
  if (!ys.ok()) return std::nullopt;
  ResolvedData xs;
  if (!series.XValues().isEmpty()) xs = resolveSeriesData(series.XValues(), source);
  bool numericX = xs.ok() && xs.values.size() == ys.values.size();
  for (std::size_t i = 0; numericX && i < xs.values.size(); ++i)
    if (!xs.values[i].isNumber() && !xs.values[i].isError() && !xs.values[i].isEmpty()) numericX = false;
  TrendPoints out;
  for (std::size_t i = 0; i < ys.values.size(); ++i) {
    if (!ys.values[i].isNumber()) continue;
    double x = static_cast<double>(i + 1);
    if (numericX) {
      if (!xs.values[i].isNumber()) continue;
      x = xs.values[i].asNumber();
    }
    out.x.push_back(x);
    out.y.push_back(ys.values[i].asNumber());
  }
  return out;
}

std::string TrendlineLabelText(const Series& series, const Trendline& t) {
  if (std::optional<std::string> own = t.label().captionSet()) return *own;
  if (!t.DisplayEquation() && !t.DisplayRSquared()) return {};
  std::optional<TrendPoints> pts = SeriesPoints(series);
  if (!pts) return {};
  std::optional<double> intercept;
  if (!t.InterceptIsAuto()) intercept = t.Intercept();
  std::optional<TrendFit> fit = FitTrend(t.Type(), t.Order(), intercept, pts->x, pts->y);
  if (!fit) return {};
  std::string text;
  if (t.DisplayEquation()) text = TrendEquationText(t.Type(), *fit);
  if (t.DisplayRSquared()) text += (text.empty() ? "" : "\n") + TrendRSquaredText(fit->r2);
  return text;
}

}  // namespace platform::chart
