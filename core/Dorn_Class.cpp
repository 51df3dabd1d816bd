#include "core/Dorn_Class.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/form_setting.h"
#include "core/globals.h"
#include "core/host_links.h"
#include "platform/cmdbars/command_bars.h"
#include "platform/forms/form.h"
#include "platform/sheet/application.h"
#include "platform/ui/ui.h"

using platform::forms::CheckBox;
using platform::forms::CommandButton;
using platform::forms::Control;
using platform::forms::Event;
using platform::forms::Label;
using platform::forms::TextBox;
namespace ui = platform::ui;
using namespace Dorn_Func;

Dorn_Class::CommandBarClick Dorn_Class::cbBtn_Click;
Dorn_Class::CommandBarClick Dorn_Class::cHistButton_Click;

namespace Dorn_Func {
HandlerCollection MenuHandlers;
HandlerCollection HistButtonHandlers;
HandlerCollection DialogHandlers;
}  // namespace Dorn_Func

void Dorn_Class::listen(Control& control, void (Dorn_Class::*handler)()) {
  connection_ = control.subscribe(Event::Click, [this, handler] { (this->*handler)(); });
}

void Dorn_Class::listen(const platform::cmdbars::ControlPtr& button, const CommandBarClick& hook) {
  if (!button) return;
  connection_ = button->subscribeClick([&hook](platform::cmdbars::CommandBarControl& b, bool& cancelDefault) {
    if (hook) hook(b, cancelDefault);
  });
}

void Dorn_Class::cmdRangeSelector(CommandButton& button) {
  cmdRangeSelector_ = &button;
  listen(button, &Dorn_Class::cmdRangeSelector_Click);
}
void Dorn_Class::chkOutputToNewSheet(CheckBox& box) {
  chkOutputToNewSheet_ = &box;
  listen(box, &Dorn_Class::chkOutputToNewSheet_Click);
}
void Dorn_Class::cmdOpenHelp(CommandButton& button) {
  cmdOpenHelp_ = &button;
  listen(button, &Dorn_Class::cmdOpenHelp_Click);
}
void Dorn_Class::cmdOpenExample(CommandButton& button) {
  cmdOpenExample_ = &button;
  listen(button, &Dorn_Class::cmdOpenExample_Click);
}
void Dorn_Class::cmdCloseForm(CommandButton& button) {
  cmdCloseForm_ = &button;
  listen(button, &Dorn_Class::cmdCloseForm_Click);
}
void Dorn_Class::lblReadSetting(Label& label) {
  lblReadSetting_ = &label;
  listen(label, &Dorn_Class::lblReadSetting_Click);
}
void Dorn_Class::cHistButton(platform::cmdbars::ControlPtr button) {
  cHistButton_ = std::move(button);
  listen(cHistButton_, cHistButton_Click);
}
void Dorn_Class::cbBtn(platform::cmdbars::ControlPtr button) {
  cbBtn_ = std::move(button);
  listen(cbBtn_, cbBtn_Click);
}

void Dorn_Class::lblReadSetting_Click() { ReadFormSetting(); }

void Dorn_Class::cmdRangeSelector_Click() {
  if (cmdRangeSelector_) PickRange(cmdRangeSelector_->name());
}

void Dorn_Class::cmdCloseForm_Click() {
  if (!CurrentForm) return;
  CurrentForm->unload();
  CurrentForm = nullptr;
}

void Dorn_Class::cmdOpenHelp_Click() {
  if (!CurrentForm) return;
  // A failed help call (no help folder, no viewer) is shown, never passed to the host.
  try {
    int topic = static_cast<std::int16_t>(CurrentForm->helpContextID());
    if (Host().openHelpTopic)
      Host().openHelpTopic(topic);
    else
      ui::current().showHelp(HelpFilePath(), topic);
  } catch (const std::exception& e) {
    ui::current().msgBox(e.what(), ui::vbOKOnly, ByLang("错误！", "Error!"));
  }
}

void Dorn_Class::chkOutputToNewSheet_Click() {
  if (!CurrentForm || !chkOutputToNewSheet_) return;
  bool enable = chkOutputToNewSheet_->value() == platform::forms::kUnchecked;
  for (Control& c : CurrentForm->controls())
    if (c.name() == "txtTargetRange" || c.name() == "cmdTargetRange" || c.name() == "lblTargetRange")
      c.setEnabled(enable);
}

void Dorn_Class::cmdOpenExample_Click() {
  if (!CurrentForm) return;
  try {
    // The example workbook is named after the dialog without its "frm" prefix.
    std::filesystem::path file = AddinFile("VBSample/" + CurrentForm->name().substr(3) + ".xlsx");
    if (!std::filesystem::is_regular_file(file)) {
      ui::current().msgBox(ByLang("范例文件" + file.string() + "不存在！", "Example file is inexistent!"),
                           ui::vbOKOnly, "^_^");
      return;
    }
    for (const auto& book : CurrentForm->app()->workbookList()) {
      if (book->fullName() == file.string()) {
        CurrentForm->unload();
        CurrentForm = nullptr;
        book->activate();
        return;
      }
    }
    if (!Host().openWorkbook) throw std::runtime_error("Method 'Open' of object 'Workbooks' failed");
    platform::sheet::Workbook& book = Host().openWorkbook(file, true);
    platform::sheet::Worksheet& sheet = book.worksheets().item(ByLang("中文", "English"));
    sheet.select();
    sheet.range("A1").currentRegion().select();
    book.setSaved(true);
    CurrentForm->unload();
    CurrentForm = nullptr;
  } catch (const std::exception& e) {
    ui::current().msgBox(e.what(), ui::vbOKOnly, ByLang("错误！", "Error!"));
  }
}

namespace Dorn_Func {

void PickRange(std::string_view buttonName) {
  if (!CurrentForm || buttonName.size() < 3) return;
  try {
    std::string suffix(buttonName.substr(3));
    TextBox* box = nullptr;
    Control* check = nullptr;
    Control* label = nullptr;
    int found = 0;
    for (Control& c : CurrentForm->controls()) {
      if (c.name() == "txt" + suffix) {
        box = c.as<TextBox>();
        ++found;
      } else if (c.name() == "chk" + suffix) {
        check = &c;
        ++found;
      } else if (c.name() == "lbl" + suffix) {
        label = &c;
        ++found;
      }
      if (found == 2) break;
    }
    if (!box || (!check && !label)) return;
    std::string prompt = check ? check->caption() : label->caption();
    auto picked = ui::current().inputBox(
        {prompt, ByLang("请选择", "Please Select"), box->text(), ui::kInputReference});
    if (!picked) return;
    // The host resolves what was typed or picked; the box takes it without its sheet.
    platform::sheet::Range range = CurrentForm->app()->range(*picked);
    box->setText(range.address());
    // The focus goes back to the box filled, so that Enter then presses the dialog's OK
    // instead of the picker's button again.
    box->setFocus();
  } catch (const std::exception&) {
    // Cancelled or refused: the box keeps its text.
  }
}

}  // namespace Dorn_Func
