#include "core/equal_above.h"

#include <unordered_map>
#include <utility>

#include "core/references.h"

namespace Dorn_Func {

std::vector<std::int32_t> EqualAbove(std::span<const platform::formula::Value> values) {
  std::vector<std::int32_t> above(values.size(), -1);
  std::unordered_map<double, std::int32_t> last;  // 0 and -0 are one key, as they compare
  std::int32_t lastEmpty = -1;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const platform::formula::Value& v = values[i];
    const auto here = static_cast<std::int32_t>(i);
    if (v.isNumber()) {
      auto [at, fresh] = last.try_emplace(v.asNumber(), here);
      if (!fresh) above[i] = std::exchange(at->second, here);
    } else if (v.isEmpty()) {
      above[i] = std::exchange(lastEmpty, here);
    }
  }
  return above;
}

std::vector<std::int32_t> EqualAbove(const platform::sheet::Range& column) {
  platform::sheet::Range cells = column;
  cells.calculate();
  const platform::formula::Array values = cells.values();
  std::vector<platform::formula::Value> list;
  list.reserve(static_cast<std::size_t>(values.rows()));
  for (std::int32_t i = 0; i < values.rows(); ++i) list.push_back(values.at(i, 0));
  return EqualAbove(list);
}

namespace {
constexpr std::string_view kOneStepMore = "(Round(({Prev}-{Base})/{Step},0)+1)";
}  // namespace

void BindStackStep(ReportNames& row, std::int32_t above, const platform::sheet::Range& heights) {
  if (above < 0) {
    row.Text("Above", "0");
    return;
  }
  row.Text("Prev", LocalRef(heights.cells(above + 1, 1), RefForm::A1Relative));
  row.Text("Above", row.Fill(kOneStepMore));
}

}  // namespace Dorn_Func
