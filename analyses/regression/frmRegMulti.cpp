#include "analyses/regression/frmRegMulti.h"
#include "analyses/regression/reg_dialog.h"
#include "core/dialog_registration.h"

namespace Dorn_Regression {

namespace frmRegMulti_cpp {

namespace L = reg_layout;
using namespace platform::forms;

// In tab order. No button answers Enter; the set-up gives Cancel the Esc key.
constexpr auto kControls = L::TwoLevelControls(std::array<ControlSpec, 0>{}, 1920);

constexpr FormLayout kLayout = reg_layout::kFrame.Layout("Multi-Linear Regression Analysis",
                                                         "多元线性回归分析", 8003, kControls, 4710);

const TavoxStat::DialogRegistration<frmRegMulti> registerFrmRegMulti("frmRegMulti");

}  // namespace frmRegMulti_cpp

frmRegMulti::frmRegMulti() : RegDialogForm("frmRegMulti", &frmRegMulti_cpp::kLayout) {
  using namespace frmRegMulti_cpp;
  WireRegDialog({.xColumns = XColumns::Rest},
                [](const Range& y, const Range& x, const RegOptions& o) { return RegMulti(y, x, o); });
}

}  // namespace Dorn_Regression
