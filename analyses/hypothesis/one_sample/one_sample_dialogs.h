#pragma once
// The one-sample t and Z dialogs, one design: the data, the level and the hypothesised mean,
// the input options (typed size and mean, or a range), the test type, the output and the
// charts. The Z dialog adds the known population standard deviation under the hypothesised
// mean and types no sample standard deviation; its boxes stand further right. What differs is
// a OneSampleDesign; the checks, defaults and the engine call are shared.

#include <array>
#include <span>
#include <string_view>

#include "core/dialog_layout.h"

#include "analyses/hypothesis/one_sample/Dorn_HypoEstiOne.h"
#include "analyses/hypothesis/shared/test_dialog.h"
#include "analyses/hypothesis/shared/test_layout.h"

namespace Dorn_HypoEsti {

inline constexpr Dorn_Func::DialogDefault kOneSampleDefaults[] = {
    {"txtLevel", "95"},    {"opbSmpUnknown", "1"}, {"chkLabel", "1"},
    {"chkHistgram", "1"},  {"chkIndiPlot", "1"},   {"chkBoxWhisker", "1"},
};

inline constexpr std::string_view kOneSampleRawControls[] = {"txtDataRange", "lblDataRange", "cmdDataRange",
                                                             "chkLabel",     "chkHistgram",  "chkIndiPlot",
                                                             "chkBoxWhisker"};

// The leave check of the mean's box; the typed sizes and deviations take PositiveBox.
inline constexpr Dorn_Func::LeaveCheck kMeanCheck = {"txtMean", true, RefusesNothing, {}, std::nullopt};

// OK refuses a typed mean that is no number; the typed size is a count, of at least two values
// in the t test, which estimates its standard deviation from the sample.
inline constexpr Dorn_Func::OkCheck kSampleMeanOk = {
    "txtMean", IsNumber, {"样本均值必须是数字！", "The sample mean must be a number!"}};

// Where the two dialogs' layouts differ.
struct OneSampleDesign {
  int levelLabelWidth, meanLabelWidth;  // Label97, Label96
  int boxLeft, boxWidth;                // txtLevel and txtU0; the "%" beside txtLevel
  int inputTop;                         // the "Input options" heading and what follows it
  int targetWidth;                      // txtTargetRange
};

namespace one_sample {
using namespace Dorn_Func::layout;

// The data heading, the label flag, the level and the hypothesised mean.
constexpr std::array<ControlSpec, 7> Head(const OneSampleDesign& d) {
  return Dorn_Func::Join(
      std::array{Label("Label86", "Data", "数据", 120, 120, 480, 195),
                 LabelCheck({1200, 3000, 3015, 345})},
      LevelRow({"Label97", "Confidence Level", "置信水平", "txtLevel"},
               {{360, 360, d.levelLabelWidth, 195},
                {d.boxLeft, 360, d.boxWidth, 320},
                {d.boxLeft + d.boxWidth + 120, 360, 180, 195}}),
      std::array{Label("Label96", "Hypothesized Mean", "假设均值", 360, 720, d.meanLabelWidth, 195),
                 Box("txtU0", "Required,", d.boxLeft, 720, d.boxWidth, 320)});
}
// The Z dialog's known standard deviation, under the hypothesised mean.
inline constexpr std::array<ControlSpec, 2> kSigmaRow{
    {Label("Label98", "Population Standard Deviation", "总体标准偏差", 360, 1080, 2190, 195),
     Box("txtSigma", "", 2640, 1080, 1800, 320)}};
// The buttons, apart in tab order.
inline constexpr auto kButtonRow = Buttons(test_layout::kButtons, 6360);
// "Input options" with the typed size and mean.
constexpr std::array<ControlSpec, 7> TypedStatistics(const OneSampleDesign& d) {
  const int top = d.inputTop;
  return {{Label("Label102", "Input options", "输入选项", 120, top, 1095, 195),
           kButtonRow[kCancelButton],
           Option("opbSmpKnown", "Sample Statistics Known", "样本统计量已知", 240, top + 240, 2130, 345),
           Label("lblN", "Sample Size", "样本容量", 480, top + 600, 1005, 180), Box("txtN", "", 1560, top + 600, 840, 320),
           Label("lblMean", "Sample Mean", "样本均值", 2519, top + 600, 1005, 180),
           Box("txtMean", "", 3599, top + 600, 840, 320)}};
}
// The t dialog's typed sample standard deviation.
inline constexpr std::array<ControlSpec, 2> kStDevRow{
    {Label("lblStDev", "Sample Standar Deviation", "样本标准偏差", 480, 2040, 2175, 180),
     Box("txtStDev", "", 2760, 2040, 840, 320)}};
// The sample range, the test type, the output, the charts and the buttons.
constexpr auto Rest(const OneSampleDesign& d) {
  return Dorn_Func::Join(
      std::array{Option("opbSmpUnknown", "Sample Statistics Unknown", "样本统计量未知", 240, 2280, 2310, 345),
                 Label("lblDataRange", "Sample", "样本", 600, 2640, 525, 195),
                 Box("txtDataRange", "IsRange,", 1200, 2640, 3240, 340), Picker("cmdDataRange", 4120, 2680),
                 Label("Label100", "Test Option", "检验选项", 120, 3239, 855, 195), kButtonRow[kOKButton],
                 List("lstTail", 1560, 3479, 3000, 645),
                 Label("Label87", "Output options", "输出选项", 120, 4199, 1095, 195), kButtonRow[kExampleButton]},
      OutputBoxes({.newSheet = {360, 4440, 1935, 345},
                   .target = {{360, 4799, 960, 195}, {1320, 4800, d.targetWidth, 340}, {4241, 4839}},
                   .includeFormula = {360, 5160, 1515, 345}}),
      std::array{Check("chkHistgram", "Histogram of data", "数据直方图", 360, 5520, 1695, 345),
                 Check("chkIndiPlot", "Individual data plot", "数据单值图", 2400, 5520, 1785, 345),
                 Check("chkBoxWhisker", "Box-whisker plot of data", "数据箱线图", 360, 5880, 2190, 345),
                 kButtonRow[kHelpButton], Line("Line5", 120, 240, 4680),
                 Line("Line4", 120, d.inputTop + 120, 4680), Line("Line3", 120, 3360, 4680),
                 Line("Line2", 120, 4319, 4680), Line("Line1", 120, 6240, 4680)});
}
}  // namespace one_sample

// The wiring of either dialog from its own checks: the typed controls its option enables, the
// leave checks, the checks of typed statistics and the checks in both modes.
struct OneSampleChecks {
  std::span<const Dorn_Func::LeaveCheck> leaveChecks;
  std::span<const std::string_view> typedControls;
  std::span<const Dorn_Func::OkCheck> typedChecks;
  std::span<const Dorn_Func::OkCheck> okChecks;
};
TestDialog OneSampleWiring(const OneSampleChecks& checks);

// The engine call of both dialogs: the typed boxes as they stand, the flags of the test type,
// the level and the hypothesised mean by their leading numbers.
OneSampleOptions ReadOneSampleOptions(platform::forms::Form& form, int testType, bool known,
                                      const Dorn_Func::OutputOptions& output);

}  // namespace Dorn_HypoEsti
