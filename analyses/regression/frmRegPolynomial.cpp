#include "analyses/regression/frmRegPolynomial.h"
#include "analyses/regression/reg_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"

namespace Dorn_Regression {

namespace frmRegPolynomial_cpp {

namespace L = reg_layout;
using namespace Dorn_Func;
using namespace platform::forms;

// In tab order. No button answers Enter; the set-up gives Cancel the Esc key.
constexpr auto kControls =
    L::TwoLevelControls(std::array{L::Label("Label101", "Polynomial Order", "多项式次数", 360, 1920, 1320, 195),
                                   L::Box("txtX", "", 1800, 1920, 920, 320)},
                        2280);

constexpr FormLayout kLayout = reg_layout::kFrame.Layout("Polynomial Regression Analysis",
                                                         "多项式回归分析", 8004, kControls, 5055);

const TavoxStat::DialogRegistration<frmRegPolynomial> registerFrmRegPolynomial("frmRegPolynomial");

constexpr DialogDefault kDefaults[] = {{"txtX", "2"}};

constexpr Bilingual kOrderMessage{"数值应大于1！", "It must greater than 1!"};
bool RefusesOrder(double order) { return order <= 1; }

// Read by the leading number, as Val reads it, when the focus leaves a box.
constexpr LeaveCheck kLeaveChecks[] = {
    {"txtX", false, RefusesOrder, kOrderMessage, "2", Reading::LeadingNumber},
    {"txtCILevel", false, RefusesLevel, kCoefficientLevelMessage, "95", Reading::LeadingNumber},
    {"txtCILevel1", false, RefusesLevel, kIntervalLevelMessage, "95", Reading::LeadingNumber},
};

// The order a text gives at OK: a number as a whole, taken to the nearest whole number, halves
// to the even one (2.5 gives 2, 3.5 gives 4), at most the largest whole number the engine
// takes; none for any other text.
std::optional<std::int32_t> Order(std::string_view text) {
  std::optional<double> value = RegionalValue(text);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(std::clamp(std::nearbyint(*value), -2147483647.0, 2147483647.0));
}

bool AcceptsOrder(std::string_view text) {
  std::optional<std::int32_t> p = Order(text);
  return p && *p >= 2;
}

bool AcceptsLevel(std::string_view text) {
  std::optional<double> level = RegionalValue(text);
  return level && !RefusesLevel(*level);
}

// At OK each box must hold a plain number as a whole ("3x" is refused, where leaving the box
// read its leading 3), and the order must round to 2 or more.
constexpr OkCheck kOkChecks[] = {
    {"txtX", AcceptsOrder, kOrderMessage, "2"},
    {"txtCILevel", AcceptsLevel, kCoefficientLevelMessage, "95"},
    {"txtCILevel1", AcceptsLevel, kIntervalLevelMessage, "95"},
};

}  // namespace frmRegPolynomial_cpp

frmRegPolynomial::frmRegPolynomial() : RegDialogForm("frmRegPolynomial", &frmRegPolynomial_cpp::kLayout) {
  using namespace frmRegPolynomial_cpp;
  WireRegDialog({.xColumns = XColumns::One,
                 .okCheck = [this] { return PassOkChecks(*this, kOkChecks); },
                 .defaults = kDefaults,
                 .leaveChecks = kLeaveChecks},
                [this](const Range& y, const Range& x, const RegOptions& o) {
                  return RegPolynomial(y, x, o, *Order(BoxText("txtX")));
                });
}

}  // namespace Dorn_Regression
