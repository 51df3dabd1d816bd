#pragma once
// The workbench window: menu bar and "Standard" toolbar from the command-bar model, the
// formula bar, workbook tabs, the grid of the active sheet with its charts, sheet tabs
// and the status bar. It renders the models and hands a person's actions to them.

#include <QMainWindow>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/gui/qt_ui.h"
#include "platform/addin/addin.h"

class QLabel;
class QLineEdit;
class QTabBar;
class QToolBar;

namespace platform::cmdbars {
class CommandBars;
class CommandBarControl;
}  // namespace platform::cmdbars
namespace platform::sheet {
class Workbook;
}
namespace platform::addin {
class AddInManager;
}

namespace app::gui {

class CommandBarView;
class SheetView;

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
  void runBusy(const std::function<void()>& work) override;
  void refreshFromModel() override;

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

  platform::cmdbars::CommandBars& commandBars() { return *bars_; }
  CommandBarView& commandBarView() { return *barView_; }
  QLineEdit* nameBox() const { return nameBox_; }
  QLineEdit* formulaBar() const { return formulaEdit_; }
  QTabBar* workbookTabs() const { return bookTabs_; }
  QTabBar* sheetTabs() const { return sheetTabs_; }
  QToolBar* standardToolBar() const { return toolBar_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillBuiltInMenu(int id, class QMenu* menu);
  void runBuiltIn(platform::cmdbars::CommandBarControl& control);
  void syncTabs();
  void syncFormulaBar();
  void commitFormulaBar(bool array);
  void goToNameBox();
  void addRecent(const QString& path);
  void updateTitle();
  void openWithChooser();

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

// The add-in folder of the program: TAVOSTAT_ADDIN_DIR when set, else "addin" beside the
// program's folder.
std::filesystem::path addinFolderOf(const std::filesystem::path& program);

}  // namespace app::gui
