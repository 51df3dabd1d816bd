#include "core/form_setting.h"

#include "core/globals.h"
#include "core/settings.h"
#include "core/text_util.h"
#include "platform/forms/form.h"
#include "platform/profile/profile.h"

using platform::forms::CheckBox;
using platform::forms::ComboBox;
using platform::forms::Control;
using platform::forms::OptionButton;
using platform::forms::TextBox;

namespace Dorn_Func {

namespace {

// Line breaks cannot stand in a profile value: each CR LF pair is stored as "|". A lone
// CR or LF would split the file's line, so it is stored as "|" too.
std::string ToProfileText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += '|';
      ++i;
    } else if (text[i] == '\r' || text[i] == '\n') {
      out += '|';
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string FromProfileText(std::string_view text) { return ReplaceAll(text, "|", "\r\n"); }

const std::string* BoxText(Control& c) {
  if (auto* t = c.as<TextBox>()) return &t->text();
  if (auto* b = c.as<ComboBox>()) return &b->text();
  return nullptr;
}

}  // namespace

platform::profile::UserProfile FormSettingFile() {
  return {UserFile("FormSetting.ini"), AddinFile("FormSetting.ini")};
}

std::string WriteFormSetting(platform::forms::Form& frm) {
  try {
    const auto file = FormSettingFile();
    for (Control& c : frm.controls()) {
      std::string value;
      if (const std::string* text = BoxText(c))
        value = ToProfileText(*text);
      else if (auto* o = c.as<OptionButton>())
        value = o->value() ? "True" : "False";
      else if (auto* k = c.as<CheckBox>())
        value = std::to_string(k->value());
      else
        continue;
      platform::profile::writeString(file, frm.name(), c.name(), value);
    }
    return "True";
  } catch (const std::exception&) {
    return "False";
  }
}

bool ReadFormSetting() {
  if (!CurrentForm) return false;
  try {
    const auto file = FormSettingFile();
    platform::forms::Form& frm = *CurrentForm;
    for (Control& c : frm.controls()) {
      bool box = c.as<TextBox>() || c.as<ComboBox>();
      bool choice = c.as<OptionButton>() || c.as<CheckBox>();
      if (!box && !choice) continue;
      std::string saved = profile_text::Read(file, frm.name(), c.name());
      if (box) {
        if (LowerCase(c.tag()).find("isdefa") != std::string::npos) continue;
        if (auto* t = c.as<TextBox>())
          t->setText(FromProfileText(saved));
        else
          c.as<ComboBox>()->setText(FromProfileText(saved));
      } else {
        bool on = profile_text::ToBoolean(saved);  // a missing or other value stops the recall
        if (auto* o = c.as<OptionButton>())
          o->setValue(on);
        else
          c.as<CheckBox>()->setValue(on ? platform::forms::kChecked : platform::forms::kUnchecked);
      }
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Dorn_Func
