#include "analyses/data/frmDataTran.h"

#include <optional>

#include "analyses/data/Dorn_DataProcess.h"
#include "analyses/data/data_dialogs.h"
#include "core/dialog_checks.h"
#include "core/dialog_registration.h"

namespace Dorn_DataProcess {

namespace frmDataTran_cpp {

using namespace dialogs;
using Dorn_Func::RegionalValue;

// The subtrahend and divisor, then the new range's ends, each a label and a box in pairs.
constexpr auto NumberRows(int top) {
  return std::array{Label("Label88", "Option", "选项", 120, top, 600, 195),
                    Line("Line4", 120, top + 120, 4200),
                    Label("lblSubtract", "Subtract", "减去", 360, top + 280, 840, 195),
                    Box("txtSubtract", "", 1320, top + 240, 960, 320),
                    Label("lblDivide", "Divide", "除以", 2400, top + 280, 720, 195),
                    Box("txtDivide", "", 3120, top + 240, 960, 320),
                    Label("Label89", "Parameters of range transformation", "极差变换参数", 120, top + 720, 3000, 195),
                    Line("Line5", 120, top + 840, 4200),
                    Label("lblMin", "Minimum", "最小值", 360, top + 1000, 840, 195),
                    Box("txtMin", "", 1320, top + 960, 960, 320),
                    Label("lblMax", "Maximum", "最大值", 2400, top + 1000, 720, 195),
                    Box("txtMax", "", 3120, top + 960, 960, 320)};
}

constexpr auto kControls = Dorn_Func::Join(DataGroup(), LabelRow(720), GroupByRow(1080), NumberRows(1440),
                                           OutputGroup(2880), ButtonGroup(4560));

constexpr FormLayout kLayout{.caption = "Data Linear Transformation",
                             .tag = "数据线性变换",
                             .width = kWidth,
                             .height = HeightBelow(4560),
                             .helpContextID = 18003,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"opbGrpByColumn", "1"}, {"chkLabel", "1"}};

bool Never(double) { return false; }
bool IsZero(double v) { return v == 0; }

constexpr Dorn_Func::Bilingual kNotZero{"数值不能等于0！", "The value can't be 0!"};
constexpr Dorn_Func::Bilingual kNumber{"必须输入数字！", "You must input number!"};

// Each box takes a number as a whole ("2abc" is no number); an empty box passes.
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtSubtract", true, Never, {}, "-1"},
    {"txtDivide", true, IsZero, kNotZero, "1"},
    {"txtMin", true, Never, {}, "-1"},
    {"txtMax", true, Never, {}, "1"},
};

bool EmptyOrNumber(std::string_view text) { return text.empty() || RegionalValue(text).has_value(); }
bool EmptyOrNonZero(std::string_view text) { return text.empty() || RegionalValue(text) != 0.0; }
// Compared only when both ends are given; equal ends pass.
bool MaxNotBelowMin(std::string_view max, std::string_view min) {
  return max.empty() || min.empty() || !(*RegionalValue(max) < *RegionalValue(min));
}

constexpr Dorn_Func::OkCheck kOkChecks[] = {
    {"txtSubtract", EmptyOrNumber, kNumber, "-1"},
    {"txtDivide", EmptyOrNumber, kNumber, "1"},
    {"txtMin", EmptyOrNumber, kNumber, "-1"},
    {"txtMax", EmptyOrNumber, kNumber, "1"},
    {.box = "txtMax",
     .accepts = nullptr,
     .message = {"极差变换参数选择错误（最小值不能大于最大值）！",
                 "Parameters of range transformation is error (Minimum can't greater than maximum)!"},
     .other = "txtMin",
     .acceptsPair = MaxNotBelowMin},
    {"txtDivide", EmptyOrNonZero, kNotZero, "1"},
};

const TavoxStat::DialogRegistration<frmDataTran> registerFrmDataTran("frmDataTran");

}  // namespace frmDataTran_cpp

frmDataTran::frmDataTran() : RangeDialogForm("frmDataTran", &frmDataTran_cpp::kLayout) {
  using namespace frmDataTran_cpp;
  WireRangeDialog({.defaults = kDefaults, .leaveChecks = kLeaveChecks, .okChecks = kOkChecks},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return DataTran(data, {out, BoxText("txtSubtract"), BoxText("txtDivide"), BoxText("txtMin"),
                                           BoxText("txtMax")});
                  });
}

}  // namespace Dorn_DataProcess
