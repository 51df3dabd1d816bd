// The range analysis under the run rows: per column of the orthogonal table the sum k and
// the mean K of the measurements at each level, and their ranges r and R. K divides by the
// measurements present at the level, so it stays a mean while some are missing.

#include <string>

#include "analyses/doe/classic_doe_sheet.h"
#include "core/report_style.h"
#include "core/report_table.h"

namespace Dorn_DOE {

using platform::formula::Value;

namespace Dorn_DOEClassicRange_cpp {

using Dorn_Func::ArrayCell, Dorn_Func::FormulaCell, Dorn_Func::ReportCell;

// The sum k of the measurements at a level of a column, from the runs' totals.
constexpr ReportCell kLevelSum[] = {
    FormulaCell(0, 0, "Sum", R"(=If(CountIf({Levels},{Level})=0,"",SumIf({Levels},{Level},{Totals})))"),
};
// Its mean K over the measurements present at the level; none yet: 0, as every sum is then.
constexpr ReportCell kLevelMean[] = {
    ArrayCell(0, 0, "",
              R"(=If({Sum}="","",If(Sum(({Levels}={Level})*IsNumber({Measured}))=0,0,)"
              R"({Sum}/Sum(({Levels}={Level})*IsNumber({Measured})))))"),
};
// The ranges r of the sums and R of the means, under each.
constexpr ReportCell kRanges[] = {
    FormulaCell(0, 0, "", "=Max({~Sums})-Min({~Sums})"),
};

}  // namespace Dorn_DOEClassicRange_cpp

void WriteRangeAnalysis(const ClassicSheet& s) {
  using namespace Dorn_DOEClassicRange_cpp;
  const std::int32_t k = s.k, m = s.m, G = s.rangeFirst();
  Dorn_Func::ReportNames names = s.Names();
  for (std::int32_t i = 1; i <= m; ++i) {
    const std::string level = std::to_string(i);
    s.at(G + i - 1, 3).setValue(Value("k" + level));
    s.at(G + m + i, 3).setValue(Value("K" + level));
    for (std::int32_t j = 1; j <= k; ++j) {
      Dorn_Func::ReportNames cell(&names);
      cell.Text("Level", level);
      cell.Cell("Levels", s.runLevels(j));
      Dorn_Func::WriteCells(kLevelSum, s.at(G + i - 1, j + 3), cell, s.language);
      Dorn_Func::WriteCells(kLevelMean, s.at(G + m + i, j + 3), cell, s.language);
    }
  }
  s.at(G + m, 3).setValue(Value(std::string("r")));
  s.at(G + 2 * m + 1, 3).setValue(Value(std::string("R")));
  for (std::int32_t j = 1; j <= k; ++j)
    for (std::int32_t first : {G, G + m + 1}) {
      Dorn_Func::ReportNames column(&names);
      column.Cell("Sums", s.area(first, j + 3, m, 1));
      Dorn_Func::WriteCells(kRanges, s.at(first + m, j + 3), column, s.language);
    }
  // One frame from the column-assignment header down to the R row, the block's own columns.
  const std::int32_t a = s.assignment();
  Dorn_Func::DrawTableGrid(s.area(a, 3, G + 2 * m + 2 - a, k + s.r + 3), true, true);
}

}  // namespace Dorn_DOE
