/*
 * Gives every test built on it its own folder, workbook and UI script, and points the toolkit's
 * globals at them. The constructor sets the globals and the destructor takes back those that refer
 * to the fixture's own objects, so code under test can be called directly from a test body.
 */
#pragma once
// A fresh add-in folder in a temporary directory with the user's folder of settings in
// it ("user"), a host application with one workbook, the host's command bars with the history
// button, and scripted UI services.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Dorn_Func.h"
#include "core/globals.h"
#include "core/host_links.h"
#include "platform/cmdbars/command_bars.h"
#include "platform/sheet/application.h"
#include "platform/ui/scripted_ui.h"

namespace core_testing {

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() : scopedUi(ui) {
    // The process id and test name keep test processes running side by side out of each other's
    // folders; a leftover folder of the same name is removed first.
    folder = std::filesystem::temp_directory_path() /
             ("tavo_core_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    touch("Hand.cur");
    Dorn_Func::AddinPath = folder.string();
    // Only the path is set; the directory itself is not created here.
    Dorn_Func::UserPath = (folder / "user").string();
    Dorn_Func::ExcelApp = &app;
    Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;
    Dorn_Func::CurrentForm = nullptr;
    book = &app.workbooks().add();
    auto hist = bars.item("Standard").controls().add(platform::cmdbars::ControlType::Button, 0, {}, 0, true);
    hist->setTag("HistOperTavox");
    histButton = hist;
    // The link captures this fixture, so the destructor must reset Host() before bars is gone.
    Dorn_Func::Host().commandBars = [this] { return &bars; };
  }
  // The body runs while the members still exist, so the globals let go of app and bars before
  // these are destroyed.
  ~CoreTest() override {
    Dorn_Func::DialogHandlers.clear();
    Dorn_Func::Host() = Dorn_Func::HostLinks();
    Dorn_Func::CurrentForm = nullptr;
    Dorn_Func::ExcelApp = nullptr;
    Dorn_Func::UILanguage = 0;
    Dorn_Func::UserPath.clear();
    std::filesystem::remove_all(folder);
  }

  void touch(const std::string& relative, const std::string& text = "x") {
    auto file = folder / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // A file that cannot be opened reads as an empty string.
  std::string fileText(const std::string& relative) {
    std::ifstream in(folder / relative);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Declared before scopedUi, which is built from it and must be destroyed first.
  platform::ui::ScriptedUi ui;
  platform::ui::ScopedUi scopedUi;
  platform::sheet::Application app;
  platform::sheet::Workbook* book = nullptr;
  platform::cmdbars::CommandBars bars;
  platform::cmdbars::ControlPtr histButton;
  std::filesystem::path folder;
};

}  // namespace core_testing
