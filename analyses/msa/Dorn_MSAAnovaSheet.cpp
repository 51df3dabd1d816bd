// The data sheet of the ANOVA study: a title, the notice, one row per part and one column per
// appraiser and trial, cyan input cells inside a red double frame, on a new sheet.

#include <string>

#include "analyses/msa/Dorn_MSAAnova.h"
#include "analyses/msa/msa_study.h"
#include "core/globals.h"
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

}  // namespace

Range LayOutAnovaDataSheet(sh::Worksheet& ws, const AnovaLayout& L, std::int32_t Decimals, bool InputManualData,
                           std::int32_t lang) {
  const std::int32_t last = L.LastDataColumn(), bottom = L.LastDataRow();
  auto row = [&](std::int32_t r, std::int32_t c1, std::int32_t c2) { return ws.range(ws.cells(r, c1), ws.cells(r, c2)); };
  ws.setDisplayGridlines(false);
  // The font over the block the study uses; the report gives its own cells the same.
  Range block = ws.range(ws.cells(1, 1), ws.cells(bottom, last));
  SetReportFont(block, lang);
  ws.range("A1:J1").setColumnWidth(9.83);

  WriteDataSheetHead(ws, last, {"方差分析报告", "ANOVA Report"}, lang);

  ws.cells(3, 1).setValue(Value(ByLang<std::string>(lang, "数据表", "Datasheet")));
  row(3, 1, last).merge();
  ws.cells(3, 1).setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(row(3, 1, last), false, false);
  ws.cells(4, 2).setValue(Value(ByLang<std::string>(lang, "评价人", "Appraiser")));
  row(4, 2, last).merge();
  ws.cells(4, 2).setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(row(4, 2, last), false, false);
  DrawTableGrid(ws.cells(4, 1), false, false);
  ws.cells(5, 1).setValue(Value(ByLang<std::string>(lang, "零件号", "Part No.")));
  ws.cells(5, 1).font().setBold(true);
  row(5, 1, last).setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(row(5, 1, last), true, true);

  for (std::int32_t i = 1; i <= L.a; ++i)
    for (std::int32_t j = 1; j <= L.r; ++j)
      ws.cells(5, 1 + (i - 1) * L.r + j).setValue(Value(AppraiserLetter(i) + std::to_string(j)));
  platform::formula::Array parts(L.p, 1);
  for (std::int32_t k = 0; k < L.p; ++k) parts.at(k, 0) = Value(double(k + 1));
  ws.range(ws.cells(6, 1), ws.cells(bottom, 1)).setValue(parts);
  ws.range(ws.cells(5, 1), ws.cells(bottom, 1)).setHorizontalAlignment(sh::xlCenter);
  // The manual's example fills B6:J15, one stored list a column.
  if (InputManualData)
    for (std::int32_t col = 0; col < 9; ++col)
      for (std::int32_t k = 0; k < 10; ++k)
        ws.cells(6 + k, 2 + col)
            .setValue(Value(platform::formula::parseDecimal(GetSplitItem(",", kManualExampleReadings[col], k)).value_or(0)));

  Range inputs = ws.range(ws.cells(6, 2), ws.cells(bottom, last));
  inputs.interior().setColorIndex(InputCellColorIndex);
  inputs.setNumberFormat(ReadingFormat(Decimals));
  DrawTableGrid(ws.range(ws.cells(6, 1), ws.cells(bottom, last)), true, true);
  DrawHighlightFrame(block);
  SelectDataBlock(block);
  return block;
}

std::string MSAAnovaDesign(bool InputManualData, std::int32_t Trials, std::int32_t Appraisers, std::int32_t Parts,
                           std::int32_t Decimals, sh::Application* app, std::int32_t lang) {
  return LayOutOnNewSheet(app, lang, [&](sh::Worksheet& ws) {
    return LayOutAnovaDataSheet(ws, AnovaLayout{Parts, Appraisers, Trials}, Decimals, InputManualData, lang)
        .address();
  });
}

}  // namespace Dorn_MSA
