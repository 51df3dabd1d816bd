#include "analyses/tests/normality/Dorn_NormalityShared.h"

#include "core/Dorn_Func.h"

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

platform::formula::Array RankColumn(std::int32_t n) {
  platform::formula::Array ranks(n, 1);
  for (std::int32_t i = 0; i < n; ++i) ranks.at(i, 0) = platform::formula::Value(double(i + 1));
  return ranks;
}

Range WriteDataColumn(const Range& anchor, const Range& data, std::int32_t lang, bool sorted) {
  Range(anchor).setValue(platform::formula::Value(std::string(Dorn_Func::ByLang<std::string_view>(lang, "数据", "Data"))));
  Range values = Dorn_Func::CopySample(data, anchor.offset(1, 0), sorted);
  Dorn_Func::DrawTableGrid(anchor.resize(values.rows().count() + 1, 1), true, true);
  anchor.offset(0, 1).entireColumn().setColumnWidth(1);
  return values;
}

}  // namespace Dorn_Normality
