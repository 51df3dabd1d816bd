/*
 * Gives the host tests a common base whose helpers play the host, the user and the settings file.
 * A derived fixture calls HostTest::SetUp() first, then connect() or start(); writeConfig() may
 * come before either. Tests read outcomes from ui_, system_ and bars_. TearDown disconnects if a
 * connection is still open and resets the Dorn_Func globals, which would otherwise carry over into
 * the next test.
 */
#pragma once
// A host for the add-in object: a workbook application, the host's command bars,
// scripted message boxes and forms, and a fake operating system, with a fresh
// add-in folder (its path holds a blank) and a fresh user's folder of settings
// ($XDG_CONFIG_HOME, inside the add-in folder's) for every test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "host/Connect.h"
#include "platform/addin/addin.h"
#include "platform/cmdbars/command_bars.h"
#include "platform/os/system.h"
#include "platform/profile/profile.h"
#include "platform/sheet/application.h"
#include "platform/ui/scripted_ui.h"
#include "support/config_home.h"

namespace host_test {

namespace fs = std::filesystem;

// Records requests in place of carrying them out, so a test starts no real program and sees just
// the environment it sets up.
class FakeSystem : public platform::os::System {
 public:
  int startProgram(const std::vector<std::string>& argv) override {
    // Thrown before the request is recorded, so a failed start leaves no entry in started.
    if (failStart) throw platform::os::OsError(EACCES, "Permission denied");
    started.push_back(argv);
    return 4242;
  }
  void openWithDefaultHandler(std::string_view what) override { opened.emplace_back(what); }
  std::vector<platform::os::FolderEntry> listFolder(const fs::path&) override { return {}; }
  void deleteFile(const fs::path&) override {}
  std::optional<std::string> environment(std::string_view name) override {
    auto it = env.find(std::string(name));
    // A variable that is absent gives no value, which is kept apart from one that is set but
    // empty.
    if (it == env.end()) return std::nullopt;
    return it->second;
  }

  std::map<std::string, std::string> env;
  std::vector<std::vector<std::string>> started;
  std::vector<std::string> opened;
  bool failStart = false;
};

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A slash in the name would otherwise be taken as a folder separator in the path below.
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests: "Name/0"
    // The process number keeps test programs running side by side out of each other's folders.
    dir_ = fs::temp_directory_path() / ("tavo host " + std::to_string(::getpid()) + " " + name);
    // Clears what an interrupted run may have left under the same name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "Hand.cur");  // the link cursor every dialog loads
    // The folder does not exist until installProgram() makes it, so at first no program can be
    // found.
    system_.env["PATH"] = (dir_ / "bin").string();
    system_.env["HOME"] = "/home/someone";
    host_.application = &app_;
    host_.commandBars = &bars_;
    host_.version = "11.0";
    // Made here because its path depends on dir_, which is not known when the fixture is
    // constructed.
    configHome_.emplace(dir_ / "config");
  }

  void TearDown() override {
    // Comes before the globals are cleared, so the add-in still has its state while it removes its
    // controls. Tests that disconnect themselves clear connected_ to avoid a second call.
    if (connected_) connect_.OnDisconnection(platform::addin::DisconnectMode::HostShutdown);
    Dorn_Func::UILanguage = 0;
    Dorn_Func::AddinPath.clear();
    Dorn_Func::UserPath.clear();
    Dorn_Func::CurrentForm = nullptr;
    // Ended before the folder it points into is deleted.
    configHome_.reset();
    fs::remove_all(dir_);
  }

  void connect() {
    platform::addin::AddInInfo info;
    info.progId = TavoxStat::kProgId;
    info.folder = dir_;
    info.library = dir_ / "TavoxStat.so";
    connect_.OnConnection(host_, platform::addin::ConnectMode::Startup, info);
    connected_ = true;
  }
  // The two calls the host makes, in its order. Version, language and settings must be in place
  // before this.
  void start() {
    connect();
    connect_.OnStartupComplete();
  }
  void openWorkbook() { app_.workbooks().add(); }

  // The user's settings file, which the add-in writes (the add-in folder's is only read).
  fs::path userConfig() const { return dir_ / "config" / "TavoStat" / "Config.ini"; }
  void writeConfig(const std::string& key, const std::string& value) {
    // Settings are often written before the add-in has started, so the folder may not exist yet.
    fs::create_directories(userConfig().parent_path());
    platform::profile::writeString(userConfig(), "Configs", key, value);
  }
  // A missing file or key gives an empty string, so a test cannot tell it from a stored empty
  // value.
  std::string readConfig(const std::string& key) {
    return platform::profile::readString(userConfig(), "Configs", key, "", 501);
  }

  // Puts an executable file of this name in the fake PATH.
  fs::path installProgram(const std::string& name) {
    fs::create_directories(dir_ / "bin");
    fs::path p = dir_ / "bin" / name;
    std::ofstream(p) << "#!/bin/sh\n";
    // A newly written file has no execute permission, and the program search passes over such
    // files.
    fs::permissions(p, fs::perms::owner_all);
    return p;
  }

  // Looks for either caption, so it works in both languages; with two menus present it gives the
  // first on the bar.
  platform::cmdbars::ControlPtr menuRoot() {
    auto& bar = bars_.item("Worksheet Menu Bar");
    for (const auto& c : bar.controls())
      if (c->caption() == "Tavo &Stat" || c->caption() == "Tavo统计(&S)") return c;
    return nullptr;
  }
  platform::cmdbars::ControlPtr histButton() {
    return bars_.item("Standard").findControl({.type = platform::cmdbars::ControlType::Button, .tag = "HistOperTavox"});
  }
  platform::cmdbars::ControlPtr menuButton(const std::string& tag) {
    // Recursive, because the command buttons sit inside the menu's popups and not directly on a
    // bar.
    return bars_.findControl({.type = platform::cmdbars::ControlType::Button, .tag = tag, .recursive = true});
  }
  std::vector<platform::ui::Record> recordsOf(platform::ui::Record::Kind kind) const {
    std::vector<platform::ui::Record> out;
    for (const auto& r : ui_.records())
      if (r.kind == kind) out.push_back(r);
    return out;
  }

  fs::path dir_;
  FakeSystem system_;
  // Declared after system_ and so destroyed before it: the fake is withdrawn while it still
  // exists. ui_ and scopedUi_ follow the same rule.
  platform::os::ScopedSystem scopedSystem_{system_};
  platform::ui::ScriptedUi ui_{&system_};
  platform::ui::ScopedUi scopedUi_{ui_};
  platform::sheet::Application app_;
  platform::cmdbars::CommandBars bars_;
  platform::addin::HostApplication host_;
  // Declared after the application, the bars and the host it is connected to, so it is destroyed
  // before them.
  TavoxStat::Connect connect_;
  // True between a connection and its disconnection; TearDown relies on it.
  bool connected_ = false;
  std::optional<test_support::ScopedConfigHome> configHome_;
};

}  // namespace host_test
