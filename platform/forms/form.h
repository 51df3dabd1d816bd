#pragma once
// A form (dialog) of the toolkit as a model. A dialog class derives from Form,
// describes its design in a layout table and connects its handlers by control name
// in its constructor:
//
//   frmDescStat::frmDescStat() : Form("frmDescStat", &kLayout) {
//     onActivate([this] { Form_Activate(); });
//     onClick("cmdOK", [this] { cmdOK_Click(); });
//     onValidate("txtDataRange", [this](bool& cancel) { txtDataRange_Validate(cancel); });
//   }
//
// Life of a form: created (Initialize, once) -> loaded (controls built from the
// design, Load) -> shown (Activate at every show) -> hidden or unloaded
// (QueryUnload, Unload; the controls go) -> loaded and shown again with fresh
// controls. Data the dialog object keeps outside its controls carries over.
// A modal Show hands the form to the front end's modal loop (ModalHost) and
// returns once the form is hidden or unloaded.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/property.h"
#include "platform/forms/controls.h"

namespace platform::sheet {
class Application;
}

namespace platform::forms {

// One control of a design. Fields that do not apply to the kind are ignored.
struct ControlSpec {
  ControlKind kind;
  std::string_view name;
  std::string_view caption = {};
  std::string_view tag = {};
  int left = 0, top = 0, width = 0, height = 0;
  std::string_view container = {};  // the frame that holds the control
  std::string_view text = {};       // text box, combo box
  int value = 0;                    // check box 0/1/2; option button non-zero = selected
  int style = 0;                    // combo box ComboStyle, list box ListStyle
  int multiSelect = 0;              // list box MultiSelect
  int columnCount = 1;              // list box
  bool isDefault = false, isCancel = false;
  bool enabled = true, visible = true, locked = false, multiLine = false;
  Alignment alignment = Alignment::Left;
  std::string_view toolTipText = {};
  int helpContextID = 0;
  int x2 = 0, y2 = 0;  // line: from (left, top) to (x2, y2)
};

struct FormLayout {
  std::string_view caption;
  std::string_view tag = {};
  int width = 0, height = 0;  // outer size, twips
  int helpContextID = 0;
  std::span<const ControlSpec> controls = {};
};

class Form;

// The front end's modal loop: runs until the form is hidden or unloaded.
class ModalHost {
 public:
  virtual ~ModalHost() = default;
  virtual void runModal(Form& form) = 0;
};

// The modal loop in use (null: none; a modal Show then throws).
ModalHost* modalHost();
void setModalHost(ModalHost* host);

// A change of a form's model, for front ends that render it: `control` is null for
// the form itself; `property` names what changed ("Text", "Value", "Controls",
// "Visible", "Focus", "Loaded", ...).
struct FormChange {
  Form& form;
  Control* control;
  std::string_view property;
};

// The controls of a loaded form in creation order (the order loops over a form's
// controls see).
class ControlList {
 public:
  class iterator {
   public:
    using value_type = Control;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(std::vector<std::unique_ptr<Control>>::const_iterator it) : it_(it) {}
    Control& operator*() const { return **it_; }
    Control* operator->() const { return it_->get(); }
    iterator& operator++() {
      ++it_;
      return *this;
    }
    iterator operator++(int) {
      auto old = *this;
      ++it_;
      return old;
    }
    bool operator==(const iterator&) const = default;

   private:
    std::vector<std::unique_ptr<Control>>::const_iterator it_;
  };

  int count() const { return static_cast<int>(items_.size()); }
  Control& item(int index) const;  // 0-based; throws FormError 381
  iterator begin() const { return iterator(items_.begin()); }
  iterator end() const { return iterator(items_.end()); }

 private:
  friend class Form;
  std::vector<std::unique_ptr<Control>> items_;
};

class Form {
 public:
  explicit Form(std::string name, const FormLayout* layout = nullptr);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  // Makes a dialog object and raises its Initialize, as creating the object does.
  template <class T, class... Args>
  static std::unique_ptr<T> create(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    form->initialize();
    return form;
  }

  const std::string& name() const { return name_; }

  // ---- Form properties (reset to the design at every load) ----
  const std::string& caption() const { return caption_; }
  void setCaption(std::string v);
  const std::string& tag() const { return tag_; }
  void setTag(std::string v);
  const Font& font() const { return font_; }
  void setFont(Font v);
  void setFontName(std::string v);
  void setFontSize(double v);
  Colour backColor() const { return backColor_; }
  void setBackColor(Colour v);
  Colour foreColor() const { return foreColor_; }
  void setForeColor(Colour v);
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void move(int left, int top, int width, int height);
  int helpContextID() const { return helpContextID_; }
  void setHelpContextID(int v);
  MousePointer mousePointer() const { return mousePointer_; }
  void setMousePointer(MousePointer v);
  const Picture& mouseIcon() const { return mouseIcon_; }
  void setMouseIcon(Picture v);

  // ---- The host the dialog works in ----
  // Handed over by the add-in's dialog set-up at every activation: the application its range
  // boxes name and the language of its texts (an LCID; 0 until set up). Kept across loads.
  sheet::Application* app() const { return app_; }
  std::int32_t language() const { return language_; }
  void setHost(sheet::Application* app, std::int32_t language) {
    app_ = app;
    language_ = language;
  }

  // ---- Life cycle ----
  bool isLoaded() const { return loaded_; }
  bool isVisible() const { return visible_; }
  bool isModal() const { return modal_; }
  // Raises Initialize once per object (creating it with create() does this).
  void initialize();
  // Builds the controls from the design and raises Load (nothing when loaded).
  void load();
  // Loads when needed, shows the form and raises Activate. Modal: returns when the
  // form has been hidden or unloaded. Throws FormError 400 when the form is already
  // shown modally, and when there is no modal loop.
  void show(ShowMode mode = ShowMode::Modal);
  void hide();
  // Unloads as code does: QueryUnload (mode FormCode), then Unload; either may
  // cancel. Returns false when cancelled.
  bool unload();
  // Closing by the window's close box: QueryUnload with mode FormControlMenu.
  bool closeByUser();

  // ---- Controls ----
  // Loads the form when it is not loaded, as touching a control does.
  ControlList& controls();
  Control& control(std::string_view name);  // letter case ignored; FormError 730
  Control* findControl(std::string_view name);
  template <class T>
  T& get(std::string_view name) {
    Control& c = control(name);
    if (auto* t = c.as<T>()) return *t;
    throw FormError(13, "Type mismatch");
  }
  // Adds a control at run time by kind and name (the new control is hidden until
  // made visible). Throws FormError 727 when the name is taken.
  Control& addControl(ControlKind kind, std::string name, std::string container = {});
  template <class T>
  T& add(std::string name, std::string container = {}) {
    return static_cast<T&>(addControl(T::kKind, std::move(name), std::move(container)));
  }
  void removeControl(std::string_view name);
  CommandButton* defaultButton() const;
  CommandButton* cancelButton() const;

  // ---- Focus ----
  Control* activeControl() const { return active_; }
  // Moves the focus as code does; false when the control left refuses in Validate.
  bool setFocus(Control& target);

  // ---- What a person does (front ends and scripts call these) ----
  // Each returns false when the action did not happen: the control cannot be used,
  // or moving the focus onto it was refused by the control it would leave.
  bool userClick(std::string_view control);
  bool userDoubleClick(std::string_view control, int item = -1);
  // Types a whole new text into a text or combo box: every character passes the
  // box's KeyPress (which may change or drop it), then the text is replaced.
  bool userType(std::string_view control, std::string_view text);
  // Picks an item of a list or combo box by its text; in a multi-selection list
  // it selects the item. Throws FormError 380 when there is no such item.
  bool userSelect(std::string_view control, std::string_view item);
  // Sets a control from a text as a person would: text and combo boxes take the
  // text, check boxes "0", "1" or "2", option buttons "True" or "False", list boxes
  // an item's text. Throws FormError 380 for a value the control cannot take.
  bool userSetValue(std::string_view control, std::string_view value);
  bool userKeyPress(std::string_view control, char32_t key);
  // Mouse notifications; the name "Form" means the form's own surface.
  void userMouseMove(std::string_view control, const MouseEvent& e = {});
  void userMouseDown(std::string_view control, const MouseEvent& e = {});
  void userMouseUp(std::string_view control, const MouseEvent& e = {});
  // Enter presses the focused command button, else the default button; Esc the
  // cancel button. False when there is no such button or it did not act.
  bool pressEnter();
  bool pressEscape();
  // Tab moves the focus to the next control in tab order.
  bool pressTab();

  Subscription subscribeChanges(std::function<void(const FormChange&)> observer);

 protected:
  // Builds the design at every load: by default the layout given to the
  // constructor. Dialogs with controls made in code override it.
  virtual void buildControls();
  void applyLayout(const FormLayout& layout);

  // Form events.
  void onInitialize(std::function<void()> h) { initializeHandler_ = std::move(h); }
  void onLoad(std::function<void()> h) { loadHandler_ = std::move(h); }
  void onActivate(std::function<void()> h) { activateHandler_ = std::move(h); }
  void onDeactivate(std::function<void()> h) { deactivateHandler_ = std::move(h); }
  void onQueryUnload(std::function<void(bool& cancel, UnloadMode mode)> h) { queryUnloadHandler_ = std::move(h); }
  void onUnload(std::function<void(bool& cancel)> h) { unloadHandler_ = std::move(h); }

  // Control events, by control name ("Form" for the form's own surface). One
  // handler per control and event; a later one replaces an earlier one.
  void onClick(std::string control, std::function<void()> h);
  void onDblClick(std::string control, std::function<void()> h);
  void onChange(std::string control, std::function<void()> h);
  void onEnter(std::string control, std::function<void()> h);
  void onExit(std::string control, std::function<void()> h);
  void onValidate(std::string control, std::function<void(bool& cancel)> h);
  void onKeyPress(std::string control, std::function<void(int& keyAscii)> h);
  void onMouseMove(std::string control, std::function<void(const MouseEvent&)> h);
  void onMouseDown(std::string control, std::function<void(const MouseEvent&)> h);
  void onMouseUp(std::string control, std::function<void(const MouseEvent&)> h);

 private:
  friend class Control;
  friend class OptionButton;
  friend class CommandButton;

  struct Handlers {
    std::function<void()> click, dblClick, change, enter, exit;
    std::function<void(bool&)> validate;
    std::function<void(int&)> keyPress;
    std::function<void(const MouseEvent&)> mouseMove, mouseDown, mouseUp;
  };
  struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  class Dispatch;

  Handlers& handlersFor(std::string control);
  const Handlers* findHandlers(std::string_view control) const;
  void raise(Control& control, Event event);
  void raiseSurface(Event event, const MouseEvent* mouse);
  bool raiseValidate(Control& control);
  int raiseKeyPress(Control& control, int key);
  void raiseMouse(std::string_view control, Event event, const MouseEvent& e);
  void notify(Control* control, std::string_view property);
  // Sets one of the form's own properties and tells its observers if it changed.
  template <class T>
  void setProperty(T& member, std::type_identity_t<T> v, std::string_view property) {
    platform::setProperty(member, std::move(v), [&] { notify(nullptr, property); });
  }
  bool moveFocus(Control* target, bool validate);
  bool reachFocus(Control& target);
  Control& usable(std::string_view name);
  bool unloadAs(UnloadMode mode);
  void resetDesign();
  void retireControls();
  // Undoes a load whose controls or Load handler failed; raises no event.
  void abandonLoad();
  void endShow();
  void selectOption(OptionButton& chosen);
  void makeDefault(CommandButton& button, bool cancel);

  std::string name_;
  const FormLayout* layout_;
  std::string caption_, tag_;
  Font font_;
  Colour backColor_, foreColor_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0, helpContextID_ = 0;
  MousePointer mousePointer_ = MousePointer::Default;
  Picture mouseIcon_;
  sheet::Application* app_ = nullptr;
  std::int32_t language_ = 0;

  bool initialized_ = false, loaded_ = false, visible_ = false, modal_ = false;
  ControlList controls_;
  std::vector<std::unique_ptr<Control>> retired_;
  Control* active_ = nullptr;
  int dispatchDepth_ = 0;
  bool validating_ = false;
  bool designing_ = false;  // building the design: no notifications, no events

  std::function<void()> initializeHandler_, loadHandler_, activateHandler_, deactivateHandler_;
  std::function<void(bool&, UnloadMode)> queryUnloadHandler_;
  std::function<void(bool&)> unloadHandler_;
  std::map<std::string, Handlers, NameLess> handlers_;
  Signal<const FormChange&> changes_;
};

// Whether two control names are the same, letter case ignored.
bool sameControlName(std::string_view a, std::string_view b);

}  // namespace platform::forms
