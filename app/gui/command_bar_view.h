#pragma once
// The menu bar and the "Standard" toolbar drawn from the command-bar model, and drawn
// again whenever the model changes (an add-in building, rebuilding or deleting its
// menu). A click on an item is a click on its model control.

#include <QObject>
#include <QString>
#include <functional>

#include "platform/cmdbars/command_bars.h"

class QMenu;
class QMenuBar;
class QToolBar;
class QAction;

namespace app::gui {

// Whether a built-in command can run now, and the tooltip that says why not.
struct CommandState {
  bool enabled = true;
  QString toolTip;  // empty: the control's own
};

class CommandBarView : public QObject {
  Q_OBJECT
 public:
  // `fillBuiltIn(id, menu)` puts the host's own items into a built-in menu (File, Edit, View,
  // ...) before the model's controls; a built-in menu left empty is not shown.
  // `runClick(builtIn, work)` runs a click of a built-in or an add-in's control;
  // `stateOf(id)` says whether a built-in button's command can run now.
  CommandBarView(platform::cmdbars::CommandBars& bars, QMenuBar* menuBar, QToolBar* toolBar,
                 std::function<void(int id, QMenu* menu)> fillBuiltIn,
                 std::function<void(bool builtIn, const std::function<void()>&)> runClick,
                 std::function<CommandState(int id)> stateOf = {});
  ~CommandBarView() override;

  // Draws both bars from the model now (changes are otherwise drawn once the event
  // loop turns).
  void rebuild();
  // The menu or toolbar action of a model control, for tests and the history button.
  QAction* actionFor(const platform::cmdbars::CommandBarControl* control) const;
  void setEnabled(bool enabled);
  // Enables the built-in buttons again as their commands can run now.
  void refreshStates();

 Q_SIGNALS:
  // The add-in's menu came to speak another language than the host's texts did; sent while
  // the bars are drawn, before the menus are filled.
  void languageChanged();

 private:
  void scheduleRebuild();
  void addControls(QMenu* menu, const platform::cmdbars::CommandBarControls& controls);
  QAction* makeAction(const platform::cmdbars::ControlPtr& control, QObject* parent);
  void applyState(const platform::cmdbars::CommandBarControl& control, QAction* action) const;

  platform::cmdbars::CommandBars* bars_;
  QMenuBar* menuBar_;
  QToolBar* toolBar_;
  std::function<void(int, QMenu*)> fillBuiltIn_;
  std::function<void(bool, const std::function<void()>&)> runClick_;
  std::function<CommandState(int)> stateOf_;
  platform::cmdbars::Subscription subscription_;
  bool pending_ = false;
  int clicking_ = 0;
  bool enabled_ = true;
  std::vector<std::pair<const platform::cmdbars::CommandBarControl*, QAction*>> actions_;
};


}  // namespace app::gui
