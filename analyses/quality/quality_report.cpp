#include "analyses/quality/quality_report.h"

#include "core/report_run.h"
#include "platform/formula/value.h"

namespace Dorn_QTools {

namespace {

// The first row of `data` without any number, as the refusal naming it.
std::optional<Dorn_Func::DataRefusal> RowWithoutNumber(const platform::sheet::Range& data) {
  const platform::formula::Array values = data.values();
  for (std::int32_t i = 0; i < values.rows(); ++i) {
    bool number = false;
    for (std::int32_t j = 0; j < values.cols() && !number; ++j) number = values.at(i, j).isNumber();
    if (number) continue;
    const std::string row = data.rows(i + 1).address();
    return Dorn_Func::DataRefusal{"数据行" + row + "中没有数值！", "The row " + row + " holds no number!"};
  }
  return std::nullopt;
}

}  // namespace

std::optional<platform::sheet::Range> SubgroupRows(Dorn_Func::Report& r, const platform::sheet::Range& range,
                                                   const Dorn_Func::DataRule& rule) {
  std::optional<platform::sheet::Range> data = r.Data(range, rule);
  if (!data) return std::nullopt;
  if (const std::optional<Dorn_Func::DataRefusal> row = RowWithoutNumber(*data)) {
    r.Refuse({row->zh, row->en});
    return std::nullopt;
  }
  return data;
}

}  // namespace Dorn_QTools
