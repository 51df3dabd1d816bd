#pragma once
// Dialog wiring, once for every range dialog: a family's dialog is its layout table, a table
// of defaults, tables of checks and the call of its engine.
//
//   class frmX : public Dorn_Func::RangeDialogForm { public: frmX(); };
//
//   frmX::frmX() : RangeDialogForm("frmX", &kLayout) {
//     WireRangeDialog({kDefaults, kLeaveChecks, kOkChecks},
//                     [this](const Range& data, const Dorn_Func::OutputOptions& out) {
//                       return RunX(data, {out, BoxText("txtLevel")});
//                     });
//   }
//
// The wiring: the unload query forgets the current dialog; each activation runs the dialog
// set-up, sets the defaults (a step that fails is skipped) and fills the data and target boxes
// from the selection; the range boxes and the leave checks are checked when the focus leaves
// a box, never while it is typed into; OK checks the range boxes, then the OK checks in
// order, reads the standard output options and runs the engine; a run that returns true saves
// the entries and closes the dialog, one that returns false leaves it open.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/report_run.h"
#include "platform/forms/form.h"

namespace Dorn_Func {

// A control's value at activation: a text box's text, "1"/"0" for a check box or option button.
struct DialogDefault {
  std::string_view control;
  std::string_view value;
};

// A box checked when the focus leaves it: a text that is not a number (an empty one unless
// `emptyPasses`) shows "You must input number!", one whose value `refuses` shows `message`;
// either gets `reset` and keeps the focus.
struct LeaveCheck {
  std::string_view box;
  bool emptyPasses;
  bool (*refuses)(double value);
  Bilingual message;
  std::string_view reset;
};

// A box checked at OK: when `accepts` refuses its text, `message` is shown, the box gets the
// focus and the engine does not run.
struct OkCheck {
  std::string_view box;
  bool (*accepts)(std::string_view text);
  Bilingual message;
};

// Rules of the OK checks, each passing an empty box.
bool EmptyOrPercent(std::string_view text);        // 0 < value < 100
bool EmptyOrPositive(std::string_view text);       // value > 0
bool EmptyOrWholePositive(std::string_view text);  // a whole number >= 1
bool EmptyOrWholeNonZero(std::string_view text);   // a whole number other than 0

struct RangeDialog {
  std::span<const DialogDefault> defaults = {};
  std::span<const LeaveCheck> leaveChecks = {};
  std::span<const OkCheck> okChecks = {};
  // The dialog's own steps of activation after the defaults (controls enabled or disabled by
  // them); a step that fails is skipped like a default.
  std::function<void()> activate = {};
};

using RangeRun = std::function<bool(const Range& data, const OutputOptions& output)>;

// A dialog that reads a data range and a target: families derive their dialogs from it and
// wire them in their constructor.
class RangeDialogForm : public platform::forms::Form {
 protected:
  RangeDialogForm(std::string name, const platform::forms::FormLayout* layout)
      : Form(std::move(name), layout) {}

  void WireRangeDialog(const RangeDialog& dialog, RangeRun run);
  // What the engine call reads of the dialog's own boxes.
  std::string BoxText(std::string_view box);
  bool Ticked(std::string_view box);
};

// The standard output options as the dialog shows them: txtTargetRange resolved,
// chkOutputToNewSheet, chkIncludeFormula, chkLabel, opbGrpByColumn, the UI language.
OutputOptions ReadOutputOptions(platform::forms::Form& form);

// Sets a control as DialogDefault describes.
void SetControlValue(platform::forms::Form& form, std::string_view control, std::string_view value);

}  // namespace Dorn_Func
