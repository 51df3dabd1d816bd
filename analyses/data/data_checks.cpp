/*
 * Vets a data range before a report is built on it and supplies the hook that later writes its
 * numbers. NumberData and FirstAreaData both pass the range through Report::Data first; an empty
 * result or false means stop, with nothing more to tell.
 */
#include "analyses/data/data_checks.h"

#include <string>

#include "core/data_arrays.h"
#include "core/range_checks.h"
#include "core/report_run.h"
#include "platform/formula/value.h"

namespace Dorn_DataProcess {

namespace fm = platform::formula;

bool NumbersOnly(Dorn_Func::Report& r, const Dorn_Func::Range& data) {
  for (std::size_t k = 1; k <= data.areaCount(); ++k) {
    const Dorn_Func::Range area = data.areas(k);
    const fm::Array values = area.values();
    for (std::int32_t i = 0; i < values.rows(); ++i)
      for (std::int32_t j = 0; j < values.cols(); ++j) {
        const fm::Value& v = values.at(i, j);
        // A cell holding "" passes as a blank, while a logical or an error value does not.
        if (v.isNumber() || v.isEmpty() || (v.isText() && v.asText().empty())) continue;
        // i and j count from 0 inside the area: for one starting at B3, i = 2 and j = 1 name C5.
        const std::string cell = area.resize(1, 1).offset(i, j).address();
        return r.Refuse({"单元格" + cell + "不是数值！", "Cell " + cell + " is not a number!"});
      }
  }
  // Blanks alone get through the loop, so this count is what refuses them.
  if (Dorn_Func::WorksheetCount(data) > 0) return true;
  return r.Refuse({"数据范围中没有数值！", "The data range holds no number!"});
}

std::optional<Dorn_Func::Range> NumberData(Dorn_Func::Report& r, const Dorn_Func::Range& range) {
  std::optional<Dorn_Func::Range> data = r.Data(range, Dorn_Func::Holds::Anything);
  if (!data || !NumbersOnly(r, *data)) return std::nullopt;
  return data;
}

std::optional<Dorn_Func::Range> FirstAreaData(Dorn_Func::Report& r, const Dorn_Func::Range& range) {
  const std::optional<Dorn_Func::Range> data = r.Data(range, Dorn_Func::Holds::Anything);
  if (!data) return std::nullopt;
  return data->areas(1);
}

Dorn_Func::PlanHook NumbersDown(std::string_view area, const Dorn_Func::Range& data) {
  // The range is captured by value because the hook runs after this function has returned.
  return {area, [data](const Dorn_Func::Range& at) {
            Dorn_Func::DataArray numbers;
            Dorn_Func::LoadDataArray(numbers, data);
            Dorn_Func::WriteDataArray(numbers, at.cells(1, 1));
          }};
}

}  // namespace Dorn_DataProcess
