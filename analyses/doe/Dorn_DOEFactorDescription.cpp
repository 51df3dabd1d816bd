// The factor description block: the design's parameters and a level table whose cyan cells
// the user fills with the level texts of text factors before the design is built.

#include <string>

#include "analyses/doe/Dorn_DOE.h"
#include "analyses/doe/doe_notice.h"
#include "core/Dorn_Func.h"
#include "core/report_layout.h"
#include "core/report_layout.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_DOE {

namespace Dorn_DOEFactorDescription_cpp {

constexpr std::int32_t kBlueFont = 16711680;

void Put(Range cell, std::int32_t lang, const char* zh, const char* en) {
  cell.setValue(platform::formula::Value(Dorn_Func::ByLang<std::string>(lang, zh, en)));
}

}  // namespace Dorn_DOEFactorDescription_cpp

std::string FactorLetter(std::int32_t j) { return std::string(1, static_cast<char>('A' + j - 1)); }

void WriteParameterBlock(const Range& at, const DesignChoiceCounts& d, std::int32_t lang, std::optional<double> lower,
                         std::optional<double> upper) {
  using namespace Dorn_DOEFactorDescription_cpp;
  using platform::formula::Value;
  const std::int32_t k = d.factors;
  Put(at, lang, "试验设计表", "DOE table");
  at.font().setBold(true);
  Put(at.offset(1, 0), lang, "参数表", "Parameters of Design");
  struct Parameter {
    const char* zh;
    const char* en;
    std::int32_t value;
  };
  const Parameter parameters[] = {{"因子数", "Factorials", d.factors},
                                  {"运行数", "Runs", d.runs},
                                  {"仿行数", "Replicates", d.replicates},
                                  {"区组数", "Blocks", d.blocks},
                                  {"中心点数", "Center Points", d.centerPoints}};
  for (std::int32_t i = 0; i < 5; ++i) {
    Put(at.offset(2 + i, 0), lang, parameters[i].zh, parameters[i].en);
    at.offset(2 + i, 1).setValue(Value(double(parameters[i].value)));
  }
  Dorn_Func::DrawTableGrid(at.offset(2, 0).resize(5, 2), true, true);
  Put(at.offset(7, 0), lang, "水平描述表", "Description of Level");
  Put(at.offset(8, 0), lang, "水平", "Level");
  Put(at.offset(9, 0), lang, "低水平", "Lower Level");
  Put(at.offset(10, 0), lang, "高水平", "Upper Level");
  at.offset(9, 0).resize(2, 1).setHorizontalAlignment(platform::xl::xlCenter);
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
