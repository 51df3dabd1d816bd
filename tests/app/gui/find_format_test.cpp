// Find over the active sheet (values or formulas, case, whole cell, Find Next cycling) and the
// number format dialog's categories beside its code, used as a person uses them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "app/gui/find_dialog.h"
#include "app/gui/host_text.h"
#include "gui_fixture.h"

namespace gui_find_format_test {

using namespace gui_test;
using platform::formula::Value;

// Each test gets its own bench with a fresh workbook, and types into and reads from the window's
// sheet view. The view is a raw pointer that the fixture doesn't delete, and it is set in the
// constructor once the workbook exists.
class FindAndFormat : public ::testing::Test {
 protected:
  FindAndFormat() {
    bench.window.newWorkbook();
    view = bench.window.sheetView();
  }
  // Looked up on each call, so it follows the active sheet. It dereferences without a check, so a
  // sheet must be active.
  sheet::Worksheet& ws() { return *bench.app.activeSheet(); }
  std::string active() {
    platform::formula::CellRef a = view->activeCell();
    // The view counts rows and columns from 0 and cells() from 1, so row 1, column 2 becomes
    // cells(2, 3), given as "C2" without dollar signs.
    return ws().cells(a.row + 1, a.col + 1).address(false, false);
  }

  Bench bench;
  app::gui::SheetView* view = nullptr;
};

// The text of the notice that `act` shows, closed with OK; empty when none showed.
QString noticeOf(const std::function<void()>& act) {
  Script script;
  QString told;
  script.add("notice", [] { return visibleTopLevel<QMessageBox>() != nullptr; }, [&] {
    auto* box = visibleTopLevel<QMessageBox>();
    // The text is copied out before the click, because OK closes the box.
    told = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  // Started before act(), since the box has to be answered while act() is still running: done() is
  // asked as soon as act() returns.
  script.start();
  act();
  return script.done() ? told : QString();
}

TEST_F(FindAndFormat, FindNextCyclesOverValuesOrFormulas) {
  ws().range("A1").setValue(Value("Apple pie"));
  ws().range("C2").setValue(Value("apple"));
  // B4 holds 0.5 but shows 50%, and A5 holds a formula that comes to 1.5, so a search in values
  // and one in formulas find different texts in the same cells.
  ws().range("B4").setValue(Value(0.5));
  ws().range("B4").setNumberFormat("0%");
  ws().range("A5").setFormula("=SUM(B4,1)");
  ws().range("B6").setValue(Value("APPLE"));
  view->refresh();
  view->setFocus();
  // Ctrl+F on the grid opens Find.
  QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
  auto* dialog = visibleTopLevel<app::gui::FindDialog>("findDialog");
  // Stops the test here, as everything below uses the dialog.
  ASSERT_NE(dialog, nullptr);
  auto* what = dialog->findChild<QLineEdit*>("findWhat");
  auto* next = dialog->findChild<QPushButton*>("findNext");
  EXPECT_FALSE(next->isEnabled()) << "nothing to find yet";
  QTest::keyClicks(what, "apple");
  // Across then down from the active cell A1, then from the top again: A1 itself comes last.
  std::vector<std::string> found;
  // Three cells match, as "Apple pie" counts while whole cell is off; the fourth click shows that
  // the search starts a second round at C2.
  for (int i = 0; i < 4; ++i) {
    next->click();
    found.push_back(active());
  }
  EXPECT_EQ(found, (std::vector<std::string>{"C2", "B6", "A1", "C2"}));
  EXPECT_EQ(bench.window.formulaBar()->text(), "apple") << "the formula bar follows the cell found";

  struct Case {
    const char* what;
    bool matchCase, wholeCell, formulas;
    // The length of this list is also the number of clicks; its last entry repeats the first to
    // show the search coming round.
    std::vector<std::string> cells;  // found one after the other from A1
  };
  // Matching case leaves only C2, as A1 has "Apple pie" and B6 "APPLE". Whole cell without case
  // drops just A1. B4 is found as "50%" among values and as "0.5" among formulas.
  const Case cases[] = {
      {"apple", true, false, false, {"C2", "C2"}},
      {"APPLE", false, true, false, {"C2", "B6", "C2"}},
      {"50%", false, true, false, {"B4", "B4"}},
      {"0.5", false, true, true, {"B4", "B4"}},
      {"sum(", false, false, true, {"A5", "A5"}},
      {"1.5", false, false, false, {"A5", "A5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The search goes on from the active cell, so each case starts at A1 again. Left on C2 by the
    // first case, the second would find B6 first.
    view->select({ws().id(), 0, 0, 0, 0}, 0, 0);
    what->setText(c.what);
    // All three options are set for every case, so none carries over from the case before.
    dialog->findChild<QCheckBox*>("matchCase")->setChecked(c.matchCase);
    dialog->findChild<QCheckBox*>("wholeCell")->setChecked(c.wholeCell);
    dialog->findChild<QComboBox*>("lookIn")->setCurrentIndex(c.formulas ? 1 : 0);
    found.clear();
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
      next->click();
      found.push_back(active());
    }
    EXPECT_EQ(found, c.cells);
  }

  // Nothing found: said so, and the selection stays.
  view->select({ws().id(), 2, 2, 2, 2}, 2, 2);
  what->setText("pear");
  EXPECT_TRUE(noticeOf([&] { next->click(); }).contains("pear"));
  EXPECT_EQ(active(), "C3");
  // Ctrl+F again brings back the same dialog.
  dialog->close();
  // The same address means that closing kept the dialog alive, so the pointer taken at the start
  // is still good.
  EXPECT_EQ(&app::gui::showFind(bench.window), dialog);
  dialog->close();
}

TEST_F(FindAndFormat, FindSpeaksChineseOnAChineseDesktop) {
  app::gui::setChineseUi(true);
  app::gui::FindDialog& dialog = app::gui::showFind(bench.window);
  EXPECT_EQ(dialog.windowTitle(), "查找");
  EXPECT_EQ(dialog.findChild<QPushButton*>("findNext")->text(), "查找下一个(&F)");
  EXPECT_EQ(dialog.findChild<QComboBox*>("lookIn")->itemText(1), "公式");
  dialog.findChild<QLineEdit*>("findWhat")->setText("梨");
  ws().range("A1").setValue(Value(1.0));
  const QString told = noticeOf([&] { dialog.findNextCell(); });
  // Switched back before the test ends, so that later tests in the same process see English texts.
  // The checks above are EXPECTs, which don't leave the test early.
  app::gui::setChineseUi(false);
  EXPECT_TRUE(told.startsWith("找不到")) << told.toStdString();
  dialog.close();
}

TEST_F(FindAndFormat, NumberFormatCategoriesSetTheCodeAndShowASample) {
  ws().range("B2").setValue(Value(0.25));
  view->refresh();
  view->select({ws().id(), 1, 1, 1, 1}, 1, 1);
  struct Step {
    const char* category;  // chosen in the list, or "" to type `code`
    int decimals;          // -1: left as it is
    // True ticks the box; false leaves it as it is and doesn't clear it.
    bool thousands;
    const char* type;      // a Date or Time code picked from its list, else ""
    const char* code;      // the code typed, or expected
    const char* sample;
    const char* shownCategory;
  };
  // The order matters, as a step with no category works on what the last one left: one decimal
  // after Percentage turns 0.00% into 0.0%. The value stays 0.25, which is day 0 as a date and a
  // quarter of a day, 6:00:00, as a time.
  const Step steps[] = {
      {"Percentage", -1, false, "", "0.00%", "25.00%", "Percentage"},
      {"", 1, false, "", "0.0%", "25.0%", "Percentage"},
      {"Number", -1, false, "", "0.00", "0.25", "Number"},
      {"", 3, true, "", "#,##0.000", "0.250", "Number"},
      {"Date", -1, false, "", "yyyy-mm-dd", "1900-01-00", "Date"},
      {"Time", -1, false, "h:mm:ss", "h:mm:ss", "6:00:00", "Time"},
      {"Text", -1, false, "", "@", "0.25", "Text"},
      {"", -1, false, "", "0.0\" kg\"", "0.3 kg", "Custom"},
      {"", -1, false, "", "0%", "25%", "Percentage"},
      {"General", -1, false, "", "General", "0.25", "General"},
      {"Number", 1, true, "", "#,##0.0", "0.3", "Number"},
  };
  Script script;
  // Mismatches are gathered and checked after the dialog has closed; leaving the step early on a
  // failure would skip the click on OK.
  std::vector<std::string> problems;
  script.add("categories", [] { return visibleTopLevel<QDialog>("numberFormat") != nullptr; }, [&] {
    auto* dialog = visibleTopLevel<QDialog>("numberFormat");
    auto* categories = dialog->findChild<QListWidget*>("category");
    auto* decimals = dialog->findChild<QSpinBox*>("decimals");
    auto* thousands = dialog->findChild<QCheckBox*>("thousands");
    auto* types = dialog->findChild<QListWidget*>("types");
    auto* code = dialog->findChild<QLineEdit*>("code");
    auto* sample = dialog->findChild<QLabel*>("sample");
    if (categories->currentItem()->text() != "General") problems.push_back("starts at " + categories->currentItem()->text().toStdString());
    for (const Step& s : steps) {
      if (*s.category) categories->setCurrentItem(categories->findItems(s.category, Qt::MatchExactly).value(0));
      if (s.decimals >= 0) decimals->setValue(s.decimals);
      if (s.thousands) thousands->setChecked(true);
      if (*s.type) types->setCurrentItem(types->findItems(s.type, Qt::MatchExactly).value(0));
      // The code is typed only when neither a category nor decimals are given; in the other steps
      // it is just the expected result.
      if (!*s.category && s.decimals < 0) {
        // keyClicks adds to the text already there, so the old code is cleared first.
        code->clear();
        QTest::keyClicks(code, s.code);
      }
      const std::string got = code->text().toStdString() + " | " + sample->text().toStdString() + " | " +
                              categories->currentItem()->text().toStdString();
      const std::string want = std::string(s.code) + " | " + s.sample + " | " + s.shownCategory;
      if (got != want) problems.push_back(got + " instead of " + want);
    }
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  script.start();
  findAction(findMenu(bench.window.menuBar(), "F&ormat")->actions(), "C&ells Number Format...")->trigger();
  ASSERT_TRUE(script.done()) << script.failure();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
  // OK applies the state after the last step, Number with one decimal and thousands, in which 0.25
  // rounds to 0.3.
  EXPECT_EQ(ws().range("B2").numberFormat().value_or(""), "#,##0.0");
  EXPECT_EQ(ws().range("B2").text(), "0.3");
}

TEST_F(FindAndFormat, NumberFormatDialogSpeaksChinese) {
  app::gui::setChineseUi(true);
  ws().range("A1").setValue(Value(0.5));
  ws().range("A1").setNumberFormat("0%");
  view->select({ws().id(), 0, 0, 0, 0}, 0, 0);
  QStringList seen;
  Script script;
  script.add("Chinese", [] { return visibleTopLevel<QDialog>("numberFormat") != nullptr; }, [&] {
    auto* dialog = visibleTopLevel<QDialog>("numberFormat");
    seen << dialog->windowTitle() << dialog->findChild<QListWidget*>("category")->currentItem()->text()
         << dialog->findChild<QLabel*>("sample")->text();
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    seen << buttons->button(QDialogButtonBox::Ok)->text() << buttons->button(QDialogButtonBox::Cancel)->text();
    buttons->button(QDialogButtonBox::Cancel)->click();
  });
  script.start();
  bench.window.runCommand(-6);  // Format > Cells Number Format
  // Comes before the ASSERT, which returns from the test on failure and would leave the Chinese
  // texts on for the tests after it.
  app::gui::setChineseUi(false);
  ASSERT_TRUE(script.done()) << script.failure();
  EXPECT_EQ(seen, (QStringList{"单元格数字格式", "百分比", "50%", "确定", "取消"}));
  EXPECT_EQ(ws().range("A1").numberFormat().value_or(""), "0%") << "Cancel changes nothing";
}

}  // namespace gui_find_format_test
