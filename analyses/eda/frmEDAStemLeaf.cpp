/*
 * Describes the stem-and-leaf dialog as compile-time tables and ties its OK to EDAStemLeaf. Beyond
 * the range and output options it handles a stem unit, which is passed on when the check box is
 * ticked and otherwise left for EDAStemLeaf to work out from the data. The tick also governs
 * whether the unit box is enabled, both on activation and at each click.
 */
#include "analyses/eda/frmEDAStemLeaf.h"

#include "analyses/eda/Dorn_EDA.h"
#include "analyses/eda/eda_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/forms/controls.h"

namespace Dorn_EDA {

namespace frmEDAStemLeaf_cpp {

namespace L = eda_layout;
using platform::forms::FormLayout;
using platform::forms::TextBox;

// "Stem unit": the own-unit box at the left and the unit at its right, on one line.
constexpr std::array<L::ControlSpec, 4> kStemUnit{{
    L::Label("Label97", "Stem unit", "枝的单位", 120, 2640, 1500, 240),
    L::Line("Line4", 1680, 2760, 6360),
    L::Check("chkSetUnitByMyself", "I want set stem unit by myself", "我要自己设置枝的单位", 240, 2970, 3600, 255),
    L::Box("txtUnit", "Required,", 4080, 2940, 1200, 285),
}};

// The unit box ends at 2940 + 285 = 3225, clear of the button row at 3420.
constexpr auto kControls = Dorn_Func::Join(L::DataSection(120), L::GroupBy(1110), L::OutputSection(1500),
                                           kStemUnit, L::ButtonRow(3420));

constexpr FormLayout kLayout{.caption = "Stem-and -leaf display",
                             .tag = "茎叶图（枝叶图）",
                             .width = L::kWidth,
                             .height = 4440,
                             .helpContextID = 16001,
                             .controls = kControls};

// The dialog starts with the own-unit box unticked, so the "10" is just what the user finds on
// ticking it, not the unit of an automatic display.
constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"chkLabel", "1"}, {"opbGrpByColumn", "1"}, {"chkSetUnitByMyself", "0"}, {"txtUnit", "10"}};

// A unit of 0 or below would make no stems: refused on leaving the box and at OK alike.
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtUnit", false, [](double v) { return v <= 0; }, kStemUnitRefusal, "10"},
};
// The two tests have opposite senses: the leave check is true for a bad unit, this one for a good
// one. A unit of 0 gives true there and false here.
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    {"txtUnit", [](std::string_view text) { return Dorn_Func::NumericReading(text) > 0; }, kStemUnitRefusal, "10"},
};

const TavoxStat::DialogRegistration<frmEDAStemLeaf> registerFrmEDAStemLeaf("frmEDAStemLeaf");

}  // namespace frmEDAStemLeaf_cpp

frmEDAStemLeaf::frmEDAStemLeaf() : RangeDialogForm("frmEDAStemLeaf", &frmEDAStemLeaf_cpp::kLayout) {
  using namespace frmEDAStemLeaf_cpp;
  // Activation sets the enabled state from the tick, since the click handler below has not run
  // when the dialog first appears.
  WireRangeDialog({.defaults = kDefaults,
                   .leaveChecks = kLeaveChecks,
                   .okChecks = kOkChecks,
                   .activate = [this] { get<TextBox>("txtUnit").setEnabled(Ticked("chkSetUnitByMyself")); }},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    StemLeafOptions o;
                    o.output = out;
                    // Unticked, the unit stays unset and EDAStemLeaf derives it from the smallest
                    // and largest values, whatever text the box holds.
                    if (Ticked("chkSetUnitByMyself")) o.unit = Dorn_Func::NumericReading(BoxText("txtUnit"));
                    return EDAStemLeaf(data, o);
                  });
  onClick("chkSetUnitByMyself", [this] {
    TextBox& unit = get<TextBox>("txtUnit");
    unit.setEnabled(Ticked("chkSetUnitByMyself"));
    // The focus moves after enabling, as a disabled box cannot take it.
    if (Ticked("chkSetUnitByMyself")) unit.setFocus();
  });
}

}  // namespace Dorn_EDA
