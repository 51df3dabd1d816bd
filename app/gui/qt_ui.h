#pragma once
// The host's user-interface services answered on screen with Qt: message boxes, input
// boxes and the range picker, modal dialogs drawn from the form model, file and folder
// choosers, help pages, links and program start.

#include <QPointer>
#include <filesystem>
#include <functional>

#include "platform/sheet/sheet_fwd.h"
#include "platform/ui/ui.h"

class QWidget;

namespace app::gui {

class SheetView;

// What the services need of the window they serve.
class WorkbenchHost {
 public:
  virtual ~WorkbenchHost() = default;
  virtual QWidget* window() = 0;
  virtual platform::sheet::Application& application() = 0;
  virtual SheetView* sheetView() = 0;
  // While the range picker is open only the sheets can be used: menus and toolbars rest.
  virtual void setPicking(bool picking) = 0;
  // Runs work of the add-in: busy cursor and status message, then the window repaints.
  virtual void runBusy(const std::function<void()>& work) = 0;
  // The model may have changed: tabs, grid and charts are drawn again.
  virtual void refreshFromModel() = 0;
  // Opens a help page in the window's help viewer.
  virtual void showHelp(const std::filesystem::path& page) = 0;
};

class QtUi : public platform::ui::Ui {
 public:
  explicit QtUi(WorkbenchHost* host = nullptr) : host_(host) {}

  int msgBox(std::string_view prompt, int style = platform::ui::vbOKOnly, std::string_view title = {}) override;
  std::optional<std::string> inputBox(const platform::ui::InputRequest& request) override;
  void runModal(platform::forms::Form& form) override;
  std::optional<std::filesystem::path> openFileName(const platform::ui::FileRequest& request) override;
  std::vector<std::filesystem::path> openFileNames(const platform::ui::FileRequest& request) override;
  std::optional<std::filesystem::path> saveFileName(const platform::ui::FileRequest& request) override;
  std::optional<std::filesystem::path> browseForFolder(std::string_view title,
                                                       const std::filesystem::path& start) override;
  void showHelp(const std::filesystem::path& helpFile, int topic) override;
  void openLink(std::string_view address) override;
  int startProgram(const std::vector<std::string>& argv) override;

 private:
  QWidget* parentWidget() const;
  // The window brought to the sheet the add-in's work has made active, before a question.
  void showWorkSoFar();
  std::optional<std::string> pickRange(const platform::ui::InputRequest& request);

  WorkbenchHost* host_;
};

}  // namespace app::gui
