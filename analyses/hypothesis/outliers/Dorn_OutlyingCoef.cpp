#include "analyses/hypothesis/outliers/Dorn_OutlyingCoef.h"

#include <algorithm>
#include <string_view>

#include "core/coef_database.h"

namespace Dorn_Outlying {

namespace Dorn_OutlyingCoef_cpp {

// The fields of the row of `table` whose N is n, joined.
std::string Row(std::string_view sql, std::int32_t n, std::initializer_list<std::string_view> fields) {
  platform::db::Recordset row = Dorn_Func::CoefDatabase().openRecordset(sql, {std::int64_t{n}});
  return Dorn_Func::JoinedFields(row, fields);
}

}  // namespace Dorn_OutlyingCoef_cpp

std::string GetNairCoef(std::int32_t N) {
  using namespace Dorn_OutlyingCoef_cpp;
  return Row("Select * From tblNair Where N=?", std::clamp(N, 3, 100),
             {"Alpha010", "Alpha005", "Alpha0025", "Alpha001", "Alpha0005"});
}

std::string GetGrubbsCoef(std::int32_t N) {
  using namespace Dorn_OutlyingCoef_cpp;
  return Row("Select * From tblGrubbs Where N=?", std::clamp(N, 3, 100),
             {"Alpha010", "Alpha005", "Alpha0025", "Alpha001", "Alpha0005"});
}

std::string GetDixonCoef(std::int32_t N, std::int32_t Kind) {
  using namespace Dorn_OutlyingCoef_cpp;
  const std::int32_t n = std::clamp(N, 3, 30);
  if (Kind == 1)
    return Row("Select * From tblDixon1 Where N=?", n, {"Alpha010", "Alpha005", "Alpha001", "Alpha0005"});
  return Row("Select * From tblDixon2 Where N=?", n, {"Alpha005", "Alpha001"});
}

std::string GetOutlyingKurtCoef(std::int32_t N) {
  using namespace Dorn_OutlyingCoef_cpp;
  return Row("Select * From tblOutlyingKurt Where N=?", std::clamp(N, 8, 100), {"Alpha005", "Alpha001"});
}

std::string GetOutlyingSkewCoef(std::int32_t N) {
  using namespace Dorn_OutlyingCoef_cpp;
  return Row("Select * From tblOutlyingSkew Where N=?", std::clamp(N, 8, 100), {"Alpha005", "Alpha001"});
}

}  // namespace Dorn_Outlying
