// The data sheet of the ANOVA study: a title, the notice, one row per part and one column per
// appraiser and trial, cyan input cells inside a red double frame, on a new sheet. Every cell
// stands where the sheet's plan (msa_anova_sheet.h) places it.

#include <string>
#include <string_view>

#include "analyses/msa/Dorn_MSAAnova.h"
#include "analyses/msa/msa_anova_sheet.h"
#include "analyses/msa/msa_study.h"
#include "core/language.h"
#include "core/report_plan.h"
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

constexpr ReportBand kBands[] = {{"Study"}};
constexpr ReportPlan kSheetPlan{kBands, kAnovaSheetEntries};

// The manual's example in the readings of its 10 parts and 9 appraisers' trials, one stored
// list a column.
void FillExample(const Range& readings) {
  for (std::int32_t col = 1; col <= 9; ++col)
    for (std::int32_t k = 1; k <= 10; ++k) {
      const std::string reading = GetSplitItem(",", kManualExampleReadings[col - 1], k - 1);
      readings.cells(k, col).setValue(Value(platform::formula::parseDecimal(reading).value_or(0)));
    }
}

}  // namespace

Range LayOutAnovaDataSheet(sh::Worksheet& ws, const AnovaLayout& L, std::int32_t Decimals, bool InputManualData,
                           std::int32_t lang) {
  auto area = [&](std::string_view name) { return PlanArea(kSheetPlan, AnovaSheetCounts(L), ws.range("A1"), name); };
  ws.setDisplayGridlines(false);
  // The font over the block the study uses; the report gives its own cells the same.
  Range block = area("DataBlock");
  SetReportFont(block, lang);
  ws.range("A1:J1").setColumnWidth(9.83);

  WriteDataSheetHead(ws, block.columns().count(), {"方差分析报告", "ANOVA Report"}, lang);

  // A merged head over its row, centred in a box.
  auto head = [&](std::string_view name, Bilingual text) {
    Range at = area(name);
    at.cells(1, 1).setValue(Value(std::string(text.in(lang))));
    at.merge();
    at.cells(1, 1).setHorizontalAlignment(sh::xlCenter);
    DrawTableGrid(at, false, false);
  };
  head("SheetHead", {"数据表", "Datasheet"});
  head("AppraiserHead", {"评价人", "Appraiser"});
  DrawTableGrid(area("Corner"), false, false);
  Range headRow = area("HeadRow");
  headRow.cells(1, 1).setValue(Value(ByLang<std::string>(lang, "零件号", "Part No.")));
  headRow.cells(1, 1).font().setBold(true);
  headRow.setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(headRow, true, true);

  // Appraiser i's trial j heads the column (i - 1)r + j of the readings: "A1", "A2", ... "B1".
  const Range heads = area("DataHeads");
  for (std::int32_t i = 1; i <= L.a; ++i)
    for (std::int32_t j = 1; j <= L.r; ++j)
      heads.cells(1, (i - 1) * L.r + j).setValue(Value(AppraiserLetter(i) + std::to_string(j)));
  platform::formula::Array parts(L.p, 1);
  for (std::int32_t k = 0; k < L.p; ++k) parts.at(k, 0) = Value(double(k + 1));
  area("PartNumbers").setValue(parts);
  area("PartColumn").setHorizontalAlignment(sh::xlCenter);
  Range inputs = area("Data");
  if (InputManualData) FillExample(inputs);

  inputs.interior().setColorIndex(InputCellColorIndex);
  inputs.setNumberFormat(ReadingFormat(Decimals));
  DrawTableGrid(area("Body"), true, true);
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
