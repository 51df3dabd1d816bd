#pragma once
// The automatic scale of a value axis, as the host works it out from the data the axis
// carries: zero taken in for bars and areas, and for other charts when the data spread over
// more than a sixth of the value farthest from zero; a major unit of 1, 2 or 5 times a power
// of ten giving at most about ten steps; a twentieth of headroom beyond the data, rounded out
// to the major unit. The renderers draw with it, and an axis left automatic reports it when
// its scale is read.

#include <limits>
#include <optional>

namespace platform::chart {

class Chart;

// The span of the values an axis carries.
struct ValueSpan {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  void add(double v);
  bool empty() const { return lo > hi; }
};

// What a scale is made from: the ends and the step the axis fixes, and the data.
struct ScaleRequest {
  std::optional<double> min, max, major;
  bool zeroBased = false;  // bars and areas start at zero
  ValueSpan data;
};

struct AxisScale {
  double minimum = 0;
  double maximum = 1;
  double majorUnit = 0.2;
};

// The scale of `request`, with at most `maxSteps` major steps (about ten where there is room).
AxisScale automaticScale(const ScaleRequest& request, int maxSteps = 10);

// The most major steps an axis `length` long has room for when each of its labels, one more
// than the steps, takes `labelRoom` of that length (in one unit): fewer on a short axis, so
// that the labels keep apart, from 1 up to the 10 of a long one.
int stepsWithRoom(double length, double labelRoom);

// How many labels an axis `length` long has room for when each takes `labelRoom` of it, however
// many that is; at least one.
int labelsWithRoom(double length, double labelRoom);

// The stride that labels every stride-th of `steps` fixed steps, so that at most `mostSteps` of
// them are labelled: 1, 2 or 5 times a power of ten (a unit of 1 labelled 0, 2, 4 ... or 0, 5,
// 10 ...), 1 where they all have room.
int labelStride(double steps, int mostSteps);

// The scale request of a chart's value axis, or of the category axis of a group whose series
// are XY series (numeric x values), over the series of that axis group as the chart's data
// source resolves them; none for a category axis of categories or without a data source.
std::optional<ScaleRequest> axisScaleRequest(const Chart& chart, int type, int group);

}  // namespace platform::chart
