#include "core/equal_above.h"

#include <unordered_map>
#include <utility>

namespace Dorn_Func {

std::vector<std::int32_t> EqualAbove(const platform::sheet::Range& column) {
  platform::sheet::Range cells = column;
  cells.calculate();
  const platform::formula::Array values = cells.values();
  std::vector<std::int32_t> above(static_cast<std::size_t>(values.rows()), -1);
  std::unordered_map<double, std::int32_t> last;  // 0 and -0 are one key, as they compare
  std::int32_t lastEmpty = -1;
  for (std::int32_t i = 0; i < values.rows(); ++i) {
    const platform::formula::Value& v = values.at(i, 0);
    if (v.isNumber()) {
      auto [at, fresh] = last.try_emplace(v.asNumber(), i);
      if (!fresh) above[static_cast<std::size_t>(i)] = std::exchange(at->second, i);
    } else if (v.isEmpty()) {
      above[static_cast<std::size_t>(i)] = std::exchange(lastEmpty, i);
    }
  }
  return above;
}

}  // namespace Dorn_Func
