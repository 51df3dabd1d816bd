#include "analyses/hypothesis/variance/variance_dialogs.h"

#include <cmath>
#include <optional>

#include "core/Dorn_Func.h"

namespace Dorn_HypoEsti {

bool IsSampleSize(std::string_view text) {
  std::optional<double> v = Dorn_Func::RegionalValue(text);
  return v && *v >= 2 && *v <= 2147483647.0 && std::floor(*v) == *v;
}

}  // namespace Dorn_HypoEsti
