#pragma once
// The workbench window: menu bar and "Standard" toolbar from the command-bar model, the
// formula bar, workbook tabs, the grid of the active sheet with its charts, sheet tabs
// and the status bar. It renders the models and hands a person's actions to them.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/gui/qt_ui.h"
#include "platform/addin/addin.h"
#include "platform/addin/addin_fwd.h"
#include "platform/cmdbars/cmdbars_fwd.h"
#include "platform/sheet/sheet_fwd.h"

class QAction;
class QLabel;
class QLineEdit;
class QPrinter;
class QTabBar;
class QTimer;
class QToolBar;
class QTranslator;

namespace app::gui {

class CommandBarView;
class EditHistory;
class RunProgress;
class SheetView;
struct CommandState;

class Workbench : public QMainWindow, public WorkbenchHost {
  Q_OBJECT
 public:
  Workbench(platform::sheet::Application& app, platform::cmdbars::CommandBars& bars, QWidget* parent = nullptr);
  ~Workbench() override;

  // ---- WorkbenchHost ----
  QWidget* window() override { return this; }
  platform::sheet::Application& application() override { return *app_; }
  SheetView* sheetView() override { return view_; }
  void setPicking(bool picking) override;
  // Work of the add-in: the edit history is cleared, as the host clears it, and the
  // report the work selected last comes into view at the top left.
  void runBusy(const std::function<void()>& work) override;
  void refreshFromModel() override;
  void showHelp(const std::filesystem::path& page) override;

  // ---- Files ----
  platform::sheet::Workbook& newWorkbook();
  // Opens a file as a new workbook; a failure is shown and false returned.
  bool openFile(const QString& path);
  // Saves as .xlsx: to its file, or through a chooser (Save As) when it has none.
  bool save(platform::sheet::Workbook& book);
  // Saves under `path`, or under a name the person chooses when `path` is empty.
  bool saveAs(platform::sheet::Workbook& book, const QString& path = {});
  // Closes a workbook, asking first to save changes; false when the person cancelled.
  bool closeWorkbook(platform::sheet::Workbook& book);
  const QStringList& recentFiles() const { return recent_; }

  // ---- The host's own commands, by their command-bar ids ----
  // Runs a built-in command (New 2520, Open 23, Save 3, Print 2521, Print Preview 109,
  // Cut 21, Copy 19, Paste 22, Undo 128, Redo 129, Sort Ascending 210, Sort Descending 211,
  // Chart Wizard 436, Help 984).
  void runCommand(int id);
  // Whether a built-in command can run now, and why not.
  CommandState commandState(int id) const;
  // Prints the active sheet's used cells and charts, page after page.
  void printActiveSheet(QPrinter& printer);
  // The folder of the add-in, whose help pages the Help button opens.
  void setAddinFolder(const std::filesystem::path& folder) { addinFolder_ = folder; }
  EditHistory& history() { return *history_; }
  // The status bar's account of a long run.
  RunProgress& progress() { return *progress_; }

  platform::cmdbars::CommandBars& commandBars() { return *bars_; }
  CommandBarView& commandBarView() { return *barView_; }
  QLineEdit* nameBox() const { return nameBox_; }
  QLineEdit* formulaBar() const { return formulaEdit_; }
  QTabBar* workbookTabs() const { return bookTabs_; }
  QTabBar* sheetTabs() const { return sheetTabs_; }
  QToolBar* standardToolBar() const { return toolBar_; }
  // The status bar's account of the selection (Average, Count, Sum).
  QLabel* selectionSummary() const { return summary_; }

  // The right-click menu of the cells, a row or column header or a sheet tab: the host's
  // commands that apply there. It deletes itself once closed.
  enum class MenuArea { Cells, RowHeader, ColumnHeader, SheetTab };
  class QMenu* contextMenu(MenuArea where);
  // Renames the active sheet, asking for its new name; `proposed` answers instead of the
  // person when given (formulas, names, validation and chart series follow the name).
  void renameWorksheet(const QString& proposed = {});

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A menu item's status tip shows in the status bar while it is hovered; when it ends, the
  // status bar's own message ("Ready" and the like) comes back instead of an empty bar.
  bool event(QEvent* event) override;

 private:
  // The constructor's steps.
  void buildWindow();
  void connectViews();
  void connectCommandBars();
  void fillBuiltInMenu(int id, class QMenu* menu);
  void runBuiltIn(platform::cmdbars::CommandBarControl& control);
  // A host item of a built-in menu that runs a command and follows its state.
  QAction* addCommand(class QMenu* menu, const QString& text, int id, const QKeySequence& keys = {});
  void updateStates();
  // The Edit menu's list of the active sheet's charts.
  void addChartList(class QMenu* menu);
  // Paste Special and its Values.
  void addPasteSpecial(class QMenu* menu);
  // The status bar's Average, Count and Sum of the selection, where it holds two values or
  // more (Average and Sum of its numbers), as a spreadsheet shows them. While the rest of a
  // recalculation waits for the grid to be drawn, they come after it (`wait`).
  void updateSummary(bool wait = true);
  // The host's menus, buttons and Qt's own texts follow the language the add-in came to speak.
  void followLanguage();
  // Runs `work` with the busy cursor and its status `text` ("Working..." unless given).
  void busy(const std::function<void()>& work, const QString& text = {});
  void undoOrRedo(bool undo);
  void printPreview();
  void printWithDialog();
  void showChartWizard();
  void formatCells();
  void setColumnWidth();
  void setRowHeight();
  void autoFitSelection();
  void insertWorksheet();
  // Insert or delete the rows (columns) of the selection, as one step of the history.
  void insertLines(bool rows);
  void deleteLines(bool rows);
  // Deletes the active sheet, asking first when it holds anything; undoable.
  void deleteWorksheet();
  // Freezes the panes above and left of the active cell, or unfreezes them.
  void toggleFreezePanes();
  std::filesystem::path helpIndex() const;
  void syncTabs();
  // The sheets of the active workbook that have a tab: the visible ones, in order.
  std::vector<platform::sheet::Worksheet*> tabSheets() const;
  // Hides the active sheet, or shows a hidden one the person picks; undoable.
  void hideWorksheet();
  void unhideWorksheet();
  void syncFormulaBar();
  // Enters the formula bar's text in the active cell; Enter then moves down (up with Shift).
  void commitFormulaBar(bool array, bool up = false);
  void goToNameBox();
  void addRecent(const QString& path);
  void updateTitle();
  void openWithChooser();
  // Whether the sheet the grid shows is still open (a run may have deleted it).
  bool showsOpenSheet() const;

  platform::sheet::Application* app_;
  platform::cmdbars::CommandBars* bars_;
  SheetView* view_;
  QToolBar* toolBar_;
  std::unique_ptr<CommandBarView> barView_;
  QLineEdit* nameBox_;
  QLineEdit* formulaEdit_;
  QTabBar* bookTabs_;
  QTabBar* sheetTabs_;
  QStringList recent_;
  int syncing_ = 0;
  EditHistory* history_;
  QWidget* formulaRow_ = nullptr;
  QLabel* summary_ = nullptr;
  std::filesystem::path addinFolder_;
  // The host's items in the built-in menus, with the command whose state they follow.
  std::vector<std::pair<QPointer<QAction>, int>> hostItems_;
  std::unique_ptr<RunProgress> progress_;
  QTimer* summaryLater_ = nullptr;
  std::unique_ptr<QTranslator> chineseQtTexts_;
  // A file is being opened (openFile): the progress draws the status bar alone.
  bool opening_ = false;
  // The status bar's message from before a status tip replaced it, while one shows.
  std::optional<QString> beforeTip_;
  QString tipShown_;
};

// The add-in of a workbench, connected as the host connects it at start-up: loaded from
// its library in its folder, or an add-in object of the caller's (tests link the add-in
// in). Its menu and history button appear as it builds them. It is disconnected when this
// goes, before the window and the models it holds.
class WorkbenchAddIn {
 public:
  // The file name of the add-in library in its folder.
  static constexpr const char* kLibraryName = "TavoxStat.so";

  // Loads `folder`/TavoxStat.so; without that file nothing is connected.
  WorkbenchAddIn(Workbench& window, const std::filesystem::path& folder);
  // Connects `object` as the add-in whose folder is `folder`; the caller keeps it.
  WorkbenchAddIn(Workbench& window, const std::filesystem::path& folder, platform::addin::AddIn& object);
  ~WorkbenchAddIn();
  WorkbenchAddIn(const WorkbenchAddIn&) = delete;
  WorkbenchAddIn& operator=(const WorkbenchAddIn&) = delete;

  bool connected() const { return object_ != nullptr; }
  // Why the add-in did not load or start, one line each, for the person to read.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  void startUp(Workbench& window);

  platform::addin::HostApplication host_;
  platform::addin::AddInInfo info_;
  std::unique_ptr<platform::addin::AddInManager> manager_;
  platform::addin::AddIn* object_ = nullptr;
  bool inProcess_ = false;
  std::vector<std::string> problems_;
};

// Starts a session as the program does: connects the add-in `connect` makes, shows the window,
// then opens `files` in it (a new workbook when none opens). The add-in comes first, as
// a spreadsheet host loads its add-ins before the files it was given, so that what opening a
// file tells speaks the add-in's language.
std::unique_ptr<WorkbenchAddIn> startSession(Workbench& window,
                                             const std::function<std::unique_ptr<WorkbenchAddIn>()>& connect,
                                             const QStringList& files);

// The host's own menus and buttons captioned in Chinese (a Chinese desktop, an add-in in
// Chinese) or in English.
void nameBuiltInControls(platform::cmdbars::CommandBars& bars, bool chinese);

}  // namespace app::gui
