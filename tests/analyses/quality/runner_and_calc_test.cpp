// The three commands through the headless runner in both languages, and their saved reports
// recalculated by LibreOffice Calc in one run: every formula cell Calc computes must show
// what our engine computed, and the names and charts (the 3-D pie and the Gantt chart among
// them) must survive.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/constants.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/family_fixture.h"
#include "support/libreoffice.h"

namespace quality_testing {
namespace quality_runner_and_calc_test {

namespace fs = std::filesystem;

std::string ParetoCsv() { return "Defect,Count\nScratch,50\nDent,25\nCrack,10\nStain,8\nBurr,7\n"; }
// Two counts a rounding apart (the second the next number after 9.78): a host whose criteria
// and comparisons take them for equal while RANK does not would leave a rank out.
std::string RoundingApartCsv() { return "Defect,Count\nDent,9.78\nScratch,9.7800000000000011\nBurr,5\n"; }

// The generator's records of reference_values.py.
std::string RecordsCsv() {
  const char* kinds[] = {"Scratch", "Dent", "Crack", "Stain", "Burr"};
  std::ostringstream s;
  s << "Group,Defect,Count\n";
  for (int i = 0; i < 60; ++i)
    s << (i % 13 == 5 ? "" : "G" + std::to_string((i * 5) % 7 + 1)) << "," << (i % 17 == 3 ? "" : kinds[(i * 7 + i / 3) % 5])
      << "," << (i * 3) % 4 + 1 << "\n";
  return s.str();
}

// Tasks with their dates as serial numbers (2026-01-05 is 46027) and more holidays than tasks.
std::string TasksCsv() {
  return "Task,Start,End,Actual start,Actual end,Holiday\n"
         "Design,46027,46052,46027,46050,46023\n"
         "Build,46055,46094,46056,46101,46041\n"
         "Test,46083,46093,,,46069\n"
         ",,,,,46087\n,,,,,46090\n,,,,,46091\n,,,,,46092\n";
}

// A few grouped records with empty cells and a group written in another case.
std::string FewRecordsCsv() {
  return "Group,Defect,Count\nG1,A,4\nG2,A,1\nG1,B,6\n,B,2\nG3,,5\nG2,C,3\ng1,a,1\n";
}

class QualityRunner : public test_support::RunnerTest {
 protected:
  QualityRunner() : RunnerTest("tavo_quality_cli_") {}
};

TEST_F(QualityRunner, ParetoRunsEndToEndInBothLanguages) {
  struct Case {
    int lang;
    const char* other;
    const char* title;
  };
  for (const Case& c : {Case{1033, "Other", "Statistical Table"}, Case{2052, "其它", "统计表"}}) {
    SCOPED_TRACE(c.lang);
    std::string printed;
    ASSERT_EQ(run(ParetoCsv(), "data!A1:B6", "ShowfrmQToolPareto", {"txtPercent=80", "chkPie=1", "chkBar=1"}, printed,
                  c.lang),
              0)
        << printed;
    EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    platform::sheet::Application app;
    platform::sheet::Worksheet& sheet = saved(app);
    const platform::sheet::Range a = sheet.range("D1");
    EXPECT_EQ(a.offset(0, 10).text(), c.title);
    EXPECT_EQ(a.offset(5, 10).text(), c.other);
    EXPECT_EQ(a.offset(5, 11).value().asNumber(), 15);
    ASSERT_EQ(sheet.chartObjects().Count(), 3);
    EXPECT_EQ(sheet.chartObjects().Item("TavoxStat_PieChart").Chart().ChartType(), platform::chart::xl3DPie);
  }
}

TEST_F(QualityRunner, GeneratorAndGanttRunEndToEnd) {
  std::string printed;
  ASSERT_EQ(run(RecordsCsv(), "data!A1:C61", "ShowfrmQToolParetoGenStat",
                {"cmbType=4、分组原始数据含频数", "txtGrpRange=$A$1:$A$61", "txtDefectRange=$B$1:$B$61",
                 "txtFreqRange=$C$1:$C$61"},
                printed, 2052),
            0)
      << printed;
  EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
  {
    platform::sheet::Application app;
    platform::sheet::Worksheet& sheet = saved(app);
    const platform::sheet::Range table = sheet.range("E1").offset(0, 10);
    EXPECT_EQ(table.text(), "统计表");
    EXPECT_EQ(table.offset(2, 0).text(), "Scratch");
    EXPECT_EQ(table.offset(2, 1).value().asNumber(), 3);  // pandas crosstab, reference_values.py
  }
  ASSERT_EQ(run(TasksCsv(), "data!A1:F8", "ShowfrmQToolGantt", {"chkLabel=1", "txtTaskRange=$A$1:$A$4",
                "txtStartRange=$B$1:$B$4", "txtEndRange=$C$1:$C$4", "txtActStartRange=$D$1:$D$4",
                "txtActEndRange=$E$1:$E$4"},
                printed),
            0)
      << printed;
  EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
  platform::sheet::Application app;
  platform::sheet::Worksheet& sheet = saved(app);
  const platform::sheet::Range a = sheet.range("H1");
  EXPECT_EQ(a.offset(2, 7).text(), "Design: Plan");
  EXPECT_EQ(a.offset(5, 11).value().asNumber(), 29);  // numpy.busday_count, reference_values.py
  platform::chart::Chart& gantt = sheet.chartObjects().Item("TavoxStat_GanttChart").Chart();
  EXPECT_EQ(gantt.ChartType(), platform::chart::xlBarStacked);
  EXPECT_TRUE(gantt.SeriesCollection(2).Shadow());
}

struct CalcCase {
  const char* name;
  std::string (*csv)();
  const char* select;
  const char* command;
  std::vector<std::string> sets;
  int lang;
  std::vector<std::string> charts;
};

const CalcCase kCalcCases[] = {
    {"pareto_en", ParetoCsv, "A1:B6", "ShowfrmQToolPareto", {"txtPercent=80", "chkPie=1", "chkBar=1"}, 1033,
     {"TavoxStat_Pareto", "TavoxStat_PieChart", "TavoxStat_BarChart"}},
    {"pareto_zh", ParetoCsv, "A1:B6", "ShowfrmQToolPareto", {"txtPercent=75", "chkPie=1"}, 2052,
     {"TavoxStat_Pareto", "TavoxStat_PieChart"}},
    {"pareto_rounding_apart", RoundingApartCsv, "A1:B4", "ShowfrmQToolPareto", {}, 1033, {"TavoxStat_Pareto"}},
    {"generator_raw", RecordsCsv, "B1:B61", "ShowfrmQToolParetoGenStat", {}, 1033, {}},
    {"generator_freq", RecordsCsv, "B1:C61", "ShowfrmQToolParetoGenStat",
     {"cmbType=2. Raw Data With Frequency", "txtFreqRange=$C$1:$C$61"}, 1033, {}},
    {"generator_groups", FewRecordsCsv, "A1:C8", "ShowfrmQToolParetoGenStat",
     {"cmbType=3. Group Raw Data", "txtGrpRange=$A$1:$A$8", "txtDefectRange=$B$1:$B$8"}, 1033, {}},
    {"generator_weighted_zh", RecordsCsv, "A1:C61", "ShowfrmQToolParetoGenStat",
     {"cmbType=4、分组原始数据含频数", "txtGrpRange=$A$1:$A$61", "txtDefectRange=$B$1:$B$61", "txtFreqRange=$C$1:$C$61"},
     2052, {}},
    {"gantt_zh", TasksCsv, "A1:F8", "ShowfrmQToolGantt",
     {"chkLabel=1", "txtTaskRange=$A$1:$A$4", "txtStartRange=$B$1:$B$4", "txtEndRange=$C$1:$C$4",
      "txtActStartRange=$D$1:$D$4", "txtActEndRange=$E$1:$E$4"},
     2052, {"TavoxStat_GanttChart"}},
};

class QualityLibreOffice
    : public test_support::CalcRoundTest<QualityLibreOffice, ::testing::TestWithParam<std::size_t>> {
 public:
  static constexpr const char* kName = "QualityLibreOffice";
  static constexpr const char* kPrefix = "tavo_quality_lo_";
  static void MakeReports(test_support::CalcRound& round);
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void QualityLibreOffice::MakeReports(test_support::CalcRound& round) {
  for (const CalcCase& c : kCalcCases) {
    const fs::path file = round.dir() / (std::string(c.name) + ".csv");
    std::ofstream(file) << c.csv();
    round.run(c.name, file, std::string(c.name) + "!" + c.select, c.command, c.sets, c.lang);
  }
}

TEST_P(QualityLibreOffice, CalcRecomputesTheSavedReportToOurValues) {
  const CalcCase& c = kCalcCases[GetParam()];
  ASSERT_TRUE(round_->ran(c.name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(c.name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(c.name), round_->theirs(c.name), c.name), 20);
  test_support::expectNamesAndChartsSurvive(round_->ours(c.name), round_->theirs(c.name), c.charts);
  // Calc reads the 3-D pie and the stacked bars as such.
  platform::sheet::Application app;
  platform::sheet::Workbook& back = platform::io::openWorkbook(app, round_->theirs(c.name));
  for (const std::string& name : c.charts) {
    const int type = back.worksheets().item(1).chartObjects().Item(name).Chart().ChartType();
    if (name == "TavoxStat_PieChart") { EXPECT_EQ(type, platform::chart::xl3DPie); }
    if (name == "TavoxStat_GanttChart") { EXPECT_EQ(type, platform::chart::xlBarStacked); }
  }
}

INSTANTIATE_TEST_SUITE_P(Reports, QualityLibreOffice, ::testing::Range<std::size_t>(0, std::size(kCalcCases)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return kCalcCases[info.param].name; });

}  // namespace quality_runner_and_calc_test
}  // namespace quality_testing
