// A renamed sheet carried into the texts its workbook keeps as text: the prefix rewriting
// itself, then chart series and titles, validation and conditional-format formulas on every
// sheet, while typed titles and string literals keep their words.

#include <gtest/gtest.h>

#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/application.h"
#include "platform/sheet/format.h"
#include "platform/sheet/sheet_rename.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace sheet_sheet_rename_test {

using platform::sheet::renameSheetInText;
namespace ch = platform::chart;
namespace sh = platform::sheet;

TEST(SheetRename, PrefixesOfTheOldNameAreRewritten) {
  struct Case {
    const char* text;
    const char* old;
    const char* renamed;
    const char* expected;
  };
  const Case cases[] = {
      {"=Data!$A$1:$A$9", "Data", "数據", "=数據!$A$1:$A$9"},
      {"=Data!$A$1", "Data", "My Data", "='My Data'!$A$1"},
      {"='Old Name'!R1C1", "old name", "New", "=New!R1C1"},
      {"=SUM(Data!A1,data!B2)+MyData!C3", "Data", "D2", "=SUM('D2'!A1,'D2'!B2)+MyData!C3"},
      {"=\"Data!A1\"&Data!A1", "Data", "It's", "=\"Data!A1\"&'It''s'!A1"},
      {"=[Other.xlsx]Data!A1+'[Other.xlsx]Data'!B1", "Data", "New", "=[Other.xlsx]Data!A1+'[Other.xlsx]Data'!B1"},
      {"=(Data!$A$1,Data!$A$5)", "Data", "数据", "=(数据!$A$1,数据!$A$5)"},
      {"='数据'!$B$2", "数据", "數據", "=數據!$B$2"},
      {"1,2,3", "Data", "New", "1,2,3"},
  };
  for (const Case& c : cases) EXPECT_EQ(renameSheetInText(c.text, c.old, c.renamed), c.expected) << c.text;
}

TEST(SheetRename, ChartsValidationAndConditionsFollowTheNewName) {
  sh::Application app;
  sh::Workbook& book = app.workbooks().add();
  sh::Worksheet& data = book.worksheets().item(1);
  data.setName("数据");
  sh::Worksheet& report = book.worksheets().add(nullptr, &data);
  report.setName("Report");
  ch::Chart& c = report.chartObjects().Add(0, 0, 200, 100).Chart();
  ch::Series& s = c.SeriesCollection().NewSeries();
  s.Name("='数据'!R1C1");
  s.Values("='数据'!$A$2:$A$4");
  s.XValues("='数据'!$B$2:$B$4");
  c.HasTitle(true);
  c.ChartTitle().Caption("数据 of the line");  // typed: stays
  c.Axes(ch::xlValue).HasTitle(true);
  c.Axes(ch::xlValue).AxisTitle().Caption("='数据'!$C$1");
  report.range("A1").validation().add(sh::xlValidateList, sh::xlValidAlertStop, sh::xlBetween, "='数据'!$D$1:$D$3");
  report.range("B1").formatConditions().add(sh::xlExpression, std::nullopt, "='数据'!$A$1>3");
  report.range("C1").setFormula("='数据'!A1");

  data.setName("數據");
  EXPECT_EQ(s.Name(), "=數據!R1C1");
  EXPECT_EQ(s.Values().formula(), "=數據!$A$2:$A$4");
  EXPECT_EQ(s.XValues().formula(), "=數據!$B$2:$B$4");
  EXPECT_EQ(c.ChartTitle().Caption(), "数据 of the line");
  EXPECT_EQ(c.Axes(ch::xlValue).AxisTitle().Caption(), "=數據!$C$1");
  EXPECT_EQ(report.range("A1").validation().rule().formula1, "=數據!$D$1:$D$3");
  EXPECT_EQ(report.conditions().all().front()->formula1, "=數據!$A$1>3");
  EXPECT_EQ(report.range("C1").formula(), "=數據!A1");
}

}  // namespace sheet_sheet_rename_test
