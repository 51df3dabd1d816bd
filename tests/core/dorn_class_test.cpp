#include "core/Dorn_Class.h"

#include <gtest/gtest.h>

#include "core/host_links.h"
#include "core_fixture.h"
#include "platform/sheet/worksheet.h"
#include "test_dialog.h"

namespace core_dorn_class_test {

using namespace Dorn_Func;
using platform::forms::CheckBox;
using platform::forms::CommandButton;
using platform::forms::Form;
using platform::forms::Label;
using platform::forms::ShowMode;
using platform::forms::TextBox;

class DornClass : public core_testing::CoreTest {
 protected:
  DornClass() { frm->show(ShowMode::Modeless); }
  TextBox& box(std::string_view name) { return frm->get<TextBox>(name); }
  std::unique_ptr<core_testing::frmDescStat> frm = Form::create<core_testing::frmDescStat>();
};

TEST_F(DornClass, RangePickerAsksWithTheLabelAndWritesTheAbsoluteAddress) {
  box("txtDataRange").setText("A1");
  ui.addAnswer("B2:D9");
  ASSERT_TRUE(frm->userClick("cmdDataRange"));
  EXPECT_EQ(box("txtDataRange").text(), "$B$2:$D$9");
  auto q = ui.questions();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].text, "Data Range");
  EXPECT_EQ(q[0].title, "Please Select");
  EXPECT_EQ(q[0].style, platform::ui::kInputReference);

  // Another sheet: the address without the sheet's name.
  ui.addAnswer("Sheet2!C3:C5");
  frm->userClick("cmdDataRange");
  EXPECT_EQ(box("txtDataRange").text(), "$C$3:$C$5");

  // Cancelled, or not a reference: the text stays and nothing is shown.
  ui.addAnswer("Cancel");
  frm->userClick("cmdDataRange");
  ui.addAnswer("no such place!");
  frm->userClick("cmdDataRange");
  EXPECT_EQ(box("txtDataRange").text(), "$C$3:$C$5");
  EXPECT_EQ(ui.questions().size(), 4u);
}

TEST_F(DornClass, RangePickerInChinese) {
  UILanguage = 2052;
  frm->hide();
  frm->show(ShowMode::Modeless);
  ui.addAnswer("A1:A3");
  frm->userClick("cmdTargetRange");
  auto q = ui.questions();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].text, "输出范围");
  EXPECT_EQ(q[0].title, "请选择");
  EXPECT_EQ(box("txtTargetRange").text(), "$A$1:$A$3");
}

TEST_F(DornClass, RangePickerStopsAfterTwoFindsAndNeedsATextBox) {
  frm->add<CheckBox>("chkWeird").setCaption("check");
  frm->add<Label>("lblWeird").setCaption("label");
  frm->add<TextBox>("txtWeird").setText("keep");
  PickRange("cmdWeird");  // check box and label found first: no text box
  PickRange("cmdGrpRange");  // no text box at all
  EXPECT_TRUE(ui.questions().empty());
  EXPECT_EQ(box("txtWeird").text(), "keep");
}

class ExampleWorkbook : public DornClass {
 protected:
  ExampleWorkbook() {
    Host().openWorkbook = [this](const std::filesystem::path& file, bool readOnly) -> platform::sheet::Workbook& {
      opened = file;
      openedReadOnly = readOnly;
      auto& b = app.workbooks().add();
      b.worksheets().item(1).setName("中文");
      b.worksheets().item(2).setName("English");
      b.worksheets().item(2).range("A1:B3").setValue(platform::formula::Value(1.0));
      b.worksheets().item(1).activate();
      b.setFileName(file.parent_path().string(), file.filename().string());
      b.setSaved(false);
      return b;
    };
  }
  std::filesystem::path opened;
  bool openedReadOnly = false;
};

TEST_F(ExampleWorkbook, OpensReadOnlyOnTheSheetOfTheLanguageAndClosesTheDialog) {
  touch("VBSample/DescStat.xlsx");
  ASSERT_TRUE(frm->userClick("cmdSample"));
  EXPECT_EQ(opened, folder / "VBSample" / "DescStat.xlsx");
  EXPECT_TRUE(openedReadOnly);
  EXPECT_FALSE(frm->isLoaded());
  EXPECT_EQ(CurrentForm, nullptr);
  auto* active = app.activeWorkbook();
  ASSERT_NE(active, book);
  EXPECT_EQ(active->activeSheet()->name(), "English");
  EXPECT_EQ(app.selection().address(), "$A$1:$B$3");
  EXPECT_TRUE(active->saved());
}

TEST_F(ExampleWorkbook, AlreadyOpenIsActivatedAsItIs) {
  touch("VBSample/DescStat.xlsx");
  auto& example = app.workbooks().add();
  example.setFileName((folder / "VBSample").string(), "DescStat.xlsx");
  example.worksheets().item(3).activate();
  book->activate();
  frm->userClick("cmdSample");
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(frm->isLoaded());
  EXPECT_EQ(app.activeWorkbook(), &example);
  EXPECT_EQ(example.activeSheet(), &example.worksheets().item(3));
}

TEST_F(ExampleWorkbook, MissingFileIsReportedAndTheDialogStays) {
  frm->userClick("cmdSample");
  UILanguage = 2052;
  frm->userClick("cmdSample");
  auto q = ui.questions();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].text, "Example file is inexistent!");
  EXPECT_EQ(q[0].title, "^_^");
  EXPECT_EQ(q[1].text, "范例文件" + (folder / "VBSample" / "DescStat.xlsx").string() + "不存在！");
  EXPECT_TRUE(frm->isLoaded());
  EXPECT_EQ(CurrentForm, frm.get());
}

TEST_F(ExampleWorkbook, WorkbookWithoutTheSheetIsAnErrorAndTheDialogStays) {
  touch("VBSample/DescStat.xlsx");
  Host().openWorkbook = [this](const std::filesystem::path&, bool) -> platform::sheet::Workbook& {
    return app.workbooks().add();
  };
  frm->userClick("cmdSample");
  auto q = ui.questions();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].title, "Error!");
  EXPECT_TRUE(frm->isLoaded());
}

TEST_F(DornClass, HandlersWithoutCurrentDialogDoNothing) {
  Dorn_Class handler;
  handler.cmdCloseForm(frm->get<CommandButton>("cmdOK"));
  CurrentForm = nullptr;
  frm->userClick("cmdOK");  // the dialog's own OK still runs
  EXPECT_FALSE(frm->isLoaded());
  EXPECT_TRUE(ui.questions().empty());
}

TEST_F(DornClass, CommandBarMembersCallTheHostsHooks) {
  std::vector<std::string> clicked;
  Dorn_Class::cbBtn_Click = [&](platform::cmdbars::CommandBarControl& b, bool&) { clicked.push_back(b.tag()); };
  Dorn_Class::cHistButton_Click = [&](platform::cmdbars::CommandBarControl&, bool& cancel) {
    clicked.push_back("history");
    cancel = true;
  };
  auto menuButton = bars.item("Standard").controls().add(platform::cmdbars::ControlType::Button, 0, {}, 0, true);
  menuButton->setTag("ShowfrmDescStat");
  MenuHandlers.push_back(std::make_unique<Dorn_Class>());
  MenuHandlers.back()->cbBtn(menuButton);
  HistButtonHandlers.push_back(std::make_unique<Dorn_Class>());
  HistButtonHandlers.back()->cHistButton(histButton);
  menuButton->execute();
  histButton->execute();
  EXPECT_EQ(clicked, (std::vector<std::string>{"ShowfrmDescStat", "history"}));
  MenuHandlers.clear();  // a rebuilt menu drops the old connections
  menuButton->execute();
  EXPECT_EQ(clicked.size(), 2u);
  HistButtonHandlers.clear();
  Dorn_Class::cbBtn_Click = nullptr;
  Dorn_Class::cHistButton_Click = nullptr;
}

}  // namespace core_dorn_class_test
