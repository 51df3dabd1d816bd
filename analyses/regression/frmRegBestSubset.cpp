#include "analyses/regression/frmRegBestSubset.h"
#include "analyses/regression/reg_dialog.h"
#include "core/dialog_registration.h"

namespace Dorn_Regression {

namespace frmRegBestSubset_cpp {

namespace L = reg_layout;
using namespace platform::forms;

// In tab order. No button answers Enter; the set-up gives Cancel the Esc key.
constexpr auto kControls = Dorn_Func::Join(
    L::DataHeading(120), L::YRow(360), L::XRow(720), L::Grouping(1080), L::OutputHeading(1920), L::Output(1920),
    L::ButtonRow(3480),
    std::array{L::Line("Line1", 120, 240, 4680), L::Line("Line2", 120, 2040, 4680), L::Line("Line3", 120, 3360, 4680)});

constexpr FormLayout kLayout =
    reg_layout::kFrame.Layout("Best Subsets Regression", "最佳子集回归", 8007, kControls, 3990);

const TavoxStat::DialogRegistration<frmRegBestSubset> registerFrmRegBestSubset("frmRegBestSubset");

}  // namespace frmRegBestSubset_cpp

frmRegBestSubset::frmRegBestSubset() : RegDialogForm("frmRegBestSubset", &frmRegBestSubset_cpp::kLayout) {
  using namespace frmRegBestSubset_cpp;
  WireRegDialog({.xColumns = XColumns::Rest, .levels = false},
                [](const Range& y, const Range& x, const RegOptions& o) { return RegBestSubset(y, x, o.output); });
}

}  // namespace Dorn_Regression
