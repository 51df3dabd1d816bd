#pragma once
// What the one-sample t and Z dialogs share: their checks, defaults and the engine call.

#include <string_view>

#include "analyses/hypothesis/one_sample/Dorn_HypoEstiOne.h"
#include "analyses/hypothesis/shared/test_dialog.h"

namespace Dorn_HypoEsti {

inline constexpr Dorn_Func::DialogDefault kOneSampleDefaults[] = {
    {"txtLevel", "95"},    {"opbSmpUnknown", "1"}, {"chkLabel", "1"},
    {"chkHistgram", "1"},  {"chkIndiPlot", "1"},   {"chkBoxWhisker", "1"},
};

inline constexpr DataBox kOneSampleDataBox[] = {{"txtDataRange", {"数据范围选择错误！", "Data range is error!"}}};

inline constexpr std::string_view kOneSampleRawControls[] = {"txtDataRange", "lblDataRange", "cmdDataRange",
                                                             "chkLabel",     "chkHistgram",  "chkIndiPlot",
                                                             "chkBoxWhisker"};

inline constexpr Dorn_Func::Bilingual kMustBePositive = {"数值必须大于0！", "It must greater than 0!"};

// The leave checks of a box the sample statistics are typed into.
inline constexpr Dorn_Func::LeaveCheck PositiveBox(std::string_view box) {
  return {box, true, RefusesNonPositive, kMustBePositive, std::nullopt, Dorn_Func::Reading::LeadingNumber};
}
inline constexpr Dorn_Func::LeaveCheck kLevelCheck = {
    "txtLevel", false, RefusesOutsidePercent, {"数值必须在0-100之间！", "It must between 0 and 100!"}, "95",
    Dorn_Func::Reading::LeadingNumber};
inline constexpr Dorn_Func::LeaveCheck kMeanCheck = {"txtMean", true, RefusesNothing, {}, std::nullopt};
inline constexpr Dorn_Func::LeaveCheck kHypothesizedCheck = {"txtU0", false, RefusesNothing, {}, std::nullopt};

// OK refuses what would break the report's formulas: a hypothesised mean, and typed
// statistics, that are no numbers ("12abc" passes the leave check by its leading number).
inline constexpr Dorn_Func::OkCheck kHypothesizedOk = {
    "txtU0", IsNumber, {"零假设必须输入数字！", "You must input number for null hypothesis!"}};
inline constexpr Dorn_Func::OkCheck kSampleSizeOk = {
    "txtN", IsPositiveNumber, {"样本容量必须是大于0的数字！", "The sample size must be a number greater than 0!"}};
inline constexpr Dorn_Func::OkCheck kSampleMeanOk = {
    "txtMean", IsNumber, {"样本均值必须是数字！", "The sample mean must be a number!"}};

// The engine call of both dialogs: the typed boxes as they stand, the flags of the test type,
// the level and the hypothesised mean by their leading numbers.
OneSampleOptions ReadOneSampleOptions(platform::forms::Form& form, int testType, bool known,
                                      const Dorn_Func::OutputOptions& output);

}  // namespace Dorn_HypoEsti
