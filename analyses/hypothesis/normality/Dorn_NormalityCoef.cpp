#include "analyses/hypothesis/normality/Dorn_NormalityCoef.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/coef_database.h"
#include "core/stat_helpers.h"

namespace Dorn_Normality {

namespace Dorn_NormalityCoef_cpp {

using Dorn_Func::CoefDatabase;
using Dorn_Func::CoefText;
using Dorn_Func::JoinedFields;

// The row of `table` whose N is `n`: a recordset at its end when the table has none.
platform::db::Recordset RowOf(std::string_view sql, std::int32_t n) {
  return CoefDatabase().openRecordset(sql, {std::int64_t{n}});
}

// The two values of the row for n, or of the rows around it interpolated linearly in N.
std::string Interpolated(std::string_view exact, std::string_view above, std::string_view below,
                         std::string_view first, std::string_view second, std::int32_t n) {
  platform::db::Recordset row = RowOf(exact, n);
  if (!row.eof()) return JoinedFields(row, {first, second});
  platform::db::Recordset hi = RowOf(above, n);
  platform::db::Recordset lo = RowOf(below, n);
  const auto nHi = static_cast<std::int32_t>(hi.field("N").asDouble());
  const auto nLo = static_cast<std::int32_t>(lo.field("N").asDouble());
  const double a = Dorn_Func::InterpolateCoef(nLo, nHi, lo.field(first).asDouble(), hi.field(first).asDouble(), n);
  const double b = Dorn_Func::InterpolateCoef(nLo, nHi, lo.field(second).asDouble(), hi.field(second).asDouble(), n);
  return CoefText(a) + "," + CoefText(b);
}

}  // namespace Dorn_NormalityCoef_cpp

std::string GetKSCoef(std::int32_t N) {
  using namespace Dorn_NormalityCoef_cpp;
  platform::db::Recordset row = RowOf("Select * From tblKS Where N=?", N);
  if (!row.eof()) return JoinedFields(row, {"Alpha020", "Alpha015", "Alpha010", "Alpha005", "Alpha001"});
  std::string joined;
  for (double c : {1.07, 1.14, 1.22, 1.36, 1.63}) {
    if (!joined.empty()) joined += ',';
    joined += CoefText(std::round(c / std::sqrt(static_cast<double>(N)) * 1000) / 1000);
  }
  return joined;
}

std::string GetEppsPulleyCoef(std::int32_t N) {
  using namespace Dorn_NormalityCoef_cpp;
  platform::db::Recordset row = RowOf("Select * From tblEppsPulley Where N=?", std::clamp(N, 8, 200));
  return JoinedFields(row, {"Alpha0050", "Alpha0025", "Alpha0010"});
}

double GetWilkCoef(std::int32_t N, std::int32_t k) {
  using namespace Dorn_NormalityCoef_cpp;
  platform::db::Recordset row = CoefDatabase().openRecordset("Select * From tblWilk Where N=? And k=?",
                                                             {std::int64_t{std::clamp(N, 3, 50)}, std::int64_t{k}});
  return row.field("Wilk").asDouble();
}

std::string GetWilkQCoef(std::int32_t N) {
  using namespace Dorn_NormalityCoef_cpp;
  platform::db::Recordset row = RowOf("Select * From tblWilkQ Where N=?", std::clamp(N, 3, 50));
  return JoinedFields(row, {"Alpha010", "Alpha050", "Alpha001"});
}

std::string GetSkewCoef(std::int32_t N) {
  using namespace Dorn_NormalityCoef_cpp;
  return Interpolated("Select * From tblSkew Where N=?", "Select * From tblSkew Where N>? Order By N",
                      "Select * From tblSkew Where N<? Order By N Desc", "Alpha005", "Alpha001",
                      std::clamp(N, 8, 5000));
}

std::string GetKurtCoef(std::int32_t N) {
  using namespace Dorn_NormalityCoef_cpp;
  return Interpolated("Select * From tblKurt Where N=?", "Select * From tblKurt Where N>? Order By N",
                      "Select * From tblKurt Where N<? Order By N Desc", "Alpha095", "Alpha099",
                      std::clamp(N, 8, 5000));
}

}  // namespace Dorn_Normality
