#include "app/gui/run_progress.h"

#include <QApplication>
#include <QStatusBar>
#include <QWidget>
#include <algorithm>

#include "app/gui/host_text.h"

namespace app::gui {
namespace {

// Milliseconds: the status text is drawn at most this often, the windows at most every
// kWindowsEvery (or four times what drawing them last cost, so that drawing never takes
// more than a fifth of the run), and a recalculation shorter than kQuietStart shows nothing.
constexpr qint64 kStatusEvery = 100;
constexpr qint64 kWindowsEvery = 250;
constexpr qint64 kQuietStart = 300;

}  // namespace

RunProgress::RunProgress(QStatusBar& status, std::function<bool()> canPaint)
    : status_(&status), canPaint_(std::move(canPaint)) {
  // A zero-time timer fires once the event loop turns again, which ticks never let it do.
  calculationEnd_.setSingleShot(true);
  calculationEnd_.setInterval(0);
  QObject::connect(&calculationEnd_, &QTimer::timeout, &calculationEnd_, [this] { endCalculation(); });
}

void RunProgress::begin(const QString& text) {
  if (calculating_) endCalculation();
  ++depth_;
  text_ = text;
  since_.restart();
  lastStatus_ = lastWindows_ = 0;
  ticks_ = shown_ = 0;
  show(text);
}

void RunProgress::end() {
  depth_ = std::max(0, depth_ - 1);
  show(hostText("就绪", "Ready"));
}

void RunProgress::tick(const QString& own) {
  ++ticks_;
  if (ticking_) return;
  if (depth_ == 0 && !calculating_) {
    calculating_ = true;
    text_ = own.isEmpty() ? hostText("正在计算...", "Calculating...") : own;
    since_.restart();
    lastStatus_ = lastWindows_ = 0;
    calculationEnd_.start();
    return;
  }
  const qint64 now = since_.elapsed();
  if (now - lastStatus_ < kStatusEvery) return;
  if (depth_ == 0 && !cursorShown_) {
    if (now < kQuietStart) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorShown_ = true;
  }
  ticking_ = true;
  lastStatus_ = now;
  show(text_ + hostText("（%1 秒）", " (%1 s)").arg(now / 1000));
  ++shown_;
  if (now - lastWindows_ >= std::max(kWindowsEvery, 4 * windowsCost_)) repaintWindows();
  else status_->repaint();
  ticking_ = false;
}

void RunProgress::show(const QString& text) { status_->showMessage(text); }

void RunProgress::repaintWindows() {
  QElapsedTimer cost;
  cost.start();
  if (canPaint_ && canPaint_()) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !w->paintingActive()) w->repaint();
  } else {
    status_->repaint();
  }
  windowsCost_ = cost.elapsed();
  lastWindows_ = since_.elapsed();
}

void RunProgress::endCalculation() {
  calculationEnd_.stop();
  if (cursorShown_) {
    QApplication::restoreOverrideCursor();
    show(hostText("就绪", "Ready"));
  }
  calculating_ = cursorShown_ = false;
}

}  // namespace app::gui
