/*
 * Checks how a help topic becomes a page on disk, and how the launchers pick and start a program.
 * Most calls go straight to the TavoxStat functions, which need no workbook; two failure paths are
 * compared, an exception out of the help calls and an error box shown by the launchers themselves.
 * The fake system supplies PATH and records the starts, so each test decides what can be found by
 * the files it puts under the test folder.
 */
#include <string>
#include <vector>

#include "host/help_launch.h"
#include "host_fixture.h"

namespace host_test {
namespace host_help_launch_test {

using platform::ui::Record;

class HelpLaunchTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    start();
  }
  void writePage(const std::string& name) {
    fs::create_directories(dir_ / "Help");
    std::ofstream(dir_ / "Help" / name) << "<html/>";
  }
};

TEST_F(HelpLaunchTest, ATopicOpensItsOwnPageOrElseTheContents) {
  writePage("index.html");
  writePage("20001.html");
  TavoxStat::OpenHelpTopic(20001);
  // Topic 12007 has no file, so index.html is opened, but the record still carries 12007 as the
  // topic asked for.
  TavoxStat::OpenHelpTopic(12007);  // no page of its own
  auto help = recordsOf(Record::Kind::Help);
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].title, (dir_ / "Help" / "20001.html").string());
  EXPECT_EQ(help[0].text, "20001");
  EXPECT_EQ(help[1].title, (dir_ / "Help" / "index.html").string());
  EXPECT_EQ(help[1].text, "12007");
}

TEST_F(HelpLaunchTest, WithoutHelpTheCallFailsAndAMenuClickSaysSo) {
  // The test folder is fresh and has no Help folder, so there is no contents page to fall back on.
  // Called directly the function throws; through the menu the exception becomes an error box.
  EXPECT_THROW(TavoxStat::OpenHelpContents(), std::runtime_error);
  // Without a workbook the click would be refused before it reached the help call.
  openWorkbook();
  menuButton("FAQ")->execute();
  ASSERT_EQ(ui_.records().size(), 1u);
  EXPECT_EQ(ui_.records()[0].title, "Error!");
  EXPECT_TRUE(ui_.records()[0].text.starts_with("The command could not be completed: ")) << ui_.records()[0].text;
}

TEST_F(HelpLaunchTest, ALauncherThatFindsNoProgramShowsTheErrorBox) {
  // With PATH gone from the environment the search has no folders at all, and it must end in a
  // message, not an exception.
  system_.env.erase("PATH");
  TavoxStat::RunCalculator();
  Dorn_Func::UILanguage = 2052;
  TavoxStat::RunWord();
  auto q = ui_.questions();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].title, "Error!");
  EXPECT_EQ(q[0].style, platform::ui::vbOKOnly);
  EXPECT_NE(q[0].text.find("No calculator program was found"), std::string::npos) << q[0].text;
  // The message names the programs that were looked for, so the user can see what to install.
  EXPECT_NE(q[0].text.find("gnome-calculator"), std::string::npos);
  EXPECT_EQ(q[1].title, "错误！");
  EXPECT_NE(q[1].text.find("lowriter"), std::string::npos) << q[1].text;
  EXPECT_TRUE(system_.started.empty());
}

TEST_F(HelpLaunchTest, TheFirstProgramFoundIsStartedAndAFailedStartIsReported) {
  installProgram("soffice");
  installProgram("libreoffice");  // ahead of soffice in the list
  // Two decoys come first: a folder named lowriter and a loimpress file without execute
  // permission. Both must be passed over, so the two launchers fall through to libreoffice, each
  // with its own argument.
  fs::create_directories(dir_ / "bin" / "lowriter");  // a folder is no program
  std::ofstream(dir_ / "bin" / "loimpress") << "not executable";
  TavoxStat::RunWord();
  TavoxStat::RunPowerPoint();
  auto lo = (dir_ / "bin" / "libreoffice").string();
  EXPECT_EQ(system_.started,
            (std::vector<std::vector<std::string>>{{lo, "--writer"}, {lo, "--impress"}}));

  // The fake now throws on a start. The launcher catches that and shows the system's own text,
  // without the prefix a failed menu command gets.
  system_.failStart = true;
  TavoxStat::RunWord();
  ASSERT_EQ(ui_.questions().size(), 1u);
  EXPECT_EQ(ui_.questions()[0].text, "Permission denied");
  EXPECT_EQ(ui_.questions()[0].title, "Error!");
}

TEST_F(HelpLaunchTest, PathEntriesAreSearchedInOrder) {
  fs::create_directories(dir_ / "first");
  installProgram("gedit");
  std::ofstream(dir_ / "first" / "gedit") << "#!/bin/sh\n";
  fs::permissions(dir_ / "first" / "gedit", fs::perms::owner_all);
  // Two empty entries lead the list and must not end the search. gedit is in both folders, and the
  // one in "first" wins because its folder comes earlier.
  system_.env["PATH"] = "::" + (dir_ / "first").string() + ":" + (dir_ / "bin").string();
  EXPECT_EQ(TavoxStat::FindProgram({"gedit"}), dir_ / "first" / "gedit");
  // kate is in neither folder, so the search moves on to the next name.
  EXPECT_EQ(TavoxStat::FindProgram({"kate", "gedit"}), dir_ / "first" / "gedit");
  EXPECT_TRUE(TavoxStat::FindProgram({"kate"}).empty());
}

}  // namespace host_help_launch_test
}  // namespace host_test
