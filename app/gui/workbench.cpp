#include "app/gui/workbench.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QClipboard>
#include <QCloseEvent>
#include <QStatusTipEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/gui/click_watch.h"
#include "app/gui/command_bar_view.h"
#include "app/gui/edit_history.h"
#include "app/gui/entry.h"
#include "app/gui/file_chooser.h"
#include "app/gui/host_text.h"
#include "app/gui/qt_convert.h"
#include "app/gui/run_progress.h"
#include "app/gui/sheet_view.h"
#include "app/gui/workbook_files.h"
#include "platform/addin/loader.h"
#include "platform/cmdbars/command_bars.h"
#include "platform/formula/address.h"
#include "platform/io/workbook_files.h"
#include "platform/formula/number_format.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/ui/message_box.h"

namespace app::gui {
namespace {

namespace sheet = platform::sheet;
namespace cmdbars = platform::cmdbars;
namespace fs = std::filesystem;

constexpr const char* kAppTitle = "TavoStat";
constexpr int kRecentCount = 4;

// What Qt writes by a locale (the file choosers' sizes and dates) follows the language with
// its translations: Chinese as in China, English as in the United States.
void followLocale(bool chinese) {
  QLocale::setDefault(chinese ? QLocale(QLocale::Chinese, QLocale::China) : QLocale(QLocale::English, QLocale::UnitedStates));
}

// Lines of a note, one under the other.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += (out.empty() ? "" : "\n") + l;
  return out;
}

}  // namespace

Workbench::Workbench(sheet::Application& app, cmdbars::CommandBars& bars, QWidget* parent)
    : QMainWindow(parent), app_(&app), bars_(&bars) {
  setObjectName(QStringLiteral("workbench"));
  resize(1000, 700);
  toolBar_ = addToolBar(QStringLiteral("Standard"));
  toolBar_->setObjectName(QStringLiteral("Standard"));
  toolBar_->setMovable(false);

  buildWindow();
  QSettings settings;
  recent_ = settings.value(QStringLiteral("recentFiles")).toStringList();
  connectViews();
  connectCommandBars();
  refreshFromModel();
  // Typing starts in the grid, as in a spreadsheet, not in the Name Box.
  view_->setFocus();
}


// The formula bar, the workbook and sheet tabs around the grid, and the status bar.
void Workbench::buildWindow() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  formulaRow_ = new QWidget(central);
  formulaRow_->setObjectName(QStringLiteral("formulaRow"));
  auto* formulaRow = new QHBoxLayout(formulaRow_);
  formulaRow->setContentsMargins(2, 2, 2, 2);
  nameBox_ = new QLineEdit(central);
  nameBox_->setObjectName(QStringLiteral("nameBox"));
  nameBox_->setFixedWidth(110);
  formulaEdit_ = new QLineEdit(central);
  formulaEdit_->setObjectName(QStringLiteral("formulaBar"));
  auto* fx = new QLabel(QStringLiteral(" fx "), central);
  formulaRow->addWidget(nameBox_);
  formulaRow->addWidget(fx);
  formulaRow->addWidget(formulaEdit_, 1);
  layout->addWidget(formulaRow_);
  bookTabs_ = new QTabBar(central);
  bookTabs_->setObjectName(QStringLiteral("workbookTabs"));
  bookTabs_->setDocumentMode(true);
  bookTabs_->setExpanding(false);
  layout->addWidget(bookTabs_);
  view_ = new SheetView(*app_, central);
  view_->setObjectName(QStringLiteral("sheetView"));
  history_ = new EditHistory;
  history_->setParent(this);
  view_->setHistory(history_);
  layout->addWidget(view_, 1);
  sheetTabs_ = new QTabBar(central);
  sheetTabs_->setObjectName(QStringLiteral("sheetTabs"));
  sheetTabs_->setShape(QTabBar::RoundedSouth);
  sheetTabs_->setExpanding(false);
  layout->addWidget(sheetTabs_);
  setCentralWidget(central);
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("selectionSummary"));
  summaryLater_ = new QTimer(this);
  summaryLater_->setSingleShot(true);
  summaryLater_->setInterval(0);
  connect(summaryLater_, &QTimer::timeout, this, [this] {
    try {
      app_->ensureCalculated();
    } catch (const std::exception&) {
      // A failed recalculation leaves the values it had; the sums are of those.
    }
    updateSummary(false);
  });
  statusBar()->addPermanentWidget(summary_);
  statusBar()->showMessage(hostText("就绪", "Ready"));
  // While a file opens only the status bar is drawn anew: the grid would compute the cells in
  // view again after each of the file's cells that other formulas read.
  progress_ = std::make_unique<RunProgress>(*statusBar(), [this] { return !opening_ && showsOpenSheet(); });
  // Not while the grid draws: the formulas it computes first are no time to draw the windows.
  app_->calculator().setProgress([this] {
    if (!view_->painting()) progress_->tick();
  });
  // A chart of many points built as it comes into view: the same, in its own words.
  view_->setChartProgress([this] {
    if (!view_->painting()) progress_->tick(hostText("正在绘制图表...", "Drawing the chart..."));
  });
  // A circular reference met while computing is named in the status bar once the work is
  // done, as a spreadsheet names it; the cells of the circle show 0.
  app_->calculator().setCircularNotice([this](const platform::formula::CellRef& cell) {
    // The cell that closes the circle, then the others and the names it passes through.
    const platform::sheet::Calculator& calc = app_->calculator();
    std::string through;
    const platform::sheet::Calculator::Circle& circle = calc.lastCircle();
    for (std::size_t i = 0; i + 1 < circle.cells.size(); ++i) through += ", " + calc.cellName(circle.cells[i]);
    for (std::size_t i = 0; i < circle.names.size(); ++i) through += (i ? " → " : ", ") + circle.names[i];
    const QString name = qs(calc.cellName(cell) + through);
    QTimer::singleShot(0, this, [this, name] {
      statusBar()->showMessage(hostMessage("循环引用：%1（循环中的单元格显示 0）", "Circular reference: %1 (the cells of the circle show 0)").arg(name));
    });
  });
}

// What the grid, the tabs, the Name Box and the clipboard tell the window.
void Workbench::connectViews() {
  connect(view_, &SheetView::selectionChanged, this, [this] {
    syncFormulaBar();
    updateSummary();
    updateStates();
  });
  connect(view_, &SheetView::contentsChanged, this, [this] {
    syncFormulaBar();
    updateSummary();
    updateTitle();
    updateStates();
  });
  connect(history_, &EditHistory::changed, this, [this] { updateStates(); });
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { updateStates(); });
  connect(bookTabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (syncing_ || index < 0 || index >= int(app_->workbookList().size())) return;
    app_->workbookList()[index]->activate();
    refreshFromModel();
  });
  connect(sheetTabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (syncing_ || !app_->activeWorkbook()) return;
    const std::vector<sheet::Worksheet*> sheets = tabSheets();
    if (index < 0 || index >= int(sheets.size())) return;
    sheets[index]->activate();
    refreshFromModel();
  });
  // A sheet tab renames on a double-click and offers its commands on a right-click, the tab
  // becoming the active sheet first.
  auto activateTab = [this](int index) {
    if (!app_->activeWorkbook() || index < 0 || index >= int(tabSheets().size())) return false;
    if (index != sheetTabs_->currentIndex()) sheetTabs_->setCurrentIndex(index);
    return true;
  };
  connect(sheetTabs_, &QTabBar::tabBarDoubleClicked, this, [this, activateTab](int index) {
    // The sheet renamed is the tab's own; nothing is renamed if it did not become active.
    const std::vector<sheet::Worksheet*> sheets = tabSheets();
    if (index < 0 || index >= int(sheets.size())) return;
    sheet::Worksheet* target = sheets[index];
    if (activateTab(index) && app_->activeSheet() == target) renameWorksheet();
  });
  sheetTabs_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(sheetTabs_, &QTabBar::customContextMenuRequested, this, [this, activateTab](const QPoint& at) {
    if (activateTab(sheetTabs_->tabAt(at))) contextMenu(MenuArea::SheetTab)->popup(sheetTabs_->mapToGlobal(at));
  });
  connect(view_, &SheetView::contextMenuWanted, this, [this](int area, const QPoint& global) {
    contextMenu(static_cast<MenuArea>(area))->popup(global);
  });
  connect(nameBox_, &QLineEdit::returnPressed, this, [this] { goToNameBox(); });
  formulaEdit_->installEventFilter(this);
  nameBox_->installEventFilter(this);
}

// Menus and the "Standard" toolbar drawn from the command bars, whose clicks run here.
void Workbench::connectCommandBars() {
  auto builtInRan = std::make_shared<bool>(false);
  bars_->setActionRunner([this, builtInRan](cmdbars::CommandBarControl& control) {
    if (control.builtIn()) *builtInRan = true;
    runBuiltIn(control);
  });
  barView_ = std::make_unique<CommandBarView>(
      *bars_, menuBar(), toolBar_, [this](int id, QMenu* menu) { fillBuiltInMenu(id, menu); },
      [this, builtInRan](bool builtIn, const std::function<void()>& work) {
        // The host's own buttons are the person's commands; the add-in's run as its work.
        if (builtIn) {
          busy(work);
          return;
        }
        // A click of the add-in's that reaches no command says so, as the runner does.
        *builtInRan = false;
        std::optional<ClickWatch> watch;
        if (platform::ui::hasCurrent()) watch.emplace(*bars_);
        runBusy(work);
        const bool reached = *builtInRan || !watch || watch->sawActivity();
        watch.reset();
        if (!reached)
          platform::ui::current().msgBox(chineseMessages() ? kNoCommandMessageChinese : kNoCommandMessage,
                                         platform::ui::vbOKOnly | platform::ui::vbInformation, kAppTitle);
      },
      [this](int id) { return commandState(id); });
  connect(barView_.get(), &CommandBarView::languageChanged, this, [this] { followLanguage(); });
  followLocale(chineseMessages());
}

Workbench::~Workbench() {
  app_->calculator().setProgress({});
  app_->calculator().setCircularNotice({});
  bars_->setActionRunner({});
  barView_.reset();
}

// ---- the window follows the model ----

void Workbench::followLanguage() {
  const bool chinese = chineseMessages();
  nameBuiltInControls(*bars_, chinese);
  followLocale(chinese);
  // Qt's own texts (file choosers, print dialogs) speak Chinese with the add-in too; on a
  // Chinese desktop they do already.
  if (chinese && !chineseUi() && !chineseQtTexts_) {
    auto texts = std::make_unique<QTranslator>();
    if (texts->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QApplication::installTranslator(texts.get());
      chineseQtTexts_ = std::move(texts);
    }
  } else if (!chinese && chineseQtTexts_) {
    QApplication::removeTranslator(chineseQtTexts_.get());
    chineseQtTexts_.reset();
  }
  const QString shown = statusBar()->currentMessage();
  if (shown == QStringLiteral("Ready") || shown == QStringLiteral("就绪")) statusBar()->showMessage(hostText("就绪", "Ready"));
  // The selection's sums speak the new language at once, not when the selection next moves.
  updateSummary();
}

void Workbench::setPicking(bool picking) {
  barView_->setEnabled(!picking);
  statusBar()->showMessage(picking ? hostText("请选定区域，或键入其地址", "Select a range, or type its address") : hostText("就绪", "Ready"));
}

void Workbench::runBusy(const std::function<void()>& work) {
  history_->clear();
  sheet::Worksheet* sheetBefore = app_->activeSheet();
  std::vector<platform::formula::Area> before = view_->selection();
  busy(work);
  // A selection the work left (a report's anchor) comes into view at the top left, as the
  // host shows it.
  if (app_->activeSheet()) {
    std::vector<platform::formula::Area> areas = view_->selection();
    if (app_->activeSheet() != sheetBefore || areas != before)
      view_->scrollToTopLeft(areas.back().row1, areas.back().col1);
  }
}

void Workbench::busy(const std::function<void()>& work, const QString& text) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  progress_->begin(text.isEmpty() ? hostText("正在运行...", "Working...") : text);
  try {
    work();
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    showMessage(this, QMessageBox::Critical, qs(platform::io::localText(e).in(chineseMessages())));
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  // Drawing what the work left (and the recalculation it may need) is part of the run.
  refreshFromModel();
  QApplication::restoreOverrideCursor();
  progress_->end();
}

bool Workbench::showsOpenSheet() const {
  const sheet::Worksheet* shown = view_->sheet();
  if (!shown) return true;
  for (const auto& book : app_->workbookList())
    for (const auto& ws : book->sheetList())
      if (ws.get() == shown) return true;
  return false;
}

std::vector<sheet::Worksheet*> Workbench::tabSheets() const {
  std::vector<sheet::Worksheet*> shown;
  if (sheet::Workbook* book = app_->activeWorkbook())
    for (const auto& ws : book->sheetList())
      if (ws->visible() == sheet::xlSheetVisible) shown.push_back(ws.get());
  return shown;
}

void Workbench::refreshFromModel() {
  history_->setActive(app_->activeWorkbook());
  // A hidden sheet has no tab and is not shown: the first visible one is.
  if (sheet::Worksheet* ws = app_->activeSheet(); ws && ws->visible() != sheet::xlSheetVisible)
    if (const std::vector<sheet::Worksheet*> shown = tabSheets(); !shown.empty()) shown.front()->activate();
  syncTabs();
  view_->setSheet(app_->activeSheet());
  syncFormulaBar();
  updateSummary();
  updateTitle();
  updateStates();
}

void Workbench::updateSummary(bool wait) {
  summary_->clear();
  summary_->hide();
  summaryLater_->stop();
  sheet::Worksheet* ws = app_->activeSheet();
  if (!ws || view_->sheet() != ws) return;
  const std::vector<platform::formula::Area> areas = view_->selection();
  if (areas.size() == 1 && areas.front().count() == 1) return;
  if (wait && view_->calculationWaits()) {
    summaryLater_->start();
    return;
  }
  // The sheet's own functions over each area, so that the sums read as =SUM() gives them. An
  // error value among the numbers leaves the count alone, as a spreadsheet shows it.
  double sum = 0, count = 0, numbers = 0;
  bool summed = true;
  try {
    for (const platform::formula::Area& a : areas) {
      const std::string address = sheet::Range(*app_, ws->id(), {a}).address();
      auto value = [&](const char* function) -> std::optional<double> {
        const platform::formula::Value v = app_->evaluate(std::string(function) + "(" + address + ")").at(0, 0);
        return v.isNumber() ? std::optional<double>(v.asNumber()) : std::nullopt;
      };
      count += value("COUNTA").value_or(0);
      if (const double n = value("COUNT").value_or(0); n > 0) {
        numbers += n;
        const std::optional<double> part = value("SUM");
        summed = summed && part;
        sum += part.value_or(0);
      }
    }
  } catch (const std::exception&) {
    return;
  }
  if (count < 2) return;
  QString text = hostText("计数：", "Count: ") + QString::number(count, 'g', 15);
  if (numbers > 0 && summed) {
    // Shown in the number format of the active cell where it holds a number, else General.
    const platform::formula::CellRef a = view_->activeCell();
    std::string format = "General";
    if (ws->cellStore().get(a.row, a.col).value().isNumber()) format = ws->formats().at(a.row, a.col).numberFormat;
    auto shown = [&](double x) { return qs(platform::formula::formatNumber(x, format, ws->parent().dateSystem())); };
    text = hostText("平均值：", "Average: ") + shown(sum / numbers) + "    " + text + "    " +
           hostText("求和：", "Sum: ") + shown(sum);
  }
  summary_->setText(text);
  summary_->show();
}

void Workbench::syncTabs() {
  ++syncing_;
  const auto& books = app_->workbookList();
  while (bookTabs_->count() > int(books.size())) bookTabs_->removeTab(bookTabs_->count() - 1);
  for (std::size_t i = 0; i < books.size(); ++i) {
    if (int(i) >= bookTabs_->count()) bookTabs_->addTab(QString());
    bookTabs_->setTabText(int(i), qs(books[i]->name()));
    bookTabs_->setTabToolTip(int(i), qs(books[i]->fullName()));
    if (books[i].get() == app_->activeWorkbook()) bookTabs_->setCurrentIndex(int(i));
  }
  const std::vector<sheet::Worksheet*> sheets = tabSheets();
  while (sheetTabs_->count() > int(sheets.size())) sheetTabs_->removeTab(sheetTabs_->count() - 1);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (int(i) >= sheetTabs_->count()) sheetTabs_->addTab(QString());
    sheetTabs_->setTabText(int(i), qs(sheets[i]->name()));
    if (sheets[i] == app_->activeSheet()) sheetTabs_->setCurrentIndex(int(i));
  }
  // A renamed tab shows its new label now, not at the next repaint of the bar.
  sheetTabs_->update();
  --syncing_;
}

void Workbench::syncFormulaBar() {
  sheet::Worksheet* ws = app_->activeSheet();
  if (!ws) {
    nameBox_->clear();
    formulaEdit_->clear();
    formulaEdit_->setEnabled(false);
    return;
  }
  formulaEdit_->setEnabled(true);
  platform::formula::CellRef a = view_->activeCell();
  try {
    sheet::Range cell = ws->cells(a.row + 1, a.col + 1);
    std::vector<platform::formula::Area> areas = view_->selection();
    bool single = areas.size() == 1 && areas.front().count() == 1;
    nameBox_->setText(qs(single ? cell.address(false, false) : sheet::Range(*app_, ws->id(), areas).address(false, false)));
    formulaEdit_->setText(view_->entryText(a.row, a.col));
  } catch (const std::exception&) {
    formulaEdit_->clear();
  }
}

void Workbench::commitFormulaBar(bool array, bool up) {
  sheet::Worksheet* ws = app_->activeSheet();
  if (!ws) return;
  std::string text = us(formulaEdit_->text());
  platform::formula::CellRef a = view_->activeCell();
  std::vector<platform::formula::Area> areas = view_->selection();
  if (array) {
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
    view_->recordEdit(hostText("键入", "Typing"), {areas.back()},
                      [&] { sheet::Range(*app_, ws->id(), {areas.back()}).setFormulaArray(text); });
    syncFormulaBar();
    view_->setFocus();
    return;
  }
  const bool kept = view_->enterText(a.row, a.col, text);
  syncFormulaBar();
  // An entry sent back to the person is edited again in its cell, which has the focus.
  if (!kept) {
    if (QApplication::focusWidget() == formulaEdit_) view_->setFocus();
    return;
  }
  // A kept one moves on as Enter does after typing in the cell.
  view_->setFocus();
  view_->enterDown(up);
}

void Workbench::goToNameBox() {
  try {
    sheet::Range r = app_->range(us(nameBox_->text().trimmed()));
    r.worksheet().activate();
    refreshFromModel();
    const auto& area = r.firstArea();
    view_->select(area, area.row1, area.col1);
    view_->scrollTo(area.row1, area.col1);
    view_->setFocus();
  } catch (const std::exception&) {
    showMessage(this, QMessageBox::Warning, hostMessage("引用无效。", "Reference is not valid."));
    syncFormulaBar();
  }
}

bool Workbench::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (!tip.isEmpty()) {
      if (!beforeTip_) beforeTip_ = statusBar()->currentMessage();
      statusBar()->showMessage(tip);
    } else if (beforeTip_) {
      // A message written while the tip showed (a command started from the menu) stays.
      if (statusBar()->currentMessage().isEmpty() || tipShown_ == statusBar()->currentMessage())
        statusBar()->showMessage(*beforeTip_);
      beforeTip_.reset();
    }
    tipShown_ = tip;
    return true;
  }
  return QMainWindow::event(event);
}

bool Workbench::eventFilter(QObject* watched, QEvent* event) {
  if (watched == nameBox_) {
    // A click into the Name Box takes its whole text, so the address typed replaces the one
    // shown rather than joining it; Escape goes back to the sheet.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
      QTimer::singleShot(0, nameBox_, [box = nameBox_] { box->selectAll(); });
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      syncFormulaBar();
      view_->setFocus();
      return true;
    }
  }
  if (watched == formulaEdit_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      const bool shift = key->modifiers() & Qt::ShiftModifier;
      commitFormulaBar(shift && (key->modifiers() & Qt::ControlModifier), shift);
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      syncFormulaBar();
      view_->setFocus();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void Workbench::updateTitle() {
  sheet::Workbook* book = app_->activeWorkbook();
  setWindowTitle(book ? qs(kAppTitle) + " - " + qs(book->name()) + (book->saved() ? "" : " *") : qs(kAppTitle));
}

// ---- files ----

sheet::Workbook& Workbench::newWorkbook() {
  sheet::Workbook& book = app_->workbooks().add();
  refreshFromModel();
  barView_->rebuild();
  view_->setFocus();
  return book;
}

void Workbench::openWithChooser() {
  const QStringList files = chooseFiles(
      this, hostText("打开", "Open"), QString(),
      hostText("工作簿 (*.xlsx *.xls *.ods *.csv *.tsv *.txt);;所有文件 (*)", "Workbooks (*.xlsx *.xls *.ods *.csv *.tsv *.txt);;All Files (*)"),
      QFileDialog::ExistingFile);
  if (!files.isEmpty() && !files.front().isEmpty()) openFile(files.front());
}

bool Workbench::openFile(const QString& path) {
  // A file already open is its workbook shown again, not a second copy of the same name whose
  // edits would part from the first's; one with unsaved changes is read anew only when the
  // person says so.
  const QString wanted = QFileInfo(path).absoluteFilePath();
  for (const auto& b : app_->workbookList()) {
    sheet::Workbook& book = *b;
    if (book.path().empty() ||
        QFileInfo(qs((fs::path(book.path()) / book.name()).string())).absoluteFilePath() != wanted)
      continue;
    if (!book.saved()) {
      QMessageBox box(QMessageBox::Question, qs(kAppTitle),
                      hostMessage("“%1”已经打开。重新打开将放弃您所作的更改。\n\n是否重新打开“%1”？",
                                  "'%1' is already open. Reopening it discards the changes you made.\n\n"
                                  "Do you want to reopen '%1'?")
                          .arg(qs(book.name())),
                      QMessageBox::Yes | QMessageBox::No, this);
      box.setObjectName(QStringLiteral("messageBox"));
      box.setDefaultButton(QMessageBox::No);  // Enter keeps the changes
      nameButtons(box);
      if (box.exec() == QMessageBox::Yes) {
        book.setSaved(true);
        closeWorkbook(book);
        break;
      }
    }
    book.activate();
    refreshFromModel();
    view_->setFocus();
    return true;
  }
  bool ok = false;
  sheet::Workbook* opened = nullptr;
  // The window as it is (a chooser closed over it) stays drawn while the file opens.
  repaint();
  opening_ = true;
  busy([&] {
    try {
      opened = &openWorkbookFile(*app_, us(path));
      ok = true;
    } catch (const std::exception& e) {
      QApplication::restoreOverrideCursor();
      showMessage(this, QMessageBox::Warning, qs(platform::io::localText(e).in(chineseMessages())));
      QApplication::setOverrideCursor(Qt::WaitCursor);
    }
  }, hostText("正在打开 %1...", "Opening %1...").arg(QFileInfo(path).fileName()));
  opening_ = false;
  if (ok) {
    addRecent(QFileInfo(path).absoluteFilePath());
    view_->setFocus();
  }
  // What the file holds beyond what the workbook keeps is told once, when it opens.
  if (opened && !opened->notKept().empty())
    showMessage(this, QMessageBox::Information,
                             hostMessage("此工作簿含有本程序不保留的内容，保存时将略去：\n\n",
                                      "This workbook holds what the program does not keep; saving leaves it out:\n\n") +
                                 qs(joinLines(opened->notKept(chineseMessages()))));
  // So does which functions it does not compute, whose cells keep what the file stored or,
  // where it stored nothing, show #NAME?.
  if (opened && !platform::io::notComputedNote(*opened, false).empty())
    showMessage(this, QMessageBox::Information,
                hostMessage(platform::io::notComputedNote(*opened, true).c_str(),
                            platform::io::notComputedNote(*opened, false).c_str()));
  barView_->rebuild();
  return ok;
}

bool Workbench::save(sheet::Workbook& book) {
  // A workbook opened read-only (an example workbook) is saved under another name.
  if (book.path().empty() || book.readOnly()) return saveAs(book);
  std::string name = book.name();
  fs::path file = fs::path(book.path()) / name;
  // Files read from other formats are saved as .xlsx beside them.
  if (file.extension() != ".xlsx") return saveAs(book);
  return saveAs(book, qs(file.string()));
}

bool Workbench::saveAs(sheet::Workbook& book, const QString& path) {
  QString target = path;
  if (target.isEmpty()) {
    fs::path suggested = book.path().empty() ? fs::path(book.name()) : fs::path(book.path()) / book.name();
    suggested.replace_extension(".xlsx");
    QFileDialog chooser(this, hostText("另存为", "Save As"), qs(suggested.string()),
                        hostText("Excel 工作簿 (*.xlsx)", "Excel Workbook (*.xlsx)"));
    chooser.setObjectName(QStringLiteral("saveAsChooser"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without its extension is the .xlsx file saved, so the chooser's question
    // whether to replace a file that exists asks about that file.
    chooser.setDefaultSuffix(QStringLiteral("xlsx"));
    dressFileChooser(chooser);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return false;
    target = chooser.selectedFiles().front();
    if (target.isEmpty()) return false;
  }
  if (!target.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) target += QStringLiteral(".xlsx");
  // Saving over the file the workbook came from loses what the workbook does not keep of it.
  if (std::vector<std::string> lost = platform::io::lossOnSave(book, us(target), chineseMessages()); !lost.empty()) {
    const auto answer = QMessageBox::question(
        this, qs(kAppTitle),
        hostMessage("覆盖此文件将丢失本程序不保留的内容：\n\n",
                 "Saving over this file loses what the program does not keep of it:\n\n") +
            qs(joinLines(lost)) + hostMessage("\n\n仍要覆盖保存吗？", "\n\nSave over it all the same?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return false;
  }
  bool ok = false;
  std::vector<platform::LocalText> notes;
  busy([&] {
    try {
      notes = saveWorkbookFile(book, us(target));
      ok = true;
    } catch (const std::exception& e) {
      QApplication::restoreOverrideCursor();
      showMessage(this, QMessageBox::Warning, qs(platform::io::localText(e).in(chineseMessages())));
      QApplication::setOverrideCursor(Qt::WaitCursor);
    }
  });
  if (ok) {
    QFileInfo info(target);
    book.setFileName(us(info.absolutePath()), us(info.fileName()));
    book.setReadOnly(false);
    book.setSaved(true);
    addRecent(info.absoluteFilePath());
    refreshFromModel();
    barView_->rebuild();
    // What the file could not say as the workbook has it is told, not asked about.
    if (!notes.empty())
      statusBar()->showMessage(hostMessage("已保存；", "Saved; ") + qs(notes.front().in(chineseMessages())) +
                                   (notes.size() > 1 ? hostMessage("（另有 %1 条）", " (and %1 more)").arg(notes.size() - 1)
                                                     : QString()),
                               10000);
  }
  return ok;
}

bool Workbench::closeWorkbook(sheet::Workbook& book) {
  if (!book.saved()) {
    QMessageBox box(QMessageBox::Warning, qs(kAppTitle),
                    hostMessage("是否保存对“%1”的更改？", "Do you want to save the changes you made to '%1'?")
                        .arg(qs(book.name())),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setDefaultButton(QMessageBox::Yes);
    nameButtons(box);
    int answer = box.exec();
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Yes && !save(book)) return false;
  }
  // Steps of its history would put cells back into the closed workbook's sheets.
  history_->forget(&book);
  app_->workbooks().close(book);
  refreshFromModel();
  barView_->rebuild();
  return true;
}

void Workbench::addRecent(const QString& path) {
  recent_.removeAll(path);
  recent_.prepend(path);
  while (recent_.size() > kRecentCount) recent_.removeLast();
  QSettings settings;
  settings.setValue(QStringLiteral("recentFiles"), recent_);
}

void Workbench::closeEvent(QCloseEvent* event) {
  // Every unsaved workbook is asked about in turn; Cancel keeps the window open.
  for (;;) {
    sheet::Workbook* unsaved = nullptr;
    for (const auto& b : app_->workbookList())
      if (!b->saved()) {
        unsaved = b.get();
        break;
      }
    if (!unsaved) break;
    unsaved->activate();
    refreshFromModel();
    if (!closeWorkbook(*unsaved)) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

// ---- the program ----

namespace {

// The host as the add-in reaches it through this window. Workbooks the add-in opens, adds
// or saves show in the window at once.
platform::addin::HostApplication hostOf(Workbench& window) {
  sheet::Application& app = window.application();
  platform::addin::HostApplication host;
  host.application = &app;
  host.commandBars = &window.commandBars();
  host.version = app.version();
  host.path = app.path();
  host.openWorkbook = [&window](const fs::path& file, bool readOnly) -> sheet::Workbook& {
    sheet::Workbook& book = platform::io::inOneLanguage(chineseMessages(), [&]() -> sheet::Workbook& {
      return platform::io::openWorkbookFile(window.application(), file, readOnly);
    });
    window.refreshFromModel();
    return book;
  };
  host.addWorkbookFromTemplate = [&window](const fs::path& file) -> sheet::Workbook& {
    sheet::Workbook& book = platform::io::inOneLanguage(chineseMessages(), [&]() -> sheet::Workbook& {
      return platform::io::addWorkbookFromTemplate(window.application(), file);
    });
    window.refreshFromModel();
    return book;
  };
  host.saveWorkbookAs = [&window](sheet::Workbook& book, const fs::path& file, int, bool createBackup) {
    platform::io::inOneLanguage(chineseMessages(),
                                [&] { platform::io::saveWorkbookAs(book, file, createBackup, chineseMessages()); });
    window.refreshFromModel();
  };
  return host;
}

}  // namespace

WorkbenchAddIn::WorkbenchAddIn(Workbench& window, const fs::path& folder)
    : host_(hostOf(window)),
      info_{"TavoxStat.Connect", "Tavo Statistics Add-in", "TavoxStat", folder / kLibraryName, folder} {
  window.setAddinFolder(folder);
  std::error_code ec;
  if (!fs::is_regular_file(info_.library, ec)) return;
  manager_ = std::make_unique<platform::addin::AddInManager>(host_);
  try {
    object_ = &manager_->load({info_.progId, info_.friendlyName, info_.description,
                               platform::addin::kLoadConnected | platform::addin::kLoadAtStartup, info_.library},
                              platform::addin::ConnectMode::Startup);
  } catch (const std::exception& e) {
    problems_.push_back(std::string("The add-in could not be loaded: ") + e.what());
    return;
  }
  startUp(window);
}

WorkbenchAddIn::WorkbenchAddIn(Workbench& window, const fs::path& folder, platform::addin::AddIn& object)
    : host_(hostOf(window)),
      info_{"TavoxStat.Connect", "Tavo Statistics Add-in", "TavoxStat", folder / kLibraryName, folder},
      inProcess_(true) {
  window.setAddinFolder(folder);
  try {
    object.OnConnection(host_, platform::addin::ConnectMode::Startup, info_);
    object_ = &object;
  } catch (const std::exception& e) {
    problems_.push_back(std::string("The add-in could not be loaded: ") + e.what());
    return;
  }
  startUp(window);
}

void WorkbenchAddIn::startUp(Workbench& window) {
  try {
    if (manager_) manager_->startupComplete();
    else object_->OnStartupComplete();
  } catch (const std::exception& e) {
    problems_.push_back(std::string("The add-in did not start: ") + e.what());
  }
  if (manager_)
    for (const auto& p : manager_->problems()) problems_.push_back("The add-in did not start: " + p);
  // Its menu and history button are drawn now, not when the event loop first turns.
  window.commandBarView().rebuild();
}

WorkbenchAddIn::~WorkbenchAddIn() {
  if (manager_) {
    manager_->shutDown();
    return;
  }
  if (!inProcess_ || !object_) return;
  try {
    object_->OnBeginShutdown();
    object_->OnDisconnection(platform::addin::DisconnectMode::HostShutdown);
  } catch (const std::exception&) {
    // The host is closing; a failed disconnection changes nothing it did.
  }
}

std::unique_ptr<WorkbenchAddIn> startSession(Workbench& window,
                                             const std::function<std::unique_ptr<WorkbenchAddIn>()>& connect,
                                             const QStringList& files) {
  std::unique_ptr<WorkbenchAddIn> addIn = connect();
  // The window comes at once; the files open in it, their opening shown as it goes.
  window.show();
  if (!files.isEmpty()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  bool opened = false;
  for (const QString& file : files) opened = window.openFile(file) || opened;
  if (!opened) window.newWorkbook();
  return addIn;
}

int runWorkbench(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(qs(kAppTitle));
  QApplication::setOrganizationName(qs(kAppTitle));
  // The desktop matches the window to its menu entry (tavostat.desktop) and takes its icon.
  QApplication::setDesktopFileName(QStringLiteral("tavostat"));
  // The icon installed beside the program (a picture Qt reads without an SVG plug-in), else the
  // desktop theme's.
  const QString icon = QCoreApplication::applicationDirPath() +
                       QStringLiteral("/../share/icons/hicolor/256x256/apps/tavostat.png");
  QApplication::setWindowIcon(QFileInfo::exists(icon) ? QIcon(icon) : QIcon::fromTheme(QStringLiteral("tavostat")));
  QApplication::setStyle(QStringLiteral("Fusion"));
  // Qt's own texts (file choosers, print dialogs, standard buttons) in the desktop's language.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  setChineseUi(QLocale::system().language() == QLocale::Chinese);

  sheet::Application app;
  cmdbars::CommandBars bars;
  installChartPictureWriter();
  if (chineseUi()) nameBuiltInControls(bars, true);
  Workbench window(app, bars);
  QtUi ui(&window);
  platform::ui::ScopedUi scopedUi(ui);

  QStringList files;
  for (int i = 1; i < argc; ++i) {
    QString arg = QString::fromLocal8Bit(argv[i]);
    if (!arg.startsWith('-')) files << arg;
  }
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) program = fs::absolute(argv[0]);
  fs::path folder =
      platform::addin::addinFolderOf(program, std::getenv(platform::addin::kAddinDirVariable));
  // The add-in leaves before the window and the models it holds.
  std::unique_ptr<WorkbenchAddIn> addIn =
      startSession(window, [&] { return std::make_unique<WorkbenchAddIn>(window, folder); }, files);
  if (!addIn->connected() && addIn->problems().empty())
    window.statusBar()->showMessage(QStringLiteral("No add-in found in ") + qs(folder.string()), 5000);
  for (const auto& p : addIn->problems()) showMessage(&window, QMessageBox::Warning, qs(p));

  int rc = qapp.exec();
  addIn.reset();
  return rc;
}

}  // namespace app::gui
