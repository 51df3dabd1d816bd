#include "analyses/regression/frmRegAuto.h"
#include "analyses/regression/reg_dialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"

namespace Dorn_Regression {

namespace frmRegAuto_cpp {

namespace L = reg_layout;
using namespace Dorn_Func;
using namespace platform::forms;

// In tab order. No button answers Enter; the set-up gives Cancel the Esc key. The level boxes
// carry no flag.
constexpr L::LevelRow kCoefficients = {"Label97", "Confidence Level for regression coefficients", "回归系数置信水平",
                                       "txtCILevel", "", "Label90", 3165, 3600, 920, 4560};
constexpr L::LevelRow kIntervals = {"Label99", "Confidence Level for interval Estimates", "区间估计置信水平",
                                    "txtCILevel1", "", "Label100", 2820, 3240, 920, 4200};
constexpr auto kControls = Dorn_Func::Join(
    L::DataHeading(120), L::YRow(360, 40, "Data range", "数据范围"),
    std::array{L::Label("Label101", "Orders", "自回归阶数", 480, 720, 1590, 195),
               L::Box("txtOrder", "IsDefa,", 2160, 720, 920, 320)},
    L::Grouping(1080), L::Level(kCoefficients, 1920), L::OutputHeading(2280), L::Output(2280, 40, 961),
    L::Level(kIntervals, 3600), L::ButtonRow(4200),
    std::array{L::Line("Line3", 120, 240, 4680), L::Line("Line2", 120, 2400, 4680), L::Line("Line1", 120, 4080, 4680)});

constexpr FormLayout kLayout =
    reg_layout::kFrame.Layout("Autoregression", "自回归", 8006, kControls, 4710);

const TavoxStat::DialogRegistration<frmRegAuto> registerFrmRegAuto("frmRegAuto");

constexpr DialogDefault kDefaults[] = {{"txtOrder", "1"}};

bool RefusesOrder(double order) { return order < 1; }

// Read by the leading number, as Val reads it, when the focus leaves a box. A refused
// coefficient level stays as typed.
constexpr LeaveCheck kLeaveChecks[] = {
    {"txtCILevel", false, RefusesLevel, kCoefficientLevelMessage, std::nullopt,
     Reading::LeadingNumber},
    {"txtOrder", false, RefusesOrder, {"数值应大于或等于1！", "It must bigger or equal to 1!"}, "1",
     Reading::LeadingNumber},
    {"txtCILevel1", false, RefusesLevel, kIntervalLevelMessage, "95",
     Reading::LeadingNumber},
};

}  // namespace frmRegAuto_cpp

frmRegAuto::frmRegAuto() : RegDialogForm("frmRegAuto", &frmRegAuto_cpp::kLayout) {
  using namespace frmRegAuto_cpp;
  WireRegDialog({.xColumns = XColumns::None, .defaults = kDefaults, .leaveChecks = kLeaveChecks},
                [this](const Range& series, const Range&, const RegOptions& o) {
                  // The order by its leading number, halves to even (2.5 gives 2, 3.5 gives 4).
                  const long long order =
                      WholeNumberReading(BoxText("txtOrder")).value_or(std::numeric_limits<std::int32_t>::max());
                  return RegAuto(series, o, static_cast<std::int32_t>(order));
                });
}

}  // namespace Dorn_Regression
