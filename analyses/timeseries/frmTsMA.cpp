#include "analyses/timeseries/frmTsMA.h"

#include <array>
#include <string>

#include "analyses/timeseries/Dorn_TimeSeries.h"
#include "analyses/timeseries/forecast_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/forms/frame.h"

namespace Dorn_TimeSeries {

namespace frmTsMA_cpp {

using namespace Dorn_Func::layout;
using Dorn_Func::Bilingual;
using platform::forms::FormLayout;

// In tab order: Cancel first, so it holds the focus when the dialog opens.
constexpr auto kButtonRow = Buttons(kForecastButtons, 4140);
constexpr auto kControls = Dorn_Func::Join(
    std::array{kButtonRow[kCancelButton]}, kForecastInputs,
    std::array{Label("Label96", "Interval", "移动长度", 360, 1980, 1080, 195),
               Combo("cmbML", "LimitInList,", 1560, 1940, 1200, 315), kButtonRow[kOKButton],
               Label("Label87", "Output options", "输出选项", 120, 2400, 1095, 195)},
    ForecastOutput(2680),
    std::array{Check("chkChart", "Chart Output", "输出图表", 2400, 3440, 1800, 300), kButtonRow[kExampleButton],
               kButtonRow[kHelpButton], Line("Line1", 720, 240, 4560), Line("Line2", 1320, 2520, 4560),
               Line("Line3", 120, 3960, 4560)});

constexpr FormLayout kLayoutMA1 = kForecastFrame.Layout(
    "Time Series: Simple Moving Average", "时间序列：一次移动平均", 10001, kControls, 4680);
// The quadratic average's window is 15 twips narrower, as it was drawn.
constexpr FormLayout kLayoutMA2{.caption = "Time Series: Quadratic Moving Average",
                                .tag = "时间序列：二次移动平均",
                                .width = platform::forms::outerWidth(4635),
                                .height = platform::forms::outerHeight(4680),
                                .helpContextID = 10002,
                                .controls = kControls};

// The intervals "2" to "50".
constexpr auto kIntervals = [] {
  std::array<std::string_view, 49> items{};
  constexpr std::string_view kTexts =
      "2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 "
      "39 40 41 42 43 44 45 46 47 48 49 50";
  std::size_t at = 0;
  for (std::string_view& item : items) {
    const std::size_t end = kTexts.find(' ', at);
    item = kTexts.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end + 1;
  }
  return items;
}();

constexpr Dorn_Func::ComboList kIntervalList[] = {{"cmbML", kIntervals, "3", "2"}};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"opbGrpByColumn", "1"}, {"chkChart", "1"}, {"chkLabel", "1"}};

// An interval recalled from saved entries is still one of the list's.
bool IsListedInterval(std::string_view text) {
  for (std::string_view item : kIntervals)
    if (item == text) return true;
  return false;
}
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    {"cmbML", IsListedInterval, {"只能从列表项中选择！", "Please select from list items!"}, "2"}};



const TavoxStat::DialogRegistration<frmTsMA1> registerFrmTsMA1("frmTsMA1");
const TavoxStat::DialogRegistration<frmTsMA2> registerFrmTsMA2("frmTsMA2");

}  // namespace frmTsMA_cpp

MovingAverageDialog::MovingAverageDialog(std::string name, const platform::forms::FormLayout* layout,
                                         MovingAverageEngine engine)
    : ForecastDialogForm(std::move(name), layout) {
  using namespace frmTsMA_cpp;
  WireForecastDialog({.defaults = kDefaults, .okChecks = kOkChecks, .combos = kIntervalList},
                     [this, engine](const Range& time, const Range& data, const ForecastOptions& forecast) {
                       return engine(time, data, {forecast, std::stoi(BoxText("cmbML"))});
                     });
}

frmTsMA1::frmTsMA1() : MovingAverageDialog("frmTsMA1", &frmTsMA_cpp::kLayoutMA1, TsMA1) {}
frmTsMA2::frmTsMA2() : MovingAverageDialog("frmTsMA2", &frmTsMA_cpp::kLayoutMA2, TsMA2) {}

}  // namespace Dorn_TimeSeries
