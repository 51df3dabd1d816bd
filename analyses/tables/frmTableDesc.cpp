#include "analyses/tables/frmTableDesc.h"

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_dialogs.h"
#include "core/dialog_checks.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"
#include "core/dialog_selection.h"
#include "core/language.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_Table {

namespace frmTableDesc_cpp {

using Dorn_Func::layout::Box, Dorn_Func::layout::Check, Dorn_Func::layout::Label,
    Dorn_Func::layout::LabelCheck, Dorn_Func::layout::Picker;
using platform::forms::ControlSpec;

// A client area of 4200 x 5520 twips.
constexpr auto kControls = TableDialogControls(
    {.buttons = {.help = 480, .example = 1360, .ok = 2240, .cancel = 3120},
     .buttonsTop = 5041,
     .outputTop = 3120,
     .output = {.newSheet = {360, 3720, 1935, 345},
                .target = {{360, 4200, 960, 195}, {1320, 4200, 2519, 340}, {3519, 4240}},
                .includeFormula = {360, 4560, 1515, 345}},
     .lineRight = 4080,
     .closingLine = 4920},
    std::array{
        Label("lblRowRange", "Row", "行", 360, 360, 825, 195),
        Box("txtRowRange", "IsRange,", 1800, 360, 2040, 340), Picker("cmdRowRange", 3520, 400),
        Label("lblColRange", "Column", "列", 360, 840, 825, 195),
        Box("txtColRange", "IsRange,", 1800, 840, 2040, 340), Picker("cmdColRange", 3520, 880),
        Label("lblVarRange", "Associated Variable", "关联变量", 360, 1320, 1410, 195),
        Box("txtVarRange", "IsRange,", 1800, 1320, 2040, 340), Picker("cmdVarRange", 3520, 1360),
        LabelCheck({360, 1680, 3015, 345}),
        Label("Label94", "Observations equal to", "观测值等于", 360, 2040, 1605, 195),
        Box("txtObseEquTo", "", 2400, 2040, 1440, 340),
        Label("Label95", "Observations between", "观测值介于", 360, 2400, 1650, 195),
        Box("txtObseLower", "", 840, 2640, 1440, 340),
        Box("txtObseUpper", "", 2400, 2640, 1440, 340)},
    std::array{Check("chkIncludeMissing", "Include missing values in calculations",
                     "在计算中包括显示的缺失值", 360, 3360, 3030, 345)});

constexpr platform::forms::FormLayout kLayout{.caption = "Descriptive Statistics",
                                              .tag = "描述性统计",
                                              .width = 4200 + 90,
                                              .height = 5520 + 495,
                                              .helpContextID = 19006,
                                              .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkIncludeMissing", "0"}, {"chkLabel", "1"}};

// An observation box takes a number or nothing; another text gets the box's own number back.
constexpr bool Never(double) { return false; }
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtObseEquTo", true, Never, {}, "120"},
    {"txtObseLower", true, Never, {}, "110"},
    {"txtObseUpper", true, Never, {}, "130"},
};

bool EmptyOrNumber(std::string_view text) { return text.empty() || Dorn_Func::RegionalValue(text).has_value(); }

// Both bounds given: the upper above the lower, each read by its leading number.
bool UpperAboveLower(std::string_view upper, std::string_view lower) {
  return upper.empty() || lower.empty() || Dorn_Func::NumericReading(upper) > Dorn_Func::NumericReading(lower);
}

// An entry restored by "Read previous enter" meets the check the box makes when it is left.
constexpr Dorn_Func::Bilingual kNotNumber{"必须输入数字！", "You must input number!"};
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    {"txtObseEquTo", EmptyOrNumber, kNotNumber, "120"},
    {"txtObseLower", EmptyOrNumber, kNotNumber, "110"},
    {"txtObseUpper", EmptyOrNumber, kNotNumber, "130"},
    {"txtObseUpper", nullptr, {"观测值介于输入错误！", "Observations between values are error!"}, {}, "txtObseLower",
     UpperAboveLower},
};

constexpr Dorn_Func::DataBox kRangeBoxes[] = {
    {"txtRowRange", {"行范围选择错误！", "Row range is error!"}},
    {"txtColRange", {"列范围选择错误！", "Column range is error!"}},
    {"txtVarRange", {"关联变量范围选择错误！", "Associated variable range is error!"}},
};

// The selection's first three columns are the row, column and associated variables (same
// rows); the target leaves one empty column right of the selection. A step that fails is
// skipped.
constexpr std::string_view kInputBoxes[] = {"txtRowRange", "txtColRange", "txtVarRange"};
void FillFromSelection(platform::forms::Form& form) { Dorn_Func::FillColumnBoxes(form, kInputBoxes); }

const TavoxStat::DialogRegistration<frmTableDesc> registerFrmTableDesc("frmTableDesc");

}  // namespace frmTableDesc_cpp

frmTableDesc::frmTableDesc() : ThreeRangeDialogForm("frmTableDesc", &frmTableDesc_cpp::kLayout) {
  using namespace frmTableDesc_cpp;
  WireThreeRanges({.defaults = kDefaults, .leaveChecks = kLeaveChecks, .okChecks = kOkChecks}, kRangeBoxes,
                  FillFromSelection,
                  [this](const Range& rows, const Range& cols, const Range& vars, const Dorn_Func::OutputOptions& out) {
                    DescriptiveTablesOptions o{out, Ticked("chkIncludeMissing"), BoxText("txtObseEquTo"),
                                               BoxText("txtObseLower"), BoxText("txtObseUpper")};
                    return WriteDescriptiveTables(rows, cols, vars, o);
                  });
}

}  // namespace Dorn_Table
