/*
 * Checks the add-in registry, the search for the add-in folder and the manager that loads add-in
 * libraries into a host. Each test works in a temporary folder of its own, holding the registry
 * file and copies of one test library. The registry file links the two halves: what is recorded
 * there decides which libraries start-up loads and in what order. The loaded copies report their
 * life cycle as lines in a log, and comparing that log with an exact list proves both what was
 * called and when.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/addin/loader.h"
#include "platform/addin/registry.h"

namespace addin_addin_test {

using namespace platform::addin;
namespace fs = std::filesystem;

class AddInFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep tests that run at the same time out of each
    // other's folders.
    dir_ = fs::temp_directory_path() /
           ("tavo_addin_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    log_ = dir_ / "events.log";
    // The path travels through the environment because the manager, not the test, loads the
    // library and calls into it.
    setenv("TAVO_TEST_ADDIN_LOG", log_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("TAVO_TEST_ADDIN_LOG");
    fs::remove_all(dir_);
  }

  // A copy of the test add-in in a folder of its own, as an installation lays it out.
  fs::path install(const std::string& folder) {
    // Each folder holds a separate library file, so several add-ins can be loaded side by side.
    // The folder name is also the first word of the copy's log lines: install("first") leads to
    // "first startup".
    fs::create_directories(dir_ / folder);
    fs::path lib = dir_ / folder / "test_addin.so";
    fs::copy_file(TAVO_TEST_ADDIN, lib, fs::copy_options::overwrite_existing);
    return lib;
  }

  // Reads the log afresh on each call. If no add-in has written yet, the file does not open and
  // the list is empty.
  std::vector<std::string> events() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path dir_, log_;
};

TEST_F(AddInFolder, RegistryRecordsReplacesAndRemovesAnAddIn) {
  // The folder conf does not exist yet, so the first add has to create it.
  Registry registry(dir_ / "conf" / "addins.ini");
  EXPECT_TRUE(registry.all().empty());  // no file yet
  registry.add({"TavoxStat.Connect", "TavoxStat", "Tavo Statistics Add-in", 3, "/opt/a/TavoxStat.so"});
  registry.add({"Other.Connect", "Other", "", 0, "/opt/b/other.so"});
  registry.add({"TavoxStat.Connect", "TavoxStat", "Tavo Statistics Add-in", 3, "/opt/c/TavoxStat.so"});

  // Three adds leave two records, because the third has the ProgId of the first and replaces it;
  // the library path found below is therefore the one under /opt/c.
  auto all = registry.all();
  ASSERT_EQ(all.size(), 2u);
  auto found = registry.find("tavoxstat.connect");  // ProgIds match without regard to case
  ASSERT_TRUE(found);
  EXPECT_EQ(found->friendlyName, "TavoxStat");
  EXPECT_EQ(found->description, "Tavo Statistics Add-in");
  EXPECT_EQ(found->loadBehavior, 3);
  EXPECT_TRUE(found->loadsAtStartup());
  EXPECT_EQ(found->library, fs::path("/opt/c/TavoxStat.so"));
  EXPECT_FALSE(registry.find("Other.Connect")->loadsAtStartup());

  EXPECT_TRUE(registry.remove("TavoxStat.Connect"));
  // Removing what is no longer there answers false and does not throw.
  EXPECT_FALSE(registry.remove("TavoxStat.Connect"));
  EXPECT_FALSE(registry.find("TavoxStat.Connect"));
  EXPECT_TRUE(registry.find("Other.Connect"));
}

TEST_F(AddInFolder, DefaultRegistryLivesInTheConfigurationFolder) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied at once, since the setenv calls below may invalidate the pointer getenv returned. After
  // that, old only tells whether the variable was set, so that it is restored or removed
  // accordingly.
  std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", "/some/config", 1);
  EXPECT_EQ(defaultRegistryFile(), fs::path("/some/config/tavostat/addins.ini"));
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  // Going up twice strips addins.ini and tavostat, which checks the fallback without knowing the
  // home folder.
  EXPECT_EQ(defaultRegistryFile().parent_path().parent_path().filename(), ".config");
  if (old)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

// The program finds its add-in folder from its own place: "addin" beside bin/ in the build tree,
// lib/tavostat/addin where the install puts it, or the folder named.
TEST_F(AddInFolder, TheProgramFindsItsAddinFolderFromItsOwnPlace) {
  fs::create_directories(dir_ / "build" / "bin");
  fs::create_directories(dir_ / "build" / "addin");
  fs::create_directories(dir_ / "prefix" / "bin");
  EXPECT_EQ(addinFolderOf(dir_ / "build" / "bin" / "tavostat", nullptr), dir_ / "build" / "addin");
  EXPECT_EQ(addinFolderOf(dir_ / "build" / "bin" / "tavostat", ""), dir_ / "build" / "addin");
  // No addin folder stands beside this bin, so the installed layout is the answer even though that
  // folder does not exist either.
  EXPECT_EQ(addinFolderOf(dir_ / "prefix" / "bin" / "tavostat", nullptr),
            dir_ / "prefix" / "lib" / "tavostat" / "addin");
  EXPECT_EQ(addinFolderOf(dir_ / "prefix" / "bin" / "tavostat", "/srv/addin"),
            fs::path("/srv/addin"));
}

TEST_F(AddInFolder, RegisterEntryPointRecordsTheLibrarysOwnPath) {
  fs::path lib = install("one");
  fs::path file = dir_ / "addins.ini";
  registerLibrary(lib, file);
  // The test passes only paths, so this ProgId comes from the library's own registration.
  auto r = Registry(file).find("TestAddIn.Connect");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->library, fs::canonical(lib));
  EXPECT_EQ(r->loadBehavior, 3);
  unregisterLibrary(lib, file);
  EXPECT_FALSE(Registry(file).find("TestAddIn.Connect"));
  EXPECT_THROW(registerLibrary(dir_ / "missing.so", file), LoadError);
}

// Start-up makes two passes in registry order: all connections first, then the start-up notices.
// Shut-down announces itself in load order, then disconnects and destroys each add-in from the
// last loaded back to the first.
TEST_F(AddInFolder, StartUpConnectsThenCompletesAndShutDownUnwindsInReverse) {
  Registry registry(dir_ / "addins.ini");
  registry.add({"First.Connect", "First", "", 3, install("first")});
  registry.add({"Idle.Connect", "Idle", "", 0, install("idle")});  // not loaded at start-up
  registry.add({"Second.Connect", "Second", "", 3, install("second")});

  HostApplication host;
  host.version = "11.0";
  {
    // The inner scope destroys the manager before the log is read again, so a second disconnect
    // from its destructor would show up as extra lines.
    AddInManager manager(host);
    manager.startUp(registry);
    EXPECT_EQ(manager.loadedProgIds(), (std::vector<std::string>{"First.Connect", "Second.Connect"}));
    EXPECT_TRUE(manager.problems().empty());
    EXPECT_EQ(events(), (std::vector<std::string>{"first connect 1 First.Connect 11.0",
                                                  "second connect 1 Second.Connect 11.0", "first startup",
                                                  "second startup"}));
    // Empties the log so that the next comparison sees the shut-down events alone.
    std::ofstream(log_, std::ios::trunc);
    manager.shutDown();
    EXPECT_TRUE(manager.loadedProgIds().empty());
  }
  EXPECT_EQ(events(), (std::vector<std::string>{"first beginshutdown", "second beginshutdown",
                                                "second disconnect 0", "second destroy", "first disconnect 0",
                                                "first destroy"}));
}

TEST_F(AddInFolder, AFailingAddInIsLeftOutAndTheOthersLoad) {
  Registry registry(dir_ / "addins.ini");
  // The failing add-ins are recorded before the good one, which shows that loading goes on after a
  // failure and fixes the order of the two problems.
  registry.add({"Missing.Connect", "Missing", "", 3, dir_ / "nowhere" / "missing.so"});
  fs::path refusing = install("refusing");
  // The temporary stream creates an empty marker file and closes it at once; its presence beside
  // the library makes that copy refuse the connection.
  std::ofstream(refusing.parent_path() / "refuse-connection");
  registry.add({"Refusing.Connect", "Refusing", "", 3, refusing});
  registry.add({"Good.Connect", "Good", "", 3, install("good")});

  HostApplication host;
  AddInManager manager(host);
  manager.startUp(registry);
  EXPECT_EQ(manager.loadedProgIds(), (std::vector<std::string>{"Good.Connect"}));
  ASSERT_EQ(manager.problems().size(), 2u);
  EXPECT_NE(manager.problems()[0].find("Missing.Connect"), std::string::npos);
  EXPECT_NE(manager.problems()[1].find("connection refused"), std::string::npos);
  // The refused add-in's object was deleted; it never saw start-up.
  EXPECT_EQ(events(), (std::vector<std::string>{"refusing destroy", "good connect 1 Good.Connect 11.0",
                                                "good startup"}));
}

TEST_F(AddInFolder, UnloadingOneAddInDisconnectsItAsClosedByTheUser) {
  HostApplication host;
  AddInManager manager(host);
  Registration one{"One.Connect", "One", "", 3, install("one")};
  manager.load(one, ConnectMode::AfterStartup);
  // A direct load throws to its caller, whereas startUp collects failures in problems().
  EXPECT_THROW(manager.load(one), LoadError);  // loaded once only
  EXPECT_TRUE(manager.unload("one.connect"));
  EXPECT_FALSE(manager.unload("One.Connect"));
  // The numbers differ from a normal run: connect 0 here against 1 at start-up, and disconnect 1
  // against 0 at shut-down. No start-up or shut-down notice is logged for an add-in loaded and
  // unloaded by itself.
  EXPECT_EQ(events(), (std::vector<std::string>{"one connect 0 One.Connect 11.0", "one disconnect 1", "one destroy"}));
}

}  // namespace addin_addin_test
