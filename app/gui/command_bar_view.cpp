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

#include "app/gui/qt_convert.h"

namespace app::gui {
namespace {

namespace cmdbars = platform::cmdbars;

constexpr const char* kMenuBarName = "Worksheet Menu Bar";
constexpr const char* kStandardBarName = "Standard";

QIcon iconFor(int faceId) {
  if (faceId <= 0) return {};
  QIcon icon = QIcon::fromTheme(QLatin1String(iconNameForFaceId(faceId)));
  if (!icon.isNull()) return icon;
  // Without an icon theme the style's own pictures serve the common commands.
  QStyle* style = QApplication::style();
  switch (faceId) {
    case 2520: return style->standardIcon(QStyle::SP_FileIcon);
    case 23: return style->standardIcon(QStyle::SP_DialogOpenButton);
    case 3: return style->standardIcon(QStyle::SP_DialogSaveButton);
    case 49: case 984: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case 32: return style->standardIcon(QStyle::SP_DirIcon);
    case 69: return style->standardIcon(QStyle::SP_ComputerIcon);
    case 128: return style->standardIcon(QStyle::SP_ArrowBack);
    case 129: return style->standardIcon(QStyle::SP_ArrowForward);
    case 351: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    default: return {};
  }
}

// A small picture for a host button the desktop has no icon for: the first letter of its
// caption, so that the toolbar stays as compact as the host's.
QIcon glyphIcon(const std::string& caption) {
  QString text = qs(cmdbars::captionWithoutAccessKeys(caption)).trimmed();
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(70, 90, 130));
  p.setBrush(QColor(225, 232, 245));
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  QFont f = p.font();
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text.left(1));
  return QIcon(pm);
}

}  // namespace

const char* iconNameForFaceId(int faceId) {
  switch (faceId) {
    case 2520: return "document-new";
    case 23: return "document-open";
    case 3: return "document-save";
    case 2521: return "document-print";
    case 109: return "document-print-preview";
    case 21: return "edit-cut";
    case 19: return "edit-copy";
    case 22: return "edit-paste";
    case 128: return "edit-undo";
    case 129: return "edit-redo";
    case 210: case 97: return "view-sort-ascending";
    case 211: return "view-sort-descending";
    case 49: case 984: return "help-contents";
    case 351: return "help-about";
    case 1445: return "internet-web-browser";
    case 1611: return "preferences-desktop-locale";
    case 283: return "accessories-calculator";
    case 565: return "accessories-text-editor";
    case 417: return "applications-graphics";
    case 69: return "computer";
    case 32: return "folder";
    case 110: return "edit-delete";
    case 426: return "x-office-spreadsheet";
    default: return "";
  }
}

CommandBarView::CommandBarView(cmdbars::CommandBars& bars, QMenuBar* menuBar, QToolBar* toolBar,
                               std::function<void(int, QMenu*)> fillBuiltIn,
                               std::function<void(const std::function<void()>&)> runClick)
    : bars_(&bars),
      menuBar_(menuBar),
      toolBar_(toolBar),
      fillBuiltIn_(std::move(fillBuiltIn)),
      runClick_(std::move(runClick)) {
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

QAction* CommandBarView::makeAction(const cmdbars::ControlPtr& control, QObject* parent) {
  auto* action = new QAction(qs(control->caption()), parent);
  action->setEnabled(control->enabled());
  QIcon icon = iconFor(control->faceId());
  if (icon.isNull() && control->builtIn() && control->type() == cmdbars::ControlType::Button && !control->parent() &&
      control->bar().name() == kStandardBarName)
    icon = glyphIcon(control->caption());
  action->setIcon(icon);
  action->setIconVisibleInMenu(true);
  if (!control->tooltipText().empty()) action->setToolTip(qs(control->tooltipText()));
  action->setData(qs(control->tag()));
  std::weak_ptr<cmdbars::CommandBarControl> weak = control;
  connect(action, &QAction::triggered, this, [this, weak] {
    auto c = weak.lock();
    if (!c || c->deleted()) return;
    ++clicking_;
    try {
      runClick_([c] { c->execute(); });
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

  if (cmdbars::CommandBar* bar = bars_->find(kMenuBarName)) {
    for (const cmdbars::ControlPtr& c : bar->controls()) {
      if (!c->visible()) continue;
      if (c->type() == cmdbars::ControlType::Popup) {
        auto* menu = new QMenu(qs(c->caption()), menuBar_);
        menu->setToolTipsVisible(true);
        if (c->builtIn() && fillBuiltIn_) fillBuiltIn_(c->id(), menu);
        addControls(menu, c->controls());
        menu->setEnabled(c->enabled() && !menu->actions().isEmpty());
        menuBar_->addMenu(menu);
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
      if (c->tooltipText().empty()) action->setToolTip(qs(cmdbars::captionWithoutAccessKeys(c->caption())));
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
