// The attribute study's data sheet: the title, the counts, the block of decisions with the
// reference and each part's code, cyan 0/1 input cells in a red frame; optionally the manual's
// fifty-part example.

#include <string>

#include "analyses/msa/Dorn_MSAAttribute.h"
#include "analyses/msa/msa_study.h"
#include "core/language.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "core/stat_helpers.h"
#include "platform/formula/number_text.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_MSA {

namespace {

using namespace Dorn_Func;
namespace sh = platform::sheet;
using platform::formula::Value;

}  // namespace

// 34 parts good and 16 bad by the reference; on 39 all nine decisions agree with it. Part 14
// is rejected by B on every trial, part 38 by A; part 21 is accepted by C on every trial and
// part 33 by everyone, against the reference.
const char* const kAttributeExampleRows[50] = {
    "1,1,1,1,1,1,1,1,1,1,1,0.476901",  "2,0,0,0,0,0,0,0,0,0,0,0.425802",  "3,0,0,0,0,0,0,0,0,0,0,0.576459",
    "4,1,1,1,1,1,1,1,1,1,1,0.472362",  "5,1,1,1,1,1,1,1,1,1,1,0.584395",  "6,1,1,0,1,1,0,1,0,0,1,0.544951",
    "7,1,1,1,1,1,1,1,1,1,1,0.464453",  "8,1,1,1,1,1,1,1,1,1,1,0.443294",  "9,1,1,1,1,0,1,1,1,1,1,0.416204",
    "10,1,1,1,1,1,1,1,1,1,1,0.470966", "11,0,0,0,0,0,0,0,0,0,0,0.584103", "12,0,0,0,0,0,0,0,0,0,0,0.409238",
    "13,1,1,1,1,1,1,1,1,1,1,0.557926", "14,1,1,1,0,0,0,1,1,1,1,0.479655", "15,1,1,1,1,1,1,1,1,1,1,0.503087",
    "16,1,1,1,1,1,1,1,1,1,1,0.505463", "17,0,1,1,1,1,1,1,1,0,1,0.461455", "18,1,1,1,1,1,1,1,1,1,1,0.560413",
    "19,0,0,0,0,0,0,0,0,0,0,0.545306", "20,0,0,0,0,0,0,0,0,0,0,0.431414", "21,0,0,0,0,0,0,1,1,1,0,0.59764",
    "22,1,1,1,1,1,1,1,1,1,1,0.495221", "23,1,1,1,1,1,1,1,1,1,1,0.457466", "24,0,0,0,0,0,0,0,0,0,0,0.455946",
    "25,1,1,1,1,1,1,1,1,1,1,0.445023", "26,0,1,0,0,0,0,0,0,1,0,0.547204", "27,0,0,0,0,0,0,0,0,0,0,0.518117",
    "28,1,1,1,1,1,1,1,1,1,1,0.585572", "29,1,1,1,1,1,1,0,1,1,1,0.429049", "30,1,1,1,1,1,1,1,1,1,1,0.455656",
    "31,1,1,1,1,1,1,1,1,1,1,0.430344", "32,1,1,1,1,1,1,1,1,1,1,0.542756", "33,1,1,1,1,1,1,1,1,1,0,0.45522",
    "34,1,1,1,1,1,1,1,1,1,1,0.552052", "35,1,1,1,1,1,1,1,1,1,1,0.512096", "36,1,1,1,1,1,1,1,1,1,1,0.537911",
    "37,0,0,0,0,0,0,0,0,0,0,0.58064",  "38,0,0,0,1,1,1,1,1,1,1,0.486019", "39,1,1,1,1,1,1,1,1,1,1,0.503627",
    "40,0,0,1,0,0,0,1,0,0,0,0.543707", "41,1,1,1,1,1,1,1,1,1,1,0.549657", "42,1,0,1,1,1,0,1,1,1,1,0.516321",
    "43,1,1,1,1,1,1,1,1,1,1,0.548261", "44,0,0,0,0,0,0,0,0,0,0,0.599581", "45,0,0,0,0,0,0,0,0,0,0,0.472714",
    "46,1,1,1,1,1,1,1,1,1,1,0.543955", "47,1,1,1,1,1,1,1,1,1,1,0.540285", "48,1,1,1,1,1,1,1,1,1,1,0.506849",
    "49,0,0,0,0,0,0,0,0,0,0,0.490798", "50,1,1,1,1,1,1,1,1,1,1,0.502859",
};

// Row 5 holds the headings and the parts start at row 6, so part p sits in row p + 5. Across,
// column 1 is the part, then come T * A decisions, the reference, its measured value and the code.
// With T = 3, A = 3 and N = 50 the decisions fill columns 2 to 10, the reference is 11, the value
// 12 and the code 13, down to row 55. The code is addressed both as width and as T * A + 4, so
// Columns() must keep the two equal. Returns the framed block, whose address the caller passes on.
Range LayOutAttributeMSASheet(sh::Worksheet& ws, const AttributeLayout& L, bool IsExample, std::int32_t lang) {
  const std::int32_t T = L.T, A = L.A, N = L.N, width = L.Columns();
  auto text = [&](std::int32_t r, std::int32_t c, Dorn_Func::Bilingual t) {
    ws.cells(r, c).setValue(Value(std::string(t.in(lang))));
  };
  ws.setDisplayGridlines(false);
  // The sheet's font on the block: a format over every cell of the sheet would be written cell
  // by cell into the saved file.
  Range block = ws.range(ws.cells(1, 1), ws.cells(L.Rows(), width));
  SetReportFont(block, lang);

  WriteDataSheetHead(ws, width, {"计数型测量系统研究", "Attribute Measurement System Study"}, lang,
                     {"请在青色区域输入0或1，0表示不合格，不通过等等，1则相反。分析时请选择红色框内的区域！",
                      "Please input 0 or 1 in cyan cells, 0 means no OK, unqualified etc, 1 against 0. Select cells "
                      "in red borders before analysis!"});
  const std::pair<Dorn_Func::Bilingual, std::int32_t> counts[] = {
      {{"试验次数=", "Trials="}, T}, {{"零件个数=", "Parts="}, N}, {{"评价人数", "Appraisers"}, A}};
  // Label and value pairs take every third column: 2 and 3, 5 and 6, 8 and 9. The right-aligned
  // label meets its left-aligned number, and one column stays free between pairs.
  for (std::int32_t k = 0; k < 3; ++k) {
    text(3, 2 + 3 * k, counts[k].first);
    ws.cells(3, 2 + 3 * k).setHorizontalAlignment(sh::xlRight);
    ws.cells(3, 3 + 3 * k).setValue(Value(double(counts[k].second)));
    ws.cells(3, 3 + 3 * k).setHorizontalAlignment(sh::xlLeft);
  }
  Range head = ws.range(ws.cells(4, 1), ws.cells(4, width));
  text(4, 1, {"数据表", "Datasheet"});
  head.merge();
  ws.cells(4, 1).font().setBold(true);
  ws.cells(4, 1).setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(head, false, false);

  // Widths belong to whole columns, so setting them through row 1 also sizes the data below.
  ws.range(ws.cells(1, 1), ws.cells(1, T * A + 2)).setColumnWidth(5);
  ws.cells(1, T * A + 3).setColumnWidth(12);
  ws.cells(1, T * A + 4).setColumnWidth(7);

  text(5, 1, {"零件", "Part"});
  // Trials run inside each appraiser, so one appraiser's decisions are adjacent. With T = 3,
  // appraiser 2's trial 3 lands in column 1 + 3 + 3 = 7.
  for (std::int32_t a = 1; a <= A; ++a)
    for (std::int32_t t = 1; t <= T; ++t)
      ws.cells(5, 1 + (a - 1) * T + t).setValue(Value(AppraiserLetter(a) + "-" + std::to_string(t)));
  text(5, T * A + 2, {"基准", "Ref."});
  text(5, T * A + 3, {"基准值", "Ref. Value"});
  text(5, T * A + 4, {"代码", "Code"});
  ws.range(ws.cells(5, 1), ws.cells(5, T * A + 3)).setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(ws.range(ws.cells(5, 1), ws.cells(N + 5, width)), true, true);
  WriteNumbers(ws.cells(6, 1), N);

  // Fields are placed by position, so they match the headings only when T * A is 9: field 0 is the
  // part, 1 to 9 the decisions, 10 the reference and 11 its value. The bound width - 1 keeps the
  // code column for the formula. Fewer than 50 parts take the first N rows; beyond 50 the rows
  // stay without example data. A field that fails to parse becomes 0.
  if (IsExample)
    for (std::int32_t p = 0; p < 50 && p < N; ++p)
      for (std::int32_t k = 0; k < 12 && k < width - 1; ++k)
        ws.cells(6 + p, 1 + k)
            .setValue(Value(platform::formula::parseDecimal(GetSplitItem(",", kAttributeExampleRows[p], k)).value_or(0)));

  // Part 1's code, filled down the parts: "+" when every decision is 1, "-" when every one is 0.
  const std::string R = LocalRef(ws.range(ws.cells(6, 2), ws.cells(6, T * A + 1)), RefForm::A1Relative);
  // The reference is relative to row 6, so each row of the range tests its own decisions; B6:J6
  // becomes B7:J7 one row down. Part 6 of the example has five 1s among nine numbers, so neither
  // test holds and it shows "x". Count skips blanks, so a partly filled row is judged on its
  // entries so far, and an unfilled one compares 0 with 0 and shows "+".
  ws.range(ws.cells(6, width), ws.cells(N + 5, width))
      .setFormula(FillWith(ReportNames(), "=If(CountIf({Decisions},1)=Count({Decisions}),\"+\",If(CountIf({Decisions},0)=Count({Decisions}),\"-\",\"x\"))",
                           {{"Decisions", R}}));
  // Starts at row 5 because the heading alignment above stops one column short of the code.
  ws.range(ws.cells(5, width), ws.cells(N + 5, width)).setHorizontalAlignment(sh::xlCenter);

  // The reference column is an input like the decisions, hence T * A + 2; its measured value is
  // outside, since it is not limited to 0 or 1.
  Range inputs = ws.range(ws.cells(6, 2), ws.cells(N + 5, T * A + 2));
  inputs.interior().setColorIndex(InputCellColorIndex);
  inputs.validation().add(sh::xlValidateList, std::nullopt, std::nullopt, "0,1");

  DrawHighlightFrame(block);
  SelectDataBlock(block);
  return block;
}

// T, A and N share one type and fill AttributeLayout by position, so a swapped pair would still
// compile. The lambda captures by reference and is valid only while this call runs.
std::string BuildAttributeMSASheet(bool IsExample, std::int32_t T, std::int32_t A, std::int32_t N,
                                   sh::Application* app, std::int32_t lang) {
  return LayOutOnNewSheet(app, lang, [&](sh::Worksheet& ws) {
    return LayOutAttributeMSASheet(ws, AttributeLayout{T, A, N}, IsExample, lang).address();
  });
}

}  // namespace Dorn_MSA
