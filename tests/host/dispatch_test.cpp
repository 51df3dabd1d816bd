/*
 * Sends commands through menu clicks, the history button and direct dispatch, and checks what they
 * show, start, store or refuse. Two small forms are registered under real dialog names, one that
 * opens and closes normally and one that fails while loading, so the dispatcher's handling of
 * dialogs can be tested without the dialogs' own work. A command dialog that opens records itself
 * as the last command in the settings, and the history button reads it from there. SetUp starts
 * the add-in but opens no workbook; tests that expect a command to run must call openWorkbook()
 * first.
 */
#include <string>
#include <vector>

#include "core/Dorn_Class.h"
#include "core/dialog_setup.h"
#include "host/dialogs.h"
#include "host/dispatch.h"
#include "host/hist_button.h"
#include "host/menu.h"
#include "host_fixture.h"

namespace host_test {
namespace host_dispatch_test {

using platform::forms::ControlKind;
using platform::forms::ControlSpec;
using platform::forms::FormLayout;
using platform::ui::FormScript;
using platform::ui::FormStep;
using platform::ui::Record;

// A stand-in for the delete-empty-rows dialog: it counts its constructions and
// behaves as every dialog does (set-up on activation, unloading itself on OK).
class TestDelEmptyRow : public platform::forms::Form {
 public:
  // Shared by all tests of the process and not reset, so a test compares it with the value it
  // found at its start.
  static inline int constructed = 0;
  TestDelEmptyRow() : Form("frmDataDelEmptyRow", &kLayout) {
    ++constructed;
    // Activation happens at each showing, not just the first, so a form that is kept and shown
    // again is set up again and recorded again as the last command.
    onActivate([this] { Dorn_Func::SetupDialog(*this); });
    // Runs before the form goes, so that the current form does not go on naming an unloaded
    // dialog. The flag is left as it is, so the unloading goes ahead.
    onQueryUnload([](bool&, platform::forms::UnloadMode) { Dorn_Func::ClearCurrentForm(); });
    onClick("cmdOK", [this] { unload(); });
  }

 private:
  // Must stand before kLayout, whose constant initialiser refers to it.
  static constexpr ControlSpec kControls[] = {
      {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,", .width = 2000, .height = 300},
      {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定"},
  };
  static constexpr FormLayout kLayout{.caption = "Delete Empty Rows / Columns",
                                      .tag = "删除空行/空列",
                                      .width = 4000,
                                      .height = 3000,
                                      .controls = kControls};
};

// Constructed during static initialisation, so the dialog's factory is in place before the first
// test runs.
const TavoxStat::DialogRegistration<TestDelEmptyRow> registration("frmDataDelEmptyRow");

// A dialog whose loading fails.
class TestFailingLoad : public platform::forms::Form {
 public:
  TestFailingLoad() : Form("frmToolRandomizer", &kLayout) {
    // The throw comes on loading, not in the constructor: the object is made successfully and only
    // the showing fails.
    onLoad([] { throw platform::forms::FormError(53, "File not found"); });
  }

 private:
  static constexpr FormLayout kLayout{.caption = "Random Number Generation"};
};

const TavoxStat::DialogRegistration<TestFailingLoad> failing("frmToolRandomizer");

// A script with the single step of clicking cmdOK. A test that shows the form twice adds the
// script twice.
FormScript pressOK(const char* form) { return {form, {{FormStep::Kind::Click, "cmdOK"}}}; }

class DispatchTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    start();
  }
  // A click on the menu button of a tag, as a person makes it.
  void click(const std::string& tag) {
    auto button = menuButton(tag);
    ASSERT_TRUE(button) << tag;
    button->execute();
  }
  // The names of the forms in the order they were shown, one entry for each showing, so a repeated
  // dialog appears twice.
  std::vector<std::string> shownForms() const {
    std::vector<std::string> out;
    for (const auto& r : recordsOf(Record::Kind::FormShown)) out.push_back(r.text);
    return out;
  }
};

TEST_F(DispatchTest, NoWorkbookRefusesEveryCommand) {
  // One tag for each sort of command: a dialog, the language switch, a help page and a program.
  // The refusal has to come before they part ways.
  for (const char* tag : {"ShowfrmDataDelEmptyRowCol", "ChangeLang", "OpenHelpFile", "ShowfrmToolNotepad"}) {
    auto button = menuButton(tag);
    bool cancel = false;
    // Called directly rather than through execute(), so that the test can see the cancel flag. It
    // stays false for a refused command.
    TavoxStat::cbBtn_Click(*button, cancel);
    EXPECT_FALSE(cancel) << tag;
  }
  auto questions = ui_.questions();
  ASSERT_EQ(questions.size(), 4u);
  for (const auto& q : questions) {
    EXPECT_EQ(q.text, "There is not any workbook opened!");
    EXPECT_EQ(q.title, "^_^");
    EXPECT_EQ(q.style, platform::ui::vbOKOnly);
  }
  EXPECT_EQ(Dorn_Func::UILanguage, 1033);  // the language switch did not run
  EXPECT_TRUE(shownForms().empty());
  EXPECT_TRUE(system_.started.empty());

  // Changing the global is enough to change the language of the next message. The menu is not
  // rebuilt, and its buttons are still found by their tags.
  Dorn_Func::UILanguage = 2052;
  click("ShowfrmDataDelEmptyRowCol");
  EXPECT_EQ(ui_.questions().back().text, "没有当前工作簿！");

  // With a workbook the same click runs the command.
  openWorkbook();
  ui_.addFormScript(pressOK("frmDataDelEmptyRow"));
  click("ShowfrmDataDelEmptyRowCol");
  EXPECT_EQ(shownForms(), (std::vector<std::string>{"frmDataDelEmptyRow"}));
}

TEST_F(DispatchTest, ADialogIsMadeOnceAndReachedByBothOfItsTags) {
  openWorkbook();
  // The dialog object is kept between tests, so an earlier test may have made it already.
  int before = TestDelEmptyRow::constructed;
  ui_.addFormScript(pressOK("frmDataDelEmptyRow"));
  ui_.addFormScript(pressOK("frmDataDelEmptyRow"));
  bool cancel = false;
  // The menu's tag ends in "RowCol" while the dialog's name ends in "Row"; both must lead to the
  // same object.
  TavoxStat::cbBtn_Click(*menuButton("ShowfrmDataDelEmptyRowCol"), cancel);
  EXPECT_TRUE(cancel);
  auto* first = TavoxStat::DialogObject("frmDataDelEmptyRow");
  ASSERT_TRUE(first);
  TavoxStat::DispatchCommand("ShowfrmDataDelEmptyRow");
  EXPECT_EQ(TavoxStat::DialogObject("frmDataDelEmptyRow"), first);
  // At most one construction for two showings: before + 1 when this test is the first to need the
  // dialog, or plain before when an earlier one made it.
  EXPECT_LE(TestDelEmptyRow::constructed, before + 1);
  EXPECT_EQ(shownForms().size(), 2u);
  EXPECT_TRUE(ui_.problems().empty());
  EXPECT_FALSE(first->isLoaded());  // closed by unloading
  // The set-up recorded it as the last command, with its caption on the button.
  EXPECT_EQ(readConfig("HistOper"), "ShowfrmDataDelEmptyRow");
  EXPECT_EQ(histButton()->tooltipText(), "Delete Empty Rows / Columns");
}

TEST_F(DispatchTest, AFailingDialogIsToldAndKeepsItsObject) {
  openWorkbook();
  if (auto* earlier = TavoxStat::DialogObject("frmToolRandomizer")) earlier->unload();  // a repeated run
  bool cancel = false;
  TavoxStat::cbBtn_Click(*menuButton("ShowfrmToolRandomizer"), cancel);
  // The flag stays false when the command fails, although a command that runs to its end sets it.
  EXPECT_FALSE(cancel);
  // The error message is the single record, so the form was never shown: loading failed first.
  ASSERT_EQ(ui_.records().size(), 1u);
  EXPECT_EQ(ui_.records()[0].text, "The command could not be completed: File not found");
  EXPECT_EQ(ui_.records()[0].title, "Error!");
  // The failure does not discard the object, so a later command uses it again instead of making a
  // new one.
  EXPECT_TRUE(TavoxStat::DialogObject("frmToolRandomizer"));
  // The history button's repeat of it is told too, in the user's language.
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  writeConfig("HistOper", "ShowfrmToolRandomizer");
  // The history button takes the tag from the settings, so writing HistOper is enough to make the
  // failing dialog the last command.
  histButton()->execute();
  ASSERT_EQ(ui_.records().size(), 2u);
  EXPECT_EQ(ui_.records()[1].text, "命令未能完成：File not found");
  EXPECT_EQ(ui_.records()[1].title, "错误！");
}

TEST_F(DispatchTest, TheTemplateManagerOpensThroughTheDispatcher) {
  openWorkbook();
  ui_.addFormScript({"frmTemplate", {{FormStep::Kind::Close}}});
  click("ShowfrmTemplate");
  EXPECT_EQ(shownForms(), (std::vector<std::string>{"frmTemplate"}));
  EXPECT_TRUE(TavoxStat::DialogObject("frmTemplate"));
  // The stored command is the form's name with "Show" in front.
  EXPECT_EQ(readConfig("HistOper"), "ShowfrmTemplate");
}

TEST_F(DispatchTest, TagsAreComparedExactly) {
  openWorkbook();
  // Near misses of real tags: wrong case, a blank at the end, the prefix alone, the name without
  // its prefix, and a well-formed tag for a dialog that is not in the table.
  for (const char* tag : {"", "showfrmDataDelEmptyRow", "ShowfrmDataDelEmptyRow ", "ChangeLang ", "changelang",
                          "Show", "frmDataDelEmptyRow", "ShowfrmNoSuchDialog"}) {
    EXPECT_FALSE(TavoxStat::IsCommandTag(tag)) << tag;
    // Dispatching an unknown tag does nothing at all: no message, no form and no change of
    // language.
    TavoxStat::DispatchCommand(tag);
  }
  EXPECT_TRUE(ui_.records().empty());
  EXPECT_EQ(Dorn_Func::UILanguage, 1033);
}

TEST_F(DispatchTest, EveryDialogIsACommandAndDialogsNotYetBuiltDoNothing) {
  openWorkbook();
  // Pins the size of the table; adding or removing a dialog means changing this number too.
  ASSERT_EQ(TavoxStat::DialogTable().size(), 141u);
  for (const auto& d : TavoxStat::DialogTable()) {
    std::string tag = std::string("Show") + d.name;
    EXPECT_TRUE(TavoxStat::IsCommandTag(tag)) << tag;
    // Dialogs with a factory are left out because dispatching them would show a form, which the
    // check after the loop forbids.
    if (!TavoxStat::HasDialogFactory(d.name)) TavoxStat::DispatchCommand(tag);
  }
  EXPECT_TRUE(shownForms().empty());
  // A name outside the table is refused with false, so a misspelt registration can be noticed.
  EXPECT_FALSE(TavoxStat::RegisterDialog("frmNoSuchDialog", [] { return std::unique_ptr<platform::forms::Form>(); }));
}

TEST_F(DispatchTest, ActionTagsRunTheirActions) {
  openWorkbook();
  // The pages must exist, since a help command without its page or the contents fails with an
  // error box. index.html is there too, which shows that the two commands prefer their own pages,
  // 30001 and 30002.
  fs::create_directories(dir_ / "Help");
  for (const char* page : {"index.html", "30001.html", "30002.html"}) std::ofstream(dir_ / "Help" / page) << "<html/>";
  // One program for each command, and nothing else in the fake PATH, so the outcome does not
  // depend on what the machine has installed.
  installProgram("xdg-open");
  installProgram("kcalc");
  installProgram("kolourpaint");
  installProgram("gedit");
  installProgram("lowriter");
  installProgram("loimpress");
  installProgram("firefox");
  // The order of the clicks fixes the order of the records and of the started programs compared
  // below.
  for (const char* tag : {"OpenHelpFile", "FAQ", "ShowSite", "ShowForum", "ShowfrmToolExplorer",
                          "ShowfrmToolAddinFolder", "ShowfrmToolCalculator", "ShowfrmToolPaint", "ShowfrmToolNotepad",
                          "ShowfrmToolWord", "ShowfrmToolPowerPoint", "ShowfrmToolIE"})
    click(tag);
  auto help = recordsOf(Record::Kind::Help);
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].title, (dir_ / "Help" / "30001.html").string());
  EXPECT_EQ(help[1].title, (dir_ / "Help" / "30002.html").string());
  auto links = recordsOf(Record::Kind::Link);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].text, "https://tavostat.example.org/");
  EXPECT_EQ(links[1].text, "https://tavostat.example.org/forum/");
  auto bin = [this](const char* p) { return (dir_ / "bin" / p).string(); };
  // Each entry is a full argument list, with the program as its resolved path. The two folder
  // commands pass a folder to xdg-open: the HOME of the fake environment, then the add-in's own
  // folder.
  EXPECT_EQ(system_.started, (std::vector<std::vector<std::string>>{
                                 {bin("xdg-open"), "/home/someone"},
                                 {bin("xdg-open"), dir_.string()},  // one argument, blanks and all
                                 {bin("kcalc")},
                                 {bin("kolourpaint")},
                                 {bin("gedit")},
                                 {bin("lowriter")},
                                 {bin("loimpress")},
                                 {bin("firefox")}}));
  EXPECT_TRUE(ui_.questions().empty());
  EXPECT_TRUE(shownForms().empty());
}

TEST_F(DispatchTest, TheWebAddressesAreSettings) {
  openWorkbook();
  writeConfig("SiteAddress", "https://site.example.net/");
  // The blanks around the address are deliberate; the link opened below has lost them.
  writeConfig("ForumAddress", " https://forum.example.net/ ");
  click("ShowSite");
  click("ShowForum");
  auto links = recordsOf(Record::Kind::Link);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].text, "https://site.example.net/");
  EXPECT_EQ(links[1].text, "https://forum.example.net/");
}

TEST_F(DispatchTest, TheHistoryButtonRepeatsTheLastCommand) {
  // No workbook: the message, and the click is still taken.
  bool cancel = false;
  TavoxStat::cHistButton_Click(*histButton(), cancel);
  // Unlike a menu button, the history button sets the flag even when the command is refused.
  EXPECT_TRUE(cancel);
  ASSERT_EQ(ui_.questions().size(), 1u);
  EXPECT_EQ(ui_.questions()[0].text, "There is not any workbook opened!");

  openWorkbook();
  histButton()->execute();  // nothing recorded yet: nothing happens
  // Still the one record from the refused click above, so a click with nothing recorded is silent.
  EXPECT_EQ(ui_.records().size(), 1u);

  ui_.addFormScript(pressOK("frmDataDelEmptyRow"));
  ui_.addFormScript(pressOK("frmDataDelEmptyRow"));
  // The click records the dialog on activation; the history button then repeats it, which is why
  // two scripts are queued.
  click("ShowfrmDataDelEmptyRowCol");
  histButton()->execute();
  EXPECT_EQ(shownForms(), (std::vector<std::string>{"frmDataDelEmptyRow", "frmDataDelEmptyRow"}));

  // Any recorded command runs, an action included.
  writeConfig("HistOper", "ChangeLang");
  // The setting is read at the moment of the click, so a value written straight to the file takes
  // effect without rebuilding the button.
  histButton()->execute();
  EXPECT_EQ(Dorn_Func::UILanguage, 2052);
}

// A switch the settings file cannot keep holds for the session, and the user is told.
TEST_F(DispatchTest, ALanguageSwitchTheFileCannotKeepIsTold) {
  openWorkbook();
  // A folder in the place of the settings file makes the write fail, whatever the rights of the
  // user running the tests.
  fs::create_directories(userConfig());
  click("ChangeLang");
  // The switch and the rebuilt menu do not wait on the write, and the message that follows is
  // already in the new language.
  EXPECT_EQ(Dorn_Func::UILanguage, 2052);
  EXPECT_EQ(menuRoot()->caption(), "Tavo统计(&S)");
  auto messages = recordsOf(Record::Kind::Message);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "无法写入设置文件" + userConfig().string() + "：语言的切换只在本次有效。");
}

TEST_F(DispatchTest, TheLanguageSwitchRoundTripsThroughTheSettingsFile) {
  openWorkbook();
  // Stored beforehand to show that the tooltip is taken from the settings as it stands: it stays
  // English after the switch to Chinese.
  writeConfig("HistOperTips", "Delete Empty Rows / Columns");
  click("ChangeLang");
  EXPECT_EQ(Dorn_Func::UILanguage, 2052);
  EXPECT_EQ(readConfig("Lang"), "2052");
  EXPECT_FALSE(fs::exists(dir_ / "Config.ini"));  // the user's file, not the add-in folder's
  EXPECT_EQ(menuRoot()->caption(), "Tavo统计(&S)");
  // The button names the language it would switch to, not the one in use.
  EXPECT_EQ(menuButton("ChangeLang")->caption(), "&Language: English");
  EXPECT_EQ(histButton()->caption(), "Tavo历史操作");
  EXPECT_EQ(histButton()->tooltipText(), "Delete Empty Rows / Columns");
  // Counts both captions, so an old menu left beside the rebuilt one would give 2.
  int menus = 0;
  for (const auto& c : bars_.item("Worksheet Menu Bar").controls())
    menus += c->caption() == "Tavo统计(&S)" || c->caption() == "Tavo &Stat";
  EXPECT_EQ(menus, 1);
  // The rebuild must drop the old menu's handlers; if they were kept, the count would grow with
  // each switch.
  EXPECT_EQ(Dorn_Func::MenuHandlers.size(), 154u);

  click("ChangeLang");  // the rebuilt menu's own button
  EXPECT_EQ(Dorn_Func::UILanguage, 1033);
  EXPECT_EQ(readConfig("Lang"), "1033");
  EXPECT_EQ(menuRoot()->caption(), "Tavo &Stat");
  EXPECT_EQ(histButton()->caption(), "Tavo Historical Operation");

  Dorn_Func::UILanguage = 1041;  // any other language counts as English and switches to Chinese
  click("ChangeLang");
  EXPECT_EQ(Dorn_Func::UILanguage, 2052);
}

}  // namespace host_dispatch_test
}  // namespace host_test
