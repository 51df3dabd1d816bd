#include "platform/forms/controls.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace platform::forms {
namespace {

const char* const kInvalidValue = "Invalid property value";
const char* const kInvalidIndex = "Invalid property array index";
const char* const kInvalidCall = "Invalid procedure call or argument";

bool takesFocus(ControlKind k) {
  switch (k) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
      return true;
    default:
      return false;
  }
}

bool isEntryBox(ControlKind k) {
  return k == ControlKind::TextBox || k == ControlKind::ComboBox || k == ControlKind::ListBox;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameTextNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string_view kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::Label: return "Label";
    case ControlKind::Image: return "Image";
    case ControlKind::Frame: return "Frame";
    case ControlKind::Line: return "Line";
  }
  return "Control";
}

Picture loadPicture(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) throw FormError(53, "File not found");
  return Picture{file};
}

// ---- Control ----

Control::Control(Form& form, ControlKind kind, std::string name)
    : form_(&form),
      kind_(kind),
      name_(std::move(name)),
      tabStop_(takesFocus(kind)),
      backColor_(isEntryBox(kind) ? colours::WindowBackground : colours::ButtonFace),
      foreColor_(isEntryBox(kind) ? colours::WindowText : colours::ButtonText) {}

Control::~Control() = default;

void Control::changed(std::string_view property) { form_->notify(this, property); }

void Control::raise(Event event) { form_->raise(*this, event); }

void Control::setCaption(std::string v) { setProperty(caption_, std::move(v), "Caption"); }
void Control::setTag(std::string v) { setProperty(tag_, std::move(v), "Tag"); }
void Control::setEnabled(bool v) { setProperty(enabled_, v, "Enabled"); }
void Control::setVisible(bool v) { setProperty(visible_, v, "Visible"); }
void Control::setToolTipText(std::string v) { setProperty(toolTipText_, std::move(v), "ToolTipText"); }
void Control::setFont(Font v) { setProperty(font_, std::move(v), "Font"); }
void Control::setBackColor(Colour v) { setProperty(backColor_, v, "BackColor"); }
void Control::setForeColor(Colour v) { setProperty(foreColor_, v, "ForeColor"); }
void Control::setMousePointer(MousePointer v) { setProperty(mousePointer_, v, "MousePointer"); }
void Control::setMouseIcon(Picture v) { setProperty(mouseIcon_, std::move(v), "MouseIcon"); }
void Control::setAlignment(Alignment v) { setProperty(alignment_, v, "Alignment"); }
void Control::setLeft(int v) { setProperty(left_, v, "Left"); }
void Control::setTop(int v) { setProperty(top_, v, "Top"); }
void Control::setWidth(int v) { setProperty(width_, v, "Width"); }
void Control::setHeight(int v) { setProperty(height_, v, "Height"); }
void Control::setTabIndex(int v) { setProperty(tabIndex_, v, "TabIndex"); }
void Control::setTabStop(bool v) { setProperty(tabStop_, v, "TabStop"); }
void Control::setHelpContextID(int v) { setProperty(helpContextID_, v, "HelpContextID"); }
void Control::setCausesValidation(bool v) { setProperty(causesValidation_, v, "CausesValidation"); }
void TextBox::setLocked(bool v) { setProperty(locked_, v, "Locked"); }
void TextBox::setMultiLine(bool v) { setProperty(multiLine_, v, "MultiLine"); }
void TextBox::setMaxLength(int v) { setProperty(maxLength_, v, "MaxLength"); }
void ComboBox::setStyle(ComboStyle v) { setProperty(style_, v, "Style"); }
void ComboBox::setLocked(bool v) { setProperty(locked_, v, "Locked"); }
void ListBox::setMultiSelect(MultiSelect v) { setProperty(multiSelect_, v, "MultiSelect"); }
void ListBox::setStyle(ListStyle v) { setProperty(style_, v, "Style"); }
void ListBox::setLocked(bool v) { setProperty(locked_, v, "Locked"); }
void Label::setWordWrap(bool v) { setProperty(wordWrap_, v, "WordWrap"); }
void Label::setAutoSize(bool v) { setProperty(autoSize_, v, "AutoSize"); }
void Image::setPicture(Picture v) { setProperty(picture_, std::move(v), "Picture"); }
void Image::setStretch(bool v) { setProperty(stretch_, v, "Stretch"); }
void Line::setBorderColor(Colour v) { setProperty(borderColor_, v, "BorderColor"); }
void Line::setBorderWidth(int v) { setProperty(borderWidth_, v, "BorderWidth"); }

void Control::setFontName(std::string v) {
  Font f = font_;
  f.name = std::move(v);
  setFont(std::move(f));
}

void Control::setFontSize(double v) {
  Font f = font_;
  f.size = v;
  setFont(std::move(f));
}

void Control::setFontBold(bool v) {
  Font f = font_;
  f.bold = v;
  setFont(std::move(f));
}

void Control::setFontUnderline(bool v) {
  Font f = font_;
  f.underline = v;
  setFont(std::move(f));
}

void Control::move(int left, int top, int width, int height) {
  setLeft(left);
  setTop(top);
  setWidth(width);
  setHeight(height);
}

bool Control::isUsable() const {
  if (!enabled_ || !visible_ || !form_->isVisible()) return false;
  // A control inside a disabled or hidden frame cannot be reached either.
  const Control* c = this;
  for (int depth = 0; depth < 32 && !c->container_.empty(); ++depth) {
    c = form_->findControl(c->container_);
    if (!c) break;
    if (!c->enabled_ || !c->visible_) return false;
  }
  return true;
}

bool Control::canFocus() const { return takesFocus(kind_) && isUsable(); }

bool Control::setFocus() {
  if (!canFocus()) throw FormError(5, kInvalidCall);
  return form_->setFocus(*this);
}

Subscription Control::subscribe(Event event, std::function<void()> handler) {
  switch (event) {
    case Event::Click:
    case Event::DblClick:
    case Event::Change:
    case Event::Enter:
    case Event::Exit:
      return listeners_[event].connect(std::move(handler));
    default:
      throw FormError(5, kInvalidCall);
  }
}

// ---- TextBox ----

TextBox::TextBox(Form& form, std::string name) : Control(form, kKind, std::move(name)) {}

void TextBox::setText(std::string v) {
  if (setProperty(text_, std::move(v), "Text")) raise(Event::Change);
}

// ---- ListItems ----

const std::string& ListItems::item(int index) const { return column(index, 0); }

const std::string& ListItems::column(int index, int column) const {
  static const std::string empty;
  if (index < 0 || index >= count() || column < 0) throw FormError(381, kInvalidIndex);
  const auto& row = rows_[static_cast<std::size_t>(index)];
  return static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)] : empty;
}

int ListItems::find(std::string_view text) const {
  for (int i = 0; i < count(); ++i)
    if (rows_[static_cast<std::size_t>(i)].front() == text) return i;
  return -1;
}

// ---- ComboBox ----

ComboBox::ComboBox(Form& form, std::string name) : Control(form, kKind, std::move(name)) {}

void ComboBox::setList(int index, std::string text) {
  items_.item(index);
  items_.rows_[static_cast<std::size_t>(index)][0] = std::move(text);
  changed("List");
}

void ComboBox::addItem(std::string text, int index) {
  if (index < -1 || index > items_.count()) throw FormError(5, kInvalidCall);
  int at = index < 0 ? items_.count() : index;
  items_.rows_.insert(items_.rows_.begin() + at, std::vector<std::string>{std::move(text)});
  if (listIndex_ >= at) ++listIndex_;
  changed("List");
}

void ComboBox::removeItem(int index) {
  items_.item(index);
  items_.rows_.erase(items_.rows_.begin() + index);
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  changed("List");
}

void ComboBox::clear() {
  items_.rows_.clear();
  listIndex_ = -1;
  changed("List");
  if (!text_.empty()) {
    text_.clear();
    changed("Text");
    raise(Event::Change);
  }
}

void ComboBox::setListIndex(int index) {
  if (index < -1 || index >= items_.count()) throw FormError(380, kInvalidValue);
  if (index == listIndex_) return;
  listIndex_ = index;
  text_ = index < 0 ? std::string() : items_.item(index);
  changed("ListIndex");
  changed("Text");
  raise(Event::Click);
}

void ComboBox::setText(std::string v) {
  if (style_ == ComboStyle::DropDownList) {
    int found = -1;
    for (int i = 0; i < items_.count() && found < 0; ++i)
      if (sameTextNoCase(items_.item(i), v)) found = i;
    if (found < 0 && !v.empty()) throw FormError(383, "'Text' property is read-only");
    setListIndex(found);
    return;
  }
  if (text_ == v) return;
  text_ = std::move(v);
  listIndex_ = items_.find(text_);
  changed("Text");
  raise(Event::Change);
}

// ---- ListBox ----

ListBox::ListBox(Form& form, std::string name) : Control(form, kKind, std::move(name)) {}

void ListBox::checkIndex(int index) const {
  if (index < 0 || index >= items_.count()) throw FormError(381, kInvalidIndex);
}

void ListBox::setColumnCount(int v) {
  if (v < 1) throw FormError(380, kInvalidValue);
  setProperty(columnCount_, v, "ColumnCount");
}

void ListBox::setList(int index, std::string text) { setList(index, 0, std::move(text)); }

void ListBox::setList(int index, int column, std::string text) {
  checkIndex(index);
  if (column < 0) throw FormError(381, kInvalidIndex);
  auto& row = items_.rows_[static_cast<std::size_t>(index)];
  if (row.size() <= static_cast<std::size_t>(column)) row.resize(static_cast<std::size_t>(column) + 1);
  row[static_cast<std::size_t>(column)] = std::move(text);
  changed("List");
}

void ListBox::addItem(std::string text, int index) {
  if (index < -1 || index > items_.count()) throw FormError(5, kInvalidCall);
  int at = index < 0 ? items_.count() : index;
  items_.rows_.insert(items_.rows_.begin() + at, std::vector<std::string>{std::move(text)});
  selected_.insert(selected_.begin() + at, false);
  if (listIndex_ >= at) ++listIndex_;
  changed("List");
}

void ListBox::removeItem(int index) {
  checkIndex(index);
  items_.rows_.erase(items_.rows_.begin() + index);
  selected_.erase(selected_.begin() + index);
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  changed("List");
}

void ListBox::clear() {
  items_.rows_.clear();
  selected_.clear();
  listIndex_ = -1;
  changed("List");
}

void ListBox::setListIndex(int index) {
  if (index < -1 || index >= items_.count()) throw FormError(380, kInvalidValue);
  if (index == listIndex_) return;
  listIndex_ = index;
  if (multiSelect_ == MultiSelect::None) {
    std::fill(selected_.begin(), selected_.end(), false);
    if (index >= 0) selected_[static_cast<std::size_t>(index)] = true;
  }
  changed("ListIndex");
  raise(Event::Click);
}

bool ListBox::selected(int index) const {
  checkIndex(index);
  return selected_[static_cast<std::size_t>(index)];
}

void ListBox::setSelected(int index, bool on) {
  checkIndex(index);
  auto at = static_cast<std::size_t>(index);
  if (multiSelect_ == MultiSelect::None) {
    if (on) {
      setListIndex(index);
    } else if (selected_[at]) {
      selected_[at] = false;
      listIndex_ = -1;
      changed("ListIndex");
      raise(Event::Click);
    }
    return;
  }
  if (selected_[at] == on) return;
  selected_[at] = on;
  listIndex_ = index;
  changed("Selected");
  raise(Event::Click);
}

int ListBox::selCount() const { return static_cast<int>(std::count(selected_.begin(), selected_.end(), true)); }

std::string ListBox::text() const { return listIndex_ < 0 ? std::string() : items_.item(listIndex_); }

// ---- CheckBox, OptionButton, CommandButton ----

CheckBox::CheckBox(Form& form, std::string name) : Control(form, kKind, std::move(name)) {}

void CheckBox::setValue(int v) {
  if (v < kUnchecked || v > kGrayed) throw FormError(380, kInvalidValue);
  if (setProperty(value_, v, "Value")) raise(Event::Click);
}

OptionButton::OptionButton(Form& form, std::string name) : Control(form, kKind, std::move(name)) {}

void OptionButton::setValue(bool v) {
  if (value_ == v) return;
  if (v) {
    form().selectOption(*this);
    return;
  }
  value_ = false;
  changed("Value");
}

CommandButton::CommandButton(Form& form, std::string name) : Control(form, kKind, std::move(name)) {}

void CommandButton::setDefault(bool v) {
  if (v) {
    form().makeDefault(*this, false);
  } else if (default_) {
    default_ = false;
    changed("Default");
  }
}

void CommandButton::setCancel(bool v) {
  if (v) {
    form().makeDefault(*this, true);
  } else if (cancel_) {
    cancel_ = false;
    changed("Cancel");
  }
}

void CommandButton::press() { raise(Event::Click); }

// ---- Label, Image, Frame, Line ----

Label::Label(Form& form, std::string name) : Control(form, kKind, std::move(name)) {}
Image::Image(Form& form, std::string name) : Control(form, kKind, std::move(name)) {}
Frame::Frame(Form& form, std::string name) : Control(form, kKind, std::move(name)) {}
Line::Line(Form& form, std::string name) : Control(form, kKind, std::move(name)) {}

void Line::setPoints(int x1, int y1, int x2, int y2) {
  if (x1_ == x1 && y1_ == y1 && x2_ == x2 && y2_ == y2) return;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  changed("Points");
}

}  // namespace platform::forms
