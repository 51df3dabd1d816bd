#include "core/calculated_number.h"

#include <stdexcept>
#include <string>

#include "core/language.h"
#include "platform/formula/value.h"

namespace Dorn_Func {

double CalculatedNumber(const platform::sheet::Range& cell, std::int32_t lang) {
  const platform::formula::Value v = cell.value();
  if (v.isNumber()) return v.asNumber();
  const std::string at = cell.address();
  if (v.isError() && v.asError() == platform::formula::ErrorCode::Num)
    throw std::runtime_error(ByLang<std::string>(
        lang, "单元格" + at + "无法计算（#NUM!）：数据中的数值对这个统计量来说太大！",
        "Cell " + at + " cannot be worked out (#NUM!): the data hold numbers too large for this statistic!"));
  const std::string shown = v.isError() ? std::string(platform::formula::errorText(v.asError())) : cell.text();
  throw std::runtime_error(ByLang<std::string>(lang, "单元格" + at + "无法由数据算出（" + shown + "）！",
                                               "Cell " + at + " cannot be worked out from the data (" + shown + ")!"));
}

}  // namespace Dorn_Func
