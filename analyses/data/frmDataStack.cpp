#include "analyses/data/frmDataStack.h"

#include "analyses/data/Dorn_DataProcess.h"
#include "analyses/data/data_dialogs.h"
#include "core/dialog_registration.h"

namespace Dorn_DataProcess {

namespace frmDataStack_cpp {

using namespace dialogs;

constexpr auto kControls = Dorn_Func::Join(DataGroup(), LabelRow(720),
                                           ListRow("Label92", "Stack Method", "堆叠方式", "cmbStack", 1080),
                                           OutputGroup(1560), ButtonGroup(3240));

constexpr FormLayout kLayout{.caption = "Stack",
                             .tag = "堆叠",
                             .width = kWidth,
                             .height = HeightBelow(3240),
                             .helpContextID = 18006,
                             .controls = kControls};

constexpr std::string_view kMethods[] = {"1. Stack Columns", "2. Stack Rows"};
constexpr std::string_view kMethodsZh[] = {"1、堆叠列", "2、堆叠行"};
constexpr Dorn_Func::Bilingual kFirst{kMethodsZh[0], kMethods[0]};
constexpr Dorn_Func::ComboList kCombos[] = {{"cmbStack", kMethods, kFirst, kFirst, kMethodsZh}};
constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkLabel", "1"}};

const TavoxStat::DialogRegistration<frmDataStack> registerFrmDataStack("frmDataStack");

}  // namespace frmDataStack_cpp

frmDataStack::frmDataStack() : RangeDialogForm("frmDataStack", &frmDataStack_cpp::kLayout) {
  using namespace frmDataStack_cpp;
  WireRangeDialog({.defaults = kDefaults, .combos = kCombos},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return DataStack(data, out, BoxText("cmbStack"));
                  });
}

}  // namespace Dorn_DataProcess
