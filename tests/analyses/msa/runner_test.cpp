// The family's commands through the headless runner with the add-in itself, each in both
// languages, one after the other into one workbook (each report on a sheet of its own): the
// saved reports are read back, and LibreOffice Calc recalculates the saved workbook once, from
// scratch, to our numbers.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/cli/options.h"
#include "app/cli/runner.h"
#include "host/Connect.h"
#include "msa_fixture.h"
#include "platform/formula/value.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/names.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/libreoffice.h"

namespace {

namespace fs = std::filesystem;
using platform::formula::Value;

// One sheet of data for the four studies: stability subgroups in A:C, bias readings in E,
// the linearity parts in G:K (labels, reference values, labels, trials), range-method
// readings in M:O.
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
  for (int r = 0; r < 21; ++r) {
    if (r == 0) {
      csv << "T1,T2,T3,,Reading,,Part 1,Part 2,Part 3,Part 4,Part 5,,A1,A2,A3\n";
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
    csv << '\n';
  }
  return csv.str();
}

struct StudyRun {
  const char* command;
  const char* select;
  std::vector<std::string> sets;
  const char* cell;         // a result of the report
  double expected;          // its value
  const char* titleZh;      // the report's title in Chinese
  std::vector<std::string> charts;
};

// Each report's check: the committed d2* and limits have their own tests; here the runner's
// path to a number the report computes (the grand average, the bias, the slope, the average
// range), computed directly from the data above.
const StudyRun kRuns[] = {
    {"ShowfrmMSAStability", "data!A1:C21", {}, "B15", 25.011, "MSA：稳定性",
     {"TavoxStat_XBarChart", "TavoxStat_RChart"}},
    {"ShowfrmMSABias", "data!E1:E16", {"txtRefValue=6"}, "B25", 0.006666666666666667, "MSA：偏倚",
     {"TavoxStat_BiasAnalysis"}},
    {"ShowfrmMSALinearity", "data!G1:K15", {}, "B15", -0.11625, "MSA：线性", {"TavoxStat_LinearityChart"}},
    {"ShowfrmMSARange", "data!M1:O11", {"txtProcessStDev=0.5"}, "B6", 0.051, "MSA：极差法", {}},
};

// The gauge R&R report of the manual's example on its own sheet: EV = R-bar x K1.
const StudyRun kGRRRun = {"ShowfrmMSAGRR", "", {}, "B35", 0.3416666666666667 * 0.5908, "量具重复性和再现性数据收集表",
                          {"TavoxStat_AvgStackedApp", "TavoxStat_AvgUnstackedApp1", "TavoxStat_AvgUnstackedApp2",
                           "TavoxStat_AvgUnstackedApp3", "TavoxStat_RStacked", "TavoxStat_RUnstackedApp1",
                           "TavoxStat_RUnstackedApp2", "TavoxStat_RUnstackedApp3", "TavoxStat_RunChartByPart",
                           "TavoxStat_ScatterPlot", "TavoxStat_WhiskersChartApp1", "TavoxStat_WhiskersChartApp2",
                           "TavoxStat_WhiskersChartApp3", "TavoxStat_ErrorChart", "TavoxStat_AvgBySizeApp1",
                           "TavoxStat_AvgBySizeApp2", "TavoxStat_AvgBySizeApp3", "TavoxStat_CompApp1VsApp2",
                           "TavoxStat_CompApp1VsApp3", "TavoxStat_CompApp2VsApp3"}};

class MSARunnerTest : public ::testing::Test {
 protected:
  // One run of the runner; its printout is kept.
  static int runRunner(std::vector<std::string> args) {
    std::ostringstream o, e;
    app::cli::RunnerServices services;
    services.addinFolder = dir_ / "addin";
    TavoxStat::Connect connect;
    services.addIn = &connect;
    services.out = &o;
    services.err = &e;
    int status = app::cli::Runner(app::cli::parseRunOptions(args), services).run();
    status_.push_back(status);
    printed_.push_back(o.str() + e.str());
    return status;
  }

  // The gauge R&R study of the manual's example: Design, then OK on the new sheet's block.
  static fs::path runGRR(const fs::path& from, int lang) {
    const fs::path designed = dir_ / ("grr" + std::to_string(lang) + ".xlsx");
    runRunner({"--open", from.string(), "--lang", std::to_string(lang), "--command", "ShowfrmMSAGRR", "--set",
               "chkInputManulData=1", "--click", "cmdDesign", "--save", designed.string()});
    std::string sheet;
    {
      platform::sheet::Application app;
      platform::sheet::Workbook& book = platform::io::openWorkbook(app, designed.string());
      sheet = book.worksheets().item(book.worksheets().count()).name();
    }
    const fs::path analysed = dir_ / ("grr" + std::to_string(lang) + "_report.xlsx");
    runRunner({"--open", designed.string(), "--select", "'" + sheet + "'!A1:M19", "--lang", std::to_string(lang),
               "--command", "ShowfrmMSAGRR", "--set", "chkIncludeFormula=1", "--click", "cmdOK", "--save",
               analysed.string()});
    return analysed;
  }

  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("tavo_msa_cli_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "addin");
    std::ofstream(dir_ / "addin" / "Hand.cur") << "x";
    fs::copy_file(msa_testing::CoefDatabaseFile(), dir_ / "addin" / "Coef.dll");
    std::ofstream(dir_ / "data.csv") << StudiesCsv();
    // Every command in both languages, each onto a new sheet of the same workbook.
    fs::path from = dir_ / "data.csv";
    for (int lang : {1033, 2052})
      for (const StudyRun& run : kRuns) {
        std::vector<std::string> args = {"--open", from.string(), "--select", run.select, "--lang",
                                         std::to_string(lang), "--command", run.command, "--set",
                                         "chkOutputToNewSheet=1"};
        for (const std::string& s : run.sets) args.insert(args.end(), {"--set", s});
        fs::path to = dir_ / ("out" + std::to_string(reports_.size()) + ".xlsx");
        args.insert(args.end(), {"--save", to.string()});
        runRunner(args);
        reports_.push_back({&run, lang});
        from = to;
      }
    for (int lang : {1033, 2052}) {
      from = runGRR(from, lang);
      reports_.push_back({&kGRRRun, lang});
    }
    saved_ = from;
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static inline fs::path dir_, saved_;
  static inline std::vector<int> status_;
  static inline std::vector<std::string> printed_;
  static inline std::vector<std::pair<const StudyRun*, int>> reports_;
};

TEST_F(MSARunnerTest, EachCommandWritesItsReportInBothLanguages) {
  for (std::size_t i = 0; i < status_.size(); ++i) {
    ASSERT_EQ(status_[i], 0) << printed_[i];
    EXPECT_EQ(printed_[i].find("[message]"), std::string::npos) << printed_[i];
  }
  platform::sheet::Application app;
  platform::sheet::Workbook& book = platform::io::openWorkbook(app, saved_.string());
  ASSERT_EQ(book.worksheets().count(), reports_.size() + 1);
  for (std::size_t i = 0; i < reports_.size(); ++i) {
    const auto& [run, lang] = reports_[i];
    SCOPED_TRACE(std::string(run->command) + " " + std::to_string(lang));
    platform::sheet::Worksheet& sheet = book.worksheets().item(static_cast<long>(i) + 2);
    platform::sheet::Range cell = sheet.range(run->cell);
    ASSERT_TRUE(cell.value().isNumber()) << cell.text();
    EXPECT_NEAR(cell.value().asNumber(), run->expected, 1e-9);
    EXPECT_TRUE(cell.hasFormula());
    if (lang == 2052) EXPECT_EQ(sheet.range("A1").text(), run->titleZh);
  }
}

TEST_F(MSARunnerTest, LibreOfficeRecalculatesTheSavedReportsToOurValues) {
  const std::string soffice = test_support::findSoffice();
  TAVO_REQUIRE_SOFFICE(soffice);
  ASSERT_TRUE(fs::exists(saved_));
  const std::string outDir = (dir_ / "calc").string();
  ASSERT_EQ(test_support::convertWithCalc(soffice, dir_, saved_.string(), outDir), 0);
  const std::string theirs = outDir + "/" + saved_.filename().string();
  ASSERT_TRUE(fs::exists(theirs)) << "Calc wrote no output";
  platform::sheet::Application app;
  platform::sheet::Workbook& book = platform::io::openWorkbook(app, saved_.string());
  // Calc agrees on every formula cell of the family's reports: no known difference to skip.
  const int compared = test_support::ExpectCalcAgrees(book, theirs);
  EXPECT_GE(compared, 500);
  std::vector<std::string> charts;
  for (const auto& [run, lang] : reports_) charts.insert(charts.end(), run->charts.begin(), run->charts.end());
  EXPECT_EQ(platform::io::chartObjectNames(theirs), charts);
}

}  // namespace
