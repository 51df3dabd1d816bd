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
// set-up, fills the combo lists, sets the defaults and runs the dialog's own activation steps
// (a step that fails is skipped) and fills the data and target boxes from the selection; the
// range boxes and the leave checks are checked when the focus leaves a box, never while it is typed into; OK checks the range boxes, then the OK checks in
// order, reads the standard output options and runs the engine; a run that returns true saves
// the entries and closes the dialog, one that returns false leaves it open.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/dialog_checks.h"
#include "core/output_options.h"
#include "platform/forms/form.h"

namespace Dorn_Func {

// A control's value at activation: a text box's text, "1"/"0" for a check box or option button.
struct DialogDefault {
  std::string_view control;
  std::string_view value;
};

// How a leave check reads its box: the whole text as a number, or its leading number as the
// host's Val reads it ("95%" reads 95, "12abc" 12, "abc" 0).
enum class Reading : std::uint8_t { WholeText, LeadingNumber };

// A box checked when the focus leaves it: a text that is not a number (an empty one unless
// `emptyPasses`) shows "You must input number!", one whose value `refuses` shows `message`;
// either gets `reset` (none: the text stays as typed) and keeps the focus. Read by its
// leading number, a box never shows "You must input number!": a text without one reads 0.
struct LeaveCheck {
  std::string_view box;
  bool emptyPasses;
  bool (*refuses)(double value);
  Bilingual message;
  std::optional<std::string_view> reset;
  Reading reading = Reading::WholeText;
};
// The handler that checks `check`'s box when the focus leaves it (for onValidate).
std::function<void(bool& cancel)> LeaveBoxCheck(platform::forms::Form& form,
                                                const LeaveCheck& check);

// A box checked at OK: when `accepts` refuses its text (or `acceptsPair` its text beside the
// text of the box `other`, or `acceptsIn` either in the dialog, for a rule that reads the
// dialog's application or language), `message` is shown, the box gets the focus, then `reset`
// (none: the text stays as typed), and the engine does not run.
struct OkCheck {
  std::string_view box;
  bool (*accepts)(std::string_view text) = nullptr;
  Bilingual message;
  std::optional<std::string_view> reset = {};
  std::string_view other = {};
  bool (*acceptsPair)(std::string_view text, std::string_view otherText) = nullptr;
  bool (*acceptsIn)(platform::forms::Form& form, std::string_view text, std::string_view otherText) = nullptr;
};

// A combo box whose text must be one of its items ("LimitInList,"): at every activation its
// list is filled with `items` (with `itemsZh` when the UI language is Chinese and they are
// given) and its text set to `text`; when the focus leaves it, an empty text shows "It can't
// be empty!" and a text that is none of the items, compared exactly, shows "Please select
// from list items!" and takes `fallback`; either keeps the focus.
struct ComboList {
  std::string_view box;
  std::span<const std::string_view> items;
  Bilingual text;
  Bilingual fallback;
  std::span<const std::string_view> itemsZh = {};
  std::span<const std::string_view> itemsIn(std::int32_t lang) const {
    return lang == kLangChinese && !itemsZh.empty() ? itemsZh : items;
  }
};

// A combo list at activation, and its check when the focus leaves it (cancel on a refusal),
// for a dialog that wires itself.
void FillComboList(platform::forms::Form& form, const ComboList& combo);
void ValidateComboList(platform::forms::Form& form, const ComboList& combo, bool& cancel);

// Runs the OK checks in order: the first that refuses its box shows its message, gives the
// box the focus and its reset text, and ends the run with false.
bool PassOkChecks(platform::forms::Form& form, std::span<const OkCheck> checks);

// Rules of the OK checks, each passing an empty box.
bool EmptyOrPercent(std::string_view text);        // 0 < value < 100
bool EmptyOrPositive(std::string_view text);       // value > 0
bool EmptyOrWholePositive(std::string_view text);  // a whole number >= 1
bool EmptyOrWholeNonZero(std::string_view text);   // a whole number other than 0

struct RangeDialog {
  std::span<const DialogDefault> defaults = {};
  std::span<const LeaveCheck> leaveChecks = {};
  std::span<const OkCheck> okChecks = {};
  std::span<const ComboList> combos = {};
  // The dialog's own steps of activation after the defaults (controls enabled or disabled by
  // them); a step that fails is skipped like a default.
  std::function<void()> activate = {};
  // The data box handed to the engine; empty for a dialog whose data are all in `dataBoxes`
  // (txtDataRange1, txtDataRange2 of two samples), the first of which the engine is given.
  std::string_view dataBox = "txtDataRange";
  // Range boxes beside the data and target boxes (a reference range, a second sample): checked
  // when the focus leaves them, and at OK after the data box and before the target box.
  std::span<const DataBox> dataBoxes = {};
  // Fills the range boxes from the selection at activation; null: the data box takes the
  // selection and the target box the cell beside it (FillRangesFromSelection).
  void (*fillRanges)(platform::forms::Form& form) = nullptr;
};

using RangeRun = std::function<bool(const Range& data, const OutputOptions& output)>;

// A dialog that reads a data range and a target: families derive their dialogs from it and
// wire them in their constructor.
class RangeDialogForm : public platform::forms::Form {
 protected:
  RangeDialogForm(std::string name, const platform::forms::FormLayout* layout)
      : Form(std::move(name), layout) {}

  void WireRangeDialog(const RangeDialog& dialog, RangeRun run);
  // The leave checks alone, for a dialog that wires its own OK (one with a Design step): each
  // box of `checks` is checked when the focus leaves it.
  void WireLeaveChecks(std::span<const LeaveCheck> checks);
  // What the engine call reads of the dialog's own boxes (text or combo boxes).
  std::string BoxText(std::string_view box);
  bool Ticked(std::string_view box);
};

// The standard output options as the dialog shows them: txtTargetRange resolved,
// chkOutputToNewSheet, chkIncludeFormula, chkLabel, opbGrpByColumn, the UI language. A
// dialog without one of those boxes has its default (no new sheet, formulas kept, no label
// line, by column).
OutputOptions ReadOutputOptions(platform::forms::Form& form);

// Sets a control as DialogDefault describes.
void SetControlValue(platform::forms::Form& form, std::string_view control, std::string_view value);

}  // namespace Dorn_Func
