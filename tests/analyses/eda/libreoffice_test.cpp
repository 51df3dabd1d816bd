// The family's reports through the headless runner, in both languages, saved with their
// formulas and recalculated by LibreOffice Calc in one start: every formula cell Calc computed
// must show what our engine computed, the names and charts must survive, and the all-data
// box plot of the first column keeps its 200 points beyond the whiskers, each a single cell of
// the series.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

namespace eda_libreoffice_test {

// Three columns of 1000: the first holds values in [0, 1) between 100 far below and 100 far
// above, so 200 cells lie beyond the column's whiskers (its quartiles fall among the values in
// [0, 1)); the others stay near 0.5, one with blanks.
std::string Wide() {
  std::string csv = "x1,x2,x3\n";
  for (int i = 0; i < 1000; ++i) {
    double x1 = (i % 800) / 800.0;
    if (i % 10 == 3) x1 = -50 - (i % 50);
    if (i % 10 == 7) x1 = 50 + (i % 50);
    const double x2 = 0.4 + ((i * 7) % 20) / 100.0;
    const std::string x3 = i % 9 == 0 ? "" : std::to_string(0.3 + ((i * 11) % 40) / 100.0);
    csv += std::to_string(x1) + "," + std::to_string(x2) + "," + x3 + "\n";
  }
  return csv;
}

// 3000 values of which 1200 lie far out: too many to name one by one in a series, so they are
// listed in cells under the charts.
std::string Far() {
  std::string csv = "x\n";
  for (int i = 0; i < 3000; ++i)
    csv += std::to_string(i % 5 == 1 ? -100.0 - i % 7 : i % 5 == 3 ? 100.0 + i % 7 : (i % 100) / 100.0) + "\n";
  return csv;
}

const char* const kSmall = "y\n12\n15\n21\n23\n23\n37\n-5\n4.5\n9.6\n-0.3\n";

struct Case {
  const char* name;
  const char* csv;
  const char* command;
  const char* select;
  int lang;
  bool formulaBox;
  std::vector<std::string> charts;
  bool tells = false;  // the run ends with a notice (the points listed in cells)
};

const std::vector<std::string> kBoxCharts = {"TavoxStat_BoxWhiskerAllChart", "TavoxStat_BoxWhiskerColumnChart",
                                             "TavoxStat_BoxWhiskerColAllChart"};
const Case kCases[] = {
    {"BoxWhisker", "wide.csv", "ShowfrmEDABoxWhisker", "wide!A1:C1001", 1033, true, kBoxCharts},
    {"BoxWhiskerListed", "far.csv", "ShowfrmEDABoxWhisker", "far!A1:A3001", 1033, true, kBoxCharts, true},
    {"BoxWhiskerChinese", "small.csv", "ShowfrmEDABoxWhisker", "small!A1:A11", 2052, true, kBoxCharts},
    {"LetterValues", "wide.csv", "ShowfrmEDALetterValue", "wide!A1:C1001", 1033, false, {}},
    {"LetterValuesChinese", "small.csv", "ShowfrmEDALetterValue", "small!A1:A11", 2052, false, {}},
    {"StemLeafChinese", "small.csv", "ShowfrmEDAStemLeaf", "small!A1:A11", 2052, false, {}},
};

class EdaLibreOffice
    : public test_support::CalcRoundTest<EdaLibreOffice, ::testing::TestWithParam<Case>> {
 public:
  static constexpr const char* kName = "EdaLibreOffice";
  static constexpr const char* kPrefix = "tavo_eda_lo_";
  static void MakeReports(test_support::CalcRound& round) {
    std::ofstream(round.dir() / "wide.csv") << Wide();
    std::ofstream(round.dir() / "small.csv") << kSmall;
    std::ofstream(round.dir() / "far.csv") << Far();
    for (const Case& c : kCases)
      round.run(c.name, round.dir() / c.csv, c.select, c.command, {}, c.lang, c.formulaBox);
  }
};

TEST_P(EdaLibreOffice, CalcRecomputesTheSavedReportToOurValues) {
  const Case& c = GetParam();
  if (!c.tells) {
    ASSERT_TRUE(round_->ran(c.name));
  }
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(c.name));
  // The stem-and-leaf display holds no formula.
  const int least = std::string(c.name) == "StemLeafChinese" ? 0 : 10;
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(c.name), round_->theirs(c.name), c.name), least);
  test_support::expectNamesAndChartsSurvive(round_->ours(c.name), round_->theirs(c.name), c.charts);
  if (std::string(c.name) == "BoxWhisker") {
    // The points beyond the whiskers of the first column are single cells joined in one series:
    // our saved file and Calc's copy both keep all 200.
    for (const std::string& file : {round_->ours(c.name), round_->theirs(c.name)}) {
      platform::sheet::Application app;
      platform::sheet::Worksheet& sheet = platform::io::openWorkbook(app, file).worksheets().item(1);
      platform::chart::Series& beyond =
          sheet.chartObjects().Item("TavoxStat_BoxWhiskerColumnChart").Chart().SeriesCollection(7);
      const std::string values = beyond.Values().formula();
      const std::string xs = beyond.XValues().formula();
      EXPECT_EQ(std::count(values.begin(), values.end(), '!'), 200) << file;
      EXPECT_EQ(std::count(xs.begin(), xs.end(), ','), 199) << file;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Reports, EdaLibreOffice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace eda_libreoffice_test
