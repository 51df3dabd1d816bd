#pragma once
// The headless runner with the add-in in process, as a family's end-to-end tests run it.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/options.h"
#include "app/cli/runner.h"
#include "host/Connect.h"

namespace test_support {

// Runs `tavostat run` with `args` and the add-in folder `addinFolder`; returns its exit status
// and puts what it printed (standard output, then standard error) into `printed`.
inline int RunCommand(const std::vector<std::string>& args, const std::filesystem::path& addinFolder,
                      std::string& printed) {
  std::ostringstream o, e;
  TavoxStat::Connect connect;
  app::cli::RunnerServices services;
  services.addinFolder = addinFolder;
  services.addIn = &connect;
  services.out = &o;
  services.err = &e;
  const int status = app::cli::Runner(app::cli::parseRunOptions(args), services).run();
  printed = o.str() + e.str();
  return status;
}

}  // namespace test_support
