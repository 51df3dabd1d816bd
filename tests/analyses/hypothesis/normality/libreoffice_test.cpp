// The seven reports, run through the headless runner with "Include formula" ticked and saved,
// then loaded by LibreOffice Calc in one run, recalculated there from scratch and saved again:
// every formula cell Calc computed must show what our engine computed.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/calc_agreement.h"
#include "support/coef_database.h"
#include "support/libreoffice.h"

namespace normality_libreoffice_test {

namespace fs = std::filesystem;

struct Case {
  const char* command;
  int lang;
  const char* sample;  // "long": 40 values; "short": 15
  int least;           // formula cells the report holds at least
};

const Case kCases[] = {
    {"ShowfrmNormalAD", 1033, "long", 87},          {"ShowfrmNormalKS", 1033, "long", 200},
    {"ShowfrmNormalJB", 1033, "long", 8},           {"ShowfrmNormalSkewQ", 1033, "long", 5},
    {"ShowfrmNormalKurtQ", 1033, "long", 5},        {"ShowfrmNormalEppsPulleyQ", 1033, "long", 6},
    {"ShowfrmNormalShapiroWilkQ", 1033, "long", 25}, {"ShowfrmNormalKS", 2052, "short", 80},
    {"ShowfrmNormalAD", 2052, "short", 35},
};

std::string fileOf(const Case& c) {
  return std::string(c.command).substr(7) + "_" + std::to_string(c.lang) + "_" + c.sample;
}

// Runs every case once through the runner, then Calc once over all the saved reports.
class NormalityLibreOffice
    : public test_support::CalcRoundTest<NormalityLibreOffice, ::testing::TestWithParam<std::size_t>> {
 public:
  static constexpr const char* kName = "NormalityLibreOffice";
  static constexpr const char* kPrefix = "tavo_normal_lo_";
  static void MakeReports(test_support::CalcRound& round);
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void NormalityLibreOffice::MakeReports(test_support::CalcRound& round) {
  const fs::path& dir = round.dir();
  test_support::InstallCoefDatabase(round.addin());
  std::ofstream longData(dir / "long.csv");
  longData << "x\n";
  for (int i = 0; i < 40; ++i) longData << 20 + 3 * std::sin(i * 1.3) + 0.05 * i << "\n";
  longData.close();
  std::ofstream(dir / "short.csv") << "t\n0.12\n0.35\n0.08\n1.9\n0.44\n0.27\n3.1\n0.61\n0.19\n0.93\n0.05\n2.4\n0.31\n0.72\n0.15\n";
  for (const Case& c : kCases) {
    const bool isLong = std::string(c.sample) == "long";
    round.run(fileOf(c), dir / (std::string(c.sample) + ".csv"),
                std::string(c.sample) + (isLong ? "!A1:A41" : "!A1:A16"), c.command, {}, c.lang);
  }
}

TEST_P(NormalityLibreOffice, CalcRecomputesTheSavedReportToOurValues) {
  const Case& c = kCases[GetParam()];
  const std::string name = fileOf(c);
  ASSERT_TRUE(round_->ran(name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(name), round_->theirs(name), name), c.least);
}

INSTANTIATE_TEST_SUITE_P(Reports, NormalityLibreOffice, ::testing::Range<std::size_t>(0, std::size(kCases)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return fileOf(kCases[info.param]);
                         });

}  // namespace normality_libreoffice_test
