#include "platform/chart/auto_scale.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/series.h"

namespace platform::chart {

namespace {

// A step of 1, 2 or 5 times a power of ten, at least `raw`.
double niceStep(double raw) {
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  double mag = std::pow(10.0, std::floor(std::log10(raw)));
  double r = raw / mag;
  return (r <= 1 ? 1 : r <= 2 ? 2 : r <= 5 ? 5 : 10) * mag;
}

bool stackedType(int type) {
  return type == xlColumnStacked || type == xlBarStacked || type == xlAreaStacked || type == xlLineStacked ||
         type == xlLineMarkersStacked;
}

bool percentType(int type) {
  return type == xlColumnStacked100 || type == xlBarStacked100 || type == xlAreaStacked100 ||
         type == xlLineStacked100 || type == xlLineMarkersStacked100;
}

std::optional<double> numberOf(const formula::Value& v) {
  if (v.isNumber() && std::isfinite(v.asNumber())) return v.asNumber();
  return std::nullopt;
}

}  // namespace

void ValueSpan::add(double v) {
  if (!std::isfinite(v)) return;
  lo = std::min(lo, v);
  hi = std::max(hi, v);
}

AxisScale automaticScale(const ScaleRequest& request, int maxSteps) {
  const ValueSpan& data = request.data;
  double lo = data.empty() ? 0 : data.lo, hi = data.empty() ? 1 : data.hi;
  const bool autoMin = !request.min, autoMax = !request.max;
  if (!autoMin) lo = *request.min;
  if (!autoMax) hi = *request.max;
  if (autoMin && lo > 0 && (request.zeroBased || (hi - lo) / hi > 1.0 / 6)) lo = 0;
  if (autoMax && hi < 0 && (request.zeroBased || (hi - lo) / -lo > 1.0 / 6)) hi = 0;
  double span = hi - lo;
  if (span <= 0) span = std::fabs(hi) > 0 ? std::fabs(hi) : 1;
  double major = request.major ? *request.major : niceStep(span / std::max(1, maxSteps));
  if (autoMax && hi != 0) hi = std::ceil((hi + 0.05 * span) / major) * major;
  if (autoMin && lo != 0) lo = std::floor((lo - 0.05 * span) / major) * major;
  if (hi <= lo) hi = lo + major;
  return {lo, hi, major};
}

int stepsWithRoom(double length, double labelRoom) {
  if (!(labelRoom > 0) || !(length > 0)) return 10;
  return static_cast<int>(std::clamp(std::floor(length / labelRoom) - 1, 1.0, 10.0));
}

int labelsWithRoom(double length, double labelRoom) {
  if (!(labelRoom > 0) || !(length > 0)) return 1;
  return static_cast<int>(std::clamp(std::floor(length / labelRoom), 1.0, 1e6));
}

int labelStride(double steps, int mostSteps) {
  if (!(steps > 0) || steps <= std::max(1, mostSteps)) return 1;
  const double stride = niceStep(steps / std::max(1, mostSteps));
  return static_cast<int>(std::min(stride, 1e6));
}

std::optional<ScaleRequest> axisScaleRequest(const Chart& chart, int type, int group) {
  const SeriesDataSource* source = chart.dataSource();
  if (!source) return std::nullopt;
  ScaleRequest request;
  if (const Axis* a = chart.axisIncludingHidden(type, group)) {
    if (!a->MinimumScaleIsAuto()) request.min = a->MinimumScale();
    if (!a->MaximumScaleIsAuto()) request.max = a->MaximumScale();
    if (!a->MajorUnitIsAuto()) request.major = a->MajorUnit();
  }
  bool numeric = type == xlValue;
  // Stacked series add up per point, positive and negative parts apart.
  std::map<std::size_t, std::pair<double, double>> stacks;
  for (const auto& sp : chart.SeriesCollection()) {
    const Series& s = *sp;
    if (s.AxisGroup() != group) continue;
    const int seriesType = s.ChartType();
    const ChartFamily family = chartFamily(seriesType);
    const bool xy = family == ChartFamily::XY || family == ChartFamily::Bubble;
    if (type == xlValue) {
      if (family == ChartFamily::Column || family == ChartFamily::Bar || family == ChartFamily::Area)
        request.zeroBased = true;
      if (percentType(seriesType)) {
        request.data.add(0);
        request.data.add(100);
        continue;
      }
      std::vector<formula::Value> values = resolveSeriesData(s.Values(), source).values;
      for (std::size_t i = 0; i < values.size(); ++i) {
        std::optional<double> v = numberOf(values[i]);
        if (!v) continue;
        if (stackedType(seriesType))
          (*v >= 0 ? stacks[i].first : stacks[i].second) += *v;
        else
          request.data.add(*v);
      }
    } else if (xy) {
      numeric = true;
      std::vector<formula::Value> xs = resolveSeriesData(s.XValues(), source).values;
      if (s.XValues().isEmpty()) {
        // Without x values the points stand at 1, 2, 3, ...
        long n = s.pointCount().value_or(0);
        if (n > 0) request.data.add(1), request.data.add(static_cast<double>(n));
      }
      for (const formula::Value& x : xs)
        if (std::optional<double> v = numberOf(x)) request.data.add(*v);
    }
  }
  for (const auto& [index, parts] : stacks) request.data.add(parts.first), request.data.add(parts.second);
  if (!numeric) return std::nullopt;
  return request;
}

}  // namespace platform::chart
