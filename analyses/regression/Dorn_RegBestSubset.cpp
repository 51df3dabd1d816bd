// Best subsets regression: Y on every non-empty subset of its n X variables (2 to 10), one row
// a subset with its R², adjusted R², standard error, residual sum of squares and Mallows' Cp,
// and in red the adjusted R² above 0.8 and the Cp below 10.
//
// Every statistic is a formula over the report's copy of the data. A subset whose columns are
// not adjacent takes them from the copy of all X through MMult with a 0/1 selection matrix in a
// one-cell array formula, which puts them side by side for LinEst (the products are the values
// themselves, so the fit is the same): no scratch columns beside the report, every row follows
// an edit of the copy, and every spreadsheet program reads it alike.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analyses/regression/Dorn_Regression.h"
#include "analyses/regression/regression_data.h"
#include "core/data_arrays.h"
#include "core/report_names.h"
#include "core/report_plan.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"

namespace Dorn_Regression {

namespace {

using namespace Dorn_Func;
namespace fm = platform::formula;
namespace sh = platform::sheet;

// From the report's column n + 2: the Statistics block, the data sheet's title and header.
constexpr ReportCell kSheetHead[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"数据个数", "Count"}),
    FormulaCell(1, 1, "Count", "=Count({Y})"),
    LabelCell(2, 0, {"包含所有X时的标准误差", "St. Error of Included all X Variables"}),
    // An exact fit on every X leaves no residual mean square for Cp: the empty text, and no Cp.
    FormulaCell(2, 1, "SAll",
                R"(=If(Index(LinEst({Y},{X},True,True),5,2)<=1E-12*DevSq({Y}),"",Index(LinEst({Y},{X},True,True),3,2)))"),
    GridFrame(1, 0, 2, 2),
    LabelCell(4, 0, {"最佳子集回归输出表", "Datasheet of Best Subsets Regression"}, kBold),
    LabelCell(5, 0, {"X变量", "Variables"}, kCentre),
    LabelCell(5, 1, {"X变量个数", "Number of Variables"}, kCentre),
    LabelCell(5, 2, {"R平方", "Square of R"}, kCentre),
    LabelCell(5, 3, {"调整的R平方", "Adjusted Square of R"}, kCentre),
    LabelCell(5, 4, {"标准误差", "St. Error"}, kCentre),
    LabelCell(5, 5, {"剩余平方和", "SSE"}, kCentre),
    LabelCell(5, 6, {"马洛斯Cp", "Mallows' Cp"}, kCentre),
};

// One subset's row: {Label}, {Xs} (its X columns as LinEst takes them) and the row's own cells,
// its size written apart. The LinEst cells of a subset whose columns are not adjacent are
// one-cell array formulas.
constexpr std::array<ReportCell, 9> SubsetRow(bool chosen) {
  auto linest = [chosen](std::int32_t col, std::string_view tmpl) {
    return chosen ? ArrayCell(0, col, "", tmpl) : FormulaCell(0, col, "", tmpl);
  };
  return {
      LabelCell(0, 0, "{Label}", kCentre),
      linest(2, "=Index(LinEst({Y},{Xs},True,True),3,1)"),
      FormulaCell(0, 3, "", "=1-(1-{~R2})*({Count}-1)/({Count}-{Size}-1)"),
      linest(4, "=Index(LinEst({Y},{Xs},True,True),3,2)"),
      linest(5, "=Index(LinEst({Y},{Xs},True,True),5,2)"),
      FormulaCell(0, 6, "", R"(=If({SAll}="","",({~SSE}/{SAll}^2)-({Count}-2*({~Size}+1))))"),
      NameArea(0, 1, 1, 1, "Size"),
      NameArea(0, 2, 1, 1, "R2"),
      NameArea(0, 5, 1, 1, "SSE"),
  };
}
constexpr auto kAdjacentRow = SubsetRow(false);
constexpr auto kChosenRow = SubsetRow(true);

// Every non-empty subset of 1..n: by size, then by index tuple, the last index fastest.
std::vector<std::vector<std::int32_t>> Subsets(std::int32_t n) {
  std::vector<std::vector<std::int32_t>> out;
  for (std::int32_t s = 1; s <= n; ++s) {
    std::vector<std::int32_t> pick(static_cast<std::size_t>(s));
    for (std::int32_t j = 0; j < s; ++j) pick[static_cast<std::size_t>(j)] = j + 1;
    for (;;) {
      out.push_back(pick);
      std::int32_t j = s - 1;
      while (j >= 0 && pick[static_cast<std::size_t>(j)] == n - s + j + 1) --j;
      if (j < 0) break;
      ++pick[static_cast<std::size_t>(j)];
      for (std::int32_t l = j + 1; l < s; ++l) pick[static_cast<std::size_t>(l)] = pick[static_cast<std::size_t>(l - 1)] + 1;
    }
  }
  return out;
}

bool Adjacent(const std::vector<std::int32_t>& pick) { return pick.back() - pick.front() + 1 == std::int32_t(pick.size()); }

// X1-X3-X4
std::string Label(const std::vector<std::int32_t>& pick) {
  return FilledTerms("X{i}", static_cast<std::int32_t>(pick.size()), [&](std::string_view term, std::int32_t j) {
    return FillGiven(term, {{"i", std::to_string(pick[static_cast<std::size_t>(j - 1)])}});
  }, "-");
}

// The subset's columns of the copy of all X as LinEst takes them, X1-X3 of three as
// MMult(X,{1,0;0,0;0,1}).
std::string Columns(const Range& x, const std::vector<std::int32_t>& pick) {
  std::vector<std::int32_t> within;
  for (std::int32_t i : pick) within.push_back(i - 1);
  return SelectedColumns(x, within);
}

// Red font (the palette's colour 3) where a statistic passes its threshold: `op` against
// `limit`, the conditions of an earlier report on these cells removed first.
void Highlight(const Range& cells, std::int32_t op, const char* limit) {
  cells.formatConditions().remove();
  cells.formatConditions().add(sh::xlCellValue, op, limit).setFontColorIndex(3);
}

constexpr ReportCell kDataHeader[] = {LabelCell(0, 0, "Y", kCentre)};
constexpr ReportCell kXHeader[] = {LabelCell(0, 1, "X{i}", kCentre)};

// The copy of the m observations of Y and the n X variables in one grid; right of a narrow gap
// the statistics and a row a subset, in one grid from the header row, with the adjusted R² and
// Cp columns marked.
constexpr ReportBand kBands[] = {{"Data"}, {.name = "Sections", .spaced = true}};
constexpr PlanEntry kEntries[] = {
    BandTable("Data", kDataHeader),
    BandCopies("Data", kXHeader, {.count = "n", .stepRows = 0, .stepCols = 1}),
    BandArea("Data", "Y", 1, 0, "m", 1),
    BandArea("Data", "X", 1, 1, "m", "n"),
    BandFrame("Data", 0, 0, {"m", 1}, {"n", 1}),
    BandTable("Sections", kSheetHead),
    BandArea("Sections", "Subsets", 6, 0, "subsets", 7),
    BandFrame("Sections", 5, 0, {"subsets", 1}, 7),
    BandArea("Sections", "AdjustedR2", 6, 3, "subsets", 1),
    BandArea("Sections", "Cp", 6, 6, "subsets", 1),
};
constexpr ReportPlan kPlan{kBands, kEntries};

// The subsets' rows: each its size and its row of LinEst statistics.
void WriteSubsets(Report& r, const Range& rows, const std::vector<std::vector<std::int32_t>>& subsets) {
  const Range x = r.Names().Cells("X");
  fm::Array sizes(static_cast<std::int32_t>(subsets.size()), 1);
  for (std::size_t k = 0; k < subsets.size(); ++k) {
    const std::vector<std::int32_t>& pick = subsets[k];
    sizes.at(static_cast<std::int32_t>(k), 0) = fm::Value(double(pick.size()));
    r.Write(Adjacent(pick) ? std::span<const ReportCell>(kAdjacentRow) : std::span<const ReportCell>(kChosenRow),
            rows.cells(static_cast<std::int32_t>(k) + 1, 1), {.count = 1, .bind = [&](std::int32_t, ReportNames& cells) {
              cells.Text("Label", Label(pick));
              cells.Text("Xs", Columns(x, pick));
            }});
  }
  rows.columns(2).setValue(sizes);
}

}  // namespace

bool RegBestSubset(const Range& YRange, const Range& XRange, const OutputOptions& output) {
  return RunReport(output, [&](Report& r) {
    const bool byColumn = output.byColumn;
    // The label line is a row of X by column and a column by row: n is the range's either way.
    const std::int32_t n = byColumn ? XRange.columns().count() : XRange.rows().count();
    if (n < 2 || n > 10) return r.Refuse({"X个数必须在2-10之间！", "Number of X variables must between 2 and 10!"});
    // Cp divides by the residual mean square of the fit on every X.
    std::optional<Observations> obs = ReadObservations(r, YRange, XRange, byColumn ? XLayout::ByColumn : XLayout::ByRow,
                                                       ForRegressors(kBestSubsetRules, n));
    if (!obs) return false;
    const std::int32_t m = obs->n;
    if (!RegressorsUsable(r, NumbersOf(obs->y), MatrixOf(XByColumn(*obs, byColumn)), "X")) return false;
    if (n > 7 && !r.Confirm({"X个数较多，将消耗较长时间，继续吗？",
                             "Number of X variables is too large and need lots of time, are you sure to continue?"},
                            {"请确定", "Please Confirm"}))
      return false;

    const std::vector<std::vector<std::int32_t>> subsets = Subsets(n);
    ReportLayout lay(r, kPlan, {{"m", m}, {"n", n}, {"subsets", static_cast<std::int64_t>(subsets.size())}});
    if (!lay.Begin()) return false;
    lay.Write({{"Y", [&](const Range& at) { CopyToColumn(obs->y, at); }},
               {"X", [&](const Range& at) { Range(at).setValue(XByColumn(*obs, byColumn)); }},
               {"Subsets", [&](const Range& rows) { WriteSubsets(r, rows, subsets); }},
               {"AdjustedR2", [](const Range& cells) { Highlight(cells, sh::xlGreater, "0.8"); }},
               {"Cp", [](const Range& cells) { Highlight(cells, sh::xlLess, "10"); }}});
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Regression
