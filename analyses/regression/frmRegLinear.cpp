#include "analyses/regression/frmRegLinear.h"
#include "analyses/regression/reg_dialog.h"
#include "core/dialog_registration.h"

namespace Dorn_Regression {

namespace frmRegLinear_cpp {

namespace L = reg_layout;
using namespace platform::forms;

// In tab order. No button answers Enter; the set-up gives Cancel the Esc key.
constexpr auto kControls = Dorn_Func::Join(
    L::DataHeading(120), L::YRow(360), L::XRow(720), L::Grouping(1080), L::Level(L::kCoefficientLevel, 1920),
    L::OutputHeading(2280), L::Output(2280, 40, 961),
    L::Level({"Label99", "Confidence Level for interval Estimates", "区间估计置信水平", "txtCILevel1", "IsDefa,",
              "Label100", 3165, 3600, 920, 4560},
             3600),
    L::ButtonRow(4200),
    std::array{L::Line("Line3", 120, 240, 4680), L::Line("Line2", 120, 2400, 4680), L::Line("Line1", 120, 4080, 4680)});

constexpr FormLayout kLayout = reg_layout::kFrame.Layout("Unitary Linear Regression Analysis",
                                                         "一元线性回归分析", 8001, kControls, 4695);

const TavoxStat::DialogRegistration<frmRegLinear> registerFrmRegLinear("frmRegLinear");

}  // namespace frmRegLinear_cpp

frmRegLinear::frmRegLinear() : RegDialogForm("frmRegLinear", &frmRegLinear_cpp::kLayout) {
  using namespace frmRegLinear_cpp;
  WireRegDialog({.xColumns = XColumns::One},
                [](const Range& y, const Range& x, const RegOptions& o) { return RegLinear(y, x, o); });
}

}  // namespace Dorn_Regression
