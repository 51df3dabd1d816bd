// Long runs in the workbench: the status bar says a run goes on while a command works or the
// sheet recalculates, hears from the model while cells are computed, lets nothing else run
// meanwhile, and says "Ready" at the end with the busy cursor gone.

#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTimer>
#include <string>

#include "app/gui/host_text.h"
#include "app/gui/run_progress.h"
#include "gui_fixture.h"

namespace gui_run_progress_test {

using namespace gui_test;
using platform::formula::Value;

constexpr int kCells = 2000;

class RunProgressTest : public ::testing::Test {
 protected:
  RunProgressTest() { bench.window.newWorkbook(); }
  ~RunProgressTest() override { app::gui::setChineseUi(false); }
  sheet::Worksheet& ws() { return *bench.app.activeSheet(); }
  QString status() { return bench.window.statusBar()->currentMessage(); }
  // B1:B2000 each read A1.
  void readersOfA1() {
    ws().range("A1").setValue(Value(1.0));
    ws().range("B1:B" + std::to_string(kCells)).setFormula("=$A$1+ROW()");
  }

  Bench bench;
};

TEST_F(RunProgressTest, ACommandsRunSaysWorkingHearsTheModelAndEndsReady) {
  for (bool chinese : {false, true}) {
    app::gui::setChineseUi(chinese);
    bool timerRan = false;
    QString during;
    bench.window.runBusy([&] {
      during = status();
      // Nothing queued may run while the work goes on, however long it lasts.
      QTimer::singleShot(0, [&] { timerRan = true; });
      for (int r = 1; r <= kCells; ++r) ws().cells(r, 3).setFormula("=ROW()*2");
      EXPECT_FALSE(timerRan);
    });
    EXPECT_EQ(during, chinese ? "正在运行..." : "Working...");
    EXPECT_GE(bench.window.progress().ticks(), kCells / 64);
    EXPECT_EQ(status(), chinese ? "就绪" : "Ready");
    EXPECT_FALSE(bench.window.progress().running());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerRan);
  }
}

TEST_F(RunProgressTest, ARecalculationAfterAnEditEndsReadyWithoutTheBusyCursor) {
  readersOfA1();
  QCoreApplication::processEvents();
  auto* view = bench.window.sheetView();
  ASSERT_TRUE(view->enterText(0, 0, "5"));
  EXPECT_EQ(ws().range("B" + std::to_string(kCells)).value(), Value(5.0 + kCells));
  // The run of its own ends when the event loop turns again.
  QCoreApplication::processEvents();
  EXPECT_EQ(status(), "Ready");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace gui_run_progress_test
