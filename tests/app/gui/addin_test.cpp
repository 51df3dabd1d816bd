// The workbench with the add-in itself, connected as the program connects it: a person
// opens a .csv, runs the descriptive statistics family through its menu and dialogs,
// reads the reports and charts on the sheet and saves the workbook.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QChart>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "app/gui/chart_view.h"
#include "app/gui/click_watch.h"
#include "app/gui/qt_convert.h"
#include "gui_fixture.h"
#include "host/Connect.h"
#include "platform/io/workbook_io.h"

namespace {

using namespace gui_test;
namespace fs = std::filesystem;
using platform::formula::Value;

// The menu item whose command tag is `tag`, anywhere below `actions`.
QAction* commandAction(const QList<QAction*>& actions, const QString& tag) {
  for (QAction* a : actions) {
    if (!a->menu() && a->data().toString() == tag) return a;
    if (QMenu* m = a->menu())
      if (QAction* found = commandAction(m->actions(), tag)) return found;
  }
  return nullptr;
}

std::vector<std::string> chartNames(app::gui::SheetView* view) {
  std::vector<std::string> names;
  for (auto* c : view->chartViews())
    if (c->isVisible()) names.push_back(c->objectNameInModel().toStdString());
  std::sort(names.begin(), names.end());
  return names;
}

// A sample with its label line; its mean is 3.52 (35.2 / 10, as R's mean(x) gives).
constexpr const char* kSample = "x\n2.1\n3.4\n1.9\n5.6\n4.2\n3.3\n2.8\n4.9\n3.7\n3.3\n";

// A workbench with the add-in started from a fresh add-in folder, and a .csv beside it.
class AddinBench : public ::testing::Test {
 protected:
  AddinBench() {
    fs::create_directories(folder());
    // The cursor of the dialogs' "Read previous enter" link.
    std::ofstream(folder() / "Hand.cur") << "x";
    std::ofstream(csv()) << kSample;
    addIn = std::make_unique<app::gui::WorkbenchAddIn>(bench.window, folder(), connect);
  }
  ~AddinBench() override {
    // The add-in leaves before the window, as at the program's end.
    addIn.reset();
  }

  fs::path folder() const { return temp.path() / "addin"; }
  fs::path csv() const { return temp.path() / "data.csv"; }
  QMenu* tavoMenu(const QString& caption = "Tavo &Stat") { return findMenu(bench.window.menuBar(), caption); }

  // Selects rows row1..row2 (from 0) of the first column with the mouse.
  void selectColumn(int row1, int row2) {
    auto* view = bench.window.sheetView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(view, row1, 0));
    if (row2 != row1) QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(view, row2, 0));
  }

  TempFolder temp;
  Bench bench;
  TavoxStat::Connect connect;
  std::unique_ptr<app::gui::WorkbenchAddIn> addIn;
};

TEST_F(AddinBench, DescriptiveStatisticsFromTheMenuToTheSavedWorkbook) {
  ASSERT_TRUE(addIn->connected());
  EXPECT_TRUE(addIn->problems().empty());
  ASSERT_TRUE(bench.window.openFile(QString::fromStdString(csv().string())));
  auto* view = bench.window.sheetView();
  // Only the label cell is selected: the person widens the data range with the picker.
  selectColumn(0, 0);
  EXPECT_EQ(bench.app.selection().address(), "$A$1");

  QMenu* menu = tavoMenu();
  ASSERT_NE(menu, nullptr);
  QAction* item = commandAction(menu->actions(), "ShowfrmDescStat");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Descriptive Statistics");

  Script script;
  script.add("frmDescStat shows", [] { return shownDialog() != nullptr; }, [] {
    auto* d = shownDialog();
    EXPECT_EQ(d->windowTitle(), "Descriptive Statistics");
    EXPECT_EQ(dialogWidget<QLineEdit>("txtDataRange")->text(), "$A$1");
    EXPECT_EQ(dialogWidget<QLineEdit>("txtTargetRange")->text(), "$C$1");
    EXPECT_EQ(dialogWidget<QPushButton>("cmdDataRange")->text(), "'''");
    EXPECT_EQ(dialogWidget<QPushButton>("cmdDataRange")->toolTip(), "Select Data Range");
    EXPECT_EQ(dialogWidget<QLabel>("lblReadSettings")->text(), "Read previous enter");
    EXPECT_EQ(dialogWidget<QPushButton>("cmdOK")->font().family(), app::gui::familyFor("Tahoma"));
    // No help file in the fresh add-in folder: no Help button.
    EXPECT_FALSE(dialogWidget<QPushButton>("cmdHelp")->isVisible());
    EXPECT_TRUE(saveScreenshot(d, "addin_frmDescStat_en.png"));
    QTest::mouseClick(dialogWidget<QPushButton>("cmdDataRange"), Qt::LeftButton);
  });
  script.add("range picker opens", [] { return visibleTopLevel<QDialog>("rangePicker") != nullptr; }, [&] {
    auto* picker = visibleTopLevel<QDialog>("rangePicker");
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_EQ(picker->windowTitle(), "Please Select");
    EXPECT_EQ(picker->findChild<QLabel*>()->text(), "Data range");
    EXPECT_EQ(picker->findChild<QLineEdit*>("reference")->text(), "$A$1");
    selectColumn(0, 10);
    EXPECT_EQ(picker->findChild<QLineEdit*>("reference")->text(), "$A$1:$A$11");
    QTest::mouseClick(picker->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  script.add("dialog returns with the picked range",
             [] { return !visibleTopLevel<QDialog>("rangePicker") && shownDialog(); }, [] {
               EXPECT_EQ(dialogWidget<QLineEdit>("txtDataRange")->text(), "$A$1:$A$11");
               // Formulas stay in the report, so the saved file recalculates.
               auto* formula = dialogWidget<QAbstractButton>("chkIncludeFormula");
               EXPECT_TRUE(formula->isChecked());
               EXPECT_TRUE(dialogWidget<QAbstractButton>("chkBoxWhisker")->isChecked());
               QTest::mouseClick(dialogWidget<QPushButton>("cmdOK"), Qt::LeftButton);
             });
  script.onFailure = [] {
    if (auto* d = shownDialog()) d->done(0);
  };
  script.start();
  item->trigger();
  ASSERT_TRUE(script.done()) << script.failure() << " after " << script.stepsRun() << " steps";
  EXPECT_EQ(shownDialog(), nullptr);

  // The report beside the data, its statistics computed by the sheet's formulas.
  sheet::Worksheet& ws = *bench.app.activeSheet();
  EXPECT_EQ(ws.name(), "data");
  EXPECT_EQ(ws.range("C4").value(), Value("Arithmetic Mean"));
  ASSERT_TRUE(ws.range("D4").value().isNumber()) << ws.range("D4").text();
  EXPECT_NEAR(ws.range("D4").value().asNumber(), 3.52, 1e-12);
  EXPECT_TRUE(ws.range("D4").hasFormula());
  // The box-whisker chart is drawn on the sheet from the chart model.
  EXPECT_EQ(chartNames(view), std::vector<std::string>{"TavoxStat_BoxWhiskerChart"});
  app::gui::ChartView* box = view->chartViews().front();
  // Six series: the box, the median and quartile lines, the whiskers.
  EXPECT_GE(box->chart()->series().size(), 6);
  // The history button names the dialog used last, once the menus are drawn again.
  QCoreApplication::processEvents();
  QAction* history = nullptr;
  for (QAction* a : bench.window.standardToolBar()->actions())
    if (a->data().toString() == "HistOperTavox") history = a;
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->toolTip(), "Descriptive Statistics");
  // A window large enough for the report and its chart.
  bench.window.resize(1200, 1000);
  view->scrollTo(0, 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(saveScreenshot(&bench.window, "addin_desc_stat.png"));

  // Saved as .xlsx and read back: the report and its one chart are in the file.
  sheet::Workbook& book = *bench.app.activeWorkbook();
  fs::path saved = temp.path() / "report.xlsx";
  ASSERT_TRUE(bench.window.saveAs(book, QString::fromStdString(saved.string())));
  EXPECT_EQ(platform::io::chartObjectNames(saved.string()), std::vector<std::string>{"TavoxStat_BoxWhiskerChart"});
  {
    sheet::Application reread;
    platform::io::openWorkbook(reread, saved.string());
    sheet::Worksheet& back = *reread.activeSheet();
    EXPECT_EQ(back.range("C4").value(), Value("Arithmetic Mean"));
    ASSERT_TRUE(back.range("D4").value().isNumber());
    EXPECT_NEAR(back.range("D4").value().asNumber(), 3.52, 1e-12);
    EXPECT_TRUE(back.range("D4").hasFormula());
    EXPECT_EQ(back.chartObjects().Count(), 1L);
  }

  // The graphical summary on a new sheet: its three charts.
  selectColumn(0, 10);
  QAction* summary = commandAction(tavoMenu()->actions(), "ShowfrmDescGraphSummary");
  ASSERT_NE(summary, nullptr);
  Script second;
  second.add("frmDescGraphSummary shows", [] { return shownDialog() != nullptr; }, [] {
    EXPECT_EQ(shownDialog()->windowTitle(), "Graphical Summary");
    EXPECT_EQ(dialogWidget<QLineEdit>("txtDataRange")->text(), "$A$1:$A$11");
    QTest::mouseClick(dialogWidget<QAbstractButton>("chkOutputToNewSheet"), Qt::LeftButton);
    // The target controls rest while the report goes to a new sheet.
    EXPECT_FALSE(dialogWidget<QLineEdit>("txtTargetRange")->isEnabled());
    QTest::mouseClick(dialogWidget<QPushButton>("cmdOK"), Qt::LeftButton);
  });
  second.onFailure = script.onFailure;
  second.start();
  summary->trigger();
  ASSERT_TRUE(second.done()) << second.failure();
  EXPECT_EQ(bench.app.activeWorkbook()->sheetList().size(), 2u);
  EXPECT_NE(bench.app.activeSheet(), &ws);
  EXPECT_EQ(bench.window.sheetTabs()->count(), 2);
  EXPECT_EQ(bench.window.sheetTabs()->currentIndex(), 1);
  EXPECT_EQ(chartNames(view),
            (std::vector<std::string>{"TavoxStat_BoxWhisker", "TavoxStat_CIChart", "TavoxStat_Histogram"}));
  for (auto* c : view->chartViews()) EXPECT_GT(c->chart()->series().size(), 0) << c->objectNameInModel().toStdString();
  // The charts stand right of the report, one below the other: a wider window shows them.
  bench.window.resize(1500, 1000);
  view->scrollTo(0, 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(saveScreenshot(&bench.window, "addin_graph_summary.png"));
  for (auto* c : view->chartViews())
    EXPECT_TRUE(c->picture(QSize(480, 320)).save(QString::fromStdString(
        (screenshotFolder() / ("addin_" + c->objectNameInModel().toStdString() + ".png")).string())));
  // The box-whisker chart of the first report stays with its sheet.
  ws.activate();
  bench.window.refreshFromModel();
  EXPECT_EQ(chartNames(view), std::vector<std::string>{"TavoxStat_BoxWhiskerChart"});
  EXPECT_TRUE(view->chartViews().front()->picture(QSize(480, 320)).save(
      QString::fromStdString((screenshotFolder() / "addin_TavoxStat_BoxWhiskerChart.png").string())));
}

// A menu command whose dialog this build does not have says so; a built one does not.
TEST_F(AddinBench, ACommandNotBuiltYetSaysSo) {
  ASSERT_TRUE(bench.window.openFile(QString::fromStdString(csv().string())));
  QAction* item = commandAction(tavoMenu()->actions(), "ShowfrmSPCVarXBarR");
  ASSERT_NE(item, nullptr);
  Script script;
  script.add("the message", [] { return visibleMessageBox("not built yet") != nullptr; }, [] {
    auto* box = visibleMessageBox("not built yet");
    EXPECT_EQ(box->text().toStdString(), app::gui::kNotBuiltMessage);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  script.start();
  item->trigger();
  ASSERT_TRUE(script.done()) << script.failure();
  EXPECT_EQ(visibleTopLevel<QMessageBox>(), nullptr);
}

TEST_F(AddinBench, LanguageSwitchRebuildsTheMenuAndTheDialogSpeaksChinese) {
  ASSERT_TRUE(bench.window.openFile(QString::fromStdString(csv().string())));
  selectColumn(0, 10);
  QAction* lang = commandAction(tavoMenu()->actions(), "ChangeLang");
  ASSERT_NE(lang, nullptr);
  EXPECT_EQ(lang->text(), "语言：简体中文(&L)");
  // The click rebuilds the very menu it came from.
  lang->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(tavoMenu(), nullptr);
  QMenu* menu = tavoMenu("Tavo统计(&S)");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(commandAction(menu->actions(), "ChangeLang")->text(), "&Language: English");
  QAction* item = commandAction(menu->actions(), "ShowfrmDescStat");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "描述统计");

  Script script;
  script.add("frmDescStat shows in Chinese", [] { return shownDialog() != nullptr; }, [] {
    auto* d = shownDialog();
    EXPECT_EQ(d->windowTitle(), "描述统计");
    auto* ok = dialogWidget<QPushButton>("cmdOK");
    EXPECT_EQ(ok->text(), "确定");
    EXPECT_EQ(ok->font().family(), app::gui::familyFor("宋体"));
    EXPECT_EQ(dialogWidget<QPushButton>("cmdDataRange")->text(), "-");
    EXPECT_EQ(dialogWidget<QLabel>("lblReadSettings")->text(), "读取前次输入");
    EXPECT_EQ(dialogWidget<QLineEdit>("txtDataRange")->text(), "$A$1:$A$11");
    EXPECT_TRUE(saveScreenshot(d, "addin_frmDescStat_zh.png"));
    // Esc presses Cancel.
    QTest::keyClick(d, Qt::Key_Escape);
  });
  script.onFailure = [] {
    if (auto* d = shownDialog()) d->done(0);
  };
  script.start();
  item->trigger();
  ASSERT_TRUE(script.done()) << script.failure();
  EXPECT_EQ(shownDialog(), nullptr);
  EXPECT_EQ(bench.app.activeSheet()->chartObjects().Count(), 0L);
  EXPECT_TRUE(bench.app.activeSheet()->range("C1").value().isEmpty());
}

TEST_F(AddinBench, DotScaleDiagramShowsItsChartBesideTheTable) {
  ASSERT_TRUE(bench.window.openFile(QString::fromStdString(csv().string())));
  selectColumn(0, 10);
  QAction* item = commandAction(tavoMenu()->actions(), "ShowfrmDescStatDotScale");
  ASSERT_NE(item, nullptr);
  Script script;
  script.add("frmDescStatDotScale shows", [] { return shownDialog() != nullptr; }, [] {
    EXPECT_EQ(shownDialog()->windowTitle(), "Dot Scale Diagram");
    QTest::mouseClick(dialogWidget<QPushButton>("cmdOK"), Qt::LeftButton);
  });
  script.onFailure = [] {
    if (auto* d = shownDialog()) d->done(0);
  };
  script.start();
  item->trigger();
  ASSERT_TRUE(script.done()) << script.failure();
  auto* view = bench.window.sheetView();
  EXPECT_EQ(chartNames(view), std::vector<std::string>{"TavoxStat_DotScaleChart"});
  app::gui::ChartView* chart = view->chartViews().front();
  // The dots and the nine marks of the statistics.
  EXPECT_GE(chart->chart()->series().size(), 10);
  bench.window.resize(1200, 800);
  view->scrollTo(0, 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(saveScreenshot(&bench.window, "addin_dot_scale.png"));
  EXPECT_TRUE(chart->picture(QSize(600, 373)).save(
      QString::fromStdString((screenshotFolder() / "addin_TavoxStat_DotScaleChart.png").string())));
}

TEST_F(AddinBench, ExampleButtonOpensTheExampleWorkbookInTheWindow) {
  // The example workbook of frmDescStat in the add-in folder.
  {
    sheet::Application maker;
    sheet::Workbook& example = maker.workbooks().add();
    example.worksheets().item(1).setName("中文");
    sheet::Worksheet& english = example.worksheets().add(nullptr, &example.worksheets().item(1));
    english.setName("English");
    english.range("A1").setValue(Value("Weight"));
    english.range("A2").setValue(Value(12.5));
    fs::create_directories(folder() / "VBSample");
    platform::io::saveXlsx(example, (folder() / "VBSample" / "DescStat.xlsx").string());
  }
  ASSERT_TRUE(bench.window.openFile(QString::fromStdString(csv().string())));
  selectColumn(0, 10);
  Script script;
  script.add("frmDescStat shows", [] { return shownDialog() != nullptr; },
             [] { QTest::mouseClick(dialogWidget<QPushButton>("cmdSample"), Qt::LeftButton); });
  // The dialog closes without a message.
  script.add("dialog closed", [] { return !shownDialog() && !visibleTopLevel<QMessageBox>(); }, [] {});
  script.onFailure = [] {
    if (auto* box = visibleTopLevel<QMessageBox>()) ADD_FAILURE() << "message: " << box->text().toStdString();
    if (auto* d = shownDialog()) d->done(0);
  };
  script.start();
  commandAction(tavoMenu()->actions(), "ShowfrmDescStat")->trigger();
  // The last step looks once the dialog's loop has ended.
  while (!script.done() && script.failure().empty()) QCoreApplication::processEvents();
  ASSERT_TRUE(script.done()) << script.failure();
  // The example is the active workbook, on its English sheet, and the window shows it.
  ASSERT_EQ(bench.app.workbooks().count(), 2u);
  EXPECT_EQ(bench.app.activeWorkbook()->name(), "DescStat.xlsx");
  EXPECT_EQ(bench.app.activeSheet()->name(), "English");
  EXPECT_EQ(bench.window.workbookTabs()->count(), 2);
  EXPECT_EQ(bench.window.workbookTabs()->tabText(bench.window.workbookTabs()->currentIndex()), "DescStat.xlsx");
  EXPECT_EQ(bench.window.sheetTabs()->tabText(bench.window.sheetTabs()->currentIndex()), "English");
}

}  // namespace
