// The factor description block: the design's parameters and a level table whose cyan cells
// the user fills with the level texts of text factors before the design is built.

#include <string>

#include "analyses/doe/Dorn_DOE.h"
#include "analyses/doe/doe_notice.h"
#include "core/Dorn_Func.h"
#include "core/report_layout.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_DOE {

namespace Dorn_DOEFactorDescription_cpp {

constexpr std::int32_t kBlueFont = 16711680;

using Dorn_Func::LabelCell, Dorn_Func::kBold, Dorn_Func::kCentre;

// The block's labels: title, parameters and the level table's rows.
constexpr Dorn_Func::ReportCell kLabels[] = {
    LabelCell(0, 0, {"试验设计表", "DOE table"}, kBold),
    LabelCell(1, 0, {"参数表", "Parameters of Design"}),
    LabelCell(2, 0, {"因子数", "Factorials"}),
    LabelCell(3, 0, {"运行数", "Runs"}),
    LabelCell(4, 0, {"仿行数", "Replicates"}),
    LabelCell(5, 0, {"区组数", "Blocks"}),
    LabelCell(6, 0, {"中心点数", "Center Points"}),
    LabelCell(7, 0, {"水平描述表", "Description of Level"}),
    LabelCell(8, 0, {"水平", "Level"}),
    LabelCell(9, 0, {"低水平", "Lower Level"}, kCentre),
    LabelCell(10, 0, {"高水平", "Upper Level"}, kCentre),
};

}  // namespace Dorn_DOEFactorDescription_cpp

std::string FactorLetter(std::int32_t j) { return std::string(1, static_cast<char>('A' + j - 1)); }

void WriteParameterBlock(const Range& at, const DesignChoiceCounts& d, std::int32_t lang, std::optional<double> lower,
                         std::optional<double> upper) {
  using namespace Dorn_DOEFactorDescription_cpp;
  using platform::formula::Value;
  const std::int32_t k = d.factors;
  Dorn_Func::ReportNames names;
  Dorn_Func::WriteCells(kLabels, at, names, lang);
  const std::int32_t parameters[] = {d.factors, d.runs, d.replicates, d.blocks, d.centerPoints};
  for (std::int32_t i = 0; i < 5; ++i) at.offset(2 + i, 1).setValue(Value(double(parameters[i])));
  Dorn_Func::DrawTableGrid(at.offset(2, 0).resize(5, 2), true, true);
  for (std::int32_t j = 1; j <= k; ++j) {
    at.offset(8, j).setValue(Value(FactorLetter(j)));
    if (lower) at.offset(9, j).setValue(Value(*lower));
    if (upper) at.offset(10, j).setValue(Value(*upper));
  }
  at.offset(9, 1).resize(2, k).interior().setColorIndex(Dorn_Func::InputCellColorIndex);
  at.offset(8, 0).resize(1, k + 1).setHorizontalAlignment(platform::xl::xlCenter);
  Dorn_Func::DrawTableGrid(at.offset(8, 0).resize(3, k + 1), true, true);
  at.offset(1, 0).font().setColor(kBlueFont);
  at.offset(7, 0).font().setColor(kBlueFont);
}

std::string WriteFactorDescription(const Range& Anchor, const DesignChoiceCounts& design, std::int32_t language) {
  using namespace Dorn_DOEFactorDescription_cpp;
  const Range anchor = Anchor.resize(1, 1);
  bool written = false;
  std::string address =
      Dorn_Func::LayOutTemplate(anchor, 11, design.factors + 1, language, [&](Dorn_Func::Report&, const Range& at) {
        WriteParameterBlock(at, design, language, std::nullopt, std::nullopt);
        written = true;
      });
  if (written && !address.empty()) ShowFillNotice(language);
  return address;
}

}  // namespace Dorn_DOE
