#include "app/cli/runner.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <ostream>

#include "platform/addin/addin.h"
#include "platform/addin/loader.h"
#include "platform/cmdbars/command_bars.h"
#include "platform/formula/address.h"
#include "platform/io/workbook_files.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"

namespace app::cli {
namespace {

namespace fs = std::filesystem;
namespace addin = platform::addin;
namespace ui = platform::ui;

// The add-in as the host's add-in registry names it.
constexpr const char* kAddinProgId = "TavoxStat.Connect";
constexpr const char* kAddinFriendlyName = "TavoxStat";
constexpr const char* kAddinDescription = "Tavo Statistics Add-in";
constexpr const char* kWorksheetMenuBar = "Worksheet Menu Bar";

// An add-in object of the caller's, connected for the run and disconnected after it.
class InProcessAddIn {
 public:
  InProcessAddIn(addin::AddIn& object, addin::HostApplication& host, const fs::path& folder)
      : object_(&object) {
    addin::AddInInfo info;
    info.progId = kAddinProgId;
    info.friendlyName = kAddinFriendlyName;
    info.description = kAddinDescription;
    info.folder = folder;
    info.library = folder / kAddinLibraryName;
    object_->OnConnection(host, addin::ConnectMode::Startup, info);
  }
  ~InProcessAddIn() {
    try {
      object_->OnBeginShutdown();
      object_->OnDisconnection(addin::DisconnectMode::HostShutdown);
    } catch (const std::exception&) {
      // The run is over; a failed disconnection changes nothing it did.
    }
  }
  InProcessAddIn(const InProcessAddIn&) = delete;
  InProcessAddIn& operator=(const InProcessAddIn&) = delete;
  void startupComplete() { object_->OnStartupComplete(); }

 private:
  addin::AddIn* object_;
};

}  // namespace

// What one run holds, in the order it is built; the add-in goes first when the
// run ends, then the host.
class Runner::Session {
 public:
  platform::sheet::Application app;
  platform::cmdbars::CommandBars bars;
  addin::HostApplication host;
  std::unique_ptr<addin::AddInManager> manager;
  std::unique_ptr<InProcessAddIn> inProcess;

  Session() {
    host.application = &app;
    host.commandBars = &bars;
    host.version = app.version();
    host.path = app.path();
    host.openWorkbook = [this](const fs::path& file, bool readOnly) -> platform::sheet::Workbook& {
      return platform::io::inOneLanguage(host.language == 2052, [&]() -> platform::sheet::Workbook& {
        return platform::io::openWorkbookFile(app, file, readOnly);
      });
    };
    host.addWorkbookFromTemplate = [this](const fs::path& file) -> platform::sheet::Workbook& {
      return platform::io::inOneLanguage(host.language == 2052, [&]() -> platform::sheet::Workbook& {
        return platform::io::addWorkbookFromTemplate(app, file);
      });
    };
    // Its note of what the file could not keep in the run's language.
    host.saveWorkbookAs = [this](platform::sheet::Workbook& book, const fs::path& file, int, bool createBackup) {
      platform::io::inOneLanguage(host.language == 2052,
                                  [&] { platform::io::saveWorkbookAs(book, file, createBackup, host.language == 2052); });
    };
  }
  ~Session() {
    inProcess.reset();
    manager.reset();
  }
};

Runner::Runner(RunOptions options, RunnerServices services)
    : options_(std::move(options)), services_(std::move(services)) {
  for (const auto& answer : options_.answers) ui_.addAnswer(answer);
  if (options_.command) {
    // A refused entry fails the run: what the dialog put back instead is not what was asked.
    ui::FormScript script;
    script.stopAtRefusal = true;
    for (const auto& step : options_.steps) {
      if (step.kind == DialogStep::Kind::Set)
        script.steps.push_back({ui::FormStep::Kind::Set, step.control, step.value});
      else if (step.kind == DialogStep::Kind::Pick)
        script.steps.push_back({ui::FormStep::Kind::Pick, step.control, step.value});
      else
        script.steps.push_back({ui::FormStep::Kind::Click, step.control});
    }
    if (!options_.hasClick()) script.steps.push_back({ui::FormStep::Kind::Click, "cmdOK"});
    ui_.addFormScript(std::move(script));
  }
}

Runner::~Runner() = default;

void CalculateForSaving(platform::sheet::Application& app) {
  if (app.isAutomatic())
    app.ensureCalculated();
  else
    app.calculate();
}

void Runner::fail(std::string message) { failures_.push_back(std::move(message)); }

int Runner::run() {
  bool ok = false;
  {
    ui::ScopedUi scopedUi(ui_);
    Session session;
    try {
      ok = runSteps(session);
    } catch (const std::exception& e) {
      // Nothing the host or the add-in throws may end the runner without its report.
      fail("the run stopped: " + platform::io::localText(e).in(options_.lang && *options_.lang == 2052));
      ok = false;
    }
  }
  if (services_.out) {
    for (const auto& record : ui_.records()) *services_.out << ui::describe(record) << "\n";
    services_.out->flush();
  }
  if (services_.err) {
    for (const auto& circle : circles_)
      *services_.err << "tavostat run: note: a circular reference: the formula in " << circle
                     << ", and the cells of the circle show 0\n";
    const bool chinese = options_.lang && *options_.lang == 2052;
    for (const auto& note : saveNotes_)
      *services_.err << (chinese ? "tavostat run: note: 保存的文件未能保留" : "tavostat run: note: the saved file does not keep ")
                     << note.in(chinese) << "\n";
    for (const auto& f : failures_) *services_.err << "tavostat run: " << f << "\n";
    if (!(ok && failures_.empty()) && options_.save) {
      // A failure after the save (the chart pictures) leaves the saved workbook in place.
      if (saved_)
        *services_.err << "tavostat run: the workbook was saved as " << *options_.save << " before the failure\n";
      else
        *services_.err << "tavostat run: nothing was saved\n";
    }
  }
  if (unknownCommand_) return 2;
  return ok && failures_.empty() ? 0 : 1;
}

bool Runner::runSteps(Session& session) {
  if (options_.exportCharts && !services_.exportCharts) {
    fail(
        "--export-charts: chart pictures need the workbench's chart renderer, which this build "
        "does not have");
    return false;
  }
  if (options_.seed) session.app.calculator().seedRandom(*options_.seed);
  // A circular reference is named, as the host's status bar names it; its cells show 0.
  session.app.calculator().setCircularNotice([this, &session](const platform::formula::CellRef& cell) {
    const platform::sheet::Calculator& calc = session.app.calculator();
    std::string text = calc.cellName(cell) + " reads its own result";
    // The circle whole: the other cells it passes through and the names it reads.
    const platform::sheet::Calculator::Circle& circle = calc.lastCircle();
    if (circle.cells.size() > 1) {
      text += " through ";
      for (std::size_t i = 0; i + 1 < circle.cells.size(); ++i) text += (i ? ", " : "") + calc.cellName(circle.cells[i]);
    }
    if (!circle.names.empty()) {
      text += circle.cells.size() > 1 ? " and the names " : " through the names ";
      for (std::size_t i = 0; i < circle.names.size(); ++i) text += (i ? " → " : "") + circle.names[i];
    }
    if (std::find(circles_.begin(), circles_.end(), text) == circles_.end()) circles_.push_back(text);
  });
  if (!openWorkbook(session)) return false;
  if (options_.select && !selectRange(session)) return false;
  if (options_.command && !runCommand(session)) return false;
  try {
    CalculateForSaving(session.app);
  } catch (const std::exception& e) {
    fail("the workbook could not be recalculated: " +
         platform::io::localText(e).in(options_.lang && *options_.lang == 2052));
    return false;
  }
  if (options_.save && !save(session)) return false;
  if (options_.exportCharts) {
    platform::sheet::Workbook* book = session.app.activeWorkbook();
    try {
      if (book)
        for (const auto& file : services_.exportCharts(*book, *options_.exportCharts))
          if (services_.out) *services_.out << "[chart picture] " << file.string() << "\n";
    } catch (const std::exception& e) {
      fail("--export-charts: " + std::string(e.what()));
      return false;
    }
  }
  return true;
}

bool Runner::openWorkbook(Session& session) {
  if (!options_.open) {
    session.app.workbooks().add();
    return true;
  }
  const bool chinese = options_.lang && *options_.lang == 2052;
  setLastWords("tavostat run: --open: " +
               (chinese ? "内存不足，无法打开“" + *options_.open + "”。" : "not enough memory to open '" + *options_.open + "'.") +
               "\n" + (options_.save ? "tavostat run: nothing was saved\n" : ""));
  try {
    platform::sheet::Workbook& book = platform::io::openWorkbook(session.app, *options_.open);
    setLastWords(chinese ? "tavostat run: 内存不足，无法继续\n" : "tavostat run: not enough memory to go on\n");
    // In the run's language when it has one.
    if (services_.err && !book.notKept().empty()) {
      *services_.err << "tavostat run: note: '" << *options_.open
                     << (chinese ? "' 含有本程序不保留的内容，保存时将略去：\n"
                                 : "' holds what the program does not keep, which a save leaves out:\n");
      for (const auto& line : book.notKept(chinese)) *services_.err << "tavostat run: note:   " << line << "\n";
    }
    if (const std::string note = platform::io::notComputedNote(book, chinese);
        services_.err && !note.empty())
      *services_.err << "tavostat run: note: " << note << "\n";
    return true;
  } catch (const std::exception& e) {
    fail("--open: " + platform::io::localText(e).in(chinese));
    return false;
  }
}

bool Runner::selectRange(Session& session) {
  try {
    platform::sheet::Range range = session.app.range(*options_.select);
    range.worksheet().activate();
    range.select();
    return true;
  } catch (const std::exception& e) {
    fail("--select: \"" + *options_.select + "\" is not a range of the workbook (" + e.what() +
         ")");
    return false;
  }
}

bool Runner::runCommand(Session& session) {
  const std::string& tag = *options_.command;
  const fs::path& folder = services_.addinFolder;
  fs::path library = folder / kAddinLibraryName;
  std::error_code ec;
  if (!services_.addIn && !fs::is_regular_file(library, ec)) {
    fail("the add-in is not installed: " + library.string() + " does not exist (" +
         addin::kAddinDirVariable + " names another add-in folder)");
    return false;
  }

  // The run's language is the add-in's for this process only; the user's setting stays.
  if (options_.lang) session.host.language = *options_.lang;

  try {
    if (services_.addIn) {
      session.inProcess = std::make_unique<InProcessAddIn>(*services_.addIn, session.host, folder);
      session.inProcess->startupComplete();
    } else {
      session.manager = std::make_unique<addin::AddInManager>(session.host);
      session.manager->load({kAddinProgId, kAddinFriendlyName, kAddinDescription,
                             addin::kLoadConnected | addin::kLoadAtStartup, library},
                            addin::ConnectMode::Startup);
      session.manager->startupComplete();
      if (!session.manager->problems().empty()) {
        for (const auto& p : session.manager->problems()) fail("the add-in did not start: " + p);
        return false;
      }
    }
  } catch (const std::exception& e) {
    fail("the add-in could not be loaded: " + std::string(e.what()));
    return false;
  }

  // The command runs exactly as a click on its menu item, through the add-in's own handler.
  platform::cmdbars::ControlPtr item;
  if (auto* bar = session.bars.find(kWorksheetMenuBar))
    item = bar->findControl(
        {.type = platform::cmdbars::ControlType::Button, .tag = tag, .recursive = true});
  if (!item) {
    // A tag no menu item carries is a command line that cannot be run, as a misspelt option is.
    fail("unknown command \"" + tag + "\": no menu item carries this tag");
    unknownCommand_ = true;
    return false;
  }
  // Every command of the add-in shows a dialog, asks or tells something, starts a
  // program or changes the menus; a click that did none of these found no command
  // behind its menu item (a dialog no family registered).
  std::size_t recordsBefore = ui_.records().size();
  bool barsChanged = false;
  auto watch = session.bars.subscribeChanges(
      [&](const platform::cmdbars::ModelChange&) { barsChanged = true; });
  try {
    if (!item->execute()) {
      fail("command \"" + tag + "\" cannot be clicked: its menu item is disabled or hidden");
      return false;
    }
  } catch (const std::exception& e) {
    fail("command \"" + tag + "\" failed: " + platform::io::localText(e).in(options_.lang && *options_.lang == 2052));
    return false;
  }
  watch.reset();
  if (ui_.records().size() == recordsBefore && !barsChanged) {
    fail("command \"" + tag + "\" did nothing: the add-in has no dialog or action behind it");
    return false;
  }

  bool ok = true;
  for (const auto& p : ui_.problems()) {
    fail(p);
    ok = false;
  }
  if (!options_.steps.empty() && ui_.formScriptsLeft() > 0) {
    fail("command \"" + tag + "\" showed no dialog for the --set and --click steps");
    ok = false;
  }
  if (ok && ui_.answersLeft() > 0 && services_.err)
    *services_.err << "tavostat run: note: " << ui_.answersLeft()
                   << " of the --answer texts were not asked for\n";
  return ok;
}

bool Runner::save(Session& session) {
  platform::sheet::Workbook* book = session.app.activeWorkbook();
  if (!book) {
    fail("--save: no workbook is open to save");
    return false;
  }
  // Saving over the file the workbook came from loses what the workbook does not keep of it.
  if (std::vector<std::string> lost = platform::io::lossOnSave(*book, *options_.save);
      !lost.empty() && !options_.allowLoss) {
    std::string what;
    for (const auto& line : lost) what += (what.empty() ? "" : ", ") + line;
    fail("--save: '" + *options_.save + "' is the file the workbook was opened from, and saving over it "
         "would lose what the program does not keep of it (" + what +
         "); save under another name, or give --allow-loss");
    return false;
  }
  try {
    saveNotes_ = platform::io::saveXlsx(*book, *options_.save);
    saved_ = true;
    return true;
  } catch (const std::exception& e) {
    fail("--save: " + platform::io::localText(e).in(options_.lang && *options_.lang == 2052));
    return false;
  }
}

namespace {
decltype(RunnerServices::exportCharts)& chartExporter() {
  static decltype(RunnerServices::exportCharts) exporter;
  return exporter;
}
}  // namespace

namespace {
// Kept in a buffer of its own: when memory has run out, no string may be made to print them.
char lastWords[4096] = "tavostat: not enough memory to go on (内存不足，无法继续)\n";
std::atomic<std::size_t> lastWordsSize{std::strlen(lastWords)};

[[noreturn]] void lastResort() {
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
      [[maybe_unused]] const ssize_t n = ::write(2, lastWords, lastWordsSize.load());
      ::_exit(1);
    } catch (...) {
    }
  }
  std::abort();
}
}  // namespace

void installLastResort() { std::set_terminate(lastResort); }

void setLastWords(const std::string& lines) {
  const std::size_t n = std::min(lines.size(), sizeof lastWords);
  lastWordsSize = 0;
  std::memcpy(lastWords, lines.data(), n);
  lastWordsSize = n;
}

void tuneAllocator() {
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

void setChartExporter(decltype(RunnerServices::exportCharts) exporter) {
  chartExporter() = std::move(exporter);
}

bool answeredWithoutWorkbench(const std::string& firstArgument) {
  return firstArgument == "run" || firstArgument == "--help" || firstArgument == "-h" ||
         firstArgument == "--version";
}

namespace {
constexpr const char* kVersionLine = "tavostat " TAVO_VERSION "\n";
}  // namespace

namespace {
int answer(const std::vector<std::string>& args, const fs::path& program, std::ostream& out, std::ostream& err);
}  // namespace

int tavostatMain(const std::vector<std::string>& args, const fs::path& program, std::ostream& out,
                 std::ostream& err) {
  const int status = answer(args, program, out, err);
  // What could not be written (a full disk, a closed pipe) fails the run, as a batch job
  // must see: the messages it read for are lost.
  errno = 0;
  out.flush();
  if (!out) {
    const int why = errno;
    err << "tavostat: the standard output could not be written" << (why ? std::string(": ") + std::strerror(why) : "")
        << "\n";
    return status == 0 ? 1 : status;
  }
  return status;
}

namespace {

int answer(const std::vector<std::string>& args, const fs::path& program, std::ostream& out,
           std::ostream& err) {
  if (!args.empty() && (args.front() == "--help" || args.front() == "-h")) {
    out << programUsage();
    return 0;
  }
  if (!args.empty() && args.front() == "--version") {
    out << kVersionLine;
    return 0;
  }
  if (args.empty()) {
    err << "tavostat: the desktop workbench is not available in this build; only `tavostat run` is "
           "(see `tavostat run --help`)\n";
    return 2;
  }
  if (args.front() != "run") {
    err << "tavostat: unknown command \"" << args.front()
        << "\"; only `tavostat run` is available\n";
    return 2;
  }
  RunOptions options;
  try {
    options = parseRunOptions(std::vector<std::string>(args.begin() + 1, args.end()));
  } catch (const UsageError& e) {
    err << "tavostat run: " << e.what() << " (see `tavostat run --help`)\n";
    return 2;
  }
  if (options.help) {
    out << runUsage();
    return 0;
  }
  if (options.version) {
    out << kVersionLine;
    return 0;
  }
  RunnerServices services;
  services.addinFolder = addin::addinFolderOf(program, std::getenv(addin::kAddinDirVariable));
  services.exportCharts = chartExporter();
  services.out = &out;
  services.err = &err;
  return Runner(std::move(options), services).run();
}

}  // namespace

}  // namespace app::cli
