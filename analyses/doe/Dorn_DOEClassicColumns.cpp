// The column-assignment block: what each column of the orthogonal table carries (a factor,
// an interaction or nothing), its level count, and the working copy of the runs with the
// measurements mirrored, on which the range analysis and the ANOVA compute. A header name
// that contradicts its marks, or stands where it may not, turns red; nothing else stops the
// user. The marks of either language count alike.

#include <span>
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

using Dorn_Func::FormulaCell, Dorn_Func::LabelCell, Dorn_Func::ReportCell;

// The block's title and the labels of its header, mark rows and heads.
constexpr ReportCell kLabels[] = {
    LabelCell(0, 0,
              {"方差分析（如果绿色区域内的字体变红色，请检查你的选择）",
               "ANOVA (Check your selection when font color in green area become red.)"},
              Dorn_Func::kBold),
    LabelCell(1, 0, {"试验序号", "No."}),
    LabelCell(2, 0, {"位级（水平）数", "Level Count"}),
    LabelCell(3, 0, {"交互作用列", "Interaction Column"}),
    LabelCell(4, 0, {"空列", "Blank Column"}),
};
constexpr ReportCell kMeasuredHead[] = {LabelCell(0, 0, {"数据{i}", "Data {i}"})};
constexpr ReportCell kTotalsHead[] = {LabelCell(0, 0, {"合计", "Total"}), LabelCell(0, 1, {"平均", "Average"})};

// A measurement of the data block mirrored, empty while it is.
constexpr ReportCell kMirrored[] = {FormulaCell(0, 0, "", R"(=If({~X}="","",{~X}))")};
// A column's level count, the highest level of its runs.
constexpr ReportCell kLevelCount[] = {FormulaCell(0, 0, "", "=Max({~Levels})")};

// The header row of the design table and of the data block, and the rows the user marks:
// the columns from the second on in the input colour.
void WriteHeads(const ClassicSheet& s) {
  Dorn_Func::ReportNames names;
  Dorn_Func::WriteCells(kLabels, s.place("Assignment"), names, s.language);
  WriteAcross(kColumnHead, s.place("Headers"), s.language);
  WriteAcross(kMeasuredHead, s.place("MeasuredHead"), s.language);
  Dorn_Func::WriteCells(kTotalsHead, s.place("TotalsHead"), names, s.language);
  const Range head = s.place("AssignmentHead");
  head.font().setBold(true);
  head.setHorizontalAlignment(platform::xl::xlCenter);
  if (s.k >= 2)
    for (const char* row : {"Headers", "InteractionMarks", "BlankMarks"})
      s.place(row).cells(1, 2).resize(1, s.k - 1).interior().setColorIndex(Dorn_Func::InputCellColorIndex);
}

// The runs, and each run's measurements mirrored with their total and average.
void WriteRuns(const ClassicSheet& s) {
  const Range runs = s.place("RunLevels"), measured = s.mirrored(), readings = s.place("Readings");
  for (std::int32_t t = 1; t <= s.n; ++t) {
    runs.cells(t, 0).setValue(Value(double(t)));
    for (std::int32_t c = 1; c <= s.k; ++c) runs.cells(t, c).setValue(Value(double(s.array.runs[t - 1][c - 1])));
    for (std::int32_t j = 1; j <= s.r; ++j) {
      Dorn_Func::ReportNames cell;
      cell.Cell("X", readings.cells(t, j));
      Dorn_Func::WriteCells(kMirrored, measured.cells(t, j), cell, s.language);
    }
  }
  WriteRunTotals(measured, s.runTotals(), s.language);
  // The label column down through the range analysis, the mark rows and the runs centred.
  for (const char* area : {"AssignmentLabels", "RangeLabels", "MarkRows", "RunTable"})
    s.place(area).setHorizontalAlignment(platform::xl::xlCenter);
}

// Each column's level count, and its marks and header with their lists and checks.
void WriteMarks(const ClassicSheet& s) {
  const std::string yesNo = s.text("否,是", "No,Yes"), no = s.text("否", "No");
  const Range headers = s.place("Headers"), counts = s.place("LevelCounts"), interactions = s.place("InteractionMarks"),
              blanks = s.place("BlankMarks");
  Dorn_Func::ReportNames checks;
  checks.Cell("S", headers);
  checks.Text("Others", std::to_string(s.k - 2));
  std::string names;
  for (std::int32_t c = 1; c <= s.k; ++c) names += (c > 1 ? "," : "") + Column(c);
  for (std::int32_t c = 1; c <= s.k; ++c) {
    Range H = headers.cells(1, c), I = interactions.cells(1, c), B = blanks.cells(1, c);
    Dorn_Func::ReportNames column(&checks);
    column.Cell("Levels", s.runLevels(c));
    Dorn_Func::WriteCells(kLevelCount, counts.cells(1, c), column, s.language);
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

}  // namespace Dorn_DOEClassicColumns_cpp

void WriteColumnAssignment(const ClassicSheet& s) {
  using namespace Dorn_DOEClassicColumns_cpp;
  WriteHeads(s);
  WriteRuns(s);
  WriteMarks(s);
}

}  // namespace Dorn_DOE
