// The two-factor crossed analysis of variance: Design lays out the template, OK reports on it.

#include "anova_fixture.h"

namespace anova_crossed_test {

using namespace anova_testing;
using Dorn_ANOVA::frmANOVAFactorTwoCrossed;

// Montgomery, Design and Analysis of Experiments (8th ed.), Example 5.1: battery life of three
// plate materials (A) at three temperatures 15, 70 and 125 F (B), four batteries each; A outer,
// B inner, as the template takes them.
const std::vector<double> kBatteryLife = {130, 155, 74,  180, 34,  40,  80,  75,  20, 70,  82,  58,
                                          150, 188, 159, 126, 136, 122, 106, 115, 25, 70,  58,  45,
                                          138, 110, 168, 160, 174, 120, 150, 139, 96, 104, 82,  60};

class Crossed : public AnovaTest {
 protected:
  const Entries kDesign = {{"txtA", "3"}, {"txtB", "3"}, {"txtR", "4"}};
  // The battery-life template at A1: m = 3, observations in C9:C44.
  void batteryLife() {
    design<frmANOVAFactorTwoCrossed>(kDesign);
    down("C9", kBatteryLife);
  }
};

TEST_F(Crossed, MontgomeryExample51) {
  batteryLife();
  auto form = ok<frmANOVAFactorTwoCrossed>("$A$1:$D$44", kDesign);
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  // S1 = 52, Q = 61: the ANOVA table's sources in sheet rows 91 to 95.
  EXPECT_NEAR(at("B91"), 10683.72, 5e-3);
  EXPECT_NEAR(at("B92"), 39118.72, 5e-3);
  EXPECT_NEAR(at("B93"), 9613.78, 5e-3);
  EXPECT_NEAR(at("B94"), 18230.75, 5e-3);
  EXPECT_NEAR(at("B95"), 77646.97, 5e-3);
  EXPECT_EQ(at("C94"), 27);
}

}  // namespace anova_crossed_test
