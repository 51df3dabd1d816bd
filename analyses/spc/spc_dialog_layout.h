#pragma once
// The controls of the control-chart dialogs as their layouts place them, in twips: a label,
// a text or combo box, a check box, a range picker, a line and a command button, each of the
// family's one size.

#include <string_view>

#include "platform/forms/form.h"

namespace Dorn_SPC::layout {

using platform::forms::ControlKind;
using platform::forms::ControlSpec;

inline ControlSpec Label(std::string_view name, std::string_view en, std::string_view zh, int left, int top,
                         int width) {
  return {.kind = ControlKind::Label, .name = name, .caption = en, .tag = zh, .left = left, .top = top,
          .width = width, .height = 240};
}
inline ControlSpec Box(std::string_view name, std::string_view tag, int left, int top, int width) {
  return {.kind = ControlKind::TextBox, .name = name, .tag = tag, .left = left, .top = top, .width = width,
          .height = 285};
}
inline ControlSpec Combo(std::string_view name, int left, int top, int width) {
  return {.kind = ControlKind::ComboBox, .name = name, .left = left, .top = top, .width = width, .height = 285};
}
inline ControlSpec Check(std::string_view name, std::string_view en, std::string_view zh, int left, int top,
                         int width) {
  return {.kind = ControlKind::CheckBox, .name = name, .caption = en, .tag = zh, .left = left, .top = top,
          .width = width, .height = 255};
}
inline ControlSpec Picker(std::string_view name, int left, int top) {
  return {.kind = ControlKind::CommandButton, .name = name, .caption = "'''", .tag = "-", .left = left, .top = top,
          .width = 280, .height = 280};
}
inline ControlSpec Line(std::string_view name, int left, int top, int right) {
  return {.kind = ControlKind::Line, .name = name, .left = left, .top = top, .x2 = right, .y2 = top};
}
inline ControlSpec Button(std::string_view name, std::string_view en, std::string_view zh, int left, int top) {
  return {.kind = ControlKind::CommandButton, .name = name, .caption = en, .tag = zh, .left = left, .top = top,
          .width = 840, .height = 360, .isDefault = name == "cmdOK", .isCancel = name == "cmdCancel"};
}

}  // namespace Dorn_SPC::layout
