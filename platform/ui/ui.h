#pragma once
// The services a front end answers for the host and the add-in: message and input
// boxes (the range picker included), modal forms, file and folder choosers, the
// help viewer, web links and program start. The desktop answers them on screen;
// ScriptedUi answers them from a script for tests and the headless runner.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form.h"
#include "platform/ui/message_box.h"

namespace platform::ui {

class UiError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What an input box asks for. `type` -1 is the toolkit's own input box; 0 and up
// are the host's typed input box (1 number, 2 text, 4 logical, 8 a cell
// reference typed or picked on a sheet, ...).
struct InputRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
  int type = -1;
};

inline constexpr int kInputReference = 8;

struct FileFilter {
  std::string description;  // "Excel Files"
  std::string patterns;     // "*.xls;*.xlsx"
};

struct FileRequest {
  std::string title;
  std::filesystem::path initial;  // folder or file the chooser starts at
  std::vector<FileFilter> filters;
};

class Ui : public forms::ModalHost {
 public:
  // Shows a message; returns the answer of the button chosen (vbOK ... vbNo).
  virtual int msgBox(std::string_view prompt, int style = vbOKOnly, std::string_view title = {}) = 0;
  // Asks for a text; nullopt when cancelled. For type 8 the text is the reference
  // typed or picked (the host resolves it).
  virtual std::optional<std::string> inputBox(const InputRequest& request) = 0;
  // Runs a shown modal form until it is hidden or unloaded.
  void runModal(forms::Form& form) override = 0;
  virtual std::optional<std::filesystem::path> openFileName(const FileRequest& request) = 0;
  // The open-file chooser with several files chosen at once, in the order the chooser gives
  // them; none when cancelled. Unless a front end overrides it, one file is asked for.
  virtual std::vector<std::filesystem::path> openFileNames(const FileRequest& request);
  virtual std::optional<std::filesystem::path> saveFileName(const FileRequest& request) = 0;
  virtual std::optional<std::filesystem::path> browseForFolder(std::string_view title,
                                                               const std::filesystem::path& start) = 0;
  // Shows the page of a help topic; the help file's existence is checked by the
  // caller (the host's Help call).
  virtual void showHelp(const std::filesystem::path& helpFile, int topic) = 0;
  // Opens an address with the desktop's browser; failures are not reported.
  virtual void openLink(std::string_view address) = 0;
  // Starts a program from an argument vector without waiting; throws
  // os::OsError with the system's description when it cannot start.
  virtual int startProgram(const std::vector<std::string>& argv) = 0;

  // Says that the message just shown refuses what the person asked (a file that cannot be
  // read, say): the step that led to it did its work no further. A scripted run ends there;
  // on the screen nothing changes.
  virtual void noteRefusal() {}
  // The toolkit's input box: the text, or "" when cancelled.
  std::string inputText(std::string_view prompt, std::string_view title = {}, std::string_view defaultText = {});
  // The range picker: the reference typed or picked, or nullopt when cancelled.
  std::optional<std::string> pickReference(std::string_view prompt, std::string_view title,
                                           std::string_view defaultText);
};

// The services in use; throws UiError when no front end has installed one.
Ui& current();
bool hasCurrent();

// Installs a front end's services (and its modal loop) for its lifetime.
class ScopedUi {
 public:
  explicit ScopedUi(Ui& ui);
  ~ScopedUi();
  ScopedUi(const ScopedUi&) = delete;
  ScopedUi& operator=(const ScopedUi&) = delete;

 private:
  Ui* previousUi_;
  forms::ModalHost* previousHost_;
};

}  // namespace platform::ui
