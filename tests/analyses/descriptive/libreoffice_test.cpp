// The three reports, run through the headless runner with "Include formula" ticked and
// saved, then loaded by LibreOffice Calc, recalculated there from scratch and saved again:
// every formula cell Calc computed must show what our engine computed, and the report's
// names and chart objects must survive Calc's round.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/names.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/libreoffice.h"
#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;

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
// agrees on every formula cell of the three reports, so the list is empty; a difference
// found later is listed here with its justification, never skipped silently.
struct KnownDifference {
  const char* command;
  const char* cell;  // "sheet!A1"
  const char* why;
};
const std::vector<KnownDifference> kKnownDifferences = {};

bool knownDifference(const std::string& command, const std::string& cell) {
  return std::any_of(kKnownDifferences.begin(), kKnownDifferences.end(),
                     [&](const KnownDifference& k) { return command == k.command && cell == k.cell; });
}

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
    std::string printed;
    ASSERT_EQ(test_support::RunCommand(args, dir_ / "addin", printed), 0) << printed;
    ASSERT_EQ(printed.find("[message]"), std::string::npos) << printed;
  }

  static inline int counter_ = 0;
  std::string soffice_;
  fs::path dir_;
};

TEST_P(DescLibreOfficeTest, CalcRecomputesTheSavedReportToOurValues) {
  const Case& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(run(c));
  const std::string ours = (dir_ / "out.xlsx").string();
  const std::string outDir = (dir_ / "calc").string();
  ASSERT_EQ(test_support::convertWithCalc(soffice_, dir_, ours, outDir), 0);
  const std::string theirs = outDir + "/out.xlsx";
  ASSERT_TRUE(fs::exists(theirs)) << "Calc wrote no output";

  const int compared = test_support::CompareWithCalc(
      ours, theirs, [&](const std::string& cell) { return knownDifference(c.command, cell); });
  EXPECT_GE(compared, 20);

  // The report's names, at both levels, and its chart objects survive Calc's round.
  platform::sheet::Application app;
  platform::sheet::Workbook& book = platform::io::openWorkbook(app, ours);
  platform::sheet::Workbook& back = platform::io::openWorkbook(app, theirs);
  std::set<std::pair<std::string, std::string>> before, after;
  for (std::size_t i = 1; i <= book.names().count(); ++i)
    before.insert({book.names().item(i).name(), book.names().item(i).refersTo()});
  for (std::size_t i = 1; i <= back.names().count(); ++i)
    after.insert({back.names().item(i).name(), back.names().item(i).refersTo()});
  EXPECT_EQ(before, after);
  EXPECT_EQ(platform::io::chartObjectNames(ours), c.charts);
  EXPECT_EQ(platform::io::chartObjectNames(theirs), c.charts);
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
