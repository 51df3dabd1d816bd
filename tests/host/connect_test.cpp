/*
 * Takes the add-in object through connection, start-up and disconnection, and checks what each
 * stage builds, reads from settings and gives back. Tests prepare settings files, the host's
 * version or its language first, then call start(), or connect() where the stage before start-up
 * is what matters. Results are read from the Dorn_Func globals, the command bars and the messages
 * recorded by ui_. Settings must be written before start(), since start-up is when they take
 * effect.
 */
#include <string>
#include <vector>

#include "core/Dorn_Class.h"
#include "host/Connect.h"
#include "host/menu.h"
#include "host_fixture.h"
#include "platform/addin/registry.h"

// Declared by hand with C linkage. It takes the path of the registry file, and the test below
// expects 0 when the registration succeeds.
extern "C" int tavo_addin_register(const char* registryFile);

namespace host_test {
namespace host_connect_test {

using platform::ui::Record;

// Adds no start-up of its own, because the tests differ in how far they take the connection and in
// what must be in place before it.
class ConnectTest : public HostTest {};

TEST_F(ConnectTest, ConnectionKeepsTheHostAndTheActionTextAndBuildsNothing) {
  // The count is taken before connecting, so the later comparison shows that connection by itself
  // adds no control to the menu bar.
  int before = bars_.item("Worksheet Menu Bar").controls().count();
  connect();
  EXPECT_EQ(Dorn_Func::ExcelApp, &app_);
  EXPECT_EQ(Dorn_Func::OnActionText, "!<TavoxStat.Connect>");
  EXPECT_EQ(bars_.item("Worksheet Menu Bar").controls().count(), before);
  EXPECT_FALSE(histButton());
  EXPECT_TRUE(ui_.records().empty());
}

TEST_F(ConnectTest, StartUpBuildsTheHistoryButtonBeforeTheMenu) {
  writeConfig("TipLowerVer", "True");  // no warning on a new host, whatever it says
  std::vector<std::string> order;
  // Notes a bar's name when its controls change, unless the same bar was the last one noted. A run
  // of changes on Standard followed by a run on the menu bar gives two entries; a later return to
  // Standard would add a third and fail the comparison.
  auto sub = bars_.subscribeChanges([&](const platform::cmdbars::ModelChange& c) {
    if (c.what == "Controls" && (order.empty() || order.back() != c.bar->name())) order.push_back(c.bar->name());
  });
  start();
  EXPECT_EQ(order, (std::vector<std::string>{"Standard", "Worksheet Menu Bar"}));
  EXPECT_EQ(Dorn_Func::AddinPath, dir_.string());
  EXPECT_EQ(Dorn_Func::UILanguage, 1033);  // no Lang in the settings file
  EXPECT_EQ(menuRoot()->caption(), "Tavo &Stat");
  EXPECT_TRUE(ui_.records().empty());
}

TEST_F(ConnectTest, StartUpReadsTheLanguageAndTheFolderWithoutItsTrailingSeparator) {
  writeConfig("Lang", "2052");
  // Filled in by hand instead of through connect(), which passes the folder without a separator at
  // its end.
  platform::addin::AddInInfo info;
  info.progId = TavoxStat::kProgId;
  info.folder = dir_.string() + "/";
  connect_.OnConnection(host_, platform::addin::ConnectMode::Startup, info);
  // Set by hand because connect() was bypassed; without it TearDown would not disconnect.
  connected_ = true;
  connect_.OnStartupComplete();
  EXPECT_EQ(Dorn_Func::AddinPath, dir_.string());
  EXPECT_EQ(Dorn_Func::UILanguage, 2052);
  EXPECT_EQ(menuRoot()->caption(), "Tavo统计(&S)");
  EXPECT_EQ(histButton()->caption(), "Tavo历史操作");
}

// The add-in folder's Config.ini holds the defaults: read while the user has no settings of
// their own, never written.
TEST_F(ConnectTest, TheAddinFoldersSettingsAreTheDefaultsUntilTheUserHasOwn) {
  // The temporary stream is destroyed at the end of this statement, so the file is complete on
  // disk before start() reads it.
  std::ofstream(dir_ / "Config.ini") << "[Configs]\nLang=2052\n";
  start();
  EXPECT_EQ(Dorn_Func::UserPath, (dir_ / "config" / "TavoStat").string());
  EXPECT_EQ(Dorn_Func::UILanguage, 2052);
  // Falling back on the defaults must not create a settings file for the user.
  EXPECT_FALSE(fs::exists(userConfig()));
}

// A language the host asks for (the runner's --lang) holds for the session; no setting changes.
TEST_F(ConnectTest, TheLanguageTheHostAsksForHoldsForTheSessionOnly) {
  // Both files say 1033, so the 2052 expected below can come from the host alone.
  std::ofstream(dir_ / "Config.ini") << "[Configs]\nLang=1033\n";
  writeConfig("Lang", "1033");
  host_.language = 2052;
  start();
  EXPECT_EQ(Dorn_Func::UILanguage, 2052);
  EXPECT_EQ(menuRoot()->caption(), "Tavo统计(&S)");
  // Both files are read back, to show that the session's language was written to neither of them.
  EXPECT_EQ(readConfig("Lang"), "1033");
  EXPECT_EQ(platform::profile::readString(dir_ / "Config.ini", "Configs", "Lang", "", 501), "1033");
}

// An old host builds nothing and, while TipLowerVer asks for it, warns.
struct OldHostCase {
  const char* stored;  // TipLowerVer before start-up; null: missing
  int lang;
  // The button the scripted user presses; null scripts no answer and leaves the question to its
  // default button.
  const char* answer;
  bool warns;
  const char* storedAfter;  // null: still missing
};

class OldHost : public HostTest, public ::testing::WithParamInterface<OldHostCase> {};

TEST_P(OldHost, WarnsOnlyWhenAskedAndStoresTheAnswer) {
  const auto& c = GetParam();
  // Set before start(), which is where the version decides whether to build. SetUp gives 11.0,
  // which does build.
  host_.version = "9.0";
  // A null leaves the key out of the file altogether, which is a different case from a stored
  // "False".
  if (c.stored) writeConfig("TipLowerVer", c.stored);
  writeConfig("Lang", std::to_string(c.lang));
  if (c.answer) ui_.addAnswer(c.answer);
  start();

  EXPECT_FALSE(menuRoot());
  EXPECT_FALSE(histButton());
  auto questions = ui_.questions();
  // An assertion rather than an expectation, so that questions[0] is not read from an empty list.
  ASSERT_EQ(questions.size(), c.warns ? 1u : 0u);
  if (c.warns) {
    const Record& q = questions[0];
    if (c.lang == 2052) {
      EXPECT_EQ(q.title, "请确认");
      EXPECT_EQ(q.text, "对不起，你的Excel版本太低，本插件只能运行在Excel XP或以上版本中！\r\r下次还要显示这个提示吗？");
    } else {
      EXPECT_EQ(q.title, "Please confirm");
      EXPECT_EQ(q.text,
                "Sorry! your Excel version is too low, this statistics add-in only run in Excel XP or upper.\r\r"
                "Do you want to tip this information next time?");
    }
    EXPECT_EQ(q.style, platform::ui::vbYesNo);  // no icon, Yes the default button
  }
  // readConfig gives an empty string for a missing key, so a null storedAfter is compared with
  // that.
  EXPECT_EQ(readConfig("TipLowerVer"), c.storedAfter ? c.storedAfter : "");
}

// "True", "true" and "1" all lead to the question, and the answer is stored as "True" or "False"
// whatever the spelling was before: "1" with the default button becomes "True". A missing key
// counts as no, and the key stays missing.
INSTANTIATE_TEST_SUITE_P(Cases, OldHost,
                         ::testing::Values(OldHostCase{"True", 1033, "No", true, "False"},
                                           OldHostCase{"true", 2052, "Yes", true, "True"},
                                           OldHostCase{"1", 1033, nullptr, true, "True"},  // default: Yes
                                           OldHostCase{"False", 1033, nullptr, false, "False"},
                                           OldHostCase{nullptr, 1033, nullptr, false, nullptr}));

TEST_F(ConnectTest, AnErrorWhileBuildingTheHistoryButtonIsShownAndLeavesTheMenuUnbuilt) {
  host_.commandBars = nullptr;  // a host without command bars refuses the first call
  start();
  auto questions = ui_.questions();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].title, "^_^");
  EXPECT_FALSE(questions[0].text.empty());
  // menuRoot() searches bars_ itself, so it can still look although the host was given no bars.
  // The failed button ends the start-up before the menu is built.
  EXPECT_FALSE(menuRoot());
}

TEST_F(ConnectTest, DisconnectionRemovesMenusAndButtonAndLetsTheHostGo) {
  start();
  Dorn_Func::UILanguage = 2052;  // a Chinese menu beside the English one
  // menuRoot() accepts either caption, so its null result after the disconnection shows that both
  // menus are gone, not just the one in the current language.
  TavoxStat::BuildMenu();
  EXPECT_TRUE(menuRoot());
  connect_.OnDisconnection(platform::addin::DisconnectMode::HostShutdown);
  // Cleared by hand so that TearDown does not disconnect a second time.
  connected_ = false;
  EXPECT_FALSE(menuRoot());
  EXPECT_FALSE(histButton());
  EXPECT_EQ(Dorn_Func::ExcelApp, nullptr);

  // Already removed by the user: still no message, the host still let go.
  connect();
  // Only connect() came before, so there is neither menu nor button to remove; the disconnection
  // must cope with that in silence.
  connect_.OnDisconnection(platform::addin::DisconnectMode::UserClosed);
  connected_ = false;
  EXPECT_EQ(Dorn_Func::ExcelApp, nullptr);
  EXPECT_TRUE(ui_.records().empty());
}

TEST_F(ConnectTest, TheEntryPointsRegisterTheAddInInTheHostsRegistry) {
  fs::path file = dir_ / "addins.ini";
  ASSERT_EQ(tavo_addin_register(file.c_str()), 0);
  // A new Registry is made from the same path, so the entry is looked up in what the entry point
  // left in the file.
  auto r = platform::addin::Registry(file).find("TavoxStat.Connect");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->friendlyName, "TavoxStat");
  EXPECT_EQ(r->description, "Tavo Statistics Add-in");
  EXPECT_EQ(r->loadBehavior, 3);
}

}  // namespace host_connect_test
}  // namespace host_test
