/*
 * Flattens the numeric cells of a range of one or more areas into a vector and tells whether given
 * numbers differ by more than round-off.
 */
#include "analyses/hypothesis/shared/sample_checks.h"

#include <algorithm>

#include "platform/formula/value.h"

namespace Dorn_HypoEsti {

std::vector<double> SampleNumbers(const platform::sheet::Range& range) {
  std::vector<double> out;
  for (std::size_t k = 1; k <= range.areaCount(); ++k) {
    const platform::formula::Array values = range.areas(k).values();
    for (std::int32_t i = 0; i < values.rows(); ++i)
      for (std::int32_t j = 0; j < values.cols(); ++j)
        if (values.at(i, j).isNumber()) out.push_back(values.at(i, j).asNumber());
  }
  return out;
}

bool WithinRoundOff(std::span<const double> xs, double scale) {
  // minmax_element yields the end iterators for an empty span, which must not be dereferenced.
  if (xs.empty()) return true;
  const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
  return *hi - *lo <= 1E-12 * scale;
}

}  // namespace Dorn_HypoEsti
