// The two-factor nested analysis of variance: Design lays out the template, OK reports on it.

#include "anova_fixture.h"

namespace anova_nested_test {

using namespace anova_testing;
using Dorn_ANOVA::frmANOVAFactorTwoNested;

// Montgomery, Design and Analysis of Experiments (8th ed.), Example 14.1: the coded purity of
// raw material from three suppliers (A), four batches each (B within A), three determinations
// of each batch.
const std::vector<double> kPurity = {1,  -1, 0,  -2, -3, -4, -2, 0,  1, 1, 4,  0, 1, -2, -3, 0, 4, 2,
                                     -1, 0,  -2, 0,  3,  2,  2,  4,  0, -2, 0, 2, 1, -1, 2,  3, 2, 1};

class Nested : public AnovaTest {
 protected:
  const Entries kDesign = {{"txtA", "3"}, {"txtB", "4"}, {"txtR", "3"}};
  // The purity template at A1: a b = 12, observations in C18:C53.
  void purity() {
    design<frmANOVAFactorTwoNested>(kDesign);
    down("C18", kPurity);
  }
};

TEST_F(Nested, MontgomeryExample141) {
  purity();
  auto form = ok<frmANOVAFactorTwoNested>("$A$1:$D$53", kDesign);
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  // S = 89: the sources in sheet rows 105 to 108; B random by default.
  EXPECT_EQ(shown("H103"), "2. Stochastic");
  EXPECT_NEAR(at("B105"), 15.0556, 1e-4);
  EXPECT_NEAR(at("B106"), 69.9167, 1e-4);
  EXPECT_NEAR(at("B107"), 63.3333, 1e-4);
  EXPECT_NEAR(at("E105"), 0.969, 5e-4);
  EXPECT_EQ(at("C107"), 24);
}

}  // namespace anova_nested_test
