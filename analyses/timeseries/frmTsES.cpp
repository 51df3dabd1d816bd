/*
 * Builds four exponential smoothing dialogs from one class and shared tables of controls, defaults
 * and checks. The layouts are constants, and each form's constructor picks its layout, its engine
 * function and two flags: holt, which brings in the modifying coefficient, and labelTicked, which
 * brings in the default of chkLabel. SmoothingDialog cuts the shared tables to the length those
 * flags call for, ties the two initial-value boxes together and wires OK. The wired handler tests
 * n, gathers the boxes into SmoothingOptions and returns the engine's result.
 */
#include "analyses/timeseries/frmTsES.h"

#include <array>
#include <optional>
#include <string>

#include "analyses/timeseries/forecast_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_TimeSeries {

namespace {

using namespace Dorn_Func::layout;
using Dorn_Func::Bilingual;
using platform::forms::CheckBox;
using platform::forms::FormLayout;
using platform::forms::TextBox;

// Cancel first in tab order, so it holds the focus when the dialog opens.
constexpr auto kButtonRow = Buttons(kForecastButtons, 5240);
constexpr auto kCancel = std::array{kButtonRow[kCancelButton]};

constexpr auto kInputs = Dorn_Func::Join(
    kForecastInputs,
    std::array{Label("Label96", "Smoothing Coefficient", "平滑系数", 360, 1980, 1800, 195),
               Box("txtSmoothCoef", "", 2280, 1940, 1200, 315)});

// This row takes the space where kRest begins in the other dialogs: its box ends at 2340 + 315 =
// 2655, while kRest starts at 2400. Holt's layout therefore moves kRest down by 400, to 2800, and
// a taller row here would need a larger shift.
constexpr auto kModifyRow = std::array{Label("Label100", "Modifying Coefficient", "修正系数", 360, 2380, 1800, 195),
                                       Box("txtModifyCoef", "", 2280, 2340, 1200, 315)};

// From the initial-value choice down, for the dialogs without the modifying coefficient.
constexpr auto kRest = Dorn_Func::Join(
    std::array{Label("Label98", "Estimate initial ES with", "估计初始指数平滑值的方法", 120, 2400, 2880, 195),
               Check("chkFirstData", "First Observation", "第一个数据", 360, 2680, 2400, 300),
               Check("chkAvgTopN", "Average of Top Observations", "前n个数据的均值", 360, 3040, 2400, 300),
               Label("Label99", "n=", "n=", 2880, 3080, 300, 195), Box("txtN", "", 3240, 3040, 600, 315),
               kButtonRow[kOKButton], Label("Label87", "Output options", "输出选项", 120, 3500, 1095, 195)},
    ForecastOutput(3780),
    std::array{Check("chkChart", "Chart Output", "输出图表", 2400, 4540, 1800, 300), kButtonRow[kExampleButton],
               kButtonRow[kHelpButton]});
// The "Data" heading's line, then the lines above the initial-value choice and the buttons.
constexpr auto kDataLine = std::array{Line("Line1", 720, 240, 4560)};
// Line2 at 2340 runs between the smoothing box, which ends at 1940 + 315 = 2255, and the heading
// at 2400. With Holt's shift it lies at 2740, still clear of the modifying box's end at 2655.
constexpr auto kLowerLines = std::array{Line("Line2", 120, 2340, 4560), Line("Line3", 120, 5060, 4560)};

constexpr auto kControls = Dorn_Func::Join(kCancel, kInputs, kRest, kDataLine, kLowerLines);
// Holt's: the modifying coefficient below the smoothing coefficient, the rest one row lower;
// the "Data" heading's line stays beside its heading.
constexpr auto kHoltControls = Dorn_Func::Join(Below(kCancel, 400), kInputs, kModifyRow, Below(kRest, 400), kDataLine,
                                               Below(kLowerLines, 400));

// Serves the three layouts built on kControls. Holt's has its own controls, so it calls the frame
// directly, with the height raised by the same shift: 5780 + 400 = 6180.
constexpr FormLayout Layout(std::string_view caption, std::string_view tag, int help) {
  return kForecastFrame.Layout(caption, tag, help, kControls, 5780);
}
constexpr FormLayout kLayoutEs1 =
    Layout("Time Series: Simple Exponential Smoothing", "时间序列：一次指数平滑", 10003);
constexpr FormLayout kLayoutBrownEs2 =
    Layout("Time Series: Brown Quadratic  Exponential Smoothing", "时间序列：布朗二次指数平滑", 10004);
constexpr FormLayout kLayoutBrownEs3 =
    Layout("Time Series: Brown Cubic Exponential Smoothing", "时间序列：布朗三次指数平滑", 10006);
constexpr FormLayout kLayoutHoltEs2 =
    kForecastFrame.Layout("Time Series: Holt Quadratic  Exponential Smoothing",
                          "时间序列：霍尔特二次指数平滑", 10005, kHoltControls, 6180);

constexpr Bilingual kCoefficientMessage{"数值在0-1之间！", "It must between 0 and 1!"};
constexpr Bilingual kTopNMessage{"数值应大于0！", "It must greater than 0!"};

// The negated form makes NaN count as outside, since both comparisons fail for it; 0 and 1
// themselves are outside too.
bool OutsideUnit(double v) { return !(v > 0 && v < 1); }
bool NotPositive(double v) { return !(v > 0); }

// On leaving a box its leading number is checked, as the host's Val reads it; an empty box passes.
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtSmoothCoef", true, OutsideUnit, kCoefficientMessage, std::nullopt, Dorn_Func::Reading::LeadingNumber},
    {"txtN", true, NotPositive, kTopNMessage, std::nullopt, Dorn_Func::Reading::LeadingNumber},
    {"txtModifyCoef", true, OutsideUnit, kCoefficientMessage, std::nullopt, Dorn_Func::Reading::LeadingNumber},
};

// At OK a coefficient must be a number as a whole, strictly between 0 and 1.
bool CoefficientAccepted(std::string_view text) {
  const std::optional<double> v = Dorn_Func::RegionalValue(text);
  return v && !OutsideUnit(*v);
}
// The entry for txtModifyCoef must stay last, here and in kLeaveChecks: dialogs without that box
// take the tables up to the entry before it.
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    {"txtSmoothCoef", CoefficientAccepted, kCoefficientMessage},
    {"txtModifyCoef", CoefficientAccepted, kCoefficientMessage},
};

// chkLabel must stay last, because a dialog with labelTicked false takes the first three entries
// and so gives it no default.
constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"opbGrpByColumn", "1"}, {"chkChart", "1"}, {"chkFirstData", "1"}, {"chkLabel", "1"}};

// The initial-value pair: either box takes the opposite of the other, and n is open exactly
// when the average is chosen.
void KeepOpposite(platform::forms::Form& form, std::string_view changed, std::string_view other) {
  CheckBox& c = form.get<CheckBox>(changed);
  form.get<CheckBox>(other).setValue(c.value() != 0 ? 0 : 1);
  // Read after the other box is set, since chkAvgTopN may be that other box. Unticking
  // chkFirstData, for example, sets chkAvgTopN to 1, and only then does this line see that txtN
  // has to open.
  form.get<TextBox>("txtN").setEnabled(form.get<CheckBox>("chkAvgTopN").value() != 0);
}

// Each string equals the name that the form's constructor passes to SmoothingDialog; change the
// two together.
const TavoxStat::DialogRegistration<frmTsEs1> registerFrmTsEs1("frmTsEs1");
const TavoxStat::DialogRegistration<frmTsBrownEs2> registerFrmTsBrownEs2("frmTsBrownEs2");
const TavoxStat::DialogRegistration<frmTsHoltEs2> registerFrmTsHoltEs2("frmTsHoltEs2");
const TavoxStat::DialogRegistration<frmTsBrownEs3> registerFrmTsBrownEs3("frmTsBrownEs3");

}  // namespace

SmoothingDialog::SmoothingDialog(std::string name, const FormLayout* layout, SmoothingEngine engine, bool holt,
                                 bool labelTicked)
    : ForecastDialogForm(std::move(name), layout) {
  // These spans point into constant tables at namespace scope, so they stay valid after the
  // constructor returns.
  const auto defaults = std::span(kDefaults).first(labelTicked ? 4 : 3);
  const auto okChecks = std::span(kOkChecks).first(holt ? 2 : 1);
  const auto leaveChecks = std::span(kLeaveChecks).first(holt ? 3 : 2);
  onClick("chkFirstData", [this] { KeepOpposite(*this, "chkFirstData", "chkAvgTopN"); });
  onClick("chkAvgTopN", [this] { KeepOpposite(*this, "chkAvgTopN", "chkFirstData"); });
  WireForecastDialog({.defaults = defaults, .leaveChecks = leaveChecks, .okChecks = okChecks},
                     [this, engine, holt](const Range& time, const Range& data, const ForecastOptions& forecast) {
                       const bool average = Ticked("chkAvgTopN");
                       const std::optional<double> n = Dorn_Func::RegionalValue(BoxText("txtN"));
                       // n is tested here and not in kOkChecks because it counts only when the
                       // average is chosen. A missing n, or one such as 0 or -3, is refused at its
                       // box and the engine isn't called.
                       if (average && !(n && *n > 0)) {
                         Dorn_Func::RefuseBox(*this, "txtN", kTopNMessage.zh, kTopNMessage.en);
                         return false;
                       }
                       // Dereferencing without a test relies on CoefficientAccepted having passed
                       // this box's text at OK, which requires a value strictly between 0 and 1.
                       SmoothingOptions o{.forecast = forecast,
                                          .SmoothCoef = *Dorn_Func::RegionalValue(BoxText("txtSmoothCoef")),
                                          .AvgTopN = average,
                                          .TopN = n};
                       // Only Holt's layout holds this box and only its checks cover it, so the
                       // other dialogs must not read it.
                       if (holt) o.ModifyCoef = *Dorn_Func::RegionalValue(BoxText("txtModifyCoef"));
                       return engine(time, data, o);
                     });
}

frmTsEs1::frmTsEs1() : SmoothingDialog("frmTsEs1", &kLayoutEs1, TsEs1, false, true) {}
// The one dialog of the four that passes labelTicked as false.
frmTsBrownEs2::frmTsBrownEs2() : SmoothingDialog("frmTsBrownEs2", &kLayoutBrownEs2, TsBrownEs2, false, false) {}
frmTsHoltEs2::frmTsHoltEs2() : SmoothingDialog("frmTsHoltEs2", &kLayoutHoltEs2, TsHoltEs2, true, true) {}
frmTsBrownEs3::frmTsBrownEs3()
    : SmoothingDialog("frmTsBrownEs3", &kLayoutBrownEs3, WriteBrownTripleESReport, false, true) {}

}  // namespace Dorn_TimeSeries
