// The data-collection sheet of the average-and-range study: a title, the counts, one block of
// trial rows per appraiser with live part averages and ranges, cyan input cells inside a red
// double frame, on a new sheet protected so that only its formulas are locked.

#include <string>

#include "analyses/msa/Dorn_MSA.h"
#include "analyses/msa/Dorn_MSAGRR.h"
#include "analyses/msa/msa_study.h"
#include "core/globals.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_style.h"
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

std::string Relative(const Range& r) { return LocalRef(r, RefForm::A1Relative); }

void FillExample(sh::Worksheet& ws, const GRRLayout& L) {
  int line = 0;
  for (std::int32_t i = 1; i <= L.a; ++i)
    for (std::int32_t j = 0; j < L.r; ++j) {
      const std::string values = kManualExampleReadings[line++];
      for (std::int32_t k = 0; k < L.n; ++k)
        ws.cells(L.BlockRow(i) + j, L.PartColumn(1) + k)
            .setValue(Value(platform::formula::parseDecimal(GetSplitItem(",", values, k)).value_or(0)));
    }
}

}  // namespace

Range LayOutGRRDataSheet(sh::Worksheet& ws, const GRRLayout& L, std::int32_t Decimals, bool IsExample,
                         std::int32_t lang) {
  {
    const std::int32_t avg = L.AverageColumn(), last = L.LastRow();
    ws.setDisplayGridlines(false);
    auto row = [&](std::int32_t r, std::int32_t c1, std::int32_t c2) { return ws.range(ws.cells(r, c1), ws.cells(r, c2)); };

    // The sheet's font and, below, its unlocked cells on the block the study uses: a format
    // over every cell of the sheet would be written cell by cell into the saved file.
    Range block = ws.range(ws.cells(1, 1), ws.cells(last, avg));
    SetReportFont(block, lang);
    ws.cells(1, 1).setColumnWidth(12);
    ws.cells(1, 2).setColumnWidth(7);
    for (std::int32_t k = 1; k <= L.n - 2; ++k) ws.cells(1, L.PartColumn(k)).setColumnWidth(6.5);
    row(1, L.PartColumn(L.n), avg).setColumnWidth(11);

    WriteDataSheetHead(ws, avg, {"量具重复性和再现性数据收集表", "Gage Repeatability and Reproducibility Data Collection Sheet"},
                       lang);

    ws.cells(3, 1).setValue(Value(ByLang<std::string>(lang, "评价人：", "Appraisers=")));
    ws.cells(4, 1).setValue(Value(ByLang<std::string>(lang, "试验次数：", "Trials=")));
    ws.range("A3:A4").setHorizontalAlignment(sh::xlRight);
    ws.cells(3, 2).setValue(Value(double(L.a)));
    ws.cells(4, 2).setValue(Value(double(L.r)));
    ws.range("B3:B4").setHorizontalAlignment(sh::xlLeft);
    // The part header stands alone in C3, so "Parts=" and the count beside it stay readable.
    ws.cells(3, 3).setValue(Value(ByLang<std::string>(lang, "零件", "Part")));
    ws.cells(3, 3).setHorizontalAlignment(sh::xlCenter);
    ws.cells(3, 4).setValue(Value(ByLang<std::string>(lang, "零件数：", "Parts=")));
    ws.cells(3, 4).setHorizontalAlignment(sh::xlRight);
    ws.cells(3, 5).setValue(Value(double(L.n)));
    ws.cells(3, 5).setHorizontalAlignment(sh::xlLeft);
    DrawTableGrid(ws.range("A3:B4"), true, true);
    DrawTableGrid(row(3, 3, avg), false, false);

    for (std::int32_t k = 1; k <= L.n; ++k) ws.cells(4, L.PartColumn(k)).setValue(Value(double(k)));
    ws.cells(4, avg).setValue(Value(ByLang<std::string>(lang, "平均值", "Average")));
    row(4, 3, avg).setHorizontalAlignment(sh::xlCenter);
    DrawTableGrid(row(4, 3, avg), true, true);

    const std::string numberFormat = ReadingFormat(Decimals);
    for (std::int32_t i = 1; i <= L.a; ++i) {
      const std::int32_t f = L.BlockRow(i);
      ws.cells(f, 1).setValue(Value(ByLang<std::string>(lang, "评价人", "Appraiser ") + std::to_string(i)));
      ws.cells(f, 1).setHorizontalAlignment(sh::xlCenter);
      DrawTableGrid(ws.range(ws.cells(f, 1), ws.cells(f + L.r + 1, 1)), false, false);
      for (std::int32_t j = 1; j <= L.r; ++j)
        ws.cells(f + j - 1, 2).setValue(Value(ByLang<std::string>(lang, "试验次数", "Trial ") + std::to_string(j)));
      ws.cells(f + L.r, 2).setValue(Value(ByLang<std::string>(lang, "平均值", "Average")));
      ws.cells(f + L.r + 1, 2).setValue(Value(ByLang<std::string>(lang, "极差", "Range")));
      ws.range(ws.cells(f, 2), ws.cells(f + L.r + 1, 2)).setHorizontalAlignment(sh::xlCenter);
      Range inputs = ws.range(ws.cells(f, 3), ws.cells(f + L.r - 1, L.PartColumn(L.n)));
      inputs.interior().setColorIndex(InputCellColorIndex);
      inputs.setNumberFormat(numberFormat);
      // Part 1's average and range, copied as formulas to the other parts.
      const std::string trials = Relative(inputs.columns(1));
      Range average = ws.cells(f + L.r, 3), range = ws.cells(f + L.r + 1, 3);
      average.setFormula(FillWith(ReportNames(), R"(=If(IsError(Average({Trials})),"",Average({Trials})))", {{"Trials", trials}}));
      range.setFormula(FillWith(ReportNames(), R"(=If({Average}="" ,"",Max({Trials})-Min({Trials})))",
                                {{"Average", Relative(average)}, {"Trials", trials}}));
      average.resize(2, 1).copy();
      average.offset(0, 1).resize(2, L.n - 1).pasteSpecial(sh::xlPasteFormulas);
    }
    Range firstRow = ws.cells(5, avg);
    const std::string cells = Relative(row(5, 3, L.PartColumn(L.n)));
    firstRow.setFormula(R"(=IF(IsError(Average()" + cells + R"()),"",Average()" + cells + "))");
    firstRow.copy();
    firstRow.offset(1, 0).resize(last - 5, 1).pasteSpecial(sh::xlPasteFormulas);
    ws.application().setCutCopyMode(sh::xlCutCopyModeOff);
    DrawTableGrid(ws.range(ws.cells(5, 2), ws.cells(last, avg)), true, true);
    if (IsExample) FillExample(ws, L);

    DrawHighlightFrame(block);
    SelectDataBlock(block);
    // Only the formulas are locked: the appraisers type into every other cell of the block.
    block.format().setLocked(false);
    for (std::int32_t i = 1; i <= L.a; ++i) row(L.BlockRow(i) + L.r, 3, L.PartColumn(L.n)).resize(2, L.n).format().setLocked(true);
    ws.range(ws.cells(5, avg), ws.cells(last, avg)).format().setLocked(true);
    ws.protect();
    return block;
  }
}

std::string BuildGRRDataSheet(bool IsExample, std::int32_t Trials, std::int32_t Appraisers,
                              std::int32_t Parts, std::int32_t Decimals, sh::Application* app,
                              std::int32_t Language) {
  const GRRLayout L = IsExample ? GRRLayout{3, 3, 10} : GRRLayout{Appraisers, Trials, Parts};
  return LayOutOnNewSheet(app, Language, [&](sh::Worksheet& ws) {
    return LayOutGRRDataSheet(ws, L, Decimals, IsExample, Language).address();
  });
}

}  // namespace Dorn_MSA
