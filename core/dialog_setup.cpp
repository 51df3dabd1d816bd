#include "core/dialog_setup.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/Dorn_Class.h"
#include "core/globals.h"
#include "core/host_links.h"
#include "core/settings.h"
#include "core/text_util.h"
#include "platform/cmdbars/command_bars.h"
#include "platform/sheet/application.h"
#include "platform/ui/ui.h"

using platform::forms::CheckBox;
using platform::forms::ComboBox;
using platform::forms::CommandButton;
using platform::forms::Control;
using platform::forms::ControlKind;
using platform::forms::Form;
using platform::forms::Label;
using platform::forms::TextBox;
namespace ui = platform::ui;

namespace Dorn_Func {

namespace {

// The read-settings label's handler stays attached while its dialog stays loaded: it
// is made with the label, once per load, and replaced when the label is made again.
std::map<const Form*, std::unique_ptr<Dorn_Class>> ReadSettingHandlers;

bool IsDressedKind(ControlKind k) {
  switch (k) {
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Label:
    case ControlKind::ComboBox:
    case ControlKind::TextBox:
    case ControlKind::ListBox:
      return true;
    default:
      return false;
  }
}

bool HasWorkbook() { return ExcelApp && ExcelApp->workbooks().count() > 0; }

void AddReadSettingsLabel(Form& frm) {
  for (Control& c : frm.controls())
    if (c.name() == "lblReadSettings") return;
  auto& lbl = frm.add<Label>("lblReadSettings");
  lbl.setCaption("Read previous enter");
  lbl.setTag("读取前次输入");
  lbl.setWidth(1500);
  lbl.setHeight(200);
  lbl.setTop(20);
  lbl.setLeft(frm.width() - lbl.width() - 200);
  lbl.setForeColor(kLinkColor);
  lbl.setFontUnderline(true);
  lbl.setAlignment(platform::forms::Alignment::Right);
  lbl.setMousePointer(platform::forms::MousePointer::Custom);
  lbl.setMouseIcon(platform::forms::loadPicture(AddinFile("Hand.cur")));
  lbl.setToolTipText(ByLang("单击读取前次您作的选择和输入", "Click for reading previous choice and enter."));
  lbl.setVisible(true);
  auto handler = std::make_unique<Dorn_Class>();
  handler->lblReadSetting(lbl);
  ReadSettingHandlers[&frm] = std::move(handler);
}

// A new handler instance holding one control, kept in DialogHandlers.
template <class Set>
void Attach(Set set) {
  auto handler = std::make_unique<Dorn_Class>();
  set(*handler);
  DialogHandlers.push_back(std::move(handler));
}

void MarkFlaggedBox(Control& c) {
  const std::string tag = LowerCase(c.tag());
  if (Contains(tag, "isdefa")) {
    c.setToolTipText(ByLang("默认值", "Default Value"));
    c.setBackColor(kDefaultBoxColor);
  }
  if (!c.as<TextBox>()) return;  // combo boxes carry only "IsDefa,"
  if (Contains(tag, "required")) {
    c.setToolTipText(ByLang("必须填写！", "Can not be blank!"));
    c.setBackColor(kRequiredBoxColor);
  }
  if (Contains(tag, "isrange")) c.setToolTipText(ByLang("填写单元格地址！", "Fill with range address!"));
}

void DressStandardControl(Control& c) {
  const std::string& name = c.name();
  if (name == "chkOutputToNewSheet") {
    c.setEnabled(true);
    if (auto* k = c.as<CheckBox>()) Attach([k](Dorn_Class& h) { h.chkOutputToNewSheet(*k); });
  } else if (name == "cmdHelp") {
    c.setToolTipText(ByLang("查看帮助", "View Help Topic"));
    if (auto* b = c.as<CommandButton>()) Attach([b](Dorn_Class& h) { h.cmdOpenHelp(*b); });
    c.setVisible(std::filesystem::is_regular_file(HelpFilePath()));
  } else if (name == "cmdSample") {
    c.setToolTipText(ByLang("查看范例", "View Example"));
    if (auto* b = c.as<CommandButton>()) Attach([b](Dorn_Class& h) { h.cmdOpenExample(*b); });
  } else if (name == "cmdOK") {
    c.setToolTipText(ByLang("确认操作", "OK"));
  } else if (name == "cmdCancel") {
    c.setToolTipText(ByLang("取消操作", "Cancel"));
    if (auto* b = c.as<CommandButton>()) {
      b->setCancel(true);
      Attach([b](Dorn_Class& h) { h.cmdCloseForm(*b); });
    }
  } else if (name == "cmdDataRange") {
    c.setToolTipText(ByLang("选择数据范围", "Select Data Range"));
  } else if (name == "cmdDataRange1") {
    c.setToolTipText(ByLang("选择样本1范围", "Select Sample 1 Range"));
  } else if (name == "cmdDataRange2") {
    c.setToolTipText(ByLang("选择样本2范围", "Select Sample 2 Range"));
  } else if (name == "cmdTargetRange") {
    c.setToolTipText(ByLang("选择目标单元格", "Select Target Range"));
  } else if (name == "cmdGenTable") {
    c.setToolTipText(ByLang("形成表格", "Generate Table"));
  } else if (name == "chkIncludeFormula") {
    c.setEnabled(true);
    if (auto* k = c.as<CheckBox>()) k->setValue(platform::forms::kChecked);
  }
}

void DressControl(Control& c, bool noWorkbook) {
  const ControlKind kind = c.kind();
  const bool chinese = UILanguage == kLangChinese;
  if (noWorkbook && (IsDressedKind(kind) || kind == ControlKind::Image))
    c.setEnabled(UpperCase(c.name()) == "CMDCANCEL");
  if (auto* b = c.as<CommandButton>(); b && Contains(LowerCase(c.name()), "range")) {
    c.setCaption("'''");
    c.setTag("-");
    c.setToolTipText(ByLang("选择单元格地址", "Select a range address"));
    Attach([b](Dorn_Class& h) { h.cmdRangeSelector(*b); });
  }
  const bool captioned = kind == ControlKind::CommandButton || kind == ControlKind::CheckBox ||
                         kind == ControlKind::OptionButton || kind == ControlKind::Label;
  if (captioned && chinese) c.setCaption(c.tag());
  if (IsDressedKind(kind)) {
    c.setFontName(ByLang<std::string>(UILanguage, "宋体", "Tahoma"));
    c.setFontSize(ByLang(UILanguage, 9.0, 8.0));
    if (kind != ControlKind::CommandButton) c.setBackColor(kDialogBackColor);
  }
  if (kind == ControlKind::TextBox || kind == ControlKind::ComboBox) MarkFlaggedBox(c);
  DressStandardControl(c);
}

}  // namespace

void SetupDialog(Form& frm) {
  try {
    CurrentForm = &frm;
    frm.setHost(ExcelApp, UILanguage);
    DialogHandlers = HandlerCollection();
    // The dialog model has no window painting to freeze while it is dressed.
    AddReadSettingsLabel(frm);
    if (UILanguage == 0) UILanguage = ReadLangSetting();
    frm.setHost(ExcelApp, UILanguage);
    if (UILanguage == kLangChinese) frm.setCaption(frm.tag());
    frm.setFontName(ByLang<std::string>(UILanguage, "宋体", "Tahoma"));
    frm.setFontSize(ByLang(UILanguage, 9.0, 8.0));
    frm.setBackColor(kDialogBackColor);
    const bool noWorkbook = !HasWorkbook();
    for (Control& c : frm.controls()) DressControl(c, noWorkbook);
    // The history button names the dialog only when the settings file keeps it as the
    // command the button repeats.
    const bool kept = WriteHistOperTipsSetting(frm.caption()) && WriteHistOperSetting("Show" + frm.name());
    if (auto* bars = kept ? HostCommandBars() : nullptr) {
      if (auto* standard = bars->find("Standard")) {
        platform::cmdbars::FindCriteria which;
        which.type = platform::cmdbars::ControlType::Button;
        which.tag = "HistOperTavox";
        if (auto hist = standard->findControl(which)) hist->setTooltipText(frm.caption());
      }
    }
  } catch (const std::exception& e) {
    ui::current().msgBox(e.what(), ui::vbOKOnly, ByLang("错误！", "Error!"));
  }
}

void ClearCurrentForm() { CurrentForm = nullptr; }

}  // namespace Dorn_Func
