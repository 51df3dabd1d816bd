#include "app/gui/command_bar_view.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/gui/host_text.h"
#include "app/gui/icons.h"
#include "app/gui/qt_convert.h"

namespace app::gui {
namespace {

namespace cmdbars = platform::cmdbars;

constexpr const char* kMenuBarName = "Worksheet Menu Bar";
constexpr const char* kStandardBarName = "Standard";

}  // namespace

CommandBarView::CommandBarView(cmdbars::CommandBars& bars, QMenuBar* menuBar, QToolBar* toolBar,
                               std::function<void(int, QMenu*)> fillBuiltIn,
                               std::function<void(bool, const std::function<void()>&)> runClick,
                               std::function<CommandState(int)> stateOf)
    : bars_(&bars),
      menuBar_(menuBar),
      toolBar_(toolBar),
      fillBuiltIn_(std::move(fillBuiltIn)),
      runClick_(std::move(runClick)),
      stateOf_(std::move(stateOf)) {
  subscription_ = bars.subscribeChanges([this](const cmdbars::ModelChange&) { scheduleRebuild(); });
  rebuild();
}

CommandBarView::~CommandBarView() { subscription_.reset(); }

void CommandBarView::scheduleRebuild() {
  if (pending_) return;
  pending_ = true;
  // Menus are not replaced under a click that is still running (a dialog it opened may
  // be changing the model); the click's end draws them.
  if (clicking_ > 0) return;
  QTimer::singleShot(0, this, [this] {
    if (pending_ && clicking_ == 0) rebuild();
  });
}

void CommandBarView::setEnabled(bool enabled) {
  enabled_ = enabled;
  menuBar_->setEnabled(enabled);
  toolBar_->setEnabled(enabled);
}

void CommandBarView::refreshStates() {
  for (const auto& [c, a] : actions_)
    if (!c->deleted() && c->builtIn() && c->type() == cmdbars::ControlType::Button) applyState(*c, a);
}

void CommandBarView::applyState(const cmdbars::CommandBarControl& control, QAction* action) const {
  CommandState state = control.builtIn() && stateOf_ ? stateOf_(control.id()) : CommandState{};
  action->setEnabled(control.enabled() && state.enabled);
  QString tip = state.toolTip.isEmpty() ? qs(control.tooltipText().empty()
                                                 ? cmdbars::captionWithoutAccessKeys(control.caption())
                                                 : control.tooltipText())
                                        : state.toolTip;
  action->setToolTip(tip);
}

QAction* CommandBarView::makeAction(const cmdbars::ControlPtr& control, QObject* parent) {
  auto* action = new QAction(qs(control->caption()), parent);
  action->setIcon(iconForFaceId(control->faceId(), control->builtIn() && control->type() == cmdbars::ControlType::Button));
  action->setIconVisibleInMenu(true);
  applyState(*control, action);
  action->setData(qs(control->tag()));
  std::weak_ptr<cmdbars::CommandBarControl> weak = control;
  connect(action, &QAction::triggered, this, [this, weak] {
    auto c = weak.lock();
    if (!c || c->deleted()) return;
    ++clicking_;
    try {
      runClick_(c->builtIn(), [c] { c->execute(); });
    } catch (...) {
      --clicking_;
      throw;
    }
    --clicking_;
    if (pending_ && clicking_ == 0) {
      pending_ = false;
      scheduleRebuild();
    }
  });
  actions_.push_back({control.get(), action});
  return action;
}

void CommandBarView::addControls(QMenu* menu, const cmdbars::CommandBarControls& controls) {
  for (const cmdbars::ControlPtr& c : controls) {
    if (!c->visible()) continue;
    if (c->beginGroup() && !menu->actions().isEmpty()) menu->addSeparator();
    if (c->type() == cmdbars::ControlType::Popup) {
      QMenu* sub = menu->addMenu(qs(c->caption()));
      sub->setToolTipsVisible(true);
      sub->setEnabled(c->enabled());
      actions_.push_back({c.get(), sub->menuAction()});
      addControls(sub, c->controls());
    } else {
      menu->addAction(makeAction(c, menu));
    }
  }
}

void CommandBarView::rebuild() {
  pending_ = false;
  actions_.clear();
  // The old menus go once the event loop turns: a click may still be on its way out.
  for (QAction* a : menuBar_->actions()) {
    if (QMenu* m = a->menu()) m->deleteLater();
    // A button straight on the menu bar is an action of the bar's own.
    else if (a->parent() == menuBar_) a->deleteLater();
  }
  menuBar_->clear();
  for (QAction* a : toolBar_->actions()) {
    toolBar_->removeAction(a);
    a->deleteLater();
  }

  // The add-in speaks the language its menu is captioned in; the host's texts follow it.
  bool addinChinese = false;
  if (cmdbars::CommandBar* bar = bars_->find(kMenuBarName))
    for (const cmdbars::ControlPtr& c : bar->controls())
      if (!c->builtIn() && isChineseText(qs(c->caption()))) addinChinese = true;
  const bool wasChinese = chineseMessages();
  setAddinChinese(addinChinese);
  if (chineseMessages() != wasChinese) {
    Q_EMIT languageChanged();
    // What the change renamed in the model is drawn now, not once more later.
    pending_ = false;
  }
  if (cmdbars::CommandBar* bar = bars_->find(kMenuBarName)) {
    for (const cmdbars::ControlPtr& c : bar->controls()) {
      if (!c->visible()) continue;
      if (c->type() == cmdbars::ControlType::Popup) {
        auto* menu = new QMenu(qs(c->caption()), menuBar_);
        menu->setToolTipsVisible(true);
        if (c->builtIn() && fillBuiltIn_) fillBuiltIn_(c->id(), menu);
        addControls(menu, c->controls());
        menu->setEnabled(c->enabled());
        QAction* shown = menuBar_->addMenu(menu);
        // A built-in menu with nothing in it is not offered.
        shown->setVisible(!menu->actions().isEmpty());
        actions_.push_back({c.get(), menu->menuAction()});
      } else {
        menuBar_->addAction(makeAction(c, menuBar_));
      }
    }
  }
  if (cmdbars::CommandBar* bar = bars_->find(kStandardBarName)) {
    toolBar_->setVisible(bar->visible());
    for (const cmdbars::ControlPtr& c : bar->controls()) {
      if (!c->visible()) continue;
      if (c->beginGroup() && !toolBar_->actions().isEmpty()) toolBar_->addSeparator();
      QAction* action = nullptr;
      if (c->type() == cmdbars::ControlType::Popup) {
        auto* menu = new QMenu(qs(c->caption()), toolBar_);
        addControls(menu, c->controls());
        action = menu->menuAction();
        actions_.push_back({c.get(), action});
      } else {
        action = makeAction(c, toolBar_);
      }
      toolBar_->addAction(action);
      if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action))) {
        bool captionOnly = c->style() == cmdbars::ButtonStyle::Caption || c->style() == cmdbars::ButtonStyle::WrapCaption;
        bool both = c->style() == cmdbars::ButtonStyle::IconAndCaption || c->style() == cmdbars::ButtonStyle::IconAndWrapCaption;
        button->setToolButtonStyle(captionOnly || action->icon().isNull() ? Qt::ToolButtonTextOnly
                                   : both                                 ? Qt::ToolButtonTextBesideIcon
                                                                          : Qt::ToolButtonIconOnly);
        button->setObjectName(qs(c->tag().empty() ? cmdbars::captionWithoutAccessKeys(c->caption()) : c->tag()));
      }
    }
  }
  menuBar_->setEnabled(enabled_);
  toolBar_->setEnabled(enabled_);
}

QAction* CommandBarView::actionFor(const cmdbars::CommandBarControl* control) const {
  for (const auto& [c, a] : actions_)
    if (c == control) return a;
  return nullptr;
}

}  // namespace app::gui
