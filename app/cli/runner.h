#pragma once
// The headless runner: one run of the host without a screen. It opens a workbook
// (or starts with a new one), selects a range, loads the add-in in the language
// asked for, clicks a menu command as a person would, drives the dialog that opens
// with the scripted control values, clicks and answers, brings the values up to date and
// saves the active workbook. A step the dialog refuses ends the run there. Every message and input box is printed with its title, text and
// answer. A run that fails in any way saves nothing.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/options.h"
#include "platform/addin/addin_fwd.h"
#include "platform/common/local_text.h"
#include "platform/sheet/sheet_fwd.h"
#include "platform/ui/scripted_ui.h"

namespace app::cli {

// The file name of the add-in library in the add-in folder.
inline constexpr const char* kAddinLibraryName = "TavoxStat.so";
struct RunnerServices {
  // The add-in's folder (platform::addin::addinFolderOf): its library is loaded from here.
  // The run only reads it.
  std::filesystem::path addinFolder;
  // An add-in object to connect in place of the add-in library (tests); the
  // runner connects and disconnects it but does not own it.
  platform::addin::AddIn* addIn = nullptr;
  // Writes every chart object of a workbook as a picture into a folder and returns the
  // files written (the workbench's renderer); without it --export-charts is refused.
  std::function<std::vector<std::filesystem::path>(platform::sheet::Workbook&,
                                                   const std::filesystem::path&)>
      exportCharts;
  std::ostream* out = nullptr;  // the printed boxes
  std::ostream* err = nullptr;  // why a run failed
};

// Brings the workbook's values up to date before it is saved: on automatic calculation what
// waits is computed, and volatile functions are not computed once more (as the host's own save
// does not compute them); on manual calculation the whole workbook is recalculated.
void CalculateForSaving(platform::sheet::Application& app);

class Runner {
 public:
  Runner(RunOptions options, RunnerServices services);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // Runs once: 0 when the command ran and the workbook was saved as asked, 1 when
  // the run failed (the reasons are printed to `err`), 2 when --command names a tag no menu
  // item carries.
  int run();

  // After run(): what was asked and shown, and why the run failed (empty on success).
  const std::vector<platform::ui::Record>& records() const { return ui_.records(); }
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  class Session;
  bool runSteps(Session& session);
  bool openWorkbook(Session& session);
  bool selectRange(Session& session);
  bool runCommand(Session& session);
  bool save(Session& session);
  void fail(std::string message);

  RunOptions options_;
  RunnerServices services_;
  platform::ui::ScriptedUi ui_;
  std::vector<std::string> failures_;
  std::vector<platform::LocalText> saveNotes_;  // what the saved file could not keep
  std::vector<std::string> circles_;    // cells whose formulas close a circular reference
  bool saved_ = false;
  bool unknownCommand_ = false;  // --command names no menu item: the command line cannot be run
};

// Sets the process's allocator for reports over columns of a million values: blocks up to
// 64 MB (an array of a million values) come from the heap rather than from pages mapped for
// them alone, and up to 256 MB freed at the heap's top stay with the process, so the arrays a
// report's formulas build one after another reuse memory already mapped instead of taking
// fresh pages each time. Called first by the program.
void tuneAllocator();

// Makes an allocation failing on a thread the program does not own (a library's, which ends the
// program when it lets the exception out) a refusal: what the run was doing is printed, as
// setLastWords() left it, and the program exits with status 1 instead of by a signal. Called
// first by the program.
void installLastResort();

// The lines printed, in the run's language, should memory run out where nothing can catch it.
void setLastWords(const std::string& lines);

// The chart-picture writer tavostatMain hands to its runs (set by the program when it is
// built with the workbench).
void setChartExporter(decltype(RunnerServices::exportCharts) exporter);

// Whether `tavostat ARG ...` is answered without the workbench: `run`, and the questions
// --help, -h and --version, which need no display.
bool answeredWithoutWorkbench(const std::string& firstArgument);

// `tavostat ARGS...`: `run` runs the headless runner; --help, -h and --version print the
// program's usage or version; without arguments the desktop workbench would start. Returns
// the exit status.

int tavostatMain(const std::vector<std::string>& args, const std::filesystem::path& program,
                 std::ostream& out, std::ostream& err);

}  // namespace app::cli
