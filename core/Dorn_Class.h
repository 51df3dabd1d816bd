#pragma once
// The shared event class: one instance holds one control in one of its members and
// handles that control's click. Dialog set-up attaches instances to the standard
// controls of each dialog; the menu and history-button builders of the host side
// attach them to command-bar buttons (cbBtn, cHistButton) and fill the two command-bar
// click hooks below with their handlers.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/cmdbars/command_bars_fwd.h"
#include "platform/forms/controls.h"

class Dorn_Class {
 public:
  using CommandBarClick = std::function<void(platform::cmdbars::CommandBarControl& button, bool& cancelDefault)>;

  // The host side's handlers of the two command-bar members: the menu-button click
  // (the dispatcher) and the history-button click (repeat last command). An instance
  // holding such a button calls the hook in place when clicked; an empty hook does
  // nothing.
  static CommandBarClick cbBtn_Click;
  static CommandBarClick cHistButton_Click;

  Dorn_Class() = default;
  Dorn_Class(const Dorn_Class&) = delete;
  Dorn_Class& operator=(const Dorn_Class&) = delete;

  // Members, each a reference to one control; setting one connects its click.
  platform::forms::CommandButton* cmdRangeSelector() const { return cmdRangeSelector_; }
  void cmdRangeSelector(platform::forms::CommandButton& button);
  platform::forms::CheckBox* chkOutputToNewSheet() const { return chkOutputToNewSheet_; }
  void chkOutputToNewSheet(platform::forms::CheckBox& box);
  platform::forms::CommandButton* cmdOpenHelp() const { return cmdOpenHelp_; }
  void cmdOpenHelp(platform::forms::CommandButton& button);
  platform::forms::CommandButton* cmdOpenExample() const { return cmdOpenExample_; }
  void cmdOpenExample(platform::forms::CommandButton& button);
  platform::forms::CommandButton* cmdCloseForm() const { return cmdCloseForm_; }
  void cmdCloseForm(platform::forms::CommandButton& button);
  const platform::cmdbars::ControlPtr& cHistButton() const { return cHistButton_; }
  void cHistButton(platform::cmdbars::ControlPtr button);
  platform::forms::Label* lblReadSetting() const { return lblReadSetting_; }
  void lblReadSetting(platform::forms::Label& label);
  const platform::cmdbars::ControlPtr& cbBtn() const { return cbBtn_; }
  void cbBtn(platform::cmdbars::ControlPtr button);

  // The dialog handlers; they work on Dorn_Func::CurrentForm, in the application it was set up
  // with, and do nothing without one.
  void cmdRangeSelector_Click();
  void chkOutputToNewSheet_Click();
  void cmdOpenHelp_Click();
  void cmdOpenExample_Click();
  void cmdCloseForm_Click();
  void lblReadSetting_Click();

 private:
  void listen(platform::forms::Control& control, void (Dorn_Class::*handler)());
  void listen(const platform::cmdbars::ControlPtr& button, const CommandBarClick& hook);

  platform::forms::CommandButton* cmdRangeSelector_ = nullptr;
  platform::forms::CheckBox* chkOutputToNewSheet_ = nullptr;
  platform::forms::CommandButton* cmdOpenHelp_ = nullptr;
  platform::forms::CommandButton* cmdOpenExample_ = nullptr;
  platform::forms::CommandButton* cmdCloseForm_ = nullptr;
  platform::cmdbars::ControlPtr cHistButton_;
  platform::forms::Label* lblReadSetting_ = nullptr;
  platform::cmdbars::ControlPtr cbBtn_;
  platform::forms::Subscription connection_;
};

namespace Dorn_Func {

// A collection of shared-event-class instances; each build or activation puts a new
// collection in place of the old one, which disconnects the old handlers.
using HandlerCollection = std::vector<std::unique_ptr<Dorn_Class>>;
extern HandlerCollection MenuHandlers;        // one per menu button (host side)
extern HandlerCollection HistButtonHandlers;  // the history button (host side)
extern HandlerCollection DialogHandlers;      // the standard controls of the current dialog

// Lets the user pick a range for the text box of a range-picker button ("cmd" + X fills
// "txt" + X, prompted by the caption of "chk" + X or "lbl" + X) of the current dialog, resolved
// in the dialog's application. Silent on every failure.
void PickRange(std::string_view buttonName);

}  // namespace Dorn_Func
