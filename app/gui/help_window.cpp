#include "app/gui/help_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/gui/host_text.h"

namespace app::gui {

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("helpWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(760, 600);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QToolBar(this);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  // Pages of the help folder open here; web addresses in the desktop's browser.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    QUrl target = browser_->source().resolved(link);
    if (target.isLocalFile() || target.scheme().isEmpty()) browser_->setSource(inLanguage(target));
    else QDesktopServices::openUrl(target);
  });
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(hostText("TavoStat 帮助 - ", "TavoStat Help - ") + browser_->documentTitle()); });
  bar->addAction(hostText("后退", "Back"), browser_, &QTextBrowser::backward);
  bar->addAction(hostText("前进", "Forward"), browser_, &QTextBrowser::forward);
  bar->addAction(hostText("目录", "Contents"), this, [this] {
    QFileInfo page(browser_->source().toLocalFile());
    QFileInfo index(page.dir(), QStringLiteral("index.html"));
    if (index.exists()) browser_->setSource(QUrl::fromLocalFile(index.absoluteFilePath()));
  });
  layout->addWidget(bar);
  layout->addWidget(browser_, 1);
}

// Escape closes the help window, as it closes a dialog.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

HelpWindow* HelpWindow::showPage(const QString& file, QWidget* owner) {
  HelpWindow* window = owner ? owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) {
    window = new HelpWindow(owner);
    window->placeOnScreen(owner);
  }
  window->open(file);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void HelpWindow::placeOnScreen(QWidget* owner) {
  // Room for a window manager's title bar and borders, which the frame does not hold yet.
  constexpr int kTitle = 32, kBorder = 8;
  QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect room = screen->availableGeometry().adjusted(kBorder, kTitle, -kBorder, -kBorder);
  resize(size().boundedTo(room.size()));
  // Centred over its owner, within the screen's edges.
  QRect place(QPoint(), size());
  place.moveCenter(owner ? owner->window()->frameGeometry().center() : room.center());
  place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - place.width()));
  place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - place.height()));
  move(place.topLeft());
}

void HelpWindow::open(const QString& file) {
  QFileInfo page(file);
  if (!page.exists()) {
    browser_->setHtml(hostText("<p>找不到帮助页面 %1。</p>", "<p>The help page %1 cannot be found.</p>")
                          .arg(file.toHtmlEscaped()));
    return;
  }
  browser_->setSource(inLanguage(QUrl::fromLocalFile(page.absoluteFilePath())));
}

QUrl HelpWindow::inLanguage(QUrl page) {
  // Pages hold an English half and a Chinese one that opens at the anchor "zh"; a page
  // without it opens at its top.
  if (chineseMessages() && !page.hasFragment()) page.setFragment(QStringLiteral("zh"));
  return page;
}

}  // namespace app::gui
