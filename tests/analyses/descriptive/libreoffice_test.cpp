// The three reports, run through the headless runner with "Include formula" ticked and
// saved, then loaded by LibreOffice Calc, recalculated there from scratch and saved again:
// every formula cell Calc computed must show what our engine computed, and the report's
// names and chart objects must survive Calc's round.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/cli/options.h"
#include "app/cli/runner.h"
#include "host/Connect.h"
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

// Thirty measurements with two values far above the rest, so the graphical summary lists
// outliers and every statistic of the reports has something to show.
const char* const kSample =
    "Length\n"
    "12.1\n13.4\n11.8\n12.9\n14.2\n12.5\n13.1\n12.2\n11.5\n13.8\n"
    "12.7\n12\n13.3\n12.6\n14.9\n12.4\n11.9\n13\n12.8\n13.6\n"
    "12.3\n10.9\n13.2\n12.6\n18.7\n12.6\n12.2\n13.1\n19.4\n12.9\n";

struct Case {
  const char* command;
  int lang;
  std::vector<std::string> sets;
  std::vector<std::string> charts;  // the report's chart objects, in drawing order
};

// How a failing case names itself.
void PrintTo(const Case& c, std::ostream* os) { *os << c.command << " " << c.lang; }

// Cells where Calc is known to compute otherwise than the host, each with the reason. Calc
// agrees on every formula cell of the three reports, so the list is empty.
const std::vector<test_support::KnownDifference> kKnownDifferences = {};

class DescLibreOfficeTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    soffice_ = test_support::findSoffice();
    TAVO_REQUIRE_SOFFICE(soffice_);
    dir_ = fs::temp_directory_path() / ("tavo_desc_lo_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(counter_++));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "addin");
    std::ofstream(dir_ / "addin" / "Hand.cur") << "x";
    std::ofstream(dir_ / "data.csv") << kSample;
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Runs the command on the sample through the runner and saves the report as out.xlsx.
  void run(const Case& c) {
    std::vector<std::string> args = {"--open", (dir_ / "data.csv").string(), "--select", "data!A1:A31",
                                     "--lang", std::to_string(c.lang), "--command", c.command,
                                     "--set", "chkIncludeFormula=1"};
    for (const std::string& s : c.sets) {
      args.push_back("--set");
      args.push_back(s);
    }
    args.push_back("--save");
    args.push_back((dir_ / "out.xlsx").string());
    std::ostringstream o, e;
    app::cli::RunnerServices services;
    services.addinFolder = dir_ / "addin";
    services.addIn = &connect_;
    services.out = &o;
    services.err = &e;
    ASSERT_EQ(app::cli::Runner(app::cli::parseRunOptions(args), services).run(), 0) << o.str() << e.str();
    ASSERT_EQ(o.str().find("[message]"), std::string::npos) << o.str();
  }

  static inline int counter_ = 0;
  std::string soffice_;
  fs::path dir_;
  TavoxStat::Connect connect_;
};

TEST_P(DescLibreOfficeTest, CalcRecomputesTheSavedReportToOurValues) {
  const Case& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(run(c));
  const std::string ours = (dir_ / "out.xlsx").string();
  const std::string outDir = (dir_ / "calc").string();
  ASSERT_EQ(test_support::convertWithCalc(soffice_, dir_, ours, outDir), 0);
  const std::string theirs = outDir + "/out.xlsx";
  ASSERT_TRUE(fs::exists(theirs)) << "Calc wrote no output";

  EXPECT_GE(test_support::expectCalcAgrees(ours, theirs, c.command, kKnownDifferences), 20);
  // The report's names, at both levels, and its chart objects survive Calc's round.
  test_support::expectNamesAndChartsSurvive(ours, theirs, c.charts);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, DescLibreOfficeTest,
    ::testing::Values(
        // Every input cell of the statistics table filled, the standardised block and the chart.
        Case{"ShowfrmDescStat", 1033,
             {"txtTrimValue=10", "txtKLargest=3", "txtKSmallest=2", "txtPercentile=90",
              "txtKnownVar=0.8", "txtMoment=3", "txtOrigine=2"},
             {"TavoxStat_BoxWhiskerChart"}},
        Case{"ShowfrmDescStat", 2052,
             {"txtTrimValue=10", "txtKLargest=3", "txtKSmallest=2", "txtPercentile=90",
              "txtKnownVar=0.8", "txtMoment=3", "txtOrigine=2"},
             {"TavoxStat_BoxWhiskerChart"}},
        Case{"ShowfrmDescGraphSummary", 1033, {},
             {"TavoxStat_Histogram", "TavoxStat_BoxWhisker", "TavoxStat_CIChart"}},
        Case{"ShowfrmDescStatDotScale", 1033, {}, {"TavoxStat_DotScaleChart"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
      return std::string(info.param.command).substr(7) + (info.param.lang == 2052 ? "Chinese" : "English");
    });

}  // namespace
