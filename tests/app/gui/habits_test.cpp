// The habits of a spreadsheet a person relies on in the workbench: typing starts in the grid,
// Enter after a run of Tabs goes back to the column the Tabs began in, Ctrl+wheel zooms, a
// number typed into a percentage cell is a percent, a refused entry's alert says what the cell
// takes, and Enter in a dialog presses its OK from a control that does not use Enter itself;
// menus with their access keys and ticks; the fill handle, Fill Down, Paste Values, the status
// bar's sum, the zoom kept in the file and Enter in the formula bar.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>
#include <fstream>

#include "app/gui/chart_view.h"
#include "app/gui/edit_history.h"
#include "app/gui/help_window.h"
#include "app/gui/host_text.h"
#include "app/gui/sheet_view.h"
#include "gui_fixture.h"
#include "platform/sheet/validation.h"

namespace gui_habits_test {

using namespace gui_test;
namespace fs = std::filesystem;
using platform::formula::Area;
using platform::formula::Value;
namespace formula = platform::formula;

// Keys as a person presses them: each goes where the keyboard focus is.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
void type(const char* text) {
  // The first key opens the cell's editor, which takes the keys after it.
  for (const char* c = text; *c; ++c) QTest::keyClicks(QApplication::focusWidget(), QString(QChar(*c)));
}

void clickCell(app::gui::SheetView* view, int row, int col) {
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(view, row, col));
}

TEST(Habits, TypingStartsInTheGridAtStartAndAfterOpeningAFile) {
  Bench bench;
  bench.window.newWorkbook();
  QCoreApplication::processEvents();
  auto* view = bench.window.sheetView();
  ASSERT_EQ(QApplication::focusWidget(), view);
  // 5 and Enter go into A1, not into the Name Box.
  type("5");
  press(Qt::Key_Return);
  EXPECT_EQ(bench.app.activeSheet()->range("A1").value(), Value(5.0));
  EXPECT_EQ(bench.app.activeCell().address(), "$A$2");

  TempFolder temp;
  const fs::path csv = temp.path() / "data.csv";
  std::ofstream(csv) << "x\n1\n2\n";
  bench.window.nameBox()->setFocus();
  ASSERT_TRUE(bench.window.openFile(QString::fromStdString(csv.string())));
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), view);
}

// A click into the Name Box takes its text, so the address typed replaces the one shown;
// Escape goes back to the sheet with the active cell's address.
TEST(Habits, AnAddressTypedIntoTheClickedNameBoxReplacesTheOneShown) {
  Bench bench;
  bench.window.newWorkbook();
  QCoreApplication::processEvents();
  QLineEdit* box = bench.window.nameBox();
  auto clickBox = [&] {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    QCoreApplication::processEvents();
  };
  clickBox();
  QTest::keyClicks(box, "C7");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(bench.app.activeCell().address(), "$C$7");
  clickBox();
  QTest::keyClicks(box, "zz");
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_EQ(box->text(), "C7");
  EXPECT_EQ(QApplication::focusWidget(), bench.window.sheetView());
}

TEST(Habits, EnterAfterTabsGoesToTheColumnWhereTheTabsBegan) {
  Bench bench;
  bench.window.newWorkbook();
  auto* view = bench.window.sheetView();
  view->setFocus();
  struct Case {
    const char* what;
    int row, col;                      // where the keys start (from 0)
    std::vector<std::string> keys;     // "Tab", "BackTab", "Right", "Enter" or text typed
    const char* after;                 // the active cell after the keys
  };
  const Case cases[] = {
      {"a row typed across", 1, 1, {"1", "Tab", "2", "Tab", "3", "Enter"}, "$B$3"},
      {"Tabs over empty cells", 4, 1, {"Tab", "Tab", "Enter"}, "$B$6"},
      {"Shift+Tab stays in the run", 7, 2, {"Tab", "Tab", "BackTab", "Enter"}, "$C$9"},
      {"an arrow ends the run", 10, 1, {"Tab", "Right", "Enter"}, "$D$12"},
      {"Enter alone goes down", 13, 2, {"Enter"}, "$C$15"},
      {"a click ends the run", 16, 1, {"Tab", "Tab", "Click", "Enter"}, "$F$18"},
  };
  for (const Case& c : cases) {
    clickCell(view, c.row, c.col);
    for (const std::string& k : c.keys) {
      if (k == "Tab") press(Qt::Key_Tab);
      else if (k == "BackTab") press(Qt::Key_Backtab, Qt::ShiftModifier);
      else if (k == "Right") press(Qt::Key_Right);
      else if (k == "Enter") press(Qt::Key_Return);
      else if (k == "Click") clickCell(view, c.row, 5);
      else type(k.c_str());
    }
    EXPECT_EQ(bench.app.activeCell().address(), c.after) << c.what;
  }
  sheet::Worksheet& ws = *bench.app.activeSheet();
  EXPECT_EQ(ws.range("B2").value(), Value(1.0));
  EXPECT_EQ(ws.range("C2").value(), Value(2.0));
  EXPECT_EQ(ws.range("D2").value(), Value(3.0));
}

TEST(Habits, CtrlWheelZoomsAndTheWheelAloneScrolls) {
  Bench bench;
  bench.window.newWorkbook();
  auto* view = bench.window.sheetView();
  auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
    const QPointF at = cellCentre(view, 3, 3);
    QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &event);
  };
  ASSERT_EQ(view->zoom(), 100);
  wheel(120, Qt::ControlModifier);
  EXPECT_EQ(view->zoom(), 110);
  wheel(-360, Qt::ControlModifier);
  EXPECT_EQ(view->zoom(), 80);
  const int top = view->verticalScrollBar()->value();
  wheel(-120, {});
  EXPECT_EQ(view->zoom(), 80);
  EXPECT_GT(view->verticalScrollBar()->value(), top);
}

TEST(Habits, ANumberTypedIntoAPercentageCellIsAPercent) {
  Bench bench;
  bench.window.newWorkbook();
  auto* view = bench.window.sheetView();
  sheet::Worksheet& ws = *bench.app.activeSheet();
  // As the host documents it: in a cell formatted as a percentage, typing 10 or 0.1 both give
  // 10%; other formats, formulas and text take what was typed.
  struct Case {
    const char* format;
    const char* typed;
    Value stored;
  };
  const Case cases[] = {
      {"0%", "50", Value(0.5)},
      {"0%", "0.5", Value(0.5)},
      {"0%", "50%", Value(0.5)},
      {"0%", "-25", Value(-0.25)},
      {"0%", "1", Value(0.01)},
      {"0%", "0", Value(0.0)},
      // The decimal point moves: 0.123 itself, not 12.3/100 (0.12300000000000001).
      {"0.00%", "12.3", Value(0.123)},
      {"0.00%", "1,234", Value(12.34)},
      {"0.00%", "12.3%", Value(0.123)},
      {"[Blue]0.0%;[Red]-0.0%", "7", Value(0.07)},
      {"0%", "=50", Value(50.0)},
      {"0%", "abc", Value("abc")},
      {"General", "50", Value(50.0)},
      {"0.00", "50", Value(50.0)},
      {"0\\%", "50", Value(50.0)},
      {"0\" %\"", "50", Value(50.0)},
      {"0;-0%", "50", Value(50.0)},
  };
  int row = 0;
  for (const Case& c : cases) {
    ws.cells(row + 1, 1).setNumberFormat(c.format);
    ASSERT_TRUE(view->enterText(row, 0, c.typed)) << c.format << " " << c.typed;
    EXPECT_EQ(ws.cells(row + 1, 1).value(), c.stored) << c.format << " " << c.typed;
    ++row;
  }
  // Typed with the keys, it shows as the percent typed and undoes as one step.
  ws.range("C1").setNumberFormat("0%");
  view->setFocus();
  clickCell(view, 0, 2);
  type("50");
  press(Qt::Key_Return);
  EXPECT_EQ(ws.range("C1").text(), "50%");
  bench.window.history().undo();
  EXPECT_TRUE(ws.range("C1").value().isEmpty());
}

// A percentage cell is edited as its percent, in the cell (F2) and in the formula bar, so that
// Enter without a change keeps it: 150% stays 150% (read as "1.5" it would become 1.5%).
TEST(Habits, EditingAPercentageCellAgainKeepsItsNumber) {
  Bench bench;
  bench.window.newWorkbook();
  auto* view = bench.window.sheetView();
  sheet::Worksheet& ws = *bench.app.activeSheet();
  const struct {
    const char* format;
    double number;
    const char* edited;
  } cases[] = {{"0%", 1.5, "150%"}, {"0.00%", 0.123, "12.3%"}, {"0%", -2, "-200%"}, {"0%", 0.95, "95%"},
               {"General", 1.5, "1.5"}};
  int row = 0;
  for (const auto& c : cases) {
    ws.cells(row + 1, 1).setNumberFormat(c.format);
    ws.cells(row + 1, 1).setValue(Value(c.number));
    view->setFocus();
    clickCell(view, row, 0);
    EXPECT_EQ(bench.window.formulaBar()->text().toStdString(), c.edited);
    press(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor && editor->objectName() == "cellEditor");
    EXPECT_EQ(editor->text().toStdString(), c.edited);
    press(Qt::Key_Return);
    EXPECT_EQ(ws.cells(row + 1, 1).value().asNumber(), c.number) << c.edited;
    ++row;
  }
  // A formula in a percentage cell is edited as its formula.
  ws.range("B1").setNumberFormat("0%");
  ws.range("B1").setFormula("=A1/2");
  clickCell(view, 0, 1);
  EXPECT_EQ(bench.window.formulaBar()->text(), "=A1/2");
}

// The alert of a refused entry on a cell whose rule has no message of its own.
TEST(Habits, TheValidationAlertSaysWhatTheCellTakesInTheMessagesLanguage) {
  Bench bench;
  bench.window.newWorkbook();
  auto* view = bench.window.sheetView();
  sheet::Worksheet& ws = *bench.app.activeSheet();
  struct Case {
    const char* cell;
    const char* format;
    std::int32_t type, op;
    const char* formula1;
    const char* formula2;
    const char* typed;
    bool chinese;
    const char* says;
  };
  const Case cases[] = {
      {"B2", "0%", sheet::xlValidateDecimal, sheet::xlBetween, "0", "1", "150", false,
       "Allowed: a decimal number between 0% and 100%."},
      {"B3", "0%", sheet::xlValidateDecimal, sheet::xlBetween, "0", "1", "150", true, "允许的值：介于 0% 和 100% 之间的小数。"},
      {"B4", "General", sheet::xlValidateWholeNumber, sheet::xlGreater, "=D1+1", "", "2", false,
       "Allowed: a whole number greater than 3."},
      {"B5", "General", sheet::xlValidateTextLength, sheet::xlLessEqual, "5", "", "abcdefg", true,
       "允许的值：小于或等于 5 的文本长度。"},
      {"B8", "General", sheet::xlValidateDecimal, sheet::xlBetween, "-1E+307", "1E+307", "abc", false, "Allowed: a number."},
      {"B9", "General", sheet::xlValidateDecimal, sheet::xlBetween, "-1E+307", "1E+307", "abc", true, "允许的值：数字。"},
      {"B6", "General", sheet::xlValidateList, 0, "√,×", "", "abc", false, "Allowed: one of the list (√, ×)."},
      {"B7", "General", sheet::xlValidateList, 0, "0.01,0.05,0.1", "", "abc", true, "允许的值：列表中的一项（0.01，0.05，0.1）。"},
  };
  ws.range("D1").setValue(Value(2.0));
  for (const Case& c : cases) {
    sheet::Range cell = ws.range(c.cell);
    cell.setNumberFormat(c.format);
    cell.validation().add(c.type, sheet::xlValidAlertStop,
                          c.type == sheet::xlValidateList ? std::nullopt : std::optional<std::int32_t>(c.op),
                          std::string(c.formula1),
                          *c.formula2 ? std::optional<std::string>(c.formula2) : std::nullopt);
    app::gui::setAddinChinese(c.chinese);
    QString text;
    Script script;
    script.add("the alert", [] { return visibleTopLevel<QMessageBox>("validationAlert") != nullptr; }, [&] {
      auto* box = visibleTopLevel<QMessageBox>("validationAlert");
      text = box->text();
      // Cancel takes the entry back.
      QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    script.start();
    EXPECT_FALSE(view->enterText(cell.row() - 1, cell.column() - 1, c.typed)) << c.cell;
    ASSERT_TRUE(script.done()) << c.cell << ": " << script.failure();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << c.cell << ": " << text.toStdString();
    EXPECT_EQ(text.startsWith(QString::fromUtf8("输入值非法")), c.chinese) << c.cell;
    EXPECT_TRUE(cell.value().isEmpty()) << c.cell;
  }
  app::gui::setAddinChinese(false);
}

TEST(Habits, EnterInADialogPressesOKFromControlsThatDoNotUseEnter) {
  qtApp();
  TempFolder temp;
  const fs::path csv = temp.path() / "data.csv";
  std::ofstream(csv) << "x\n1\n2\n3\n";
  for (const char* control : {"chkIncludeFormula", "optLine", "txtLevel", "cboTitle"}) {
    Bench bench;
    StatCommand command(bench.app, bench.bars);
    ASSERT_TRUE(bench.window.openFile(QString::fromStdString(csv.string())));
    auto* view = bench.window.sheetView();
    clickCell(view, 1, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(view, 3, 0));
    QCoreApplication::processEvents();
    Script script;
    script.add("dialog shows", [] { return shownDialog() != nullptr; }, [&] {
      QWidget* w = shownDialog()->widgetFor(control);
      ASSERT_NE(w, nullptr) << control;
      shownDialog()->activateWindow();
      w->setFocus();
      QTest::keyClick(w, Qt::Key_Return);
    });
    script.onFailure = [&] {
      if (command.dialog && command.dialog->isLoaded()) command.dialog->unload();
    };
    script.start();
    findAction(findMenu(bench.window.menuBar(), "Tavo &Stat")->actions(), "Descriptive Statistics")->trigger();
    ASSERT_TRUE(script.done()) << control << ": " << script.failure();
    // OK ran: the dialog is gone and its report is on the sheet.
    EXPECT_FALSE(command.dialog->isLoaded()) << control;
    EXPECT_EQ(bench.app.activeSheet()->range("B1").value(), Value("Mean")) << control;
  }
}

}  // namespace gui_habits_test

namespace gui_habits_test {

// What a person expects to see where panes are frozen, workbooks are switched, help opens
// and charts lie far down a report.
TEST(Habits, TheViewShowsWhatThePersonWorksOn) {
  Bench bench;
  bench.window.newWorkbook();
  auto* view = bench.window.sheetView();
  sheet::Worksheet& ws = *bench.app.activeSheet();
  const QRect cells = view->viewport()->rect().adjusted(view->rowHeaderWidth(),
                                                        app::gui::SheetView::kColumnHeaderHeight, 0, 0);

  // Two frozen rows: a chart scrolled up under them is cut at their edge, not drawn over them.
  ws.settings().frozenRows = 2;
  auto& chart = ws.chartObjects().Add(10, 400, 200, 150);
  chart.Name("Far");
  view->refresh();
  // The chart's top (400 points, 533 pixels) scrolled 100 pixels above the frozen rows' edge.
  const int frozenEdge = view->cellRect(1, 0).bottom() + 1 - app::gui::SheetView::kColumnHeaderHeight;
  view->verticalScrollBar()->setValue(533 - frozenEdge + 100);
  app::gui::ChartView* drawn = view->chartViews().front();
  ASSERT_LT(drawn->geometry().top(), frozenEdge);
  ASSERT_GT(drawn->geometry().bottom(), frozenEdge);
  const QRegion shown = drawn->mask().isEmpty() ? QRegion(drawn->rect()) : drawn->mask();
  EXPECT_EQ(drawn->mapToParent(shown.boundingRect().topLeft()).y(), frozenEdge);

  // Ctrl+Home goes to A1 and the rows below the frozen ones back to their start.
  view->setFocus();
  QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(view->activeCell().row, 0);
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);

  // Back in a workbook, its active cell is in view where it was left.
  view->select({ws.id(), 299, 0, 299, 0}, 299, 0);
  view->scrollTo(299, 0);
  bench.window.newWorkbook();
  bench.window.workbookTabs()->setCurrentIndex(0);
  ASSERT_EQ(bench.app.activeSheet(), &ws);
  EXPECT_TRUE(cells.contains(view->cellRect(299, 0))) << view->verticalScrollBar()->value();

  // A chart fifty thousand rows down is found from the Edit menu's chart list.
  chart.Top(ws.range("A50001").top());
  view->refresh();
  QMenu* edit = findMenu(bench.window.menuBar(), "&Edit");
  Q_EMIT edit->aboutToShow();
  QAction* far = findAction(edit->actions(), "Far");
  ASSERT_NE(far, nullptr);
  far->trigger();
  EXPECT_EQ(view->selectedChart(), "Far");
  EXPECT_TRUE(cells.intersects(view->chartViews().front()->geometry().translated(cells.topLeft())));

  // Help opens inside the screen, over a window that sits at its bottom.
  const QRect screen = bench.window.screen()->availableGeometry();
  bench.window.move(screen.left(), screen.bottom() - 200);
  bench.window.showHelp("/nonexistent/index.html");
  auto* help = bench.window.findChild<app::gui::HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(screen.contains(help->geometry())) << help->geometry().y() << " " << help->geometry().height();
  // Escape closes it, from its page as from anywhere in it.
  QPointer<app::gui::HelpWindow> open(help);
  QTest::keyClick(help->browser(), Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull() || !open->isVisible());
}

// A click on the cell beside the one being typed in ends the entry and selects that cell,
// however far the editor reaches; row numbers of seven digits are drawn whole.
TEST(Habits, AClickBesideTheEntryAndLongRowNumbers) {
  Bench bench;
  bench.window.newWorkbook();
  auto* view = bench.window.sheetView();
  sheet::Worksheet& ws = *bench.app.activeSheet();
  view->setFocus();
  clickCell(view, 10, 0);
  type("5");
  clickCell(view, 10, 1);
  type("6");
  press(Qt::Key_Return);
  EXPECT_EQ(ws.range("A11").value(), Value(5.0));
  EXPECT_EQ(ws.range("B11").value(), Value(6.0));

  // A long entry's editor runs over the next cells; a click there lands on the cell beneath.
  clickCell(view, 12, 0);
  type("a long entry that runs over the next two cells");
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : view->viewport()->findChildren<QLineEdit*>("cellEditor"))
    if (e->isVisible()) editor = e;
  ASSERT_NE(editor, nullptr);
  const QPoint overC = cellCentre(view, 12, 2);
  ASSERT_TRUE(editor->geometry().contains(overC)) << editor->geometry().width();
  QTest::mouseClick(editor, Qt::LeftButton, {}, editor->mapFrom(view->viewport(), overC));
  EXPECT_EQ(ws.range("A13").value(), Value("a long entry that runs over the next two cells"));
  EXPECT_EQ(bench.app.activeCell().address(), "$C$13");

  // Rows about 1,000,000 in view: the header widens to their numbers, which are drawn whole.
  view->scrollTo(1000000, 0);
  QCoreApplication::processEvents();
  int row = 1000000;
  while (row > 0 && view->cellRect(row, 0).bottom() >= view->viewport()->height()) --row;
  ASSERT_GT(row, 999990);  // six and seven digits
  const QRect header(0, view->cellRect(row, 0).top(), view->rowHeaderWidth(), view->cellRect(row, 0).height());
  EXPECT_GT(view->rowHeaderWidth(), app::gui::SheetView::kMinRowHeaderWidth);
  EXPECT_EQ(view->cellRect(row, 0).left(), view->rowHeaderWidth());
  const QImage shown = view->viewport()->grab().toImage();
  int dark = 0, left = header.right(), right = header.left();
  for (int x = header.left(); x < header.right(); ++x)
    for (int y = header.top() + 2; y < header.bottom() - 1; ++y)
      if (qGray(shown.pixel(x, y)) < 90) ++dark, left = std::min(left, x), right = std::max(right, x);
  EXPECT_GT(dark, 0);
  EXPECT_GT(left, header.left() + 1);  // the number stands inside its header, whole
  EXPECT_LT(right, header.right() - 1);
}

// Menus as a spreadsheet user reads them: each item of a menu has an access key of its own in
// both languages, the Window menu ticks the workbook shown, File > New numbers blank
// workbooks only, and column headers too narrow for their letters leave them out instead of
// running them into their neighbours'.
TEST(Habits, MenusKeysTicksAndHeadersReadAsInASpreadsheet) {
  Bench bench;
  TempFolder temp;
  const fs::path csv = temp.path() / "data.csv";
  std::ofstream(csv) << "x\n1\n2\n";
  ASSERT_TRUE(bench.window.openFile(QString::fromStdString(csv.string())));
  EXPECT_EQ(bench.window.newWorkbook().name(), "Book1");
  bench.window.newWorkbook();

  // The access key of every item, menu by menu: none taken twice.
  auto accessKeys = [](QMenu* menu, const QString& where) {
    Q_EMIT menu->aboutToShow();
    std::map<QChar, QString> taken;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      const QString text = a->text();
      const int amp = text.indexOf('&');
      if (amp < 0 || amp + 1 >= text.size()) continue;
      const QChar key = text.at(amp + 1).toUpper();
      EXPECT_FALSE(taken.count(key)) << where.toStdString() << ": " << text.toStdString() << " and "
                                     << taken[key].toStdString();
      taken[key] = text;
    }
  };
  auto addin = bench.bars.item("Worksheet Menu Bar").controls().add(platform::cmdbars::ControlType::Popup, 0, {}, 0, true);
  for (const char* language : {"Tavo &Stat", "Tavo统计(&S)"}) {
    // The add-in's menu says the language the host follows.
    addin->setCaption(language);
    bench.window.commandBarView().rebuild();
    for (QAction* top : bench.window.menuBar()->actions())
      if (top->menu()) accessKeys(top->menu(), top->text());
    using Area = app::gui::Workbench::MenuArea;
    for (Area area : {Area::Cells, Area::RowHeader, Area::ColumnHeader, Area::SheetTab}) {
      QMenu* context = bench.window.contextMenu(area);
      accessKeys(context, QStringLiteral("context menu"));
      delete context;
    }
  }
  addin->remove();
  bench.window.commandBarView().rebuild();

  // The Window menu ticks the workbook shown, however it came to be shown.
  auto ticked = [&] {
    QMenu* window = findMenu(bench.window.menuBar(), "&Window");
    Q_EMIT window->aboutToShow();
    QStringList names;
    for (QAction* a : window->actions())
      if (a->isChecked()) names << a->text();
    return names;
  };
  EXPECT_EQ(ticked(), QStringList{"Book2"});
  bench.window.workbookTabs()->setCurrentIndex(0);
  EXPECT_EQ(ticked(), QStringList{"data.csv"});
  findAction(findMenu(bench.window.menuBar(), "&Window")->actions(), "Book1")->trigger();
  EXPECT_EQ(ticked(), QStringList{"Book1"});

  // Columns a character wide: "A" fits, "AA" to "AD" do not and are left out.
  auto* view = bench.window.sheetView();
  bench.app.activeSheet()->geometry().setColumnWidth(0, 29, 0.8);
  view->refresh();
  const QImage shown = view->viewport()->grab().toImage();
  auto darkIn = [&](int col) {
    const QRect cell = view->cellRect(0, col);
    int dark = 0;
    for (int x = cell.left() + 1; x < cell.right(); ++x)
      for (int y = 2; y < app::gui::SheetView::kColumnHeaderHeight - 2; ++y) dark += qGray(shown.pixel(x, y)) < 90;
    return dark;
  };
  EXPECT_GT(darkIn(0), 0);
  for (int col : {26, 27, 28, 29}) EXPECT_EQ(darkIn(col), 0) << col;
}

// The fill handle: dragged down or right from a selection, each column (row) goes on from its
// cells as a spreadsheet's does; one step to undo.
TEST(Habits, TheFillHandleContinuesWhatTheSelectionStarts) {
  Bench bench;
  bench.window.newWorkbook();
  auto* view = bench.window.sheetView();
  sheet::Worksheet& ws = *bench.app.activeSheet();
  struct Case {
    const char* what;
    std::vector<std::string> source;  // down column A from row 1, or right along row 1
    bool right;
    int length;                       // cells after the drag, the source included
    std::vector<std::string> filled;  // the cells after the source, as formulas or texts
  };
  const Case cases[] = {
      {"a single number is copied", {"5"}, false, 4, {"5", "5", "5"}},
      {"two numbers go on by their step", {"1", "3"}, false, 5, {"5", "7", "9"}},
      // The least-squares line through (0, 2), (1, 4), (2, 7): 11/6 + 2.5 k.
      {"a linear trend of three", {"2", "4", "7"}, false, 5, {"9.333333333", "11.83333333"}},
      {"a text that counts counts on", {"Week 1"}, false, 3, {"Week 2", "Week 3"}},
      {"month names follow their list", {"Nov"}, false, 4, {"Dec", "Jan", "Feb"}},
      {"a formula follows its row", {"=H1*2"}, false, 3, {"=H2*2", "=H3*2"}},
      {"plain text is repeated", {"a", "b"}, false, 5, {"a", "b", "a"}},
      {"right along a row", {"10", "20"}, true, 4, {"30", "40"}},
  };
  for (const Case& c : cases) {
    ws.cells().clearContents();
    for (int r = 1; r <= 10; ++r) ws.cells(r, 8).setValue(Value(double(r)));
    const int n = int(c.source.size());
    for (int i = 0; i < n; ++i) (c.right ? ws.cells(1, i + 1) : ws.cells(i + 1, 1)).setFormula(c.source[i]);
    const Area source{ws.id(), 0, 0, c.right ? 0 : n - 1, c.right ? n - 1 : 0};
    view->select(source, 0, 0);
    view->refresh();
    // From the handle at the selection's corner to the last cell to fill.
    const QPoint handle = view->cellRect(source.row2, source.col2).bottomRight();
    const QPoint to = cellCentre(view, c.right ? 0 : c.length - 1, c.right ? c.length - 1 : 0);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, handle);
    QTest::mouseMove(view->viewport(), to);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    for (int i = 0; i < int(c.filled.size()); ++i) {
      sheet::Range cell = c.right ? ws.cells(1, n + i + 1) : ws.cells(n + i + 1, 1);
      const std::string got = c.filled[i].front() == '=' ? cell.formula() : cell.text();
      EXPECT_EQ(got, c.filled[i]) << c.what << " " << i;
    }
    EXPECT_TRUE((c.right ? ws.cells(1, c.length + 1) : ws.cells(c.length + 1, 1)).value().isEmpty()) << c.what;
    EXPECT_EQ(view->selection().front().count(), c.length) << c.what;
    bench.window.history().undo();
    EXPECT_TRUE((c.right ? ws.cells(1, n + 1) : ws.cells(n + 1, 1)).value().isEmpty()) << c.what;
  }
}

// Fill Down (Ctrl+D) copies the top row into the rows below, formulas following each row;
// Paste Special > Values puts the numbers a copied table shows, without its formulas and
// formats; cut cells are not offered for it.
TEST(Habits, FillDownAndPasteValues) {
  Bench bench;
  bench.window.newWorkbook();
  auto* view = bench.window.sheetView();
  sheet::Worksheet& ws = *bench.app.activeSheet();
  for (int r = 1; r <= 4; ++r) ws.cells(r, 1).setValue(Value(double(r)));
  ws.range("B1").setFormula("=A1*10");
  ws.range("C1").setValue(Value(7.0));
  view->setFocus();
  view->select({ws.id(), 0, 1, 3, 2}, 0, 1);
  QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(ws.range("B4").formula(), "=A4*10");
  EXPECT_EQ(ws.range("B4").value(), Value(40.0));
  EXPECT_EQ(ws.range("C4").value(), Value(7.0));  // copied, not counted on
  // One cell takes the cell above it.
  ws.range("D1").setValue(Value("label"));
  view->select({ws.id(), 1, 3, 1, 3}, 1, 3);
  QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(ws.range("D2").value(), Value("label"));
  bench.window.history().undo();
  EXPECT_TRUE(ws.range("D2").value().isEmpty());
  bench.window.history().undo();
  EXPECT_TRUE(ws.range("B4").value().isEmpty());

  // A report's table: formulas in a number format.
  ws.range("B1:B4").setFormula("=A1/3");
  ws.range("B1:B4").setNumberFormat("0.00");
  view->select({ws.id(), 0, 1, 3, 1}, 0, 1);
  ASSERT_TRUE(view->copySelection());
  QMenu* edit = findMenu(bench.window.menuBar(), "&Edit");
  Q_EMIT edit->aboutToShow();
  QAction* values = findAction(edit->actions(), "&Values");
  ASSERT_NE(values, nullptr);
  ASSERT_TRUE(values->isEnabled());
  view->select({ws.id(), 0, 5, 0, 5}, 0, 5);
  values->trigger();
  EXPECT_FALSE(ws.range("F2").hasFormula());
  EXPECT_EQ(ws.range("F2").value(), Value(2.0 / 3));
  EXPECT_EQ(ws.range("F2").text(), "0.666666667");  // General: the format stays behind
  EXPECT_EQ(bench.window.history().undoCaption(), "Paste Values");
  bench.window.history().undo();
  EXPECT_TRUE(ws.range("F2").value().isEmpty());
  // Cut cells move whole.
  view->select({ws.id(), 0, 1, 3, 1}, 0, 1);
  ASSERT_TRUE(view->cutSelection());
  Q_EMIT edit->aboutToShow();
  EXPECT_FALSE(values->isEnabled());
}

// The status bar's Average, Count and Sum of a selection of two values or more, as the
// sheet's AVERAGE, COUNTA and SUM give them, in the workbench's language.
TEST(Habits, TheStatusBarSumsTheSelection) {
  Bench bench;
  bench.window.newWorkbook();
  auto* view = bench.window.sheetView();
  sheet::Worksheet& ws = *bench.app.activeSheet();
  ws.range("A1").setValue(Value("x"));
  for (int r = 2; r <= 4; ++r) ws.cells(r, 1).setValue(Value(r * 0.1));
  ws.range("B1").setValue(Value("a"));
  ws.range("B2").setValue(Value::boolean(true));
  ws.range("C1").setValue(Value(1.0));
  ws.range("C2").setFormula("=NA()");
  QLabel* summary = bench.window.selectionSummary();
  struct Case {
    Area area;
    bool chinese;
    const char* shown;  // empty: hidden
  };
  const Case cases[] = {
      {{ws.id(), 0, 0, 3, 0}, false, "Average: 0.3    Count: 4    Sum: 0.9"},
      {{ws.id(), 0, 0, 3, 0}, true, "平均值：0.3    计数：4    求和：0.9"},
      {{ws.id(), 0, 0, 3, 1}, false, "Average: 0.3    Count: 6    Sum: 0.9"},  // TRUE is counted, not summed
      {{ws.id(), 0, 1, 1, 1}, false, "Count: 2"},
      {{ws.id(), 0, 2, 1, 2}, false, "Count: 2"},  // #N/A among the numbers: no sum
      {{ws.id(), 1, 0, 1, 0}, false, ""},
      {{ws.id(), 0, 0, formula::kMaxRows - 1, 0}, false, "Average: 0.3    Count: 4    Sum: 0.9"},
  };
  for (const Case& c : cases) {
    app::gui::setChineseUi(c.chinese);
    view->select(c.area, c.area.row1, c.area.col1);
    EXPECT_EQ(summary->isVisibleTo(&bench.window), *c.shown != '\0') << c.shown;
    if (*c.shown) {
      EXPECT_EQ(summary->text(), QString::fromUtf8(c.shown));
    }
  }
  app::gui::setChineseUi(false);
  // It follows an edit of the cells selected.
  view->select({ws.id(), 0, 0, 3, 0}, 0, 0);
  ASSERT_TRUE(view->enterText(1, 0, "0.5"));
  EXPECT_EQ(summary->text(), "Average: 0.4    Count: 4    Sum: 1.2");
}

// The zoom is the sheet's, kept in its file; Enter in the formula bar enters and moves down.
TEST(Habits, ZoomIsKeptWithTheSheetAndTheFormulaBarMovesDown) {
  Bench bench;
  TempFolder temp;
  bench.window.newWorkbook();
  auto* view = bench.window.sheetView();
  sheet::Workbook& book = *bench.app.activeWorkbook();
  QMenu* viewMenu = findMenu(bench.window.menuBar(), "&View");
  Q_EMIT viewMenu->aboutToShow();
  findAction(viewMenu->actions(), "150%")->trigger();
  EXPECT_EQ(view->zoom(), 150);
  EXPECT_FALSE(book.saved());
  bench.window.sheetTabs()->setCurrentIndex(1);
  EXPECT_EQ(view->zoom(), 100);
  bench.window.sheetTabs()->setCurrentIndex(0);
  EXPECT_EQ(view->zoom(), 150);
  const QString file = QString::fromStdString((temp.path() / "zoomed.xlsx").string());
  ASSERT_TRUE(bench.window.saveAs(book, file));
  ASSERT_TRUE(bench.window.closeWorkbook(book));
  ASSERT_TRUE(bench.window.openFile(file));
  EXPECT_EQ(bench.app.activeSheet()->settings().zoom, 150);
  EXPECT_EQ(view->zoom(), 150);

  QLineEdit* bar = bench.window.formulaBar();
  view->select({bench.app.activeSheet()->id(), 4, 1, 4, 1}, 4, 1);
  bar->setFocus();
  bar->setText("42");
  QTest::keyClick(bar, Qt::Key_Return);
  EXPECT_EQ(bench.app.activeSheet()->range("B5").value(), Value(42.0));
  EXPECT_EQ(bench.app.activeCell().address(), "$B$6");
  bar->setFocus();
  bar->setText("=B5+1");
  QTest::keyClick(bar, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(bench.app.activeSheet()->range("B6").value(), Value(43.0));
  EXPECT_EQ(bench.app.activeCell().address(), "$B$5");
}

}  // namespace gui_habits_test
