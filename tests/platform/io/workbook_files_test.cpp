/*
 * Drives saving, opening and creating workbooks from a template through real files in a temporary
 * directory, then checks both the workbook objects and what the files hold. The first test is one
 * chain: the template saved at the start is opened, copied twice and at last overwritten, so its
 * steps depend on their order. The second swaps in a scripted user interface, which records the
 * message a lossy save shows so that its title and text can be compared.
 */
#include "platform/io/workbook_files.h"

#include <gtest/gtest.h>

#include "io_fixture.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/ui/scripted_ui.h"

namespace platform::io {
namespace io_workbook_files_test {

using formula::Value;

TEST(WorkbookFiles, OpenAddFromTemplateAndSaveAsWithBackup) {
  io_test::TempDir dir;
  sheet::Application app;
  sheet::Workbook& mine = app.workbooks().add();
  mine.worksheets().item(1).range("A1").setValue(Value(42));
  const std::string file = dir.file("Report.xlt");
  // Saving ties the workbook to the file: its name becomes the file name with the extension, its
  // path the directory alone.
  saveWorkbookAs(mine, file, false);
  EXPECT_EQ(mine.name(), "Report.xlt");
  EXPECT_EQ(mine.path(), dir.path().string());
  EXPECT_TRUE(mine.saved());

  sheet::Workbook& example = openWorkbookFile(app, file, true);
  EXPECT_TRUE(example.readOnly());
  EXPECT_EQ(app.activeWorkbook(), &example);

  // Two workbooks from one template: numbered, tied to no file, holding its contents.
  sheet::Workbook& first = addWorkbookFromTemplate(app, file);
  // The first copy is still open here, so the base name "Report" takes 2.
  sheet::Workbook& second = addWorkbookFromTemplate(app, file);
  EXPECT_EQ(first.name(), "Report1");
  EXPECT_EQ(second.name(), "Report2");
  EXPECT_EQ(first.path(), "");
  EXPECT_FALSE(first.readOnly());
  EXPECT_EQ(first.worksheets().item(1).range("A1").value(), Value(42));

  // Saving over the template with a backup keeps the previous file as "Backup of".
  first.worksheets().item(1).range("A1").setValue(Value(7));
  saveWorkbookAs(first, file, true);
  // A separate application reads both files back from disk, so the 42 and the 7 cannot come from
  // workbooks still open in the first one.
  sheet::Application check;
  EXPECT_EQ(openWorkbook(check, dir.file("Backup of Report.xlk")).worksheets().item(1).range("A1").value(), Value(42));
  EXPECT_EQ(openWorkbook(check, file).worksheets().item(1).range("A1").value(), Value(7));
  EXPECT_EQ(first.name(), "Report.xlt");

  EXPECT_THROW(openWorkbookFile(app, dir.file("missing.xlsx"), true), IoError);
}

// What the file cannot keep is shown to the user after the save and returned.
TEST(WorkbookFiles, SaveAsShowsWhatTheFileCannotKeep) {
  io_test::TempDir dir;
  ui::ScriptedUi scripted;
  ui::ScopedUi scope(scripted);
  sheet::Application app;
  sheet::Workbook& book = app.workbooks().add();
  auto& object = book.worksheets().item(1).chartObjects().Add(10, 10, 200, 150);
  object.Name("TavoxStat_Test");
  // The name refers to nothing, which gives the save exactly one thing to report.
  object.Chart().SeriesCollection().NewSeries().Values(chart::SeriesData("=NoSuchName"));
  std::vector<LocalText> notes = saveWorkbookAs(book, dir.file("kept.xlsx"), false);
  ASSERT_EQ(notes.size(), 1u);
  ASSERT_EQ(scripted.records().size(), 1u);
  EXPECT_EQ(scripted.records().back().title, "Save As");
  EXPECT_NE(scripted.records().back().text.find(notes.front().en), std::string::npos);
  // A save that loses something still counts as saved.
  EXPECT_TRUE(book.saved());
  // In Chinese, the message and its notes alike.
  saveWorkbookAs(book, dir.file("kept.xlsx"), false, true);
  ASSERT_EQ(scripted.records().size(), 2u);
  EXPECT_EQ(scripted.records().back().title, "另存为");
  EXPECT_EQ(scripted.records().back().text,
            "工作簿已保存，但文件未能原样保留全部内容：\nTavoxStat_Test：不引用任何内容的系列文本写作空值（=NoSuchName）");
}

}  // namespace io_workbook_files_test
}  // namespace platform::io
