// The control-chart constants the capability report looks up by subgroup size: one field of
// tblCtrChartCoef, every row in ascending N, written down a column as plain values.

#include <optional>
#include <string>
#include <vector>

#include "analyses/capability/Dorn_QTools.h"
#include "core/coef_database.h"
#include "platform/formula/value.h"

namespace Dorn_QTools {

std::int32_t WriteCoefColumn(std::string_view FieldName, const Range& FirstCell) {
  const std::string_view field = Dorn_Func::CheckedCoefColumn("tblCtrChartCoef", FieldName);
  platform::db::Recordset rows = Dorn_Func::CoefDatabase().openRecordset(
      "Select " + std::string(field) + " As Coef From tblCtrChartCoef Order By N");
  std::vector<std::optional<double>> values;
  for (; !rows.eof(); rows.moveNext()) {
    platform::db::Value v = rows.field("Coef");
    values.push_back(v.isNull() ? std::nullopt : std::optional<double>(v.asDouble()));
  }
  rows.close();
  const auto count = static_cast<std::int32_t>(values.size());
  if (count == 0) return 0;
  platform::formula::Array column(count, 1);
  for (std::int32_t i = 0; i < count; ++i)
    if (const auto& v = values[static_cast<std::size_t>(i)]) column.at(i, 0) = platform::formula::Value(*v);
  FirstCell.resize(count, 1).setValue(column);
  return count;
}

}  // namespace Dorn_QTools
