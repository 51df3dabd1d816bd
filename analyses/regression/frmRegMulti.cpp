#include "analyses/regression/frmRegMulti.h"

#include "host/dialogs.h"
#include "platform/forms/frame.h"

namespace Dorn_Regression {

namespace frmRegMulti_cpp {

namespace L = reg_layout;
using namespace platform::forms;

// In tab order. No button answers Enter; the set-up gives Cancel the Esc key.
constexpr auto kControls = L::TwoLevelControls(std::array<ControlSpec, 0>{}, 1920);

constexpr FormLayout kLayout{.caption = "Multi-Linear Regression Analysis",
                             .tag = "多元线性回归分析",
                             .width = platform::forms::outerWidth(4815),
                             .height = platform::forms::outerHeight(4710),
                             .helpContextID = 8003,
                             .controls = kControls};

const TavoxStat::DialogRegistration<frmRegMulti> registerFrmRegMulti("frmRegMulti");

}  // namespace frmRegMulti_cpp

frmRegMulti::frmRegMulti() : RegDialogForm("frmRegMulti", &frmRegMulti_cpp::kLayout) {
  using namespace frmRegMulti_cpp;
  WireRegDialog({.xColumns = XColumns::Rest},
                [](const Range& y, const Range& x, const RegOptions& o) { return RegMulti(y, x, o); });
}

}  // namespace Dorn_Regression
