// Sums of squares found by subtraction on additive data, where the interactions are 0 in exact
// arithmetic: the remainder's round-off must not go below 0, where its F would be negative and
// the p value and mark an error value. R's aov, computed once, gives every interaction SS 0
// (to 1e-27), F 0 and p 1, and the main effects' F and p below.

#include <cmath>
#include <string>
#include <vector>

#include "anova_fixture.h"

namespace anova_remainder_test {

using namespace anova_testing;
using namespace Dorn_ANOVA;

class Remainders : public AnovaTest {
 protected:
  // The sheet row of the ANOVA table's source `label`.
  std::string source(const std::string& label) {
    std::int32_t r = 1;
    while (r < 400 && report().range("A" + std::to_string(r)).text() != "Source of Variation") ++r;
    for (++r; r < 400; ++r)
      if (report().range("A" + std::to_string(r)).text() == label) return std::to_string(r);
    ADD_FAILURE() << "no source " << label;
    return "1";
  }
  // A source without effect: SS at least 0 and round-off at most, F at least 0, p 1 and "-".
  void expectNoEffect(const std::string& label) {
    const std::string r = source(label);
    EXPECT_GE(at("B" + r), 0.0) << label;
    EXPECT_LT(at("B" + r), 1e-9) << label;
    EXPECT_GE(at("E" + r), 0.0) << label;
    EXPECT_NEAR(at("F" + r), 1.0, 1e-5) << label;
    EXPECT_EQ(shown("H" + r), "-") << label;
  }
  void expectEffect(const std::string& label, double f, double p) {
    const std::string r = source(label);
    EXPECT_NEAR(at("E" + r), f, 1e-9 * f) << label;
    EXPECT_NEAR(at("F" + r), p, 1e-6 * p) << label;
    EXPECT_EQ(shown("H" + r), "*") << label;
  }
};

// a = b = 3, r = 4: y = mu + a_i + b_j + e_k with the same e_k in every cell. R:
// anova(lm(y ~ A*B)) with A = rep(1:3, each=12), B = rep(rep(1:3, each=4), 3).
TEST_F(Remainders, TwoCrossedAdditiveInteractionIsNought) {
  const Entries counts = {{"txtA", "3"}, {"txtB", "3"}, {"txtR", "4"}};
  design<frmANOVAFactorTwoCrossed>(counts);
  down("C9", {12.8, 16.29, 14.62, 15.9, 10.2, 13.69, 12.02, 13.3, 29.7, 33.19, 31.52, 32.8,
              20.5, 23.99, 22.32, 23.6, 17.9, 21.39, 19.72, 21,   37.4, 40.89, 39.22, 40.5,
              30.9, 34.39, 32.72, 34,   28.3, 31.79, 30.12, 31.4, 47.8, 51.29, 49.62, 50.9});
  auto form = ok<frmANOVAFactorTwoCrossed>("$A$1:$D$44", counts);
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  expectEffect("Factor A", 400.29243410967649, 8.5692242562108285e-21);
  expectEffect("Factor B", 543.86275811184635, 1.5368928672980792e-22);
  expectNoEffect("Interaction");
}

// a = 3, b = c = 2, r = 2, additive likewise. R: anova(lm(y ~ A*B*C)) with
// A = rep(1:3, each=8), B = rep(rep(1:2, each=4), 3), C = rep(rep(1:2, each=2), 6).
TEST_F(Remainders, ThreeCrossedAdditiveInteractionsAreNought) {
  const Entries counts = {{"txtA", "3"}, {"txtB", "2"}, {"txtC", "2"}, {"txtR", "2"}};
  design<frmANOVAFactorThreeCrossed>(counts);
  down("D9", {55.01, 54.61, 32.21, 31.81, 96.61,  96.21,  73.81, 73.41, 32.51, 32.11, 9.71,  9.31,
              74.11, 73.71, 51.31, 50.91, 80.61,  80.21,  57.81, 57.41, 122.21, 121.81, 99.41, 99.01});
  auto form = ok<frmANOVAFactorThreeCrossed>("$A$1:$E$32", counts);
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  expectEffect("Factor A", 57920.333333334762, 1.2349553843398840e-24);
  expectEffect("Factor B", 129792.00000000292, 1.4082775385873225e-25);
  expectEffect("Factor C", 38988.000000000946, 1.9145606771738268e-22);
  for (const char* label : {"Factor A vs B", "Factor B vs C", "Factor C vs A", "Factor A vs B vs C"})
    expectNoEffect(label);
}

}  // namespace anova_remainder_test
