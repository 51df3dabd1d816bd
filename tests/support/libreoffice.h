#pragma once
// Headless LibreOffice Calc for tests that check our saved workbooks against a real
// spreadsheet program. Calc runs with a profile of its own that forces recalculation of every
// formula on load, so the values it writes back are its own, never our cached ones.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

// On CI (CI=true) a program a test needs must be there: its absence fails the test instead of
// skipping it, so a machine without it cannot pass the suite unseen.
inline bool onCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

// The executable `program` on PATH, or empty when it is not installed.
inline std::string findOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  for (;;) {
    std::size_t colon = dirs.find(':', start);
    std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, colon - start)) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    if (colon == std::string::npos) return {};
    start = colon + 1;
  }
}

// The soffice executable on PATH, or empty when LibreOffice is not installed.
inline std::string findSoffice() { return findOnPath("soffice"); }

// The command line that has Calc convert each of `inputs` to `outDir`/<same stem>.<to>, with
// a profile of its own under `workDir` (written here) that forces recalculation on load.
inline std::vector<std::string> calcConvertCommand(const std::string& soffice,
                                                   const std::filesystem::path& workDir,
                                                   const std::vector<std::string>& inputs,
                                                   const std::string& outDir,
                                                   const std::string& to = "xlsx") {
  std::filesystem::create_directories(workDir / "profile" / "user");
  // Recalculation on load: 0 is "always" for both OOXML and ODF files.
  std::ofstream(workDir / "profile" / "user" / "registrymodifications.xcu") <<
      R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="ODFRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
)";
  std::vector<std::string> command = {soffice, "-env:UserInstallation=file://" + (workDir / "profile").string(),
                                      "--headless", "--norestore", "--convert-to", to, "--outdir", outDir};
  command.insert(command.end(), inputs.begin(), inputs.end());
  return command;
}

inline std::vector<std::string> calcConvertCommand(const std::string& soffice,
                                                   const std::filesystem::path& workDir,
                                                   const std::string& input, const std::string& outDir,
                                                   const std::string& to = "xlsx") {
  return calcConvertCommand(soffice, workDir, std::vector<std::string>{input}, outDir, to);
}

// Runs the program args[0] (found on PATH) with its arguments to its end; its exit status, -1
// when it could not run.
inline int runToEnd(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// How many pixels of the pages of `pdf`, drawn at 36 pixels an inch by poppler's pdftoppm into
// `folder`, are within `tolerance` of the colour `rgb` (0xRRGGBB) in each channel: whether a
// program drew what it was given in that colour. -1 when pdftoppm cannot draw the file.
inline long pdfPixelsOfColour(const std::filesystem::path& pdf, const std::filesystem::path& folder,
                              std::uint32_t rgb, int tolerance = 24) {
  std::filesystem::create_directories(folder);
  if (runToEnd({"pdftoppm", "-r", "36", pdf.string(), (folder / "page").string()}) != 0) return -1;
  const int want[3] = {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
  long count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".ppm") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string magic;
    int width = 0, height = 0, most = 0;
    in >> magic >> width >> height >> most;
    in.get();
    if (magic != "P6" || most != 255) return -1;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
      bool near = true;
      for (int c = 0; c < 3; ++c) near = near && std::abs(pixels[i + c] - want[c]) <= tolerance;
      count += near;
    }
  }
  return count;
}

// Skips the calling test when LibreOffice Calc is not installed, and fails it on CI.
#define TAVO_REQUIRE_SOFFICE(soffice)                                                             \
  do {                                                                                            \
    if (!(soffice).empty()) break;                                                                \
    if (test_support::onCi()) FAIL() << "soffice (LibreOffice Calc) is not installed and CI=true"; \
    GTEST_SKIP() << "soffice (LibreOffice Calc) is not installed; scripts/setup.sh installs "      \
                    "libreoffice-calc-nogui";                                                     \
  } while (false)

// Runs Calc once on every one of `inputs`, writing `outDir`/<same stem>.<to> for each, with its
// profile under `workDir`: one start of Calc serves all of a family's reports. Returns Calc's
// exit status, -1 when it could not run.
inline int convertWithCalc(const std::string& soffice, const std::filesystem::path& workDir,
                           const std::vector<std::string>& inputs, const std::string& outDir,
                           const std::string& to = "xlsx") {
  return runToEnd(calcConvertCommand(soffice, workDir, inputs, outDir, to));
}

inline int convertWithCalc(const std::string& soffice, const std::filesystem::path& workDir,
                           const std::string& input, const std::string& outDir,
                           const std::string& to = "xlsx") {
  return convertWithCalc(soffice, workDir, std::vector<std::string>{input}, outDir, to);
}

}  // namespace test_support
