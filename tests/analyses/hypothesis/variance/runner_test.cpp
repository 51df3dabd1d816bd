// Both variance commands through the headless runner, in both languages, from raw data and
// from typed statistics: the saved report read back, its formulas, names and charts kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/sheet/application.h"
#include "platform/sheet/names.h"
#include "platform/sheet/worksheet.h"
#include "../hypothesis_fixture.h"

namespace variance_runner_test {

// Ten values and five, as in the engines' tests (1 to 10 under the label "x"; 2 to 10 by 2).
constexpr const char* kSamples = "x,y\n1,2\n2,4\n3,6\n4,8\n5,10\n6,\n7,\n8,\n9,\n10,\n";

using VarianceRunner = tests_testing::RunnerTest;

struct Case {
  const char* command;
  const char* select;
  int lang;
  std::vector<std::string> sets;
  const char* cell;  // a p value of the report at the anchor D1
  double p;          // see one_variance_test.cpp and two_variances_test.cpp
  const char* conclusion;
  long charts;
};

TEST_F(VarianceRunner, BothCommandsTypedAndRawInBothLanguages) {
  const Case cases[] = {
      {"ShowfrmHypoEstiOneVar", "data!A1:A11", 1033, {"txtU0=3"}, "E34", 0.8440678552825577, "Accept the null hypothesis", 2},
      {"ShowfrmHypoEstiOneVar",
       "data!A1:A11",
       2052,
       {"opbSmpKnown=True", "txtN=20", "txtStDev=2", "txtU0=1.5"},
       "E34",
       0.03903603014831075,
       "拒绝零假设",
       2},
      // R: var.test(1:10, c(2, 4, 6, 8, 10)) p 0.8338; car::leveneTest p 0.908.
      {"ShowfrmHypoEstiTwoVar", "data!A1:B11", 2052, {}, "E33", 0.83377650941905875, "接受零假设", 3},
      {"ShowfrmHypoEstiTwoVar",
       "data!A1:B11",
       1033,
       {"opbSmpKnown=True", "txtN1=11", "txtVar1=1.2", "txtN2=3", "txtVar2=1"},
       "E33",
       0.9253287320759217,
       "Accept the null hypothesis",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.lang));
    std::vector<std::string> sets = c.sets;
    sets.push_back("chkIncludeFormula=1");
    sets.push_back("txtTargetRange=D1");
    std::string printed;
    ASSERT_EQ(run(kSamples, c.select, c.command, sets, printed, c.lang), 0) << printed;
    EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    platform::sheet::Application app;
    platform::sheet::Worksheet& sheet = saved(app);
    EXPECT_TRUE(sheet.range(c.cell).hasFormula());
    EXPECT_NEAR(sheet.range(c.cell).value().asNumber(), c.p, 1e-12);
    EXPECT_EQ(sheet.range(c.cell).offset(1, 0).text(), c.conclusion);
    EXPECT_EQ(sheet.chartObjects().Count(), c.charts);
  }
}

// Lower tails far below the rounding of 1 keep their digits (R 4.2.2): 1 to 10 against a
// standard deviation of 300, lower-tailed, pchisq(9 var(x) / 300^2, 9) and the adjusted
// method's interpolation of pchisq(r var(x) / 300^2, Int(r)) and Int(r) + 1 at r =
// 2n / (kurtosis + 2n / (n - 1)) = 19.565217391304358; two variances 1 and 100 of 30 each,
// 2 * pf(1/100, 29, 29).
TEST_F(VarianceRunner, LowerTailsFarBelowTheRoundingOfOne) {
  struct Far {
    const char* command;
    std::vector<std::string> sets;
    const char* cell;
    double p;
  };
  const Far cases[] = {
      {"ShowfrmHypoEstiOneVar", {"txtU0=300", "lstTail=3. Less than (Lower-tailed)"}, "E34", 1.8042506465008133e-17},
      {"ShowfrmHypoEstiOneVar", {"txtU0=300", "lstTail=3. Less than (Lower-tailed)"}, "F34", 1.186037962148062e-35},
      {"ShowfrmHypoEstiOneVar", {"txtU0=300"}, "E34", 2 * 1.8042506465008133e-17},
      {"ShowfrmHypoEstiTwoVar",
       {"opbSmpKnown=True", "txtN1=30", "txtVar1=1", "txtN2=30", "txtVar2=100"},
       "E33",
       6.0209369087528912e-22},
  };
  for (const Far& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.cell);
    std::vector<std::string> sets = c.sets;
    sets.insert(sets.end(), {"chkIncludeFormula=1", "txtTargetRange=D1"});
    std::string printed;
    const bool two = std::string(c.command) == "ShowfrmHypoEstiTwoVar";
    ASSERT_EQ(run(kSamples, two ? "data!A1:B11" : "data!A1:A11", c.command, sets, printed), 0) << printed;
    platform::sheet::Application app;
    platform::sheet::Worksheet& sheet = saved(app);
    ASSERT_TRUE(sheet.range(c.cell).value().isNumber()) << sheet.range(c.cell).text();
    EXPECT_NEAR(sheet.range(c.cell).value().asNumber(), c.p, 1e-9 * c.p);
  }
}

// The H0 circles take their x from a sheet-level name whose definition picks a cell by the
// scale: saved and read back, the name and the series bound to it stay.
TEST_F(VarianceRunner, TheNamesOfTheH0MarksSurviveSaving) {
  std::string printed;
  ASSERT_EQ(run(kSamples, "data!A1:A11", "ShowfrmHypoEstiOneVar", {"txtU0=3", "chkIncludeFormula=1"}, printed), 0)
      << printed;
  platform::sheet::Application app;
  platform::sheet::Worksheet& sheet = saved(app);
  ASSERT_TRUE(sheet.names().find("StDevH"));
  EXPECT_EQ(sheet.names().find("StDevH")->refersTo(), "=IF(LEFT(data!$D$5,1)=\"1\",data!$D$6,data!$D$7)");
  platform::chart::Chart& sd = sheet.chartObjects().Item(1).Chart();
  EXPECT_EQ(sd.SeriesCollection(2).XValues().formula(), "='data'!StDevH");
  EXPECT_EQ(sheet.chartObjects().Item(2).Chart().SeriesCollection(4).XValues().formula(), "='data'!VarH");
}

}  // namespace variance_runner_test
