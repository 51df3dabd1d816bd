#include "analyses/hypothesis/nonparametric/Dorn_HypoEstiNpCoef.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/coef_database.h"

namespace Dorn_HypoEsti {

namespace Dorn_HypoEstiNpCoef_cpp {

std::string Row(std::string_view sql, const std::vector<platform::db::Param>& keys,
                std::initializer_list<std::string_view> fields) {
  platform::db::Recordset row = Dorn_Func::CoefDatabase().openRecordset(sql, keys);
  return Dorn_Func::JoinedFields(row, fields);
}

}  // namespace Dorn_HypoEstiNpCoef_cpp

std::string GetSignCoef(std::int32_t N) {
  using namespace Dorn_HypoEstiNpCoef_cpp;
  return Row("Select * From tblSign Where N=?", {std::int64_t{std::clamp(N, 3, 90)}},
             {"Alpha001", "Alpha005", "Alpha010", "Alpha025"});
}

std::string GetMannWhitneyCoef(std::int32_t N1, std::int32_t N2) {
  using namespace Dorn_HypoEstiNpCoef_cpp;
  return Row("Select * From tblMannWhitney Where N1=? And N2=?",
             {std::int64_t{std::min(N1, 20)}, std::int64_t{std::min(N2, 20)}}, {"Alpha005", "Alpha010"});
}

std::string GetRunsCoef(std::int32_t N1, std::int32_t N2, std::int32_t LU) {
  using namespace Dorn_HypoEstiNpCoef_cpp;
  return Row("Select * From tblRuns Where N1=? And N2=? And LU=?",
             {std::int64_t{std::clamp(N1, 2, 20)}, std::int64_t{std::clamp(N2, 2, 20)}, std::int64_t{LU}},
             {"Alpha005", "Alpha010"});
}

std::string GetMedianKCoef(std::int32_t N, bool OneTailed) {
  using namespace Dorn_HypoEstiNpCoef_cpp;
  if (N > 30) return {};
  if (OneTailed) return Row("Select * From tblMedianK Where N=?", {std::int64_t{N}}, {"Alpha005", "Alpha001"});
  return Row("Select * From tblMedianK Where N=?", {std::int64_t{N}}, {"AlphaD005", "AlphaD001"});
}

}  // namespace Dorn_HypoEsti
