#include <gtest/gtest.h>

#include "analyses/hypothesis/normality/frmNormal.h"
#include "normality_fixture.h"

namespace normality_shapiro_wilk_test {

using Dorn_Normality::frmNormalShapiroWilkQ;
using normality_testing::kS1;
using normality_testing::kS2;
using normality_testing::NormalityTest;

class ShapiroWilkTest : public NormalityTest {
 protected:
  platform::sheet::Worksheet& report(const std::vector<double>& sample, const std::string& level = "0.05") {
    data->activate();
    data->range("A1:A100").clear();
    column("A1", "x", sample);
    run<frmNormalShapiroWilkQ>("A1:A" + std::to_string(sample.size() + 1),
                               {{"chkOutputToNewSheet", "1"}, {"cmbLevel", level}});
    EXPECT_TRUE(messages().empty()) << messages().front();
    return *app.activeSheet();
  }
};

// W from scipy.stats.shapiro, which runs the same algorithm (Royston's AS R94) in single
// precision, hence the tolerance; critical values the rows of tblWilkQ. Samples of 3 to 7
// values are weighed with their own coefficients, not those of 8.
TEST_F(ShapiroWilkTest, StatisticAgreesWithTheReferenceFromThreeValuesOn) {
  struct Case {
    std::vector<double> sample;
    double w;
  };
  const Case cases[] = {
      {kS1, 0.9856132864952087},
      {kS2, 0.74908447265625},
      {{1, 2, 3}, 1.0},
      {{3.1, 2.9, 3.0, 3.4}, 0.9270817041397095},
      {{4.2, 5.1, 3.9, 4.8, 6.3}, 0.9406192898750305},
      {{2.1, 3.4, 1.9, 5.6, 4.2, 3.3, 2.8, 4.9, 3.7}, 0.9688624739646912},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample.size());
    platform::sheet::Worksheet& rep = report(c.sample);
    EXPECT_NEAR(rep.range("G11").value().asNumber(), c.w, 2e-6);
  }
  // Nine values: four coefficient rows, the median left out, in a frame of five rows.
  platform::sheet::Worksheet& rep = *app.activeSheet();
  EXPECT_EQ(rep.range("B5").value().asNumber(), 4);
  EXPECT_TRUE(rep.range("B6").value().isEmpty());
  EXPECT_EQ(rep.range("C5").formula(), "=LARGE($A$2:$A$10,4)-SMALL($A$2:$A$10,4)");
  EXPECT_EQ(rep.range("G11").formulaArray(), "=(SUM($C$2:$C$5*$D$2:$D$5))^2/($G$6*$G$8)");
  EXPECT_EQ(rep.range("B1").text(), "k");
  EXPECT_EQ(rep.range("D1").text(), "a(k)");
}

TEST_F(ShapiroWilkTest, CriticalValueAndVerdictFollowTheLevel) {
  platform::sheet::Worksheet& rep = report(kS2, "0.1");
  EXPECT_EQ(rep.range("G12").formula(), "=IF($G$5=0.1,0.901288,IF($G$5=0.05,0.881762,IF($G$5=0.01,0.835514,\"\")))");
  EXPECT_EQ(rep.range("G12").value().asNumber(), 0.901288);
  EXPECT_EQ(rep.range("F15").text(), "Reject the null hypothesis");
  EXPECT_EQ(rep.range("F1").text(), "Shapiro-Wilk Test");
  report(kS1, "0.01");
  EXPECT_EQ(app.activeSheet()->range("F15").text(), "Accept the null hypothesis");
}

}  // namespace normality_shapiro_wilk_test
