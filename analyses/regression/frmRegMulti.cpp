#include "analyses/regression/frmRegMulti.h"

#include "host/dialogs.h"
#include "platform/forms/frame.h"

namespace Dorn_Regression {

namespace frmRegMulti_cpp {

namespace L = reg_layout;
using namespace platform::forms;

// In tab order. No button answers Enter; the set-up gives Cancel the Esc key.
constexpr auto kControls = Dorn_Func::Join(
    L::DataHeading(120), std::array{L::ButtonOf("cmdCancel", 4200)}, L::YRow(360), L::XRow(720), L::Grouping(1080),
    L::Level(L::kCoefficientLevel, 1920), L::OutputHeading(2280), std::array{L::ButtonOf("cmdOK", 4200)},
    L::Output(2280, 40, 961), L::Level(L::kIntervalLevel, 3600),
    std::array{L::ButtonOf("cmdSample", 4200), L::ButtonOf("cmdHelp", 4200), L::Line("Line3", 120, 240, 4680),
               L::Line("Line2", 120, 2400, 4680), L::Line("Line1", 120, 4080, 4680)});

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
