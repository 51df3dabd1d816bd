/*
 * Drives the template dialog through scripted clicks and checks what it lists, opens, saves and
 * deletes. The fixture lays out template folders on disk and replaces two host callbacks, so no
 * template is really opened or saved: the paths the dialog hands over land in created and saved.
 * Answers are queued before a run and used up in order by the boxes the clicks raise, while
 * ui.questions() keeps growing through a test. Each test then compares these records, the files on
 * disk and the state of the form.
 */
#include "core/host_links.h"
#include "core/template_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "core_fixture.h"
#include "support/config_home.h"

namespace core_template_manager_test {

using namespace Dorn_Func;
using platform::forms::Form;
using platform::forms::ListBox;
using platform::forms::ShowMode;
using platform::ui::FormScript;
using platform::ui::FormStep;
using Kind = platform::ui::FormStep::Kind;

// The form is created as a member, before the constructor body has made any template, so its list
// must be filled when it is shown. Because dataHome is declared ahead of frm, it is destroyed
// after the form.
class TemplateManager : public core_testing::CoreTest {
 protected:
  TemplateManager() {
    // The add-in's folder ships A.xlt and b.XLT; the user's own go to the user's data folder.
    dataHome.emplace(folder / "data");
    touch("Template/A.xlt");
    touch("Template/b.XLT");
    // The next three must stay out of the list: another extension, a longer one that merely starts
    // with .xlt, and a folder named like a template. Only A.xlt and b.XLT remain, which also shows
    // that the extension's case is ignored.
    touch("Template/c.xls");
    touch("Template/d.xltx");
    std::filesystem::create_directories(folder / "Template" / "e.xlt");
    // Returns a new workbook because the callback owes its caller a reference to a live one; only
    // the recorded path matters to the tests.
    Host().addWorkbookFromTemplate = [this](const std::filesystem::path& file) -> platform::sheet::Workbook& {
      created.push_back(file);
      return app.workbooks().add();
    };
    Host().saveWorkbookAs = [this](platform::sheet::Workbook& b, const std::filesystem::path& file, int format,
                                   bool backup) {
      saved.push_back(file);
      EXPECT_EQ(&b, app.activeWorkbook());
      EXPECT_EQ(format, 17);
      EXPECT_TRUE(backup);
    };
  }
  // Steps are matched to the dialog by its form name and played while show() runs, so any answers
  // must be queued before this call. The message after << is evaluated only on failure, which
  // keeps front() off an empty list.
  void run(std::vector<FormStep> steps) {
    ui.addFormScript(FormScript{"frmTemplate", std::move(steps)});
    frm->show();
    EXPECT_TRUE(ui.problems().empty()) << ui.problems().front();
  }
  std::filesystem::path own() const { return folder / "data" / "TavoStat" / "Template"; }
  void touchOwn(const std::string& name) {
    // An output stream creates a file but not its folders; without this the write would fail
    // silently.
    std::filesystem::create_directories(own());
    std::ofstream(own() / name) << "x";
  }
  std::optional<test_support::ScopedDataHome> dataHome;
  std::unique_ptr<frmTemplate> frm = Form::create<frmTemplate>();
  std::vector<std::filesystem::path> created, saved;
};

TEST_F(TemplateManager, ListsTheTemplatesAsSpelledOnDiskAndTranslates) {
  // Set before show(), since the captions are expected in Chinese as soon as the form is up.
  // Modeless showing returns with the form still loaded, so its controls can be read.
  UILanguage = 2052;
  frm->show(ShowMode::Modeless);
  auto& list = frm->get<ListBox>("lstTemplates");
  ASSERT_EQ(list.listCount(), 2);
  EXPECT_EQ(list.list(0), "A.xlt");
  EXPECT_EQ(list.list(1), "b.XLT");
  EXPECT_EQ(frm->caption(), "模板");
  EXPECT_EQ(frm->control("cmdSaveAsTemplate").caption(), "新模板");
  EXPECT_EQ(frm->control("cmdOK").toolTipText(), "采用选定的模板创建文件");
  EXPECT_EQ(frm->control("cmdDeleteTemplate").toolTipText(), "删除选定的模板");
  EXPECT_EQ(frm->control("cmdCancel").toolTipText(), "取消操作");
  EXPECT_EQ(ReadHistOperSetting(), "ShowfrmTemplate");
}

TEST_F(TemplateManager, OkAndDeleteWithoutSelectionOnlyAsk) {
  // Each of the first two clicks must raise exactly one box and leave the form open, or the Cancel
  // click would have nothing to act on.
  run({{Kind::Click, "cmdOK"}, {Kind::Click, "cmdDeleteTemplate"}, {Kind::Click, "cmdCancel"}});
  auto q = ui.questions();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].text, "Please select a template before click me!");
  EXPECT_EQ(q[0].title, "^_^");
  EXPECT_TRUE(created.empty());
  EXPECT_TRUE(std::filesystem::exists(folder / "Template/A.xlt"));
  EXPECT_EQ(CurrentForm, nullptr);
}

TEST_F(TemplateManager, OkCreatesAWorkbookFromTheTemplateAndCloses) {
  run({{Kind::Set, "lstTemplates", "b.XLT"}, {Kind::Click, "cmdOK"}});
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0], folder / "Template" / "b.XLT");
  EXPECT_FALSE(frm->isLoaded());
}

TEST_F(TemplateManager, SaveProposesTheNameWithoutItsLastExtension) {
  // Two dots in the name tell the last extension from the first: Q1.report.xls is proposed as
  // Q1.report and saved as Q1.report.xlt.
  book->setFileName(folder.string(), "Q1.report.xls");
  ui.addAnswer("Yes");  // the name box then takes what it proposes
  run({{Kind::Click, "cmdSaveAsTemplate"}});
  auto q = ui.questions();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].text, "Are you sure to save this workbook as tavo template?");
  EXPECT_EQ(q[0].title, "Please confirm");
  EXPECT_EQ(q[0].style, platform::ui::vbYesNoCancel + platform::ui::vbDefaultButton2);
  EXPECT_EQ(q[1].text, "Template name");
  EXPECT_EQ(q[1].title, "Please input your template name");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(q[1].answer, "Q1.report");
  EXPECT_EQ(saved[0], own() / "Q1.report.xlt");
  EXPECT_FALSE(frm->isLoaded());

  // A workbook with no folder and no extension keeps its whole name, Book1.
  book->setFileName({}, "Book1");
  ui.addAnswer("Yes");
  run({{Kind::Click, "cmdSaveAsTemplate"}});
  EXPECT_EQ(ui.questions().back().answer, "Book1");
  EXPECT_EQ(saved.back(), own() / "Book1.xlt");
  EXPECT_FALSE(std::filesystem::exists(folder / "Template" / "Book1.xlt"));
}

TEST_F(TemplateManager, SaveAnswersThatSaveNothing) {
  struct Case {
    std::vector<std::string> answers;
    // Boxes raised in all: "No" stops after the confirmation (1), "Yes" then "Cancel" reaches the
    // name box (2), and a refused name adds the refusal message (3), which needs no queued answer.
    std::size_t questions;
  } cases[] = {
      {{"No"}, 1},
      {{"Cancel"}, 1},
      {{"Yes", "Cancel"}, 2},        // no name: nothing saved
      {{"Yes", "../outside"}, 3},    // a name leaving the template folder is refused
      {{"Yes", "sub/inside"}, 3},
  };
  for (const auto& c : cases) {
    for (const auto& a : c.answers) ui.addAnswer(a);
    // Questions pile up across the cases, so each case counts only its own.
    std::size_t before = ui.questions().size();
    run({{Kind::Click, "cmdSaveAsTemplate"}});
    EXPECT_EQ(ui.questions().size() - before, c.questions) << c.answers.back();
    EXPECT_FALSE(frm->isLoaded());
  }
  EXPECT_TRUE(saved.empty());
  EXPECT_EQ(ui.questions().back().text, "A template name can not contain a folder or \"..\"!");
}

// The user's own templates follow those that ship (one of the same name stands for it); only
// the user's own are deleted, a read-only one too.
TEST_F(TemplateManager, TheUsersOwnAreListedOpenedAndDeletedAndTheShippedStay) {
  touchOwn("Mine.xlt");
  touchOwn("A.xlt");
  std::filesystem::permissions(own() / "Mine.xlt", std::filesystem::perms::owner_read);
  // Answers for the two deletions of Mine.xlt: the first leaves it in place, so it can be selected
  // again, and the second removes it. The attempt on b.XLT is refused without a confirmation.
  ui.addAnswer("No");
  ui.addAnswer("Yes");
  run({{Kind::Set, "lstTemplates", "Mine.xlt"},
       {Kind::Click, "cmdDeleteTemplate"},
       {Kind::Set, "lstTemplates", "Mine.xlt"},
       {Kind::Click, "cmdDeleteTemplate"},
       {Kind::Set, "lstTemplates", "b.XLT"},
       {Kind::Click, "cmdDeleteTemplate"},
       {Kind::Set, "lstTemplates", "A.xlt"},
       {Kind::Click, "cmdOK"}});
  EXPECT_FALSE(std::filesystem::exists(own() / "Mine.xlt"));
  EXPECT_TRUE(std::filesystem::exists(folder / "Template/b.XLT"));
  auto q = ui.questions();
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0].text, "Are you sure to delete this template?");
  EXPECT_EQ(q[2].text, "This template comes with the add-in and can not be deleted!");
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0], own() / "A.xlt");

  // With the user's A.xlt gone, the shipped one stands under that name again. The list is then the
  // two shipped files followed by Z.xlt, without the deleted Mine.xlt.
  std::filesystem::remove(own() / "A.xlt");
  touchOwn("Z.xlt");
  frm->show(ShowMode::Modeless);
  auto& list = frm->get<ListBox>("lstTemplates");
  ASSERT_EQ(list.listCount(), 3);
  EXPECT_EQ(list.list(0), "A.xlt");
  EXPECT_EQ(list.list(1), "b.XLT");
  EXPECT_EQ(list.list(2), "Z.xlt");
}

// The failure is reported once, and the set-up still goes on to the tooltips.
TEST_F(TemplateManager, MissingFolderListsNothingAndReportsTheFailure) {
  std::filesystem::remove_all(folder / "Template");
  frm->show(ShowMode::Modeless);
  EXPECT_EQ(frm->get<ListBox>("lstTemplates").listCount(), 0);
  ASSERT_EQ(ui.questions().size(), 1u);
  EXPECT_EQ(ui.questions()[0].title, "Error!");
  EXPECT_EQ(frm->control("cmdOK").toolTipText(), "Create new workbook with your selected template");
}

}  // namespace core_template_manager_test
