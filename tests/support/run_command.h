#pragma once
// The headless runner with the add-in in process, as a family's end-to-end tests and
// benchmarks run it.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/options.h"
#include "app/cli/runner.h"
#include "host/Connect.h"

namespace test_support {

// The add-in folder of a runner run, dir/addin, with the hand cursor its dialogs load.
inline std::filesystem::path MakeAddinFolder(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir / "addin");
  std::ofstream(dir / "addin" / "Hand.cur") << "x";
  return dir / "addin";
}

// The runner's arguments for one run: open `file`, select `select`, run `command` in `lang`
// setting the controls (`sets`, "name=value", in order; "@name" clicks the control instead,
// "^name=item" picks a list item as a click does, and then OK is clicked only as "@cmdOK") and
// answering the questions (`answers`), and save as `save` (not at all when empty).
inline std::vector<std::string> RunnerArgs(const std::filesystem::path& file, const std::string& select,
                                           const std::string& command, const std::vector<std::string>& sets,
                                           const std::filesystem::path& save, int lang = 1033,
                                           const std::vector<std::string>& answers = {}) {
  // An empty file, selection or command leaves its option out (a new workbook; no command:
  // the workbook is opened, recalculated and saved).
  std::vector<std::string> args = {"--lang", std::to_string(lang)};
  if (!file.empty()) args.insert(args.end(), {"--open", file.string()});
  if (!select.empty()) args.insert(args.end(), {"--select", select});
  if (!command.empty()) args.insert(args.end(), {"--command", command});
  // "@CONTROL" clicks, "^CONTROL=ITEM" picks a list item, anything else sets a control.
  for (const std::string& s : sets) {
    if (s.starts_with('@'))
      args.insert(args.end(), {"--click", s.substr(1)});
    else if (s.starts_with('^'))
      args.insert(args.end(), {"--pick", s.substr(1)});
    else
      args.insert(args.end(), {"--set", s});
  }
  for (const std::string& a : answers) args.insert(args.end(), {"--answer", a});
  if (!save.empty()) args.insert(args.end(), {"--save", save.string()});
  return args;
}

// Runs `tavostat run` with `args` and the add-in folder `addinFolder`, the add-in connected
// in process (`addIn`, or one of its own when null); returns its exit status and puts what it
// printed (standard output, then standard error) into `printed`.
inline int RunCommand(const std::vector<std::string>& args, const std::filesystem::path& addinFolder,
                      std::string& printed, platform::addin::AddIn* addIn = nullptr) {
  std::ostringstream o, e;
  TavoxStat::Connect connect;
  app::cli::RunnerServices services;
  services.addinFolder = addinFolder;
  services.addIn = addIn ? addIn : &connect;
  services.out = &o;
  services.err = &e;
  const int status = app::cli::Runner(app::cli::parseRunOptions(args), services).run();
  printed = o.str() + e.str();
  return status;
}

}  // namespace test_support
