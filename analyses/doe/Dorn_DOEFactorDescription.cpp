// The factor description block: the design's parameters and a level table whose cyan cells
// the user fills with the level texts of text factors before the design is built.

#include <string>

#include "analyses/doe/Dorn_DOE.h"
#include "analyses/doe/doe_notice.h"
#include "analyses/doe/factorial_sheet.h"
#include "core/report_layout.h"
#include "core/report_plan.h"

namespace Dorn_DOE {

namespace Dorn_DOEFactorDescription_cpp {

using namespace Dorn_Func;

// The block's labels: title and parameters (the design's counts below it), the level table's
// rows; the counts' values.
constexpr ReportCell kTitles[] = {
    LabelCell(0, 0, {"试验设计表", "DOE table"}, kBold),
    LabelCell(1, 0, {"参数表", "Parameters of Design"}, kBlueFont),
};
constexpr ReportCell kLabels[] = {
    LabelCell(7, 0, {"水平描述表", "Description of Level"}, kBlueFont),
    LabelCell(8, 0, {"水平", "Level"}),
    LabelCell(9, 0, {"低水平", "Lower Level"}, kCentre),
    LabelCell(10, 0, {"高水平", "Upper Level"}, kCentre),
};
constexpr std::string_view kCountNames[] = {"Factorials", "Runs", "Replicates", "Blocks",
                                            "CenterPoints"};
constexpr auto kCountValues = DesignCountValues(kCountNames);
// A factor's letter over its level cells, the user's to fill.
constexpr ReportCell kFactor[] = {LabelCell(8, 1, "{Letter}")};
constexpr ReportCell kLevelCells[] = {InputCell(9, 1, {}), InputCell(10, 1, {})};

constexpr PlanEntry kParameterBlock[] = {
    BandTable("Sheet", kTitles),
    BandTable("Sheet", kDesignCountLabels),
    BandTable("Sheet", kLabels),
    BandTable("Sheet", kCountValues),
    BandCopies("Sheet", kFactor, {.count = "k", .stepRows = 0, .stepCols = 1, .bind = "Letter"}),
    BandCopies("Sheet", kLevelCells, {.count = 1, .across = "k"}),
    BandStyle("Sheet", 8, 0, 1, {"k", 1}, kCentre),
    BandFrame("Sheet", 8, 0, 3, {"k", 1}),
};
constexpr ReportBand kSheet[] = {{"Sheet"}};

}  // namespace Dorn_DOEFactorDescription_cpp

std::string FactorLetter(std::int32_t j) { return std::string(1, static_cast<char>('A' + j - 1)); }

std::span<const Dorn_Func::PlanEntry> ParameterBlockEntries() { return Dorn_DOEFactorDescription_cpp::kParameterBlock; }

Dorn_Func::PlanHook FactorLetters() {
  return {.name = "Letter", .bind = [](std::int32_t j, Dorn_Func::ReportNames& factor) {
            factor.Text("Letter", FactorLetter(j + 1));
          }};
}

void FillParameterBlock(Dorn_Func::Report& r, const DesignChoiceCounts& d) {
  r.Fill("Factorials", d.factors);
  r.Fill("Runs", d.runs);
  r.Fill("Replicates", d.replicates);
  r.Fill("Blocks", d.blocks);
  r.Fill("CenterPoints", d.centerPoints);
}

std::string WriteFactorDescription(const Range& Anchor, const DesignChoiceCounts& design, std::int32_t language) {
  using namespace Dorn_DOEFactorDescription_cpp;
  const Range anchor = Anchor.resize(1, 1);
  bool written = false;
  std::string address =
      Dorn_Func::LayOutTemplate(anchor, 11, design.factors + 1, language, [&](Dorn_Func::Report& r, const Range&) {
        ReportLayout lay(r, {kSheet, kParameterBlock}, {{"k", design.factors}});
        lay.Write({FactorLetters()});
        FillParameterBlock(r, design);
        written = true;
      });
  if (written && !address.empty()) ShowFillNotice(language);
  return address;
}

}  // namespace Dorn_DOE
