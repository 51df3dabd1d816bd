// The add-in library as the host meets it: registered by its own entry point,
// loaded from a copy of the add-in folder, started, clicked and unloaded, with
// the platform taken from the one shared platform library.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/addin/loader.h"
#include "platform/cmdbars/command_bars.h"
#include "platform/sheet/application.h"
#include "platform/ui/scripted_ui.h"

namespace bundle_addin_library_test {

namespace fs = std::filesystem;
using namespace platform;

class AddInLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tavo_addin_library_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "addin");
    fs::copy_file(TAVO_ADDIN_LIBRARY, dir_ / "addin" / "TavoxStat.so");
    std::ofstream(dir_ / "addin" / "Hand.cur");
    host_.application = &app_;
    host_.commandBars = &bars_;
  }
  void TearDown() override { fs::remove_all(dir_); }

  cmdbars::ControlPtr find(const char* tag) {
    return bars_.findControl({.type = cmdbars::ControlType::Button, .tag = tag, .recursive = true});
  }

  fs::path dir_;
  ui::ScriptedUi ui_;
  ui::ScopedUi scoped_{ui_};
  sheet::Application app_;
  cmdbars::CommandBars bars_;
  addin::HostApplication host_;
};

TEST_F(AddInLibrary, RegistersLoadsBuildsItsMenuAnswersAClickAndUnloads) {
  fs::path registryFile = dir_ / "addins.ini";
  addin::registerLibrary(dir_ / "addin" / "TavoxStat.so", registryFile);
  addin::Registry registry(registryFile);
  auto r = registry.find("TavoxStat.Connect");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->friendlyName, "TavoxStat");
  EXPECT_EQ(r->description, "Tavo Statistics Add-in");
  EXPECT_EQ(r->loadBehavior, 3);
  EXPECT_EQ(r->library, fs::canonical(dir_ / "addin" / "TavoxStat.so"));

  {
    addin::AddInManager manager(host_);
    manager.startUp(registry);
    ASSERT_TRUE(manager.problems().empty()) << manager.problems().front();
    auto language = find("ChangeLang");
    ASSERT_TRUE(language);
    EXPECT_EQ(language->onAction(), "!<TavoxStat.Connect>");
    EXPECT_TRUE(find("HistOperTavox"));

    // A click reaches the add-in's dispatcher and its dialog runs in the host's
    // modal loop: one platform in the process.
    app_.workbooks().add();
    ui_.addFormScript({"frmOtherAbout", {{ui::FormStep::Kind::Click, "cmdOK"}}});
    find("ShowfrmOtherAbout")->execute();
    EXPECT_TRUE(ui_.problems().empty());
    ASSERT_EQ(ui_.records().size(), 3u);  // shown, the click, closed
    EXPECT_EQ(ui_.records()[0].text, "frmOtherAbout");
    EXPECT_EQ(ui_.records()[0].title, "About Tavo Statistics");

    manager.shutDown();
  }
  EXPECT_FALSE(find("ChangeLang"));
  EXPECT_FALSE(find("HistOperTavox"));

  addin::unregisterLibrary(dir_ / "addin" / "TavoxStat.so", registryFile);
  EXPECT_FALSE(registry.find("TavoxStat.Connect"));
}

}  // namespace bundle_addin_library_test
