#include "analyses/charts/frmChartInterval.h"

#include "analyses/charts/grouped_dialog.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"

namespace Dorn_Chart {

namespace {

constexpr platform::forms::FormLayout kLayout{.caption = "Confidence Interval Plots",
                                              .tag = "置信区间图",
                                              .width = 4440,
                                              .height = grouped_layout::kWithLevelHeight,
                                              .helpContextID = 17007,
                                              .controls = grouped_layout::kWithLevel};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"txtCILevel", "95"}, {"chkGrpRange", "1"}};

bool OutsideLevel(double v) { return v < 0 || v >= 100; }

constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtCILevel", false, OutsideLevel, {"置信水平必须满足0≤CI＜100！", "CI Level must 0≤CI＜100!"}, "95"},
};

// The level the box accepted, as a number ("1,000" is 1000); a text that is none reads by
// its leading number.
double LevelOf(std::string_view text) {
  return Dorn_Func::RegionalValue(text).value_or(Dorn_Func::NumericReading(text));
}
bool LevelInRange(std::string_view text) {
  const double v = LevelOf(text);
  return v > 0 && v < 100;
}
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    {"txtCILevel", LevelInRange, {"置信度输入错误（0-100）！", "Confidence degree is error! (0-100)"}},
};

const TavoxStat::DialogRegistration<frmChartInterval> registerFrmChartInterval("frmChartInterval");

}  // namespace

frmChartInterval::frmChartInterval() : GroupedDialogForm("frmChartInterval", &kLayout) {
  WireRangeDialog({.defaults = kDefaults,
                   .leaveChecks = kLeaveChecks,
                   .okChecks = kOkChecks,
                   .activate = [this] { EnableGroupBox(*this); },
                   .fillRanges = FillGroupedRanges},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    GroupedOptions o{.output = out};
                    return ReadGroupRange(*this, o) && ChartInterval(data, o, LevelOf(BoxText("txtCILevel")) / 100);
                  });
  WireGroupBox();
}

}  // namespace Dorn_Chart
