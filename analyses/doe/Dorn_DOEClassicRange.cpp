// The range analysis under the run rows: per column of the orthogonal table the sum k and
// the mean K of the measurements at each level, and their ranges r and R. K divides by the
// measurements present at the level, so it stays a mean while some are missing.

#include <string>

#include "analyses/doe/classic_doe_sheet.h"
#include "core/Dorn_Func.h"

namespace Dorn_DOE {

using platform::formula::Value;

void WriteRangeAnalysis(const ClassicSheet& s) {
  const std::int32_t k = s.k, m = s.m, G = s.rangeFirst();
  const std::string totals = Abs(s.runTotals()), data = Abs(s.mirrored());
  for (std::int32_t i = 1; i <= m; ++i) {
    const std::string level = std::to_string(i);
    s.at(G + i - 1, 3).setValue(Value("k" + level));
    s.at(G + m + i, 3).setValue(Value("K" + level));
    for (std::int32_t j = 1; j <= k; ++j) {
      const std::string L = Abs(s.runLevels(j));
      Range sum = s.at(G + i - 1, j + 3);
      sum.setFormula("=If(CountIf(" + L + "," + level + ")=0,\"\",SumIf(" + L + "," + level + "," + totals + "))");
      // The measurements present at level i of column j; none yet: 0, as every sum is then.
      const std::string C = Abs(sum), present = "Sum((" + L + "=" + level + ")*IsNumber(" + data + "))";
      s.at(G + m + i, j + 3).setFormulaArray("=If(" + C + "=\"\",\"\",If(" + present + "=0,0," + C + "/" + present +
                                             "))");
    }
  }
  s.at(G + m, 3).setValue(Value(std::string("r")));
  s.at(G + 2 * m + 1, 3).setValue(Value(std::string("R")));
  for (std::int32_t j = 1; j <= k; ++j) {
    const std::string sums = Rel(s.area(G, j + 3, m, 1)), means = Rel(s.area(G + m + 1, j + 3, m, 1));
    s.at(G + m, j + 3).setFormula("=Max(" + sums + ")-Min(" + sums + ")");
    s.at(G + 2 * m + 1, j + 3).setFormula("=Max(" + means + ")-Min(" + means + ")");
  }
  // One frame from the column-assignment header down to the R row, the block's own columns.
  const std::int32_t a = s.assignment();
  Dorn_Func::DrawTableGrid(s.area(a, 3, G + 2 * m + 2 - a, k + s.r + 3), true, true);
}

}  // namespace Dorn_DOE
