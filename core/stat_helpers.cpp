/*
 * Writes a normality test block with live formulas and offers small numeric and text helpers.
 * WriteADTest defines a name for the data, builds its formulas from nested templates through
 * ReportNames and hands the tables to WriteCells. The other calculations and text functions do not
 * depend on it and keep no state; CalcEppsPulleyStat is the one among them that reads cells.
 */
#include "core/stat_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "core/language.h"
#include "core/references.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_Func {

namespace {

constexpr ReportCell kADBlock[] = {
    LabelCell(0, 0, {"AD统计量", "AD Statistics"}),
    ArrayCell(0, 1, "A2", "{A2Formula}"),
    LabelCell(1, 0, {"P值", "P Value"}),
    FormulaCell(1, 1, "PValue", "{PFormula}"),
};
// No verdict from a p value that is not defined.
constexpr ReportCell kADVerdict[] = {
    LabelCell(2, 0, {"检验结果", "Result"}),
    FormulaCell(2, 1, "", {R"(=If({PValue}="","",If({PValue}<{Alpha},"不服从正态分布","服从正态分布")))",
                           R"(=If({PValue}="","",If({PValue}<{Alpha},"Non Norm. Dist.","Follow Norm. Dist.")))"},
                kCentre | kBold | kRedFont),
};

[[noreturn]] void Fail(const char* message) { throw std::out_of_range(message); }

}  // namespace

std::string ADStatisticFormula(const ReportNames& names) {
  ReportNames a(&names);
  // The first character of the constant is dropped so that its expression can stand inside the If.
  // The guards show an empty text for fewer than two numbers or a zero standard deviation.
  a.Text("A2Expr", names.Fill(kADStatistic.substr(1)));
  return a.Fill(R"(=If(Count({Sample})<2,"",If(StDev({Sample})=0,"",{A2Expr})))");
}

std::string ADPValueFormula(const ReportNames& names) {
  ReportNames p(&names);
  // {A2} must already be placed in `names`; its empty text is passed on, so no p value appears
  // without a statistic.
  p.Text("PExpr", names.Fill(kADPValue.substr(1)));
  return p.Fill(R"(=If({A2}="","",{PExpr}))");
}

std::string WriteADTest(const Range& Data, const Range& Target, std::string_view Alpha,
                        std::string_view DataName, std::int32_t lang) {
  Target.worksheet().names().add(DataName, "=" + SheetRef(Data));
  Range anchor = Target.resize(1, 1);
  ReportNames names;
  names.Text("Sample", std::string(DataName));
  names.Text("Alpha", std::string(Alpha));
  // The order matters: a filled text is not scanned again, so cells and inner texts must be named
  // before the formulas that use them are filled. WriteCells places the same cells once more,
  // which Bind accepts.
  names.Place(kADBlock, anchor);
  names.Text("Z", names.Fill(kADAdjusted));
  names.Text("A2Formula", ADStatisticFormula(names));
  names.Text("PFormula", ADPValueFormula(names));
  WriteCells(kADBlock, anchor, names, lang);
  int rows = 2;
  if (!Alpha.empty()) {
    WriteCells(kADVerdict, anchor, names, lang);
    rows = 3;
  }
  const Range block = anchor.resize(rows, 2);
  DrawTableGrid(block, true, true);
  return block.address();
}

double CalcEppsPulleyStat(const Range& Data, std::int32_t N, double Mean, double Variance) {
  std::array<double, 100> x{};  // values not read count as 0
  // Cells are taken down the first column, so `Data` is to be a single column of at most 100
  // cells. N comes from the caller and is not checked against that count.
  const std::int64_t cells = Data.count();
  for (std::int64_t k = 1; k <= cells; ++k) {
    if (k > 100) Fail("Subscript out of range");
    platform::formula::Value v = Data.cells(static_cast<std::int32_t>(k), 1).value();
    if (v.isEmpty())
      x[k - 1] = 0;
    else if (v.isNumber())
      x[k - 1] = v.asNumber();
    else
      throw std::invalid_argument("Type mismatch");
  }
  if (N > 100) Fail("Subscript out of range");
  if (Variance == 0 || N == 0) throw std::domain_error("Division by zero");
  // For values 0 and 2, mean 1 and variance 1, t is 2.155, s1 is exp(-2) = 0.135 and s2 is 2
  // exp(-0.25) = 1.558, which gives 0.087.
  double t = 1 + N / std::sqrt(3.0);
  double s1 = 0;
  for (std::int32_t i = 2; i <= N; ++i)
    for (std::int32_t j = 1; j <= i - 1; ++j) s1 += std::exp(-std::pow(x[j - 1] - x[i - 1], 2) / (2 * Variance));
  double s2 = 0;
  for (std::int32_t k = 1; k <= N; ++k) s2 += std::exp(-std::pow(x[k - 1] - Mean, 2) / (4 * Variance));
  return t + (2.0 / N) * s1 - std::sqrt(2.0) * s2;
}

double InterpolateCoef(std::int32_t N1, std::int32_t N2, double V1, double V2, std::int32_t N) {
  if (N == N1) return V1;
  if (N == N2) return V2;
  if (N1 == N2) return V1;
  // Linear through the two points: with 1 at 10 and 3 at 20, N = 15 gives 2. An N outside them is
  // extrapolated.
  return V1 + (V2 - V1) * (N - N1) / double(N2 - N1);
}

std::int32_t GetHistClassCount(std::int32_t N) {
  if (N <= 2) return 4;
  double classes = std::nearbyint(1 + 3.322 * std::log(double(N)));  // half to even
  return static_cast<std::int32_t>(std::clamp(classes, 4.0, 50.0));
}

std::int16_t CountIntDigits(std::string_view NumText) {
  // "-12.5" gives 2, "0" gives 1 and "0.5" gives 0, as a lone zero before the point does not
  // count.
  const bool negative = !NumText.empty() && NumText.front() == '-';
  const auto dot = NumText.find('.');
  if (dot != std::string_view::npos) {
    if (NumText.starts_with("0.") || NumText.starts_with("-0.")) return 0;
    return static_cast<std::int16_t>(dot - (negative ? 1 : 0));
  }
  return static_cast<std::int16_t>(NumText.size() - (negative ? 1 : 0));
}

std::int16_t GetFirstNonZeroDecimal(std::string_view NumText) {
  const auto dot = NumText.find('.');
  if (dot == std::string_view::npos) return 0;
  std::string_view decimals = NumText.substr(dot + 1);
  // Positions count from 1: "0.05" gives 2. The end of the text stops the search too, so "1.00"
  // gives 3; twenty zeros give 21.
  for (std::int16_t i = 1; i <= 20; ++i)
    if (std::size_t(i) > decimals.size() || decimals[i - 1] != '0') return i;
  return 21;
}

std::string MakeNumberList(std::int32_t First, std::int32_t Last) {
  std::string list;
  // The counter is 64 bits wide so that it can pass a `Last` equal to the largest 32-bit value and
  // end the loop.
  for (std::int64_t i = First; i <= Last; ++i) list += std::to_string(i) + ",";
  if (list.size() > 2) list.pop_back();
  return list;
}

std::string RepeatText(std::string_view Text, std::int32_t Count) {
  std::string out;
  for (std::int32_t i = 0; i < Count; ++i) out += Text;
  return out;
}

std::string GetSplitItem(std::string_view Sep, std::string_view Text, std::int32_t Index) {
  // Items count from 0: in "a,b,c" index 1 gives b. An empty separator leaves the whole text as
  // item 0, and an index past the last item throws.
  if (Index < 0) Fail("Subscript out of range");
  std::size_t start = 0;
  for (std::int32_t i = 0; i < Index; ++i) {
    auto hit = Sep.empty() ? std::string_view::npos : Text.find(Sep, start);
    if (hit == std::string_view::npos) Fail("Subscript out of range");
    start = hit + Sep.size();
  }
  auto end = Sep.empty() ? std::string_view::npos : Text.find(Sep, start);
  return std::string(Text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

}  // namespace Dorn_Func
