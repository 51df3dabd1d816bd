// The run chart through the headless runner in both languages, and its saved reports
// recalculated by LibreOffice Calc in one run: every formula cell Calc computes must show what
// our engine computed, and the names and the chart survive.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/workbook.h"
#include "analyses/quality/multivari_csv.h"
#include "support/calc_agreement.h"
#include "support/family_fixture.h"
#include "support/libreoffice.h"

namespace quality_qcharts_runner_test {

namespace fs = std::filesystem;

// n rows of k columns with a label line: the run chart tests' seeded data.
std::string Csv(int n, int k) {
  std::ostringstream s;
  for (int q = 0; q < k; ++q) s << (q ? "," : "") << "X" << q + 1;
  s << "\n";
  for (int i = 0; i < n; ++i) {
    for (int q = 0; q < k; ++q) s << (q ? "," : "") << ((i * 7 + q * 13 + i * q * 5) % 17) / 4.0 + 10;
    s << "\n";
  }
  return s.str();
}

// The worked multi-vari design (levels 3,2, two repeats) and a deeper one (2,3,2, three
// repeats), filled as multivari_reference.py fills them.
double Observation(long g) { return 10 + ((37 * g) % 23) / 8.0; }
std::string WorkedTemplate() { return quality_testing::MultiVariCsv({3, 2}, 2, Observation); }
std::string DeepTemplate() { return quality_testing::MultiVariCsv({2, 3, 2}, 3, Observation); }

class QChartsRunner : public test_support::RunnerTest {
 protected:
  QChartsRunner() : RunnerTest("tavo_qcharts_cli_") {}
};

TEST_F(QChartsRunner, SpecChartInBothLanguages) {
  for (int lang : {1033, 2052}) {
    SCOPED_TRACE(lang);
    std::string printed;
    ASSERT_EQ(run(Csv(25, 5), "data!A1:E26", "ShowfrmQToolSpecChart", {"txtUSL=14", "txtLSL=10"}, printed, lang), 0)
        << printed;
    EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    platform::sheet::Application app;
    platform::sheet::Worksheet& sheet = saved(app);
    EXPECT_EQ(sheet.range("S3").text(), lang == 2052 ? "组容量" : "Group Size");
    EXPECT_EQ(sheet.range("T3").value().asNumber(), 25);
    EXPECT_EQ(sheet.chartObjects().Count(), 1);
  }
}

TEST_F(QChartsRunner, RunChartInBothLanguages) {
  struct Case {
    int lang;
    const char* basis;
    const char* verdict;
  };
  for (const Case& c : {Case{1033, "Median", "Is Random"}, Case{2052, "中位数", "是随机的"}}) {
    SCOPED_TRACE(c.lang);
    std::string printed;
    ASSERT_EQ(run(Csv(20, 3), "data!A1:C21", "ShowfrmQToolRunChart", {"chkIncludeFormula=1"}, printed, c.lang), 0)
        << printed;
    EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    platform::sheet::Application app;
    platform::sheet::Worksheet& sheet = saved(app);
    const platform::sheet::Range a = sheet.range("E1");
    EXPECT_EQ(a.offset(1, 1).text(), c.basis);
    EXPECT_NEAR(a.offset(14, 1).value().asNumber(), 0.804529226338792, 1e-9);  // run_chart_reference.R
    EXPECT_EQ(a.offset(29, 1).text(), c.verdict);
    EXPECT_EQ(sheet.chartObjects().Count(), 1);
  }
}

TEST_F(QChartsRunner, MultiVariChartInBothLanguages) {
  for (int lang : {1033, 2052}) {
    SCOPED_TRACE(lang);
    std::string printed;
    ASSERT_EQ(run(WorkedTemplate(), "data!A1:C20", "ShowfrmQToolMVarChart", {"txtF=2", "txtL=3,2", "txtR=2"}, printed,
                  lang),
              0)
        << printed;
    EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    platform::sheet::Application app;
    platform::sheet::Worksheet& sheet = saved(app);
    EXPECT_EQ(sheet.range("E1").text(), lang == 2052 ? "多变异图" : "Multi-Vari Chart");
    EXPECT_EQ(sheet.range("K3").value().asNumber(), 11.1875);  // multivari_reference.py, "worked"
    EXPECT_EQ(sheet.range("L7").value().asNumber(), 11.625);
    EXPECT_EQ(sheet.chartObjects().Item("TavoxStat_MultiVarChart").Chart().DisplayBlanksAs(),
              platform::chart::xlInterpolated);
  }
}

struct CalcCase {
  const char* name;
  const char* command;
  int n, k;
  std::vector<std::string> sets;
  int lang;
  // A data file of its own (a filled template) and its block; otherwise Csv(n, k).
  std::string (*csv)() = nullptr;
  const char* block = nullptr;
};

const CalcCase kCalcCases[] = {
    {"run_median_en", "ShowfrmQToolRunChart", 20, 3, {}, 1033},
    {"run_average_zh", "ShowfrmQToolRunChart", 25, 1, {"cmbBasedOn=平均值"}, 2052},
    {"spec_en", "ShowfrmQToolSpecChart", 25, 5, {"txtUSL=14", "txtCSL=12", "txtLSL=10", "chkOriginalData=1"}, 1033},
    {"spec_strict_zh", "ShowfrmQToolSpecChart", 20, 3, {"txtUSL=13.5", "txtLSL=10.5", "chkBoundary=0"}, 2052},
    // Awkward inputs: one open limit, and a single subgroup whose tests have no value.
    {"spec_lower_only_en", "ShowfrmQToolSpecChart", 20, 3, {"txtLSL=10.5"}, 1033},
    {"run_one_subgroup_en", "ShowfrmQToolRunChart", 1, 3, {}, 1033},
    {"multivari_en", "ShowfrmQToolMVarChart", 0, 0, {"txtF=2", "txtL=3,2", "txtR=2"}, 1033, WorkedTemplate,
     "A1:C20"},
    {"multivari_zh", "ShowfrmQToolMVarChart", 0, 0, {"txtF=3", "txtL=2，3，2", "txtR=3"}, 2052, DeepTemplate,
     "A1:D44"},
};

class QChartsLibreOffice
    : public test_support::CalcRoundTest<QChartsLibreOffice, ::testing::TestWithParam<std::size_t>> {
 public:
  static constexpr const char* kName = "QChartsLibreOffice";
  static constexpr const char* kPrefix = "tavo_qcharts_lo_";
  static void MakeReports(test_support::CalcRound& round);
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void QChartsLibreOffice::MakeReports(test_support::CalcRound& round) {
  for (const CalcCase& c : kCalcCases) {
    const fs::path file = round.dir() / (std::string(c.name) + ".csv");
    std::ofstream(file) << (c.csv ? c.csv() : Csv(c.n, c.k));
    const std::string block =
        c.block ? c.block : "A1:" + std::string(1, char('A' + c.k - 1)) + std::to_string(c.n + 1);
    round.run(c.name, file, std::string(c.name) + "!" + block, c.command, c.sets, c.lang);
  }
}

TEST_P(QChartsLibreOffice, CalcRecomputesTheSavedReportToOurValues) {
  const CalcCase& c = kCalcCases[GetParam()];
  ASSERT_TRUE(round_->ran(c.name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(c.name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(c.name), round_->theirs(c.name), c.name), 20);
  const std::string command = c.command;
  const char* chart = command == "ShowfrmQToolRunChart"    ? "TavoxStat_RunChart"
                      : command == "ShowfrmQToolSpecChart" ? "TavoxStat_SpecChart"
                                                           : "TavoxStat_MultiVarChart";
  test_support::expectNamesAndChartsSurvive(round_->ours(c.name), round_->theirs(c.name), {chart});
  if (command != "ShowfrmQToolMVarChart") return;
  // Calc reads the multi-vari lines as drawn over the empty cells (it keeps no line breaks at
  // points of a scatter series, so those are not asked of it).
  platform::sheet::Application app;
  platform::sheet::Workbook& back = platform::io::openWorkbook(app, round_->theirs(c.name));
  platform::chart::Chart& lines = back.worksheets().item(1).chartObjects().Item(chart).Chart();
  EXPECT_EQ(lines.DisplayBlanksAs(), platform::chart::xlInterpolated);
}

INSTANTIATE_TEST_SUITE_P(Reports, QChartsLibreOffice, ::testing::Range<std::size_t>(0, std::size(kCalcCases)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return kCalcCases[info.param].name; });

}  // namespace quality_qcharts_runner_test
