#pragma once
// The controls of a form. A control belongs to one loaded form; unloading the form
// ends its controls, and the next load builds them afresh from the design.
// Setting a value from code raises the same notifications as a person's change:
// Change for a new text, Click for a new check-box value, a newly selected option
// button or list item.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/property.h"
#include "platform/forms/signal.h"
#include "platform/forms/types.h"

namespace platform::forms {

class Form;

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Form& form() const { return *form_; }

  template <class T>
  T* as() {
    return kind_ == T::kKind ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* as() const {
    return kind_ == T::kKind ? static_cast<const T*>(this) : nullptr;
  }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string v);
  const std::string& tag() const { return tag_; }
  void setTag(std::string v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  const std::string& toolTipText() const { return toolTipText_; }
  void setToolTipText(std::string v);
  const Font& font() const { return font_; }
  void setFont(Font v);
  void setFontName(std::string v);
  void setFontSize(double v);
  void setFontBold(bool v);
  void setFontUnderline(bool v);
  Colour backColor() const { return backColor_; }
  void setBackColor(Colour v);
  Colour foreColor() const { return foreColor_; }
  void setForeColor(Colour v);
  MousePointer mousePointer() const { return mousePointer_; }
  void setMousePointer(MousePointer v);
  const Picture& mouseIcon() const { return mouseIcon_; }
  void setMouseIcon(Picture v);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment v);
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);
  void move(int left, int top, int width, int height);
  int tabIndex() const { return tabIndex_; }
  void setTabIndex(int v);
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool v);
  int helpContextID() const { return helpContextID_; }
  void setHelpContextID(int v);
  // Whether moving the focus onto this control validates the control it leaves.
  bool causesValidation() const { return causesValidation_; }
  void setCausesValidation(bool v);
  // The frame that holds the control ("" for the form itself); option buttons
  // form one group per container.
  const std::string& container() const { return container_; }

  // Whether the control can take the focus now: a kind that takes it, enabled and
  // visible, in an enabled and visible container of a shown form.
  bool canFocus() const;
  // Whether a person can reach the control with the mouse now.
  bool isUsable() const;
  // Moves the focus here as code does (validating the control it leaves); false when
  // that validation refuses. Throws FormError 5 when the control cannot take it.
  bool setFocus();

  // Listens to one of the argument-less notifications (Click, DblClick, Change,
  // Enter, Exit) besides the form's own handler, which runs first.
  Subscription subscribe(Event event, std::function<void()> handler);

 protected:
  Control(Form& form, ControlKind kind, std::string name);
  void changed(std::string_view property);
  void raise(Event event);
  // Sets one of the control's properties and tells the form's observers if it changed.
  template <class T>
  bool setProperty(T& member, std::type_identity_t<T> v, std::string_view property) {
    return platform::setProperty(member, std::move(v), [&] { changed(property); });
  }

 private:
  friend class Form;
  Form* form_;
  ControlKind kind_;
  std::string name_;
  std::string caption_, tag_, toolTipText_, container_;
  bool enabled_ = true, visible_ = true, tabStop_ = true, causesValidation_ = true;
  Font font_;
  Colour backColor_, foreColor_;
  MousePointer mousePointer_ = MousePointer::Default;
  Picture mouseIcon_;
  Alignment alignment_ = Alignment::Left;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int tabIndex_ = 0, helpContextID_ = 0;
  std::map<Event, Signal<>> listeners_;
};

class TextBox : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::TextBox;
  const std::string& text() const { return text_; }
  // Raises Change when the text differs from the current one.
  void setText(std::string v);
  bool locked() const { return locked_; }
  void setLocked(bool v);
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool v);
  int maxLength() const { return maxLength_; }  // 0: no limit (applies to typing)
  void setMaxLength(int v);

  TextBox(Form& form, std::string name);

 private:
  std::string text_;
  bool locked_ = false, multiLine_ = false;
  int maxLength_ = 0;
};

// The items of a combo box or list box. Each item is a row of column texts; the
// first column is the item's text.
class ListItems {
 public:
  int count() const { return static_cast<int>(rows_.size()); }
  const std::string& item(int index) const;  // throws FormError 381 out of range
  const std::string& column(int index, int column) const;
  int find(std::string_view text) const;  // exact match; -1 when absent
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  friend class ComboBox;
  friend class ListBox;
  std::vector<std::vector<std::string>> rows_;
};

class ComboBox : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::ComboBox;
  ComboStyle style() const { return style_; }
  void setStyle(ComboStyle v);

  const ListItems& list() const { return items_; }
  int listCount() const { return items_.count(); }
  const std::string& list(int index) const { return items_.item(index); }
  void setList(int index, std::string text);
  // Inserts before `index` (-1: at the end).
  void addItem(std::string text, int index = -1);
  void removeItem(int index);
  // Empties the list and the text.
  void clear();

  int listIndex() const { return listIndex_; }
  // Selects an item (-1: none). The text becomes the item's text; raises Click
  // when the selection changes. Throws FormError 380 out of range.
  void setListIndex(int index);

  const std::string& text() const { return text_; }
  // Raises Change when the text changes. The selection follows the text: the first
  // item equal to it, or none. A drop-down list only takes the text of one of its
  // items (letter case ignored) and throws FormError 383 otherwise.
  void setText(std::string v);
  bool locked() const { return locked_; }
  void setLocked(bool v);

  ComboBox(Form& form, std::string name);

 private:
  ComboStyle style_ = ComboStyle::DropDownCombo;
  ListItems items_;
  int listIndex_ = -1;
  std::string text_;
  bool locked_ = false;
};

class ListBox : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::ListBox;
  MultiSelect multiSelect() const { return multiSelect_; }
  void setMultiSelect(MultiSelect v);
  ListStyle style() const { return style_; }
  void setStyle(ListStyle v);
  int columnCount() const { return columnCount_; }
  void setColumnCount(int v);

  const ListItems& list() const { return items_; }
  int listCount() const { return items_.count(); }
  const std::string& list(int index) const { return items_.item(index); }
  const std::string& list(int index, int column) const { return items_.column(index, column); }
  void setList(int index, std::string text);
  void setList(int index, int column, std::string text);
  void addItem(std::string text, int index = -1);
  void removeItem(int index);
  void clear();

  // The current item (-1: none). In a single-selection list it is also the one
  // selected item; setting it raises Click when it changes.
  int listIndex() const { return listIndex_; }
  void setListIndex(int index);
  bool selected(int index) const;
  // Selects or deselects one item; in a single-selection list selecting an item
  // deselects the others. Raises Click when the selection changes.
  void setSelected(int index, bool on);
  int selCount() const;
  // The text of the current item ("" when none).
  std::string text() const;
  bool locked() const { return locked_; }
  void setLocked(bool v);

  ListBox(Form& form, std::string name);

 private:
  void checkIndex(int index) const;
  MultiSelect multiSelect_ = MultiSelect::None;
  ListStyle style_ = ListStyle::Standard;
  int columnCount_ = 1;
  ListItems items_;
  std::vector<bool> selected_;
  int listIndex_ = -1;
  bool locked_ = false;
};

class CheckBox : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::CheckBox;
  int value() const { return value_; }
  // 0 unticked, 1 ticked, 2 greyed; raises Click when the value changes. Throws
  // FormError 380 for any other number.
  void setValue(int v);

  CheckBox(Form& form, std::string name);

 private:
  int value_ = kUnchecked;
};

class OptionButton : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::OptionButton;
  bool value() const { return value_; }
  // Selecting an option button deselects the others of its container and raises
  // Click; deselecting raises nothing.
  void setValue(bool v);

  OptionButton(Form& form, std::string name);

 private:
  friend class Form;
  bool value_ = false;
};

class CommandButton : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::CommandButton;
  // The default button is pressed by Enter, the cancel button by Esc; a form has
  // at most one of each, so setting one clears the previous one.
  bool isDefault() const { return default_; }
  void setDefault(bool v);
  bool isCancel() const { return cancel_; }
  void setCancel(bool v);
  // Pressing the button from code raises Click.
  void press();

  CommandButton(Form& form, std::string name);

 private:
  friend class Form;
  bool default_ = false, cancel_ = false;
};

class Label : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::Label;
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool v);

  Label(Form& form, std::string name);

 private:
  bool wordWrap_ = false, autoSize_ = false;
};

class Image : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::Image;
  const Picture& picture() const { return picture_; }
  void setPicture(Picture v);
  bool stretch() const { return stretch_; }
  void setStretch(bool v);

  Image(Form& form, std::string name);

 private:
  Picture picture_;
  bool stretch_ = false;
};

class Frame : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::Frame;
  Frame(Form& form, std::string name);
};

// A straight line from (x1, y1) to (x2, y2), in twips.
class Line : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::Line;
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  void setPoints(int x1, int y1, int x2, int y2);
  Colour borderColor() const { return borderColor_; }
  void setBorderColor(Colour v);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int v);

  Line(Form& form, std::string name);

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Colour borderColor_ = colours::WindowText;
  int borderWidth_ = 1;
};

}  // namespace platform::forms
