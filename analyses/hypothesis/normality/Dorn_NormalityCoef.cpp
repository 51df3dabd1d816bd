#include "analyses/hypothesis/normality/Dorn_NormalityCoef.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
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

// The p value of the Kolmogorov-Smirnov statistic d of n values when their mean and deviation
// are estimated: Dallal and Wilkinson's approximation, n above 100 scaled to 100; where that
// passes 0.1, Stephens' polynomials in the modified statistic (√n − 0.01 + 0.85/√n)·d.
double LillieforsPValue(double d, std::int32_t n) {
  const double nd = std::min(n, 100);
  const double kd = n <= 100 ? d : d * std::pow(n / 100.0, 0.49);
  const double p = std::exp(-7.01256 * kd * kd * (nd + 2.78019) + 2.99587 * kd * std::sqrt(nd + 2.78019) - 0.122119 +
                            0.974598 / std::sqrt(nd) + 1.67997 / nd);
  if (p <= 0.1) return p;
  const double root = std::sqrt(static_cast<double>(n));
  const double k = (root - 0.01 + 0.85 / root) * d;
  const auto quartic = [k](double c0, double c1, double c2, double c3, double c4) {
    return c0 + k * (c1 + k * (c2 + k * (c3 + k * c4)));
  };
  if (k <= 0.302) return 1;
  if (k <= 0.5) return quartic(2.76773, -19.828315, 80.709644, -138.55152, 81.218052);
  if (k <= 0.9) return quartic(-4.901232, 40.662806, -97.490286, 94.029866, -32.355711);
  if (k <= 1.31) return quartic(6.198765, -19.558097, 23.186922, -12.234627, 2.423045);
  return 0;
}

// The statistic at which the p value falls to `level`, by bisection: it falls from 1 at 0 to 0
// below 1.31/√n.
double LillieforsCritical(double level, std::int32_t n) {
  double below = 0, above = 1;
  for (int i = 0; i < 100 && above - below > 1e-15; ++i) {
    const double mid = (below + above) / 2;
    (LillieforsPValue(mid, n) > level ? below : above) = mid;
  }
  return std::round(above * 1e10) / 1e10;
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

std::string GetLillieforsCoef(std::int32_t N) {
  using namespace Dorn_NormalityCoef_cpp;
  if (N < 5) throw std::out_of_range("Lilliefors' critical values need five values or more");
  std::string joined;
  for (double level : {0.2, 0.15, 0.1, 0.05, 0.01}) {
    if (!joined.empty()) joined += ',';
    joined += CoefText(LillieforsCritical(level, N));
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
