#include "analyses/hypothesis/normality/normality_shared.h"

namespace Dorn_Normality {

bool VariedSample(const Range& data) {
  bool seen = false;
  double first = 0;
  for (std::size_t k = 1; k <= data.areaCount(); ++k) {
    const platform::formula::Array values = data.areas(k).values();
    for (std::int32_t i = 0; i < values.rows(); ++i)
      for (std::int32_t j = 0; j < values.cols(); ++j) {
        const platform::formula::Value& v = values.at(i, j);
        if (!v.isNumber()) continue;
        if (!seen) {
          seen = true;
          first = v.asNumber();
        } else if (v.asNumber() != first) {
          return true;
        }
      }
  }
  return false;
}

}  // namespace Dorn_Normality
