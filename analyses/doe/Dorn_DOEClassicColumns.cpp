// The column-assignment block: what each column of the orthogonal table carries (a factor,
// an interaction or nothing), its level count, and the working copy of the runs with the
// measurements mirrored, on which the range analysis and the ANOVA compute. A header name
// that contradicts its marks, or stands where it may not, turns red; nothing else stops the
// user. The marks of either language count alike.

#include <string>

#include "analyses/doe/classic_doe_sheet.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/format.h"

namespace Dorn_DOE {

using platform::formula::Value;
namespace sh = platform::sheet;

namespace Dorn_DOEClassicColumns_cpp {

std::string Column(std::int32_t j) { return "F" + std::to_string(j); }

// The interaction names column `c` may carry, each followed by a comma.
std::string InteractionEntries(const ClassicSheet& s, std::int32_t c) {
  std::string out;
  if (s.array.kind == 1) {
    for (const InteractionRecord& rec : s.array.interactions)
      for (std::int32_t q = 1; q <= s.k; ++q)
        if (rec.column[q - 1] == c) out += Column(rec.p) + "×" + Column(q) + ",";
  } else {
    for (std::int32_t p = 1; p <= s.k; ++p)
      for (std::int32_t q = 1; q <= s.k; ++q)
        if (p != q && p != c && q != c) out += Column(p) + "×" + Column(q) + ",";
  }
  return out;
}

// The check of a header cell {H} beside the header row {S} and its marks {I} and {B}: a
// name used twice, an interaction where none is marked or a factor where one is, and for
// tables of every pair a factor used twice or an interaction of too few columns.
constexpr std::string_view kHeaderCheckListed =
    R"(=OR(COUNTIF({S},{H})>1,AND(LEN({H})>3,OR({I}="否",{I}="No")),AND(LEN({H})<=3,OR({I}="是",{I}="Yes")),)"
    R"(AND(LEN({H})>3,OR({B}="是",{B}="Yes"))))";
constexpr std::string_view kHeaderCheckPairs =
    R"(=OR(And(COUNTIF({S},{H})>1,LEN({H})<=3), And(COUNTIF({S},{H})<{Others},LEN({H})>3),)"
    R"(AND(LEN({H})>3,OR({I}="否",{I}="No")),AND(LEN({H})<=3,OR({I}="是",{I}="Yes")),)"
    R"(AND(LEN({H})>3,OR({B}="是",{B}="Yes"))))";

using Dorn_Func::FormulaCell, Dorn_Func::ReportCell;

// A measurement of the data block mirrored, empty while it is.
constexpr ReportCell kMirrored[] = {FormulaCell(0, 0, "", R"(=If({~X}="","",{~X}))")};
// A column's level count, the highest level of its runs.
constexpr ReportCell kLevelCount[] = {FormulaCell(0, 0, "", "=Max({~Levels})")};

}  // namespace Dorn_DOEClassicColumns_cpp

void WriteColumnAssignment(const ClassicSheet& s) {
  using namespace Dorn_DOEClassicColumns_cpp;
  const std::int32_t n = s.n, k = s.k, r = s.r, a = s.assignment();
  s.at(a - 1, 3).setValue(Value(s.text("方差分析（如果绿色区域内的字体变红色，请检查你的选择）",
                                       "ANOVA (Check your selection when font color in green area become red.)")));
  s.at(a - 1, 3).font().setBold(true);
  // The header rows of the design table and of the data block.
  s.at(a, 3).setValue(Value(s.text("试验序号", "No.")));
  for (std::int32_t c = 1; c <= k; ++c) s.at(a, 3 + c).setValue(Value(Column(c)));
  for (std::int32_t j = 1; j <= r; ++j) s.at(a, k + 3 + j).setValue(Value(s.text("数据", "Data ") + std::to_string(j)));
  s.at(a, k + 4 + r).setValue(Value(s.text("合计", "Total")));
  s.at(a, k + 5 + r).setValue(Value(s.text("平均", "Average")));
  Range head = s.area(a, 3, 1, k + r + 3);
  head.font().setBold(true);
  head.setHorizontalAlignment(platform::xl::xlCenter);
  if (k >= 2)
    for (std::int32_t row : {a, a + 2, a + 3})
      s.area(row, 5, 1, k - 1).interior().setColorIndex(Dorn_Func::InputCellColorIndex);
  s.at(a + 1, 3).setValue(Value(s.text("位级（水平）数", "Level Count")));
  s.at(a + 2, 3).setValue(Value(s.text("交互作用列", "Interaction Column")));
  s.at(a + 3, 3).setValue(Value(s.text("空列", "Blank Column")));

  // The runs, and each run's measurements mirrored with their total and average.
  const std::int32_t d = s.dataHeader();
  for (std::int32_t t = 1; t <= n; ++t) {
    s.at(a + 3 + t, 3).setValue(Value(double(t)));
    for (std::int32_t c = 1; c <= k; ++c) s.at(a + 3 + t, 3 + c).setValue(Value(double(s.array.runs[t - 1][c - 1])));
    for (std::int32_t j = 1; j <= r; ++j) {
      Dorn_Func::ReportNames cell;
      cell.Cell("X", s.at(d + t, k + 3 + j));
      Dorn_Func::WriteCells(kMirrored, s.at(a + 3 + t, k + 3 + j), cell, s.language);
    }
  }
  WriteRunTotals(s.mirrored(), s.runTotals(), s.language);
  s.area(a + 1, 3, 2 * s.m + n + 5, 1).setHorizontalAlignment(platform::xl::xlCenter);
  s.area(a + 1, 3, 3, k + 1).setHorizontalAlignment(platform::xl::xlCenter);
  s.area(a + 4, 3, n, k + 1).setHorizontalAlignment(platform::xl::xlCenter);

  const std::string yesNo = s.text("否,是", "No,Yes"), no = s.text("否", "No");
  Dorn_Func::ReportNames checks;
  checks.Cell("S", s.area(a, 4, 1, k));
  checks.Text("Others", std::to_string(s.k - 2));
  std::string names;
  for (std::int32_t c = 1; c <= k; ++c) names += (c > 1 ? "," : "") + Column(c);
  for (std::int32_t c = 1; c <= k; ++c) {
    Range H = s.at(a, 3 + c), I = s.at(a + 2, 3 + c), B = s.at(a + 3, 3 + c);
    Dorn_Func::ReportNames column(&checks);
    column.Cell("Levels", s.runLevels(c));
    Dorn_Func::WriteCells(kLevelCount, s.at(a + 1, 3 + c), column, s.language);
    I.validation().remove();
    I.validation().add(sh::xlValidateList, std::nullopt, std::nullopt, s.interactions && c >= 2 ? yesNo : no);
    I.setValue(Value(no));
    B.validation().remove();
    B.validation().add(sh::xlValidateList, std::nullopt, std::nullopt, c >= 2 ? yesNo : no);
    B.setValue(Value(no));
    if (!s.interactions || c < 2) continue;
    H.validation().remove();
    H.validation().add(sh::xlValidateList, std::nullopt, std::nullopt, InteractionEntries(s, c) + names);
    column.Cell("H", H);
    column.Cell("I", I);
    column.Cell("B", B);
    MarkRedWhen(H, column, s.array.kind == 1 ? kHeaderCheckListed : kHeaderCheckPairs);
  }
}

}  // namespace Dorn_DOE
