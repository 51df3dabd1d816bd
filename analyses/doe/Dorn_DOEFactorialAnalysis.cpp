// The regression analysis of a two-level factorial design sheet.

#include "analyses/doe/Dorn_DOE.h"

namespace Dorn_DOE {

bool AnalyzeFactorialDesign(const Range& DesignRange, const AnalysisOptions& o) {
  (void)DesignRange;
  return Dorn_Func::RunReport(o.output, [&](Dorn_Func::Report& r) {
    return r.Refuse({"因子分析尚未建成！", "The factorial analysis is not built yet!"});
  });
}

}  // namespace Dorn_DOE
