#include "platform/ui/scripted_ui.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace platform::ui {
namespace ui_scripted_ui_test {

using forms::ControlKind;
using forms::ControlSpec;
using forms::Form;
using forms::FormLayout;
using forms::TextBox;

TEST(MessageBoxes, DefaultButtons) {
  struct Case {
    int style;
    int answer;
  } cases[] = {
      {vbOKOnly, vbOK},
      {vbOKOnly + vbExclamation, vbOK},
      {vbYesNo + vbQuestion + vbDefaultButton2, vbNo},
      {vbYesNo + vbQuestion, vbYes},
      {vbYesNoCancel + vbDefaultButton3, vbCancel},
      {vbOKCancel + vbDefaultButton3, vbOK},  // no third button: the first one
      {vbAbortRetryIgnore + vbDefaultButton2, vbRetry},
      {vbRetryCancel + vbCritical + vbDefaultButton2, vbCancel},
  };
  for (const auto& c : cases) {
    ScriptedUi ui;
    EXPECT_EQ(ui.msgBox("text", c.style, "title"), c.answer) << c.style;
    EXPECT_EQ(defaultAnswer(c.style), c.answer) << c.style;
  }
  EXPECT_EQ(iconOf(vbYesNo + vbQuestion + vbDefaultButton2), vbQuestion);
  EXPECT_EQ(answerFromName("yes"), vbYes);
  EXPECT_EQ(answerFromName("Maybe"), std::nullopt);
}

TEST(ScriptedUi, AnswersInOrderAndRecordsEveryBox) {
  ScriptedUi ui;
  ui.addAnswer("yes");
  ui.addAnswer("Cancel");
  ui.addAnswer("Retry");  // fits no button of the next box
  EXPECT_EQ(ui.msgBox("Target range have data, are you sure to cover them?", vbYesNo + vbQuestion + vbDefaultButton2,
                      "Please confirm"),
            vbYes);
  EXPECT_EQ(ui.msgBox("Sure?", vbOKCancel, "t"), vbCancel);
  EXPECT_EQ(ui.msgBox("You must input number!", vbOKOnly, "^_^"), vbOK);
  EXPECT_EQ(ui.msgBox("Again?", vbYesNo + vbDefaultButton2, "t"), vbNo);  // nothing left: default
  ASSERT_EQ(ui.problems().size(), 1u);
  EXPECT_NE(ui.problems()[0].find("Retry"), std::string::npos);

  auto q = ui.questions();
  ASSERT_EQ(q.size(), 4u);
  EXPECT_EQ(q[0].title, "Please confirm");
  EXPECT_EQ(q[0].text, "Target range have data, are you sure to cover them?");
  EXPECT_EQ(q[0].style, vbYesNo + vbQuestion + vbDefaultButton2);
  EXPECT_EQ(q[0].answer, "Yes");
  EXPECT_EQ(q[2].answer, "OK");
  EXPECT_EQ(q[3].answer, "No");
  EXPECT_EQ(describe(q[2]), "[message] \"^_^\": You must input number! -> OK");
}

TEST(ScriptedUi, InputBoxesAndTheRangePicker) {
  ScriptedUi ui;
  ui.addAnswer("$B$2:$D$9");
  ui.addAnswer("cancel");
  ui.addAnswer("OK");
  ui.addAnswer("Cancel");
  EXPECT_EQ(ui.pickReference("Original Data Range", "Please Select", "$A$1"), "$B$2:$D$9");
  EXPECT_EQ(ui.pickReference("Original Data Range", "Please Select", "$A$1"), std::nullopt);
  EXPECT_EQ(ui.inputText("Name?", "t", "Sheet1"), "Sheet1");
  EXPECT_EQ(ui.inputText("Name?", "t", "Sheet1"), "");  // cancelled
  EXPECT_EQ(ui.inputText("Name?", "t", "Sheet2"), "Sheet2");  // no answer left: OK
  auto q = ui.questions();
  ASSERT_EQ(q.size(), 5u);
  EXPECT_EQ(q[0].style, kInputReference);
  EXPECT_EQ(q[1].answer, "Cancel");
  EXPECT_EQ(q[4].answer, "Sheet2");
}

TEST(ScriptedUi, ChoosersTakeAPathOrCancel) {
  ScriptedUi ui;
  ui.addAnswer("/data/a b.mdb");
  ui.addAnswer("Cancel");
  EXPECT_EQ(ui.openFileName({"Open", {}, {{"Access", "*.mdb"}}}), std::filesystem::path("/data/a b.mdb"));
  EXPECT_EQ(ui.saveFileName({"Save", {}, {}}), std::nullopt);
  EXPECT_EQ(ui.browseForFolder("Folder", "/tmp"), std::nullopt);
  EXPECT_EQ(ui.records().back().answer, "Cancel");
}

class FakeSystem : public os::System {
 public:
  int startProgram(const std::vector<std::string>& argv) override {
    if (argv.front() == "WinWord.EXE") throw os::OsError(ENOENT, "No such file or directory");
    started.push_back(argv);
    return 7;
  }
  void openWithDefaultHandler(std::string_view a) override {
    opened.emplace_back(a);
    throw os::OsError(1, "no browser");
  }
  std::vector<os::FolderEntry> listFolder(const std::filesystem::path&) override { return {}; }
  void deleteFile(const std::filesystem::path&) override {}
  std::optional<std::string> environment(std::string_view) override { return std::nullopt; }
  std::vector<std::vector<std::string>> started;
  std::vector<std::string> opened;
};

TEST(ScriptedUi, LinksAndProgramsReachOnlyTheGivenSystem) {
  ScriptedUi quiet;
  EXPECT_EQ(quiet.startProgram({"notepad"}), 0);
  quiet.openLink("https://example.org");
  EXPECT_EQ(quiet.records().size(), 2u);

  FakeSystem system;
  ScriptedUi ui(&system);
  EXPECT_EQ(ui.startProgram({"explorer", "/opt/Tavo Add-in"}), 7);
  EXPECT_THROW(ui.startProgram({"WinWord.EXE"}), os::OsError);
  EXPECT_NO_THROW(ui.openLink("https://example.org/forum"));
  ui.showHelp("/addin/Help/DornHelp.chm", 20001);
  EXPECT_EQ(system.started.front(), (std::vector<std::string>{"explorer", "/opt/Tavo Add-in"}));
  EXPECT_EQ(system.opened.front(), "https://example.org/forum");
  EXPECT_EQ(describe(ui.records().front()), "[program]: \"explorer\" \"/opt/Tavo Add-in\"");
  EXPECT_EQ(ui.records().back().text, "20001");
}

constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "lblDataRange", .caption = "Original Data Range"},
    {.kind = ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,"},
    {.kind = ControlKind::TextBox, .name = "txtLevel", .text = "0.05"},
    {.kind = ControlKind::CheckBox, .name = "chkLabel"},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByColumn"},
    {.kind = ControlKind::OptionButton, .name = "opbGrpByRow"},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .isCancel = true},
    {.kind = ControlKind::CommandButton, .name = "cmdCheck", .caption = "Check"},
};
constexpr FormLayout kLayout{.caption = "Descriptive Statistics", .width = 6000, .height = 3000,
                             .controls = kControls};

// A small dialog that asks before it acts, the way the add-in's dialogs do.
class frmSample : public Form {
 public:
  frmSample() : Form("frmSample", &kLayout) {
    onActivate([this] { get<TextBox>("txtDataRange").setText("$A$1:$A$10"); });
    onValidate("txtLevel", [this](bool& cancel) {
      auto& box = get<TextBox>("txtLevel");
      if (box.text().empty() || box.text().find_first_not_of("0123456789.") != std::string::npos) {
        current().msgBox("You must input number!", vbOKOnly, "^_^");
        box.setFocus();
        cancel = true;
      }
    });
    onClick("cmdOK", [this] {
      if (get<TextBox>("txtDataRange").text().empty()) {
        current().msgBox("The data range holds no number!", vbOKOnly, "^_^");
        return;
      }
      if (current().msgBox("Target range have data, are you sure to cover them?",
                           vbYesNo + vbQuestion + vbDefaultButton2, "Please confirm") != vbYes)
        return;
      level = get<TextBox>("txtLevel").text();
      labels = get<forms::CheckBox>("chkLabel").value();
      byRow = get<forms::OptionButton>("opbGrpByRow").value();
      unload();
    });
    onClick("cmdCancel", [this] { unload(); });
    // Tells something and stays open; with the level 0 what it tells is a refusal.
    onClick("cmdCheck", [this] {
      if (get<TextBox>("txtLevel").text() != "0") {
        current().msgBox("Nothing to check.", vbOKOnly, "^_^");
        return;
      }
      current().msgBox("The file cannot be read.", vbOKOnly);
      current().noteRefusal();
    });
  }
  std::string level;
  int labels = -1;
  bool byRow = false;
};

TEST(ScriptedUi, RunsAModalDialogAsAPersonWould) {
  ScriptedUi ui;
  ScopedUi scope(ui);
  ui.addFormScript({"frmSample",
                    {{FormStep::Kind::Set, "txtLevel", "abc"},
                     {FormStep::Kind::Click, "cmdOK"},  // refused by the level's check
                     {FormStep::Kind::Set, "txtLevel", "0.1"},
                     {FormStep::Kind::Set, "chkLabel", "1"},
                     {FormStep::Kind::Set, "opbGrpByRow", "True"},
                     {FormStep::Kind::Click, "cmdOK"},    // answered No: stays open
                     {FormStep::Kind::PressEnter}}});     // answered Yes
  ui.addAnswer("OK");
  ui.addAnswer("No");
  ui.addAnswer("Yes");
  frmSample form;
  form.show();
  EXPECT_FALSE(form.isLoaded());
  EXPECT_EQ(form.level, "0.1");
  EXPECT_EQ(form.labels, 1);
  EXPECT_TRUE(form.byRow);
  EXPECT_TRUE(ui.problems().empty()) << ui.problems().front();
  EXPECT_EQ(ui.answersLeft(), 0u);

  std::vector<std::string> lines;
  for (const auto& r : ui.records()) lines.push_back(describe(r));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "[form shown] \"Descriptive Statistics\": frmSample",
                       "[form step] \"frmSample\": set txtLevel=abc -> done",
                       "[form step] \"frmSample\": click cmdOK -> refused",
                       "[message] \"^_^\": You must input number! -> OK",
                       "[form step] \"frmSample\": set txtLevel=0.1 -> done",
                       "[form step] \"frmSample\": set chkLabel=1 -> done",
                       "[form step] \"frmSample\": set opbGrpByRow=True -> done",
                       "[form step] \"frmSample\": click cmdOK -> done",
                       "[message] \"Please confirm\": Target range have data, are you sure to cover them? -> No",
                       "[form step] \"frmSample\": press Enter -> done",
                       "[message] \"Please confirm\": Target range have data, are you sure to cover them? -> Yes",
                       "[form closed] \"Descriptive Statistics\": frmSample",
                   }));
}

// A script that stops at a refusal names the control whose check refused, the value it
// refused and the message; a control that cannot be used is named by the step. The form is
// closed as a person closes it, and no step after the refusal runs.
TEST(ScriptedUi, ScriptsThatStopAtARefusalSayWhatWasRefused) {
  struct Case {
    std::vector<FormStep> steps;
    std::string problem;
  };
  const Case cases[] = {
      {{{FormStep::Kind::Set, "txtLevel", "abc"}, {FormStep::Kind::Set, "chkLabel", "1"}, {FormStep::Kind::Click, "cmdOK"}},
       "control txtLevel of form frmSample refused \"abc\": \"You must input number!\"; the step \"set chkLabel=1\" "
       "and those after it did not run"},
      {{{FormStep::Kind::Set, "chkLabel", "1"}, {FormStep::Kind::Click, "cmdOK"}},
       "form frmSample refused the step \"set chkLabel=1\": the control cannot be used; the steps after it did not run"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    ScriptedUi ui;
    ScopedUi scope(ui);
    FormScript script{"frmSample", cases[i].steps};
    script.stopAtRefusal = true;
    ui.addFormScript(std::move(script));
    ui.addAnswer("OK");
    frmSample form;
    form.load();
    form.get<forms::CheckBox>("chkLabel").setEnabled(i != 1);
    form.show();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.labels, -1) << "OK ran after the refusal";
    EXPECT_EQ(ui.problems(), std::vector<std::string>{cases[i].problem});
    EXPECT_EQ(describe(ui.records()[ui.records().size() - 2]).find("click cmdOK"), std::string::npos);
  }
}

// A step that ran is a refusal all the same when the dialog stays open after telling something
// on its default button (OK or Enter), or after a message it calls a refusal; a question
// answered No, or a message of another button, is not one.
TEST(ScriptedUi, ScriptsThatStopAtARefusalStopAtAnOkTheDialogRefuses) {
  struct Case {
    std::vector<FormStep> steps;
    std::string problem;  // empty: the script runs to its end
  };
  const Case cases[] = {
      {{{FormStep::Kind::Set, "txtDataRange", ""}, {FormStep::Kind::Click, "cmdOK"}, {FormStep::Kind::Click, "cmdCancel"}},
       "form frmSample refused the step \"click cmdOK\": \"The data range holds no number!\"; the steps after it did not "
       "run"},
      {{{FormStep::Kind::Set, "txtDataRange", ""}, {FormStep::Kind::PressEnter}, {FormStep::Kind::Click, "cmdCancel"}},
       "form frmSample refused the step \"press Enter\": \"The data range holds no number!\"; the steps after it did "
       "not run"},
      {{{FormStep::Kind::Set, "txtLevel", "0"}, {FormStep::Kind::Click, "cmdCheck"}, {FormStep::Kind::Click, "cmdOK"}},
       "form frmSample refused the step \"click cmdCheck\": \"The file cannot be read.\"; the steps after it did not "
       "run"},
      {{{FormStep::Kind::Click, "cmdCheck"}, {FormStep::Kind::Click, "cmdOK"}, {FormStep::Kind::Click, "cmdOK"}}, ""},
  };
  for (const Case& c : cases) {
    ScriptedUi ui;
    ScopedUi scope(ui);
    FormScript script{"frmSample", c.steps};
    script.stopAtRefusal = true;
    ui.addFormScript(std::move(script));
    for (const char* answer : {"OK", "No", "Yes"}) ui.addAnswer(answer);
    frmSample form;
    form.show();
    EXPECT_FALSE(form.isLoaded());
    if (c.problem.empty()) {
      EXPECT_TRUE(ui.problems().empty()) << ui.problems().front();
      EXPECT_EQ(form.level, "0.05");
    } else {
      EXPECT_EQ(ui.problems(), std::vector<std::string>{c.problem});
      EXPECT_EQ(form.labels, -1) << "a step ran after the refusal";
    }
  }
}

TEST(ScriptedUi, ScriptMistakesAreReportedByName) {
  ScriptedUi ui;
  ScopedUi scope(ui);
  frmSample form;

  ui.addFormScript({"", {{FormStep::Kind::Set, "txtMissing", "1"}, {FormStep::Kind::Click, "cmdOK"}}});
  form.show();
  ui.addFormScript({"", {{FormStep::Kind::Set, "chkLabel", "3"}}});
  form.show();
  ui.addFormScript({"", {{FormStep::Kind::Click, "cmdCancel"}, {FormStep::Kind::Click, "cmdOK"}}});
  form.show();
  ui.addFormScript({"frmOther", {}});
  form.show();  // the script is for another form: this one gets none
  EXPECT_FALSE(form.isLoaded());
  EXPECT_EQ(ui.formScriptsLeft(), 1u);

  const auto& p = ui.problems();
  ASSERT_EQ(p.size(), 7u);
  EXPECT_EQ(p[0], "form frmSample has no control txtMissing");
  EXPECT_EQ(p[1], "form frmSample is still open after its steps");
  EXPECT_EQ(p[2], "control chkLabel of form frmSample cannot take \"3\": Invalid property value");
  EXPECT_EQ(p[3], "form frmSample is still open after its steps");
  EXPECT_EQ(p[4], "form frmSample closed before the step \"click cmdOK\"");
  EXPECT_EQ(p[5], "form frmSample was shown without steps");
  EXPECT_EQ(p[6], "form frmSample is still open after its steps");
}

TEST(ScriptedUi, WithoutAFrontEndNothingIsAnswered) {
  ASSERT_FALSE(hasCurrent());
  EXPECT_THROW(current(), UiError);
  frmSample form;
  EXPECT_THROW(form.show(), forms::FormError);
}

}  // namespace ui_scripted_ui_test
}  // namespace platform::ui
