#include "platform/os/system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace platform::os {
namespace os_system_test {

namespace fs = std::filesystem;

// The real services with program start replaced: what would be started is kept.
class RecordingSystem : public LocalSystem {
 public:
  int startProgram(const std::vector<std::string>& argv) override {
    started.push_back(argv);
    return 4242;
  }
  std::vector<std::vector<std::string>> started;
};

TEST(LocalSystem, OpensWithTheDesktopHandlerAsOneArgument) {
  RecordingSystem system;
  system.openWithDefaultHandler("https://example.org/a b?x=1;echo hi");
  system.openWithDefaultHandler("/tmp/My Add-in/Help/index.html");
  ASSERT_EQ(system.started.size(), 2u);
  EXPECT_EQ(system.started[0],
            (std::vector<std::string>{"xdg-open", "https://example.org/a b?x=1;echo hi"}));
  EXPECT_EQ(system.started[1], (std::vector<std::string>{"xdg-open", "/tmp/My Add-in/Help/index.html"}));
}

TEST(LocalSystem, ProgramThatCannotStartIsReportedWithTheSystemsText) {
  LocalSystem system;
  try {
    system.startProgram({"tavo-no-such-program-7f3a"});
    FAIL() << "no error";
  } catch (const OsError& e) {
    EXPECT_EQ(e.code(), ENOENT);
    EXPECT_STREQ(e.what(), "No such file or directory");
  }
  EXPECT_THROW(system.startProgram({}), OsError);
}

TEST(LocalSystem, ListsFoldersAndDeletesFiles) {
  fs::path dir = fs::temp_directory_path() / "tavo_os_test_folder";
  fs::remove_all(dir);
  fs::create_directories(dir / "Sub");
  for (const char* name : {"b.xlt", "A.XLT", ".hidden", "模板.xlt"}) std::ofstream(dir / name) << "x";

  LocalSystem system;
  auto entries = system.listFolder(dir);
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].name, ".hidden");
  EXPECT_TRUE(entries[0].isHidden);
  EXPECT_EQ(normalFiles(system, dir), (std::vector<std::string>{"A.XLT", "b.xlt", "模板.xlt"}));

  system.deleteFile(dir / "b.xlt");
  EXPECT_FALSE(fs::exists(dir / "b.xlt"));
  EXPECT_THROW(system.deleteFile(dir / "b.xlt"), OsError);
  EXPECT_THROW(system.deleteFile(dir / "Sub"), OsError);
  EXPECT_TRUE(fs::exists(dir / "Sub"));
  EXPECT_THROW(system.listFolder(dir / "none"), OsError);
  fs::remove_all(dir);
}

TEST(LocalSystem, ReadsTheEnvironment) {
  LocalSystem system;
  ::setenv("TAVO_OS_TEST_VAR", "C:\\Program Files", 1);
  EXPECT_EQ(system.environment("TAVO_OS_TEST_VAR"), "C:\\Program Files");
  ::unsetenv("TAVO_OS_TEST_VAR");
  EXPECT_EQ(system.environment("TAVO_OS_TEST_VAR"), std::nullopt);
}

TEST(CurrentSystem, IsReplacedForTheScopeOfAFake) {
  RecordingSystem fake;
  System* before = &current();
  {
    ScopedSystem scope(fake);
    EXPECT_EQ(&current(), &fake);
    EXPECT_EQ(current().startProgram({"notepad", "a b.txt"}), 4242);
  }
  EXPECT_EQ(&current(), before);
  EXPECT_EQ(fake.started.front(), (std::vector<std::string>{"notepad", "a b.txt"}));
}

}  // namespace os_system_test
}  // namespace platform::os

// A program run to its end: its output captured whole, arguments passed as given (no
// shell reads them), and a hang, a crash or a flood of output ended and told apart.
TEST(RunProgram, CapturesOutputAndEndsHangsCrashesAndFloods) {
  using platform::os::runProgram;
  const platform::os::RunOutcome echoed = runProgram({"printf", "%s|", "a b", "$(rm -rf x)", "';"});
  EXPECT_TRUE(echoed.succeeded());
  EXPECT_EQ(echoed.output, "a b|$(rm -rf x)|';|");

  const platform::os::RunOutcome failed = runProgram({"sh", "-c", "printf partial; exit 3"});
  EXPECT_EQ(failed.exitCode, 3);
  EXPECT_EQ(failed.output, "partial");
  EXPECT_FALSE(failed.succeeded());

  const platform::os::RunOutcome crashed = runProgram({"sh", "-c", "kill -SEGV $$"});
  EXPECT_TRUE(crashed.crashed);
  EXPECT_FALSE(crashed.succeeded());

  // The child it started is ended with it (its own process group).
  const platform::os::RunOutcome hung = runProgram({"sh", "-c", "sleep 30 & sleep 30"}, {.seconds = 1});
  EXPECT_TRUE(hung.timedOut);
  EXPECT_FALSE(hung.succeeded());

  const platform::os::RunOutcome silentHang = runProgram({"sh", "-c", "exec >&-; sleep 30"}, {.seconds = 1});
  EXPECT_TRUE(silentHang.timedOut);

  const platform::os::RunOutcome flood = runProgram({"yes"}, {.seconds = 30, .maxOutput = 1 << 20});
  EXPECT_TRUE(flood.outputTooLarge);
  EXPECT_LE(flood.output.size(), std::size_t(1) << 20);

  EXPECT_THROW(runProgram({"/nonexistent/tavo-program"}), platform::os::OsError);
}
