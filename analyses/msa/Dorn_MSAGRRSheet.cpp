// The data-collection sheet of the average-and-range study: a title, the counts, one block of
// trial rows per appraiser with live part averages and ranges, cyan input cells inside a red
// double frame, on a new sheet protected so that only its formulas are locked. Every cell
// stands where the sheet's plan (msa_grr_sheet.h) places it.

#include <string>
#include <string_view>
#include <utility>

#include "analyses/msa/Dorn_MSA.h"
#include "analyses/msa/Dorn_MSAGRR.h"
#include "analyses/msa/msa_grr_sheet.h"
#include "analyses/msa/msa_study.h"
#include "core/language.h"
#include "core/references.h"
#include "core/report_plan.h"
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

constexpr ReportBand kBands[] = {{"Study"}};
constexpr ReportPlan kSheetPlan{kBands, kGRRSheetEntries};

// The labels of the counts and the part head in rows 3 and 4, beside the count cells the plan
// places; the part head stands alone in C3, so "Parts=" and the count beside it stay readable.
constexpr ReportCell kCountHeads[] = {
    LabelCell(2, 0, {"评价人：", "Appraisers="}, kRight),
    LabelCell(3, 0, {"试验次数：", "Trials="}, kRight),
    LabelCell(2, 2, {"零件", "Part"}, kCentre),
    LabelCell(2, 3, {"零件数：", "Parts="}, kRight),
};

std::string Relative(const Range& r) { return LocalRef(r, RefForm::A1Relative); }

// Appraiser i's block: its labels, its cyan trial rows and its part averages and ranges, part
// 1's formulas pasted across the other parts.
void WriteAppraiserBlock(sh::Worksheet& ws, const GRRLayout& L, std::int32_t i, const std::string& numberFormat,
                         std::int32_t lang) {
  const Range block = GRRAppraiserArea(ws, L, "AppraiserBlocks", i);
  const Range inputs = GRRAppraiserArea(ws, L, "TrialRows", i);
  const Range statistics = GRRAppraiserArea(ws, L, "AverageRows", i);
  block.cells(1, 1).setValue(Value(ByLang<std::string>(lang, "评价人", "Appraiser ") + std::to_string(i)));
  block.cells(1, 1).setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(block.columns().item(1), false, false);
  const Range labels = block.columns().item(2);
  for (std::int32_t j = 1; j <= L.r; ++j)
    labels.cells(j, 1).setValue(Value(ByLang<std::string>(lang, "试验次数", "Trial ") + std::to_string(j)));
  labels.cells(L.r + 1, 1).setValue(Value(ByLang<std::string>(lang, "平均值", "Average")));
  labels.cells(L.r + 2, 1).setValue(Value(ByLang<std::string>(lang, "极差", "Range")));
  labels.setHorizontalAlignment(sh::xlCenter);
  inputs.interior().setColorIndex(InputCellColorIndex);
  inputs.setNumberFormat(numberFormat);
  const std::string trials = Relative(inputs.columns(1));
  Range average = statistics.cells(1, 1), range = statistics.cells(2, 1);
  average.setFormula(FillWith(ReportNames(), R"(=If(IsError(Average({Trials})),"",Average({Trials})))", {{"Trials", trials}}));
  range.setFormula(FillWith(ReportNames(), R"(=If({Average}="" ,"",Max({Trials})-Min({Trials})))",
                            {{"Average", Relative(average)}, {"Trials", trials}}));
  statistics.columns(1).copy();
  statistics.cells(1, 2).resize(2, L.n - 1).pasteSpecial(sh::xlPasteFormulas);
}

// The manual's example readings, appraiser by appraiser, trial by trial.
void FillExample(sh::Worksheet& ws, const GRRLayout& L) {
  int line = 0;
  for (std::int32_t i = 1; i <= L.a; ++i) {
    const Range inputs = GRRAppraiserArea(ws, L, "TrialRows", i);
    for (std::int32_t j = 1; j <= L.r; ++j) {
      const std::string values = kManualExampleReadings[line++];
      for (std::int32_t k = 1; k <= L.n; ++k)
        inputs.cells(j, k).setValue(
            Value(platform::formula::parseDecimal(GetSplitItem(",", values, k - 1)).value_or(0)));
    }
  }
}

}  // namespace

Range GRRSheetArea(sh::Worksheet& ws, const GRRLayout& L, std::string_view name) {
  return PlanArea(kSheetPlan, GRRSheetCounts(L), ws.range("A1"), name);
}

Range GRRAppraiserArea(sh::Worksheet& ws, const GRRLayout& L, std::string_view name, std::int32_t i) {
  return PlanAreaCopy(kSheetPlan, GRRSheetCounts(L), ws.range("A1"), name, i - 1);
}

Range LayOutGRRDataSheet(sh::Worksheet& ws, const GRRLayout& L, std::int32_t Decimals, bool IsExample,
                         std::int32_t lang) {
  auto area = [&](std::string_view name) { return GRRSheetArea(ws, L, name); };
  ws.setDisplayGridlines(false);
  // The sheet's font and, below, its unlocked cells on the block the study uses: a format
  // over every cell of the sheet would be written cell by cell into the saved file.
  Range block = area("DataBlock");
  SetReportFont(block, lang);
  Range parts = area("PartNumbers"), averageHead = area("AverageHead");
  ws.cells(1, 1).setColumnWidth(12);
  ws.cells(1, 2).setColumnWidth(7);
  for (std::int32_t k = 1; k <= L.n - 2; ++k) parts.cells(1, k).setColumnWidth(6.5);
  ws.range(parts.cells(1, L.n), averageHead).setColumnWidth(11);

  WriteDataSheetHead(ws, block.columns().count(),
                     {"量具重复性和再现性数据收集表", "Gage Repeatability and Reproducibility Data Collection Sheet"}, lang);
  ReportNames names;
  WriteCells(kCountHeads, ws.range("A1"), names, lang);
  for (auto [name, count] : {std::pair{"AppraisersCell", L.a}, {"TrialsCell", L.r}, {"PartsCell", L.n}}) {
    Range cell = area(name);
    cell.setValue(Value(double(count)));
    cell.setHorizontalAlignment(sh::xlLeft);
  }
  DrawTableGrid(area("Counts"), true, true);
  DrawTableGrid(area("PartHead"), false, false);

  for (std::int32_t k = 1; k <= L.n; ++k) parts.cells(1, k).setValue(Value(double(k)));
  averageHead.setValue(Value(ByLang<std::string>(lang, "平均值", "Average")));
  const Range numberRow = area("NumberRow");
  numberRow.setHorizontalAlignment(sh::xlCenter);
  DrawTableGrid(numberRow, true, true);

  const std::string numberFormat = ReadingFormat(Decimals);
  for (std::int32_t i = 1; i <= L.a; ++i) WriteAppraiserBlock(ws, L, i, numberFormat, lang);
  // Each row's average over the parts, the first row's pasted down the column.
  const Range averages = area("AverageColumn");
  const std::string cells = Relative(GRRAppraiserArea(ws, L, "TrialRows", 1).rows().item(1));
  averages.cells(1, 1).setFormula(R"(=IF(IsError(Average()" + cells + R"()),"",Average()" + cells + "))");
  averages.cells(1, 1).copy();
  averages.cells(2, 1).resize(averages.rows().count() - 1, 1).pasteSpecial(sh::xlPasteFormulas);
  ws.application().setCutCopyMode(sh::xlCutCopyModeOff);
  DrawTableGrid(area("Body"), true, true);
  if (IsExample) FillExample(ws, L);

  DrawHighlightFrame(block);
  SelectDataBlock(block);
  // Only the formulas are locked: the appraisers type into every other cell of the block.
  block.format().setLocked(false);
  for (std::int32_t i = 1; i <= L.a; ++i) GRRAppraiserArea(ws, L, "AverageRows", i).format().setLocked(true);
  averages.format().setLocked(true);
  ws.protect();
  return block;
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
