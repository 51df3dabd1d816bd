#pragma once
// The host's command bars as a model: the menu bar "Worksheet Menu Bar" and the
// toolbar "Standard", their popups and buttons. A front end renders the model and
// calls execute() when a person clicks; add-ins change the model and subscribe to
// the clicks of their buttons. Positions (Index, Before) count from 1.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cmdbars/command_bars_fwd.h"
#include "platform/common/property.h"
#include "platform/forms/signal.h"

namespace platform::cmdbars {

using forms::Subscription;

// The host's control types (msoControlButton, msoControlPopup).
enum class ControlType { Button = 1, Popup = 10 };

// Button styles (msoButtonAutomatic ... msoButtonIconAndWrapCaptionBelow).
enum class ButtonStyle {
  Automatic = 0,
  Icon = 1,
  Caption = 2,
  IconAndCaption = 3,
  IconAndWrapCaption = 7,
  IconAndCaptionBelow = 11,
  WrapCaption = 14,
  IconAndWrapCaptionBelow = 15,
};

// The Id of every control an add-in makes; built-in controls carry their own Ids.
inline constexpr int kCustomControlId = 1;

// A failed command-bar call; what() is the host's message.
class CommandBarError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The controls of a bar or of a popup, in display order.
class CommandBarControls {
 public:
  int count() const { return static_cast<int>(items_.size()); }
  // The control at a 1-based position; throws when there is none.
  ControlPtr item(int index) const;
  // The control with this caption: exact first, then ignoring "&" marks and letter
  // case; throws when there is none.
  ControlPtr item(std::string_view caption) const;

  // Adds a control before the 1-based position `before` (0: at the end). A non-zero
  // `id` other than kCustomControlId makes a copy of that built-in control.
  ControlPtr add(ControlType type, int id = 0, std::string_view parameter = {}, int before = 0,
                 bool temporary = false);

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  friend class CommandBarControl;
  friend class CommandBar;
  friend class CommandBars;
  CommandBarControls(CommandBar* bar, CommandBarControl* owner) : bar_(bar), owner_(owner) {}

  CommandBar* bar_;
  CommandBarControl* owner_;  // the popup that holds these controls; null on the bar itself
  std::vector<ControlPtr> items_;
};

// What FindControl looks for; unset fields match anything.
struct FindCriteria {
  std::optional<ControlType> type = {};
  std::optional<int> id = {};
  std::optional<std::string> tag = {};  // compared exactly
  bool visibleOnly = false;
  bool recursive = false;  // also the controls inside popups
};

class CommandBarControl : public std::enable_shared_from_this<CommandBarControl> {
 public:
  ControlType type() const { return type_; }
  int id() const { return id_; }
  bool builtIn() const { return id_ != kCustomControlId; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string v);
  const std::string& tag() const { return tag_; }
  void setTag(std::string v);
  const std::string& onAction() const { return onAction_; }
  void setOnAction(std::string v);
  const std::string& parameter() const { return parameter_; }
  void setParameter(std::string v);
  const std::string& tooltipText() const { return tooltipText_; }
  void setTooltipText(std::string v);
  int faceId() const { return faceId_; }
  void setFaceId(int v);
  bool beginGroup() const { return beginGroup_; }
  void setBeginGroup(bool v);
  ButtonStyle style() const { return style_; }
  void setStyle(ButtonStyle v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool temporary() const { return temporary_; }

  // The 1-based position among the controls of its bar or popup.
  int index() const;
  // The controls of a popup; throws for a button.
  CommandBarControls& controls();
  const CommandBarControls& controls() const;
  // The bar the control stands on (also when it sits inside a popup).
  CommandBar& bar() const;
  // The popup that holds the control, or null when it stands on the bar itself.
  CommandBarControl* parent() const { return parent_; }

  // Removes the control (and a popup's contents) from its bar. Afterwards every
  // property call and a second removal throw.
  void remove();
  bool deleted() const { return deleted_; }

  // A click on a button, as a person makes it: the subscribers get (button,
  // cancelDefault) in subscription order; unless one of them sets cancelDefault,
  // the host runs the button's OnAction, or its own command for a built-in button
  // without one. Returns false, and does nothing, for a popup or a disabled, hidden or
  // removed control.
  bool execute();
  Subscription subscribeClick(std::function<void(CommandBarControl&, bool& cancelDefault)> handler);

  // Internal: made by CommandBarControls::add and by the host's default bars.
  CommandBarControl(CommandBar* bar, CommandBarControl* parent, ControlType type, int id);

 private:
  friend class CommandBarControls;
  friend class CommandBar;
  friend class CommandBars;
  void checkAlive() const;
  void changed(std::string_view what);
  // Sets one of the control's properties and tells the bars' observers if it changed; a
  // deleted control refuses.
  template <class T>
  void setProperty(T& member, std::type_identity_t<T> v, std::string_view what) {
    checkAlive();
    platform::setProperty(member, std::move(v), [&] { changed(what); });
  }
  void detach();

  CommandBar* bar_;
  CommandBarControl* parent_;
  ControlType type_;
  int id_;
  std::string caption_, tag_, onAction_, parameter_, tooltipText_;
  int faceId_ = 0;
  bool beginGroup_ = false;
  ButtonStyle style_ = ButtonStyle::Automatic;
  bool enabled_ = true;
  bool visible_ = true;
  bool temporary_ = false;
  bool deleted_ = false;
  std::unique_ptr<CommandBarControls> controls_;  // popups only
  forms::Signal<CommandBarControl&, bool&> click_;
};

class CommandBar {
 public:
  const std::string& name() const { return name_; }
  bool visible() const { return visible_; }
  void setVisible(bool v);
  CommandBarControls& controls() { return controls_; }
  const CommandBarControls& controls() const { return controls_; }
  // The first control that meets the criteria (depth first when recursive), or null.
  ControlPtr findControl(const FindCriteria& criteria) const;
  std::vector<ControlPtr> findControls(const FindCriteria& criteria) const;
  CommandBars& commandBars() const { return *bars_; }

  CommandBar(CommandBars* bars, std::string name, bool visible);

 private:
  friend class CommandBarControl;
  friend class CommandBars;
  CommandBars* bars_;
  std::string name_;
  bool visible_;
  CommandBarControls controls_;
};

// A change of the model, for front ends that render it: `control` is null when the
// bar itself changed. `what` names the property ("Caption", "Controls", ...).
struct ModelChange {
  const CommandBar* bar;
  const CommandBarControl* control;
  std::string_view what;
};

class CommandBars {
 public:
  // The host's bars: "Worksheet Menu Bar" with the host's menus (File 30002,
  // Edit 30003, View 30004, Insert 30005, Format 30006, Tools 30007, Data 30011,
  // Window 30009, Help 30010) and "Standard" with the host's buttons.
  CommandBars();
  ~CommandBars();
  CommandBars(const CommandBars&) = delete;
  CommandBars& operator=(const CommandBars&) = delete;

  int count() const { return static_cast<int>(bars_.size()); }
  // The bar of this name (letter case ignored); throws when there is none.
  CommandBar& item(std::string_view name);
  CommandBar* find(std::string_view name);
  CommandBar& add(std::string name);

  // Searches every bar, popups included.
  ControlPtr findControl(FindCriteria criteria) const;
  std::vector<ControlPtr> findControls(FindCriteria criteria) const;

  // Runs the OnAction of a clicked button that no subscriber cancelled, or the host's
  // command of a built-in button that has no OnAction.
  void setActionRunner(std::function<void(CommandBarControl&)> runner) { actionRunner_ = std::move(runner); }
  Subscription subscribeChanges(std::function<void(const ModelChange&)> observer);

  auto begin() const { return bars_.begin(); }
  auto end() const { return bars_.end(); }

 private:
  friend class CommandBarControl;
  friend class CommandBarControls;
  friend class CommandBar;
  void notify(const CommandBar* bar, const CommandBarControl* control, std::string_view what) const;
  std::string builtInCaption(int id) const;

  std::vector<std::unique_ptr<CommandBar>> bars_;
  std::function<void(CommandBarControl&)> actionRunner_;
  forms::Signal<const ModelChange&> changes_;
};

// Removes "&" access-key marks from a caption ("&&" stands for one "&").
std::string captionWithoutAccessKeys(std::string_view caption);

}  // namespace platform::cmdbars
