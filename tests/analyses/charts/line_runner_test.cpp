// The line plots, the pie and the area graph through the headless runner, in English and in
// Chinese, saved as .xlsx: read back by our reader the charts keep their name-bound series,
// the line plots their lines, and the selectors still re-plot; loaded by LibreOffice Calc in one conversion and
// recalculated there from scratch, every formula cell shows what our engine computed and the
// names and chart objects survive.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/libreoffice.h"

namespace charts_line_runner_test {

namespace fs = std::filesystem;

// Output by shift (0 a shift, one empty) and line (one empty), one output missing.
const char* const kShifts =
    "shift,line,output\nB,x,1\n0,x,8\nA,x,15\nB,y,3\n0,y,10\nA,y,17\nB,x,5\n,x,12\nA,x,19\nB,y,7\n0,y,14\nA,,2\n"
    "B,x,9\n0,x,16\nA,x,4\nB,y,11\n0,y,18\nA,y,6\nB,x,13\n0,x,1\nA,x,\nB,y,15\n0,y,3\nA,y,10\n";
// Two Y per group.
const char* const kGroups = "group,y1,y2\nA,4,2.5\n0,7,3.5\nC,1,8.5\nA,5,1.5\n,9,9\nC,3,4.5\n0,6,2\nA,2,7\nC,8,6\n";
// Sums of two columns by two group columns, a tie between two categories.
const char* const kPie = "kind,site,a,b\nB,n,1,1\nA,s,2,0\nB,s,3,2\nC,n,4,3\n0,n,2,2\n,s,5,5\nA,n,1,1\n";
// Three layers over dates, two of equal variation.
const char* const kArea = "day,a,b,c\n2024-01-01,3,6,10\n2024-01-02,5,10,12\n2024-01-03,4,8,9\n2024-01-04,6,12,15\n2024-01-05,2,4,11\n";
const char* const kTwoWay = "t,a,b,c\nr1,12,7,10\nr2,9,11,6\nr3,15,8,13\n";

struct Report {
  const char* name;
  const char* selection;
  const char* command;
  std::vector<std::string> sets;
  std::vector<std::string> charts;
  int lang = 1033;
};

const std::vector<Report>& Reports() {
  static const std::vector<Report> reports = {
      {"oney", "shifts!A1:C25", "ShowfrmChartLine1", {"chkLabel=1"}, {"TavoxStat_LineChart"}},
      {"oney_zh", "shifts!A1:C25", "ShowfrmChartLine1", {"chkLabel=1"}, {"TavoxStat_LineChart"}, 2052},
      {"multiy", "groups!A1:C10", "ShowfrmChartLine2", {"chkLabel=1"}, {"TavoxStat_LineChartY", "TavoxStat_LineChartYLegend"}},
      {"multiy_zh", "groups!A1:C10", "ShowfrmChartLine2", {"chkLabel=1"}, {"TavoxStat_LineChartY", "TavoxStat_LineChartYLegend"}, 2052},
      {"pie", "pie!A1:D8", "ShowfrmChartPie", {"chkLabel=1", "txtGrpRange=$A$1:$B$8", "txtDataRange=$C$1:$D$8", "chkDesc=1"},
       {"TavoxStat_PieChart"}},
      {"pie_zh", "pie!A1:D8", "ShowfrmChartPie", {"chkLabel=1", "txtGrpRange=$A$1:$B$8", "txtDataRange=$C$1:$D$8", "chk3D=0"},
       {"TavoxStat_PieChart"}, 2052},
      {"area", "area!A1:D6", "ShowfrmChartArea", {"chkLabel=1"}, {"TavoxStat_AreaChart"}},
      {"area_zh", "area!A1:D6", "ShowfrmChartArea", {"chkLabel=1", "cmbVariableOrder=2、变异大小"}, {"TavoxStat_AreaChart"}, 2052},
      {"twoway", "twoway!A1:D4", "ShowfrmChartLineTwoWay", {"chkLabel=1"}, {"TavoxStat_LineColumnChart", "TavoxStat_LineRowChart"}},
  };
  return reports;
}

class LineRoundTest : public test_support::CalcRoundTest<LineRoundTest> {
 public:
  static constexpr const char* kName = "LineRoundTest";
  static constexpr const char* kPrefix = "tavo_lines_lo_";
  static void MakeReports(test_support::CalcRound& round);

 protected:
  // What `formula` gives in a scratch cell of `sheet` after a recalculation.
  static platform::formula::Value eval(platform::sheet::Worksheet& sheet, const std::string& formula) {
    auto cell = sheet.range("BZ1");
    cell.setFormula(formula);
    sheet.calculate();
    return cell.value();
  }
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void LineRoundTest::MakeReports(test_support::CalcRound& round) {
  const fs::path& dir = round.dir();
  std::ofstream(dir / "shifts.csv") << kShifts;
  std::ofstream(dir / "groups.csv") << kGroups;
  std::ofstream(dir / "pie.csv") << kPie;
  std::ofstream(dir / "area.csv") << kArea;
  std::ofstream(dir / "twoway.csv") << kTwoWay;
  for (const Report& r : Reports()) {
    const std::string selection = r.selection;
    const std::string csv = selection.substr(0, selection.find('!')) + ".csv";
    round.run(r.name, dir / csv, selection, r.command, r.sets, r.lang);
  }
}

// Reopened, the charts keep their series on the report's names and the selectors re-plot.
TEST_F(LineRoundTest, ReopenedReportsKeepNamedSeriesAndSelectors) {
  for (const Report& r : Reports()) ASSERT_TRUE(round_->ran(r.name)) << r.name;
  {
    platform::sheet::Application app;
    platform::io::openWorkbook(app, round_->ours("oney"));
    platform::sheet::Worksheet& sheet = *app.activeSheet();
    auto& line = sheet.chartObjects().Item("TavoxStat_LineChart").Chart();
    ASSERT_EQ(line.SeriesCollection().Count(), 2);
    EXPECT_NE(line.SeriesCollection(2).Values().formula().find("StatRng_2"), std::string::npos);
    // Label y, group A (rows 6, 18, 24 of the file): 17, 6, 10.
    EXPECT_DOUBLE_EQ(eval(sheet, "=INDEX(StatRng_2,3)").asNumber(), 11);
    sheet.range("O1").setValue(platform::formula::Value(std::string("Max")));
    EXPECT_DOUBLE_EQ(eval(sheet, "=INDEX(StatRng_2,3)").asNumber(), 17);
  }
  {
    platform::sheet::Application app;
    platform::io::openWorkbook(app, round_->ours("pie"));
    platform::sheet::Worksheet& sheet = *app.activeSheet();
    auto& pie = sheet.chartObjects().Item("TavoxStat_PieChart").Chart();
    EXPECT_NE(pie.SeriesCollection(1).XValues().formula().find("PieLabels"), std::string::npos);
    // Kind sums B 7, A 4, C 7, 0 4, decreasing with ties in order: B, C, A, 0.
    EXPECT_EQ(eval(sheet, "=INDEX(PieLabels,2)").asText(), "C");
    EXPECT_DOUBLE_EQ(eval(sheet, "=INDEX(PieSource,3)").asNumber(), 4);
  }
}

// The line plots join their points, on the XY scatter too: saved, read back by our reader and,
// where Calc ran, as Calc writes the chart again.
TEST_F(LineRoundTest, LinePlotsSaveTheirLines) {
  for (const char* name : {"oney", "multiy", "twoway"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(round_->ran(name));
    std::vector<std::string> files = {round_->ours(name)};
    if (round_->converted(name)) files.push_back(round_->theirs(name));
    for (const std::string& file : files) {
      platform::sheet::Application app;
      platform::io::openWorkbook(app, file);
      platform::sheet::Worksheet& sheet = *app.activeSheet();
      ASSERT_GT(sheet.chartObjects().Count(), 0) << file;
      for (const auto& object : sheet.chartObjects())
        for (const auto& series : object.Chart().SeriesCollection())
          EXPECT_TRUE(series->drawsLine()) << file << " " << object.Name() << " " << series->Name();
    }
  }
}

TEST_F(LineRoundTest, CalcRecomputesEverySavedReportToOurValues) {
  for (const Report& r : Reports()) ASSERT_TRUE(round_->ran(r.name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  for (const Report& r : Reports()) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(round_->converted(r.name));
    const int compared = test_support::expectCalcAgrees(round_->ours(r.name), round_->theirs(r.name), r.name);
    // The two-way table holds values only; the area graph six formulas (three coefficients
    // and their ranks).
    const std::string name = r.name;
    EXPECT_GE(compared, name == "twoway" ? 0 : name.starts_with("area") ? 6 : 10);
    test_support::expectNamesAndChartsSurvive(round_->ours(r.name), round_->theirs(r.name), r.charts);
  }
}

}  // namespace charts_line_runner_test
