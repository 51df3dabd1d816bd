#pragma once
// A long run shown while it goes on. The model calls back every so often while it changes or
// computes cells; at most a few times a second the status bar shows the seconds gone and the
// windows are drawn again (a dialog that closed leaves no picture behind). Nothing of the event
// queue is handled meanwhile (no input, no timers, no queued calls), so nothing can start
// while the run goes on: what the person did waits for its end.

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <functional>

class QStatusBar;

namespace app::gui {

class RunProgress {
 public:
  // `canPaint` says whether the windows may be drawn from the model now (the sheet shown
  // still exists).
  RunProgress(QStatusBar& status, std::function<bool()> canPaint);
  RunProgress(const RunProgress&) = delete;
  RunProgress& operator=(const RunProgress&) = delete;

  // A command's run, its status text `text` (the caller shows the busy cursor), until end()
  // shows "Ready".
  void begin(const QString& text);
  void end();
  bool running() const { return depth_ > 0; }

  // The model's call. Outside a command's run (a recalculation after an edit) a run that
  // lasts shows the busy cursor and `own` ("Calculating..." unless given) of its own, until
  // the event loop turns.
  void tick(const QString& own = {});
  // How many times the model called since the last begin(), and how many times the status
  // text was drawn anew.
  int ticks() const { return ticks_; }
  int shown() const { return shown_; }

 private:
  void show(const QString& text);
  void repaintWindows();
  void endCalculation();

  QStatusBar* status_;
  std::function<bool()> canPaint_;
  int depth_ = 0;
  QString text_;
  QElapsedTimer since_;
  qint64 lastStatus_ = 0, lastWindows_ = 0, windowsCost_ = 0;
  int ticks_ = 0, shown_ = 0;
  bool ticking_ = false;
  // A recalculation of its own: started by a tick, ended when the event loop turns.
  bool calculating_ = false, cursorShown_ = false;
  QTimer calculationEnd_;
};

}  // namespace app::gui
