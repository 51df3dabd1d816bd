/*
 * Supplies a small form whose controls come from a constant table and whose behaviour comes from
 * three handlers. The table is part of the layout, the layout's address goes to the Form
 * constructor, and activation passes the form to SetupDialog. A click on OK saves the entries,
 * then unloads, which in turn runs the unload handler.
 */
#pragma once
// A dialog written for the tests the way the add-in's dialogs are written: a layout
// table, the set-up on activation, ClearCurrentForm on unload, entries saved on OK.

#include "core/Dorn_Func.h"
#include "core/globals.h"
#include "platform/forms/form.h"

namespace core_testing {

using platform::forms::ControlKind;
using platform::forms::ControlSpec;
using platform::forms::FormLayout;

// The tag has two uses: on captioned controls it holds the Chinese caption, on entry boxes a list
// of words such as "IsRange,Required,". Designated initializers must follow the order in which
// ControlSpec declares its fields, or the table does not compile. The container text has to match
// the frame's name exactly, as "fraGroup" does for both option buttons, of which Columns starts
// selected.
inline constexpr ControlSpec kCoreTestControls[] = {
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Data Range", .tag = "数据范围"},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,Required,"},
    {.kind = ControlKind::CommandButton, .name = "cmdDataRange"},
    {.kind = ControlKind::CheckBox, .name = "chkLabel", .caption = "Labels", .tag = "标志"},
    {.kind = ControlKind::Frame, .name = "fraGroup", .caption = "Group By"},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByColumn", .caption = "Columns", .tag = "列",
     .container = "fraGroup", .value = 1},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByRow", .caption = "Rows", .tag = "行",
     .container = "fraGroup"},
    {.kind = ControlKind::TextBox, .name = "txtAlpha", .tag = "IsDefa", .text = "0.05"},
    {.kind = ControlKind::TextBox, .name = "txtNote", .multiLine = true},
    {.kind = ControlKind::ComboBox, .name = "cmbMethod", .tag = "Required,"},
    {.kind = ControlKind::ComboBox, .name = "cmbKind", .tag = "isdefa,LimitInList,"},
    {.kind = ControlKind::ListBox, .name = "lstItems"},
    {.kind = ControlKind::CheckBox, .name = "chkRangeR1", .caption = "Range R1", .tag = "范围"},
    {.kind = ControlKind::CommandButton, .name = "cmdGrpRange"},
    {.kind = ControlKind::Label, .name = "lblTargetRange", .caption = "Output Range", .tag = "输出范围"},
    {.kind = ControlKind::TextBox, .name = "txtTargetRange", .tag = "IsRange,"},
    {.kind = ControlKind::CommandButton, .name = "cmdTargetRange"},
    {.kind = ControlKind::CheckBox, .name = "chkOutputToNewSheet", .caption = "Output to New Sheet",
     .tag = "输出到新工作表"},
    {.kind = ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .enabled = false},
    {.kind = ControlKind::Line, .name = "Line1", .x2 = 4000},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消"},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助"},
    {.kind = ControlKind::CommandButton, .name = "cmdSample", .caption = "Example", .tag = "范例"},
};
// Forms receive a pointer to this object, so it must outlive them; at namespace scope it lasts for
// the whole program.
inline constexpr FormLayout kCoreTestLayout{.caption = "Descriptive Statistics",
                                            .tag = "描述统计",
                                            .width = 6000,
                                            .height = 4500,
                                            .helpContextID = 1001,
                                            .controls = kCoreTestControls};

class frmDescStat : public platform::forms::Form {
 public:
  // The handlers capture this, so they are valid only while the form stays at the same address.
  frmDescStat() : Form("frmDescStat", &kCoreTestLayout) {
    onActivate([this] { Dorn_Func::SetupDialog(*this); });
    // Both arguments are ignored, so this handler treats every kind of unload alike and leaves the
    // flag as it came.
    onQueryUnload([](bool&, platform::forms::UnloadMode) { Dorn_Func::ClearCurrentForm(); });
    onClick("cmdOK", [this] { cmdOK_Click(); });
  }

  void cmdOK_Click() {
    // Saving comes before unload(), while the form is still loaded with what the user entered.
    Dorn_Func::WriteFormSetting(*this);
    unload();
    // Touches a global and no member, so nothing here depends on the form's state after unloading.
    Dorn_Func::CurrentForm = nullptr;
  }
};

}  // namespace core_testing
