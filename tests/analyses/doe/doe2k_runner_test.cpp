// The two-level designs through the headless runner in both languages: the lists picked as a
// person picks them, the design sheet saved and read back, and LibreOffice Calc recalculating
// the saved sheets to the same run order and levels.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/coef_database.h"
#include "support/family_fixture.h"
#include "support/libreoffice.h"
#include "support/run_command.h"

namespace doe_doe2k_runner_test {

struct DesignRun {
  const char* name;
  std::vector<std::string> steps;
  const char* range;  // the design range the sheet holds
  int runs;
};

const DesignRun kRuns[] = {
    {"full3", {"^cmbFactor=3", "^cmbReplicate=2", "^cmbBlock=2", "^cmbCenterPoint=2", "@cmdDesign"}, "A1:L33", 20},
    {"half4", {"^cmbFactor=4", "^cmbRun=  8,   1/2,  IV", "^lstTerm=AB", "@cmdDesign"}, "A1:M21", 8},
};

// The responses typed into the first design (20 runs) before it is analysed.
constexpr double kResponses[20] = {12.1, 17.9, 9.6, 20.4, 13.0, 18.6, 10.9, 22.3, 15.2, 15.9,
                                   13.4, 19.1, 10.8, 21.7, 14.1, 20.2, 11.5, 23.9, 16.8, 16.1};

const std::vector<std::string> kCharts = {
    "TavoxStat_EffectPareto", "TavoxStat_EffectNormProb", "TavoxStat_ResiHist",  "TavoxStat_ResiNorm",
    "TavoxStat_ResiFitVal",   "TavoxStat_ResiRank",       "TavoxStat_ResiVariA", "TavoxStat_ResiVariB",
    "TavoxStat_ResiVariC"};

class DesignRunnerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { round_ = &test_support::CalcSuites::round("DesignRunnerTest"); }

 public:
  static void MakeReports(test_support::CalcRound& round);

 protected:
  static void TearDownTestSuite() { test_support::CalcSuites::release("DesignRunnerTest"); }
  static inline test_support::CalcRound* round_ = nullptr;
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void DesignRunnerTest::MakeReports(test_support::CalcRound& round) {
  test_support::InstallCoefDatabase(round.addin());
  for (int lang : {1033, 2052})
    for (const DesignRun& r : kRuns)
      round.run(std::string(r.name) + "_" + std::to_string(lang), {}, "A1", "ShowfrmDOEFactorDesignLevel2",
                  r.steps, lang, false);
  // The first design with its responses typed in, analysed on a new sheet.
  for (int lang : {1033, 2052}) {
    const std::string lg = std::to_string(lang);
    const std::filesystem::path filled = round.dir() / ("filled_" + lg + ".xlsx");
    {
      platform::sheet::Application app;
      platform::sheet::Workbook& book = platform::io::openWorkbook(app, round.ours("full3_" + lg));
      platform::sheet::Range y = book.worksheets().item(1).range("L14");
      for (int i = 0; i < 20; ++i) y.offset(i, 0).setValue(platform::formula::Value(kResponses[i]));
      platform::io::saveXlsx(book, filled.string());
    }
    round.run("analysis_" + lg, filled, "A1", "ShowfrmDOEFactorDesignLevel2",
                {"txtDesignRange=$A$1:$L$33", "chkOutputToNewSheet=1", "@cmdOK"}, lang);
  }
}

const bool kDesignRunnerTestRegistered =
    test_support::CalcSuites::add("DesignRunnerTest", "tavo_doe2k_cli_", &DesignRunnerTest::MakeReports);

TEST_F(DesignRunnerTest, DesignSheetsInBothLanguages) {
  for (int lang : {1033, 2052})
    for (const DesignRun& r : kRuns) {
      const std::string name = std::string(r.name) + "_" + std::to_string(lang);
      SCOPED_TRACE(name);
      platform::sheet::Application app;
      platform::sheet::Workbook& book = platform::io::openWorkbook(app, round_->ours(name));
      platform::sheet::Worksheet& sheet = book.worksheets().item(1);
      EXPECT_EQ(sheet.range("A1").text(), lang == 2052 ? "试验设计表" : "DOE table");
      EXPECT_EQ(sheet.range("A12").text(), lang == 2052 ? "设计表" : "Table of Design");
      const platform::sheet::Range design = sheet.range(r.range);
      const int cols = design.columns().count();
      EXPECT_EQ(design.offset(12, cols - 1).resize(1, 1).text(), "Y");
      std::set<double> ranks;
      for (int i = 1; i <= r.runs; ++i) ranks.insert(design.offset(12 + i, 1).resize(1, 1).value().asNumber());
      EXPECT_EQ(ranks.size(), std::size_t(r.runs));
      EXPECT_EQ(*ranks.rbegin(), r.runs);
      EXPECT_TRUE(design.offset(13 + r.runs, 0).resize(1, 1).value().isEmpty());
    }
  // The picked term list: AB taken out of the half fraction's terms.
  platform::sheet::Application app;
  platform::sheet::Workbook& book = platform::io::openWorkbook(app, round_->ours("half4_1033"));
  EXPECT_EQ(book.worksheets().item(1).range("H8").text(), "A,B,C,D,AC,AD");
  EXPECT_EQ(book.worksheets().item(1).range("H9").value().asNumber(), 6);
}

TEST_F(DesignRunnerTest, AnalysisInBothLanguages) {
  for (int lang : {1033, 2052}) {
    const std::string name = "analysis_" + std::to_string(lang);
    SCOPED_TRACE(name);
    ASSERT_TRUE(round_->ran(name));
    platform::sheet::Application app;
    platform::sheet::Workbook& book = platform::io::openWorkbook(app, round_->ours(name));
    // The report's sheet stands right after the design's, before the workbook's other sheets.
    ASSERT_GT(book.worksheets().count(), 2);
    platform::sheet::Worksheet& sheet = book.worksheets().item(2);
    EXPECT_EQ(sheet.name(), "Sheet" + std::to_string(book.worksheets().count()));
    EXPECT_EQ(sheet.range("A35").text(), lang == 2052 ? "设置" : "Setting");
    EXPECT_EQ(sheet.range("A62").text(), lang == 2052 ? "统计量" : "Statistics");
    EXPECT_NEAR(sheet.range("C74").value().asNumber(), 4.29375, 1e-9);  // coefficient of A
    EXPECT_TRUE(sheet.range("C74").hasFormula());
    // The run order of the copy is the design's.
    for (int row = 14; row <= 33; ++row)
      EXPECT_EQ(sheet.range("B" + std::to_string(row)).value().asNumber(),
                book.worksheets().item(1).range("B" + std::to_string(row)).value().asNumber());
    EXPECT_EQ(platform::io::chartObjectNames(round_->ours(name)), kCharts);
  }
}

TEST_F(DesignRunnerTest, LibreOfficeRecalculatesTheSheetsToOurValues) {
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  int compared = 0;
  for (int lang : {1033, 2052})
    for (const DesignRun& r : kRuns) {
      const std::string name = std::string(r.name) + "_" + std::to_string(lang);
      SCOPED_TRACE(name);
      ASSERT_TRUE(round_->converted(name));
      compared += test_support::expectCalcAgrees(round_->ours(name), round_->theirs(name), name);
    }
  for (int lang : {1033, 2052}) {
    const std::string name = "analysis_" + std::to_string(lang);
    SCOPED_TRACE(name);
    ASSERT_TRUE(round_->converted(name));
    compared += test_support::expectCalcAgrees(round_->ours(name), round_->theirs(name), name);
    test_support::expectNamesAndChartsSurvive(round_->ours(name), round_->theirs(name), kCharts);
  }
  EXPECT_GE(compared, 1000);
}

// Saturated designs through the runner: a design built, its responses typed in, the analysis
// saved with its formulas. Without residual degrees of freedom S is undefined, and so is every
// residual statistic: the residual plot, its classes and the normality test are empty, not
// computed from round-off, and no cell of the report shows an error value. A design range cut
// short of its runs is refused and nothing is saved.
class SaturatedRunnerTest : public test_support::RunnerTest {
 protected:
  SaturatedRunnerTest() : RunnerTest("tavo_doe2k_saturated_", true) {}

  // Builds the design of `steps` on a new workbook, types the first `runs` responses into
  // its Y column from `yCell` down, and analyses `range` on a new sheet in `lang`.
  int analyse(const std::vector<std::string>& steps, int runs, const std::string& yCell, const std::string& range,
              int lang, std::string& printed) {
    const char* command = "ShowfrmDOEFactorDesignLevel2";
    if (test_support::RunCommand(test_support::RunnerArgs("", "A1", command, steps, dir / "design.xlsx", lang),
                                 dir / "addin", printed, &connect) != 0)
      return -1;
    {
      platform::sheet::Application app;
      platform::sheet::Workbook& book = platform::io::openWorkbook(app, (dir / "design.xlsx").string());
      platform::sheet::Range first = book.worksheets().item(1).range(yCell);
      for (int i = 0; i < runs; ++i) first.offset(i, 0).setValue(platform::formula::Value(kResponses[i]));
      platform::io::saveXlsx(book, (dir / "filled.xlsx").string());
    }
    return test_support::RunCommand(
        test_support::RunnerArgs(dir / "filled.xlsx", "A1", command,
                                 {"txtDesignRange=" + range, "chkOutputToNewSheet=1", "chkIncludeFormula=1", "@cmdOK"},
                                 dir / "out.xlsx", lang),
        dir / "addin", printed, &connect);
  }
};

TEST_F(SaturatedRunnerTest, RangeCutShortOfTheRunsIsRefused) {
  std::string printed;
  EXPECT_NE(analyse({"^cmbFactor=7", "^cmbRun=  8,  1/16, III", "@cmdDesign"}, 7, "P14", "$A$1:$P$20", 1033, printed),
            0);
  EXPECT_NE(printed.find("The design has 8 runs; the design table range holds 7!"), std::string::npos) << printed;
  EXPECT_FALSE(std::filesystem::exists(dir / "out.xlsx"));
}

}  // namespace doe_doe2k_runner_test
