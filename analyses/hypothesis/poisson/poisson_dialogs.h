#pragma once
// The one- and two-sample Poisson rate dialogs, one design: the data heading, the level and
// the hypothesised rate, the input options (each sample's typed size and total occurrences, or
// its range of counts), the lengths of observation, then the test type, the output, the
// interval chart and the buttons. What differs is a PoissonDesign, the places of the samples'
// rows and each dialog's own captions; the checks and the control lists of a sample follow
// from its names.

#include <array>
#include <cstdint>
#include <string_view>

#include "analyses/hypothesis/shared/test_dialog.h"
#include "analyses/hypothesis/shared/test_layout.h"
#include "core/dialog_layout.h"
#include "platform/forms/form.h"

namespace Dorn_HypoEsti {

// At OK: a length of observation is a whole number of at least 1 (the report divides by it
// and a fraction would be rounded silently); typed sizes and totals are whole numbers, sizes
// at least 1, totals at least 0.
inline constexpr Dorn_Func::OkCheck LengthOk(std::string_view box) {
  return {box, IsWholeAtLeastOne,
          {"观测值长度必须是不小于1的整数！", "The length of observation must be a whole number of at least 1!"}};
}
inline constexpr Dorn_Func::OkCheck TotalOk(std::string_view box) {
  return {box, IsWholeAtLeastZero,
          {"合计出现数必须是不小于0的整数！", "The total occurrences must be a whole number of at least 0!"}};
}

// A length the OK checks accepted.
std::int32_t LengthValue(std::string_view text);

// The controls of one sample: its caption, its typed size and total, its range of counts and
// its length of observation.
struct PoissonSample {
  std::string_view en, zh;
  std::string_view size, sizeLabel, total, totalLabel;
  std::string_view range, rangeLabel, picker;
  std::string_view length;
};
inline constexpr PoissonSample kOneSample{"Sample",       "样本",         "txtN",         "lblN", "txtTotalDefects",
                                          "lblMean",      "txtDataRange", "lblDataRange", "cmdDataRange",
                                          "txtLength"};
inline constexpr PoissonSample kFirstSample{"Sample 1",      "样本1",         "txtN1",         "lblN1",
                                            "txtTotalDefects1", "lblMean1",   "txtDataRange1", "lblDataRange1",
                                            "cmdDataRange1", "txtLength1"};
inline constexpr PoissonSample kSecondSample{"Sample 2",      "样本2",         "txtN2",         "lblN2",
                                             "txtTotalDefects2", "lblMean2",   "txtDataRange2", "lblDataRange2",
                                             "cmdDataRange2", "txtLength2"};

// A sample's checks and the controls its input mode enables: the leave checks of its total,
// size and length, the OK checks of its typed counts, its typed and its range controls.
constexpr std::array<Dorn_Func::LeaveCheck, 3> SampleLeaveChecks(const PoissonSample& s) {
  return {{CountBox(s.total), PositiveBox(s.size), PositiveBox(s.length)}};
}
constexpr std::array<Dorn_Func::OkCheck, 2> SampleTypedChecks(const PoissonSample& s) {
  return {{SampleCountOk(s.size), TotalOk(s.total)}};
}
constexpr std::array<std::string_view, 4> SampleTypedControls(const PoissonSample& s) {
  return {{s.size, s.sizeLabel, s.total, s.totalLabel}};
}
constexpr std::array<std::string_view, 3> SampleRawControls(const PoissonSample& s) {
  return {{s.range, s.rangeLabel, s.picker}};
}

// A sample's typed counts and length as its dialog hands them to the engine.
struct SampleCounts {
  double size;
  double total;
  std::int32_t length;
};
SampleCounts ReadSampleCounts(platform::forms::Form& form, const PoissonSample& s);

// Where the two dialogs' heads differ: the hypothesised rate's caption, its label's width and
// its box's Tag, the place of the level and rate boxes, and the top of the range option.
struct PoissonDesign {
  std::string_view rateEn, rateZh;
  int rateWidth;
  std::string_view rateTag;
  int boxLeft, boxWidth;
  int unknownTop;
};

namespace poisson_layout {
using namespace Dorn_Func::layout;

// The data heading, the level and the rate, the input options' heading and the typed option.
constexpr std::array<ControlSpec, 8> Head(const PoissonDesign& d) {
  return Dorn_Func::Join(
      std::array{Label("Label86", "Data", "数据", 120, 120, 480, 195)},
      LevelRow({"Label97", "Confidence Level", "置信水平", "txtLevel"},
               {{360, 360, 1470, 195}, {d.boxLeft, 360, d.boxWidth, 320}, {4560, 360, 180, 195}}),
      std::array{Label("Label96", d.rateEn, d.rateZh, 360, 720, d.rateWidth, 195),
                 Box("txtU0", d.rateTag, d.boxLeft, 720, d.boxWidth, 320),
                 Label("Label98", "Input options", "输入选项", 120, 1080, 1095, 195),
                 Option("opbSmpKnown", "Sample Statistics Known", "样本统计量已知", 240, 1320, 2130,
                        345)});
}

// A sample's typed size and total at `top`, each label and box from its left edge and as wide
// as its place says.
struct Across {
  int left, width;
};
struct TypedPlaces {
  Across sizeLabel, size, totalLabel, total;
};
constexpr std::array<ControlSpec, 4> Typed(const PoissonSample& s, const TypedPlaces& p, int top) {
  return {{Label(s.sizeLabel, "Sample Size", "样本容量", p.sizeLabel.left, top, p.sizeLabel.width, 180),
           Box(s.size, "", p.size.left, top, p.size.width, 320),
           Label(s.totalLabel, "Total Occurrences", "合计出现数", p.totalLabel.left, top, p.totalLabel.width, 180),
           Box(s.total, "", p.total.left, top, p.total.width, 320)}};
}

// The range option at the design's place.
constexpr std::array<ControlSpec, 1> Unknown(const PoissonDesign& d) {
  return {{Option("opbSmpUnknown", "Sample Statistics Unknown", "样本统计量未知", 240, d.unknownTop, 2310, 345)}};
}

// A sample's range at `top`: its caption `labelWidth` wide from `labelLeft`, the box from
// `boxLeft` with the picker over its right end.
constexpr std::array<ControlSpec, 3> Ranged(const PoissonSample& s, int labelLeft, int labelWidth, int boxLeft,
                                            int top) {
  return {{Label(s.rangeLabel, s.en, s.zh, labelLeft, top, labelWidth, 195),
           Box(s.range, "IsRange,", boxLeft, top, 3240, 340), Picker(s.picker, boxLeft + 2920, top + 40, 280, 280)}};
}

constexpr std::array<ControlSpec, 1> LabelCheck(int left, int top) {
  return {{Dorn_Func::layout::LabelCheck({left, top, 3015, 345})}};
}

// The lengths' heading, and a sample's length box.
constexpr ControlSpec LengthHeading(int left, int top) {
  return Label("Label100", "Length of Observation", "观测值长度", left, top, 1800, 195);
}
constexpr ControlSpec Length(const PoissonSample& s, int left, int top, int width) {
  return Box(s.length, "IsDefa,", left, top, width, 320);
}

// Below the lengths, from the test type's heading at `top`: the test type, the output, the
// interval chart and the buttons, in tab order.
constexpr auto Tail(int top) {
  const int output = top + 960, buttons = top + 2520;
  return Dorn_Func::Join(
      std::array{Label("Label104", "Test Option", "检验选项", 120, top, 855, 195),
                 List("lstTail", 1560, top + 240, 3000, 645),
                 Label("Label87", "Output options", "输出选项", 120, output, 1095, 195)},
      test_layout::TestOutputBoxes(output, 4241),
      std::array{Check("chkCIChart", "Confidence interval chart", "置信区间图", 2400, output + 960,
                       2220, 345)},
      Buttons(test_layout::kButtons, buttons));
}

// The lines under the data and input headings, and, from the test type's heading at `top`,
// the lines above the test type, the output and the buttons.
inline constexpr std::array<ControlSpec, 2> kHeadLines{
    {Line("Line5", 120, 240, 4680), Line("Line4", 120, 1200, 4680)}};
constexpr std::array<ControlSpec, 3> TailLines(int top) {
  return {{Line("Line3", 120, top + 120, 4680), Line("Line2", 120, top + 1080, 4680),
           Line("Line1", 120, top + 2400, 4680)}};
}

}  // namespace poisson_layout

}  // namespace Dorn_HypoEsti
