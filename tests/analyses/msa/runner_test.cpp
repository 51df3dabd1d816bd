// The family's commands through the headless runner with the add-in itself, each in both
// languages (each report on a sheet of its own): the saved reports are read back, and
// LibreOffice Calc recalculates all of them in one start, from scratch, to our numbers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/coef_database.h"
#include "support/libreoffice.h"
#include "support/run_command.h"

namespace msa_runner_test {

namespace fs = std::filesystem;

// One sheet of data for the studies: stability subgroups in A:C, bias readings in E, the
// linearity parts in G:K (labels, reference values, labels, trials), range-method readings in
// M:O, a nested study's block in Q:T (3 appraisers of 5 parts, 2 trials; its report from V).
std::string StudiesCsv() {
  std::ostringstream csv;
  const double stability[20][3] = {
      {25.01, 25.03, 24.99}, {25.00, 25.02, 25.01}, {24.98, 25.00, 25.02}, {25.02, 25.04, 25.00},
      {25.01, 24.99, 25.00}, {25.03, 25.01, 25.02}, {24.99, 25.00, 24.98}, {25.00, 25.02, 25.03},
      {25.02, 25.01, 24.99}, {25.00, 24.98, 25.01}, {25.01, 25.02, 25.00}, {24.99, 25.01, 25.02},
      {25.02, 25.00, 25.01}, {25.00, 25.03, 25.01}, {25.01, 24.99, 24.98}, {25.02, 25.01, 25.03},
      {24.98, 25.00, 25.01}, {25.01, 25.02, 25.00}, {25.00, 25.01, 24.99}, {25.08, 25.10, 25.09}};
  const double bias[15] = {5.8, 5.7, 5.9, 5.9, 6.0, 6.1, 6.0, 6.1, 6.4, 6.3, 6.0, 6.1, 6.2, 5.6, 6.0};
  const double linearity[12][5] = {
      {2.1, 4.0, 6.2, 7.7, 9.8}, {2.1, 4.7, 5.5, 7.5, 9.4}, {2.1, 4.4, 6.0, 7.7, 8.9}, {2.3, 3.9, 5.7, 7.4, 9.3},
      {2.0, 4.1, 6.2, 7.8, 9.5}, {2.4, 4.2, 5.5, 7.5, 9.2}, {2.2, 3.8, 5.6, 7.8, 9.3}, {2.2, 4.4, 5.8, 8.0, 9.5},
      {2.5, 4.7, 5.8, 6.9, 9.0}, {2.0, 4.3, 6.1, 7.6, 8.8}, {2.0, 3.9, 5.3, 7.9, 9.3}, {2.4, 4.1, 5.7, 8.2, 9.6}};
  const double range[10][3] = {{0.85, 0.80, 0.82}, {0.75, 0.70, 0.72}, {1.00, 0.95, 0.98}, {0.45, 0.55, 0.50},
                               {0.50, 0.60, 0.55}, {0.84, 0.80, 0.82}, {0.78, 0.76, 0.77}, {0.90, 0.92, 0.91},
                               {0.81, 0.77, 0.79}, {0.62, 0.66, 0.64}};
  const double nested[15][2] = {{8.67, 8.66},   {10.00, 10.07}, {8.86, 8.94},   {8.65, 8.64}, {9.40, 9.34},
                                {10.59, 10.52}, {10.23, 10.25}, {9.68, 9.45},   {9.81, 9.95}, {9.90, 10.07},
                                {7.96, 7.98},   {8.30, 8.46},   {8.40, 8.22},   {8.00, 7.87}, {8.71, 9.02}};
  for (int r = 0; r < 21; ++r) {
    if (r == 0) {
      csv << "T1,T2,T3,,Reading,,Part 1,Part 2,Part 3,Part 4,Part 5,,A1,A2,A3,,Part,Appraiser,Test 1,Test 2\n";
      continue;
    }
    const int i = r - 1;
    csv << stability[i][0] << ',' << stability[i][1] << ',' << stability[i][2] << ",,";
    if (i < 15) csv << bias[i];
    csv << ",,";
    for (int j = 0; j < 5; ++j) {
      if (r == 1) csv << 2.0 * (j + 1);
      else if (r == 2) csv << "Trials";
      else if (r <= 14) csv << linearity[r - 3][j];
      csv << ',';
    }
    csv << ',';
    if (i < 10) csv << range[i][0] << ',' << range[i][1] << ',' << range[i][2];
    else csv << ",,";
    csv << ",,";
    if (i < 15) csv << i + 1 << ',' << static_cast<char>('A' + i / 5) << ',' << nested[i][0] << ',' << nested[i][1];
    csv << '\n';
  }
  return csv.str();
}

struct StudyRun {
  const char* command;
  const char* select;
  std::vector<std::string> sets;
  bool formulaBox;          // the dialog has "Include formula" (the range method is always live)
  const char* cell;         // a result of the report
  double expected;          // its value
  const char* titleZh;      // the report's title in Chinese
  std::vector<std::string> charts;
  const char* titleCell = "A1";  // where the title stands on the report's sheet
  bool newSheet = true;          // the dialog has "Output to New Sheet", which is ticked
};

// Each report's check: the committed d2* and limits have their own tests; here the runner's
// path to a number the report computes (the grand average, the bias, the slope, the average
// range), computed directly from the data above.
const StudyRun kRuns[] = {
    {"ShowfrmMSAStability", "data!A1:C21", {}, true, "B15", 25.011, "MSA：稳定性",
     {"TavoxStat_XBarChart", "TavoxStat_RChart"}},
    {"ShowfrmMSABias", "data!E1:E16", {"txtRefValue=6"}, true, "B25", 0.006666666666666667, "MSA：偏倚",
     {"TavoxStat_BiasAnalysis"}},
    {"ShowfrmMSALinearity", "data!G1:K15", {}, true, "B15", -0.11625, "MSA：线性", {"TavoxStat_LinearityChart"}},
    {"ShowfrmMSARange", "data!M1:O11", {"txtProcessStDev=0.5"}, false, "B6", 0.051, "MSA：极差法", {}},
    // The nested study beside its block: the appraisers' sum of squares (R's aov(y ~ appr/part)).
    {"ShowfrmMSAGRRNested", "data!Q1:T16", {"txtTrials=2", "txtAppraisers=3", "txtParts=5"}, true, "AJ10",
     15.378846666666664, "原始数据",
     {"TavoxStat_VarComp", "TavoxStat_AppraiserPart", "TavoxStat_Appraiser", "TavoxStat_RChart",
      "TavoxStat_XBarChart"},
     "V1", false},
};

// The studies that first lay out their data sheet (Design, filled with the manual's example),
// then run on its block, each on the sheet Design made.
struct DesignedRun {
  StudyRun run;
  const char* block;  // the data block on the designed sheet
};
const DesignedRun kDesignedRuns[] = {
    // The gauge R&R by average and range: EV = R-bar x K1.
    {{"ShowfrmMSAGRR", "", {}, true, "B35", 0.3416666666666667 * 0.5908, "量具重复性和再现性数据收集表",
      {"TavoxStat_AvgStackedApp", "TavoxStat_AvgUnstackedApp1", "TavoxStat_AvgUnstackedApp2",
       "TavoxStat_AvgUnstackedApp3", "TavoxStat_RStacked", "TavoxStat_RUnstackedApp1", "TavoxStat_RUnstackedApp2",
       "TavoxStat_RUnstackedApp3", "TavoxStat_RunChartByPart", "TavoxStat_ScatterPlot", "TavoxStat_WhiskersChartApp1",
       "TavoxStat_WhiskersChartApp2", "TavoxStat_WhiskersChartApp3", "TavoxStat_ErrorChart",
       "TavoxStat_AvgBySizeApp1", "TavoxStat_AvgBySizeApp2", "TavoxStat_AvgBySizeApp3", "TavoxStat_CompApp1VsApp2",
       "TavoxStat_CompApp1VsApp3", "TavoxStat_CompApp2VsApp3"}},
     "A1:M19"},
    // The gauge R&R by ANOVA: the appraisers' sum of squares (R's anova(lm), 3.16726222).
    {{"ShowfrmMSAAnova", "", {}, true, "E26", 3.1672622222222, "方差分析报告",
      {"TavoxStat_InteractionPlot", "TavoxStat_VarComp", "TavoxStat_RChart", "TavoxStat_XBarChart",
       "TavoxStat_MeasurementPart", "TavoxStat_MeasurementApp"}},
     "A1:J15"},
    // The gauge performance curve: P acceptance at the lower limit (R's pnorm).
    {{"ShowfrmMSAGPC", "", {}, true, "B16", 0.51014130351902476, "量具性能曲线", {"TavoxStat_VarComp"}}, "A1:C9"},
    // The attribute agreement study: kappa of appraisers A and B (statsmodels' cohens_kappa).
    {{"ShowfrmMSAAttribute", "", {}, true, "T12", 0.82003599280143979, "计数型测量系统研究", {}}, "A1:M55"},
};

struct Report {
  const StudyRun* run;
  int lang;
  std::string name;  // of its saved file
};

// Every command in both languages, each run once and saved with its formulas; Calc converts
// all of them in one start.
class MSARunnerTest : public test_support::CalcRoundTest<MSARunnerTest> {
 public:
  static constexpr const char* kName = "MSARunnerTest";
  static constexpr const char* kPrefix = "tavo_msa_cli_";
  static void MakeReports(test_support::CalcRound& round) {
    test_support::InstallCoefDatabase(round.addin());
    std::ofstream(round.dir() / "data.csv") << StudiesCsv();
    for (int lang : {1033, 2052}) {
      for (const StudyRun& run : kRuns) {
        std::vector<std::string> sets = run.sets;
        if (run.newSheet) sets.push_back("chkOutputToNewSheet=1");
        reports_.push_back({&run, lang, std::string(run.command).substr(7) + "_" + std::to_string(lang)});
        round.run(reports_.back().name, round.dir() / "data.csv", run.select, run.command, sets, lang,
                  run.formulaBox);
      }
      for (const DesignedRun& d : kDesignedRuns) {
        reports_.push_back({&d.run, lang, std::string(d.run.command).substr(7) + "_" + std::to_string(lang)});
        runDesigned(round, d, reports_.back().name, lang);
      }
    }
    // The bias report with a text typed below its readings, in the live column its histogram
    // counts: Calc must count it in no class, as we do (the maximum's class keeps its one).
    if (round.ran("MSABias_1033")) {
      platform::sheet::Application app;
      platform::sheet::Workbook& book = platform::io::openWorkbook(app, round.ours("MSABias_1033"));
      book.worksheets().item(book.worksheets().count()).range("E19").setValue(platform::formula::Value(std::string("n.a.")));
      platform::io::saveXlsx(book, round.ours("MSABias_typed"));
      reports_.push_back({&kRuns[1], 1033, "MSABias_typed"});
      round.add("MSABias_typed");
    }
  }

 protected:
  // A designed study of the manual's example: Design (the data sheet filled with the
  // example), then OK on the new sheet's block.
  static void runDesigned(test_support::CalcRound& round, const DesignedRun& d, const std::string& name, int lang) {
    const fs::path& dir = round.dir();
    const fs::path designed = dir / (name + "_design.xlsx");
    std::string printed;
    const int designedStatus = test_support::RunCommand(
        {"--open", (dir / "data.csv").string(), "--lang", std::to_string(lang), "--command", d.run.command, "--set",
         "chkInputManulData=1", "--click", "cmdDesign", "--save", designed.string()},
        round.addin(), printed);
    if (designedStatus != 0) ADD_FAILURE() << "the design of " << name << " failed:\n" << printed;
    std::string sheet;
    {
      platform::sheet::Application app;
      platform::sheet::Workbook& book = platform::io::openWorkbook(app, designed.string());
      sheet = book.worksheets().item(book.worksheets().count()).name();
    }
    round.run(name, designed, "'" + sheet + "'!" + d.block, d.run.command, {}, lang);
  }

  static inline std::vector<Report> reports_;
};

TEST_F(MSARunnerTest, EachCommandWritesItsReportInBothLanguages) {
  for (const Report& r : reports_) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(round_->ran(r.name));
    platform::sheet::Application app;
    platform::sheet::Workbook& book = platform::io::openWorkbook(app, round_->ours(r.name));
    // The report's own sheet: a new one after the data, or the gauge R&R's data-collection sheet.
    platform::sheet::Worksheet& sheet = book.worksheets().item(book.worksheets().count());
    platform::sheet::Range cell = sheet.range(r.run->cell);
    ASSERT_TRUE(cell.value().isNumber()) << cell.text();
    EXPECT_NEAR(cell.value().asNumber(), r.run->expected, 1e-9);
    EXPECT_TRUE(cell.hasFormula());
    if (r.lang == 2052) { EXPECT_EQ(sheet.range(r.run->titleCell).text(), r.run->titleZh); }
  }
}

TEST_F(MSARunnerTest, LibreOfficeRecalculatesTheSavedReportsToOurValues) {
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  // Calc agrees on every formula cell of the family's reports: no known difference to skip.
  int compared = 0;
  for (const Report& r : reports_) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(round_->converted(r.name));
    compared += test_support::expectCalcAgrees(round_->ours(r.name), round_->theirs(r.name), r.name);
    test_support::expectNamesAndChartsSurvive(round_->ours(r.name), round_->theirs(r.name), r.run->charts);
  }
  EXPECT_GE(compared, 500);
}

}  // namespace msa_runner_test
