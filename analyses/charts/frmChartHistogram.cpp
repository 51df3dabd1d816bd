#include "analyses/charts/frmChartHistogram.h"

#include <array>
#include <cmath>
#include <string>

#include "analyses/charts/Dorn_Chart.h"
#include "analyses/charts/chart_dialog_layout.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartHistogram_cpp {

using namespace Dorn_Func::layout;
using platform::forms::ControlSpec, platform::forms::Form, platform::forms::FormLayout, platform::forms::TextBox;

// "Include formula" stands beside the interval count, after it in tab order.
constexpr auto kOutput = OutputBoxes({.newSheet = {360, 1320, 1935, 345},
                                      .target = {{360, 1680, 960, 195}, {1320, 1680, 2880, 340}, {3880, 1720}},
                                      .includeFormula = {2520, 2100, 1515, 345}});

constexpr auto kControls = Dorn_Func::Join(
    std::array{Label("lblData", "Data", "数据", 120, 120, 480, 195), Line("Line1", 120, 240, 4320)},
    DataRange("Data range", "数据范围",
              {.range = {{360, 360, 825, 195}, {1320, 360, 2880, 340}, {3880, 400}},
               .labelCheck = {360, 720, 3015, 345}}),
    std::array{Label("lblOutputOptions", "Output options", "输出选项", 120, 1080, 1095, 195),
               Line("Line2", 120, 1200, 4320)},
    Pick<0, 1, 2, 3>(kOutput),
    std::array{
        Label("lblInterval", "Intervals", "区间个数", 360, 2100, 960, 195),
        Box("txtIntervals", "Required,", 1320, 2100, 1000, 340), kOutput[4],
        Check("chkFreq", "Frequency chart", "频数图", 360, 2520, 3600, 345),
        Check("chkFreqPer", "Frequency percentage chart", "频率百分数图", 360, 2880, 3600, 345),
        Check("chkCuFreqPer", "Cumulative frequency percentage chart", "累积频率百分数图", 360,
              3240, 3600, 345),
        Line("Line3", 120, 3660, 4320)},
    Buttons({.help = 600, .example = 1480, .ok = 2480, .cancel = 3360}, 3780));

constexpr FormLayout kLayout =
    chart_layout::kFrame.Layout("Histogram", "直方图", 17001, kControls, 4260);

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"chkFreq", "1"}, {"chkFreqPer", "0"}, {"chkCuFreqPer", "0"}, {"chkLabel", "1"}};

// The data box takes the selection, which proposes the interval count even when the box
// already held that text.
void FillFromSelection(Form& form) {
  Dorn_Func::FillRangesFromSelection(form);
  static_cast<frmChartHistogram&>(form).txtDataRange_Change();
}

const TavoxStat::DialogRegistration<frmChartHistogram> registerFrmChartHistogram("frmChartHistogram");

}  // namespace frmChartHistogram_cpp

frmChartHistogram::frmChartHistogram() : RangeDialogForm("frmChartHistogram", &frmChartHistogram_cpp::kLayout) {
  using namespace frmChartHistogram_cpp;
  WireRangeDialog({.defaults = kDefaults, .fillRanges = FillFromSelection},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    // The leave check keeps every other text out; one that never left the box
                    // is refused here before the engine runs.
                    const std::optional<double> v = Dorn_Func::RegionalValue(BoxText("txtIntervals"));
                    if (!v || *v < 4 || *v > 50) {
                      Dorn_Func::RefuseBox(*this, "txtIntervals", "数值必须在4-50之间！", "The value must between 4-50!");
                      return false;
                    }
                    return ChartHistogram(data, {.output = out,
                                                 .Intervals = static_cast<std::int32_t>(std::nearbyint(*v)),
                                                 .FreqChart = Ticked("chkFreq"),
                                                 .FreqPerChart = Ticked("chkFreqPer"),
                                                 .CuFreqPerChart = Ticked("chkCuFreqPer")});
                  });
  onChange("txtDataRange", [this] { txtDataRange_Change(); });
  onValidate("txtIntervals", [this](bool& cancel) {
    const std::optional<double> v = Dorn_Func::RegionalValue(BoxText("txtIntervals"));
    if (!v) {
      Dorn_Func::RefuseBox(*this, "txtIntervals", "必须输入数字！", "You must input number!");
    } else if (*v < 4 || *v > 50) {
      Dorn_Func::RefuseBox(*this, "txtIntervals", "数值必须在4-50之间！", "The value must between 4-50!");
    } else {
      return;
    }
    txtDataRange_Change();
    cancel = true;
  });
}

// The interval count follows the data box while it names a range: 1 + 3.322 ln N of the
// numbers in it, 4 to 50.
void frmChartHistogram::txtDataRange_Change() {
  if (Dorn_Func::IsValidRange(app(), BoxText("txtDataRange")))
    Dorn_Func::FollowClassCount(*this, "txtDataRange", "txtIntervals");
}

}  // namespace Dorn_Chart
