// Long runs in the workbench: the status bar says a run goes on while a command works or the
// sheet recalculates, hears from the model while cells are computed, lets nothing else run
// meanwhile, and says "Ready" at the end with the busy cursor gone; a message in the middle of
// a run stands over the sheet the run has come to.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTabBar>
#include <QStatusBar>
#include <QTimer>
#include <string>

#include "app/gui/host_text.h"
#include "app/gui/run_progress.h"
#include "gui_fixture.h"
#include "platform/sheet/calculator.h"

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

// An edit draws the formulas in view at once and computes the rest when the event loop turns:
// cells scrolled into view or copied before then are computed first all the same.
TEST_F(RunProgressTest, AnEditComputesTheCellsInViewFirstAndTheRestWhenTheLoopTurns) {
  readersOfA1();
  QCoreApplication::processEvents();
  auto* view = bench.window.sheetView();
  auto& calc = bench.app.calculator();
  const auto id = ws().id();
  auto shown = [&](std::int32_t row) { return ws().cellStore().get(row, 1).value(); };
  ASSERT_TRUE(view->enterText(0, 0, "5"));
  EXPECT_EQ(shown(0), Value(6.0));
  EXPECT_TRUE(calc.isDirty({id, kCells - 1, 1}));

  view->scrollTo(kCells - 1, 1);
  view->grab();
  EXPECT_EQ(shown(kCells - 1), Value(5.0 + kCells));
  EXPECT_TRUE(calc.isDirty({id, 999, 1}));
  view->select({id, 999, 1, 999, 1}, 999, 1);
  bench.window.runCommand(19);
  EXPECT_EQ(QApplication::clipboard()->text(), "1005\n");

  QCoreApplication::processEvents();
  EXPECT_FALSE(calc.hasDirty());
  EXPECT_EQ(shown(1499), Value(1505.0));
  QCoreApplication::processEvents();
  EXPECT_EQ(status(), "Ready");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The status bar's sums of a selection wait for the rest of a recalculation, then show it.
TEST_F(RunProgressTest, TheSelectionsSumsAfterAnEditComeWithTheRestOfTheRecalculation) {
  readersOfA1();
  auto* view = bench.window.sheetView();
  view->select({ws().id(), kCells - 3, 1, kCells - 1, 1}, kCells - 3, 1);
  QCoreApplication::processEvents();
  QLabel* summary = bench.window.selectionSummary();
  EXPECT_TRUE(summary->text().contains("Sum: " + QString::number(3 + 3 * kCells - 3)));
  ASSERT_TRUE(view->enterText(0, 0, "5"));
  EXPECT_FALSE(summary->isVisibleTo(&bench.window));
  QCoreApplication::processEvents();
  EXPECT_TRUE(summary->isVisibleTo(&bench.window));
  EXPECT_TRUE(summary->text().contains("Sum: " + QString::number(15 + 3 * kCells - 3))) << summary->text().toStdString();
}

// A design lays its data sheet out on a new sheet, then asks for the data in its cyan cells:
// the window shows that sheet and its tab behind the message, not the sheet the run began on.
TEST_F(RunProgressTest, AMessageInTheMiddleOfARunStandsOverTheSheetTheRunCameTo) {
  auto* view = bench.window.sheetView();
  sheet::Worksheet* first = &ws();
  sheet::Worksheet* behind = nullptr;
  int tabs = 0;
  Script script;
  script.add("the notice", [] { return visibleTopLevel<QMessageBox>() != nullptr; }, [&] {
    behind = view->sheet();
    tabs = bench.window.sheetTabs()->count();
    visibleTopLevel<QMessageBox>()->done(0);
  });
  script.start();
  sheet::Worksheet* laidOut = nullptr;
  bench.window.runBusy([&] {
    sheet::Workbook& book = *bench.app.activeWorkbook();
    laidOut = &book.worksheets().add(nullptr, &book.worksheets().item(book.worksheets().count()));
    laidOut->activate();
    laidOut->range("A1").setValue(Value("cyan"));
    ui::current().msgBox("Please input your testing data in cyan cells.");
  });
  ASSERT_TRUE(script.done()) << script.failure();
  EXPECT_NE(laidOut, first);
  EXPECT_EQ(behind, laidOut);
  EXPECT_EQ(tabs, bench.app.activeWorkbook()->worksheets().count());
}

}  // namespace gui_run_progress_test
