// Generated designs against SciPy and statsmodels (anova_reference.py, run once; its printout
// is the source of every expected number here), each through Design, the typed observations
// and OK.

#include <cmath>
#include <limits>

#include "anova_fixture.h"

namespace anova_reference_test {

using namespace anova_testing;
using namespace Dorn_ANOVA;

const double nan = std::numeric_limits<double>::quiet_NaN();

struct Expect {
  const char* cell;
  double value;
};

class Reference : public AnovaTest {
 protected:
  void expectAll(std::initializer_list<Expect> cases, double tolerance = 1e-9) {
    for (const Expect& e : cases) EXPECT_NEAR(at(e.cell), e.value, tolerance * std::max(1.0, std::fabs(e.value))) << e.cell;
  }
  // Values row by row across `columns` cells from `topLeft`; NaN leaves a cell empty.
  void across(const std::string& topLeft, std::int32_t columns, const std::vector<double>& values) {
    for (std::size_t k = 0; k < values.size(); ++k)
      if (!std::isnan(values[k]))
        data->range(topLeft)
            .offset(static_cast<std::int32_t>(k) / columns, static_cast<std::int32_t>(k) % columns)
            .setValue(platform::formula::Value(values[k]));
  }
};

// L = 4, T = 6 with two observations missing: scipy f_oneway, bartlett, levene(center="median"),
// and Scheffé's limits sqrt(MSW (1/ni + 1/nj) (L - 1) f.isf(0.05, L - 1, N - L)).
TEST_F(Reference, OneFactorWithUnequalCounts) {
  design<frmANOVAFactorOne>({{"txtA", "4"}, {"txtR", "6"}});
  across("A10", 4, {9.2,  11.5, 9.6,  14.1, 10.6, 10.4, 10.3, 12.5, 9.7, 10.5, 10.9, 12.8,
                    9.9,  10.8, 10.6, 11.1, 9.6,  12.1, 10.4, nan,  9.5, nan,  10.4, 11.8});
  auto form = ok<frmANOVAFactorOne>("$A$1:$D$15", {{"txtA", "4"}, {"txtR", "6"}});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  // V = 30: Bartlett in rows 31 to 36, Levene in 38 to 41, the ANOVA table in 43 to 47, the
  // comparisons from row 50.
  expectAll({{"B34", 4.986567036127797},
             {"B35", 0.1727834186564899},
             {"B39", 1.4435626370948085},
             {"B40", 0.2631907410986236},
             {"E45", 14.159926898047022},
             {"F45", 5.5235127968881425e-05},
             {"D46", 0.5140185185185184},
             {"G45", 3.1599075898007243},
             {"B51", 1.3100000000000005},
             {"C51", 1.3366660464608466},
             {"C52", 1.2744610696152279},
             {"B55", 1.4000000000000021},
             {"C55", 1.3961021529808444}},
            1e-9);
  EXPECT_EQ(shown("D51"), "-");
  EXPECT_EQ(shown("D53"), "*");
  EXPECT_EQ(shown("D55"), "*");
  EXPECT_EQ(shown("B36"), "Equal");
}

// a = 3, b = 4, r = 3: statsmodels anova_lm on "y ~ C(A)*C(B)"; scipy bartlett and
// levene(center="median") on the twelve cells.
TEST_F(Reference, CrossedAgainstStatsmodels) {
  const Entries counts = {{"txtA", "3"}, {"txtB", "4"}, {"txtR", "3"}};
  design<frmANOVAFactorTwoCrossed>(counts);
  down("C10", {20.6, 21.8, 19.3, 22.3, 18.9, 20.7, 17.6, 21.7, 20.8, 23.2, 19.3, 22.3,
               20.5, 20.5, 21.5, 22.9, 22.1, 21.0, 19.8, 23.4, 22.1, 24.3, 27.0, 21.3,
               24.6, 25.2, 23.6, 24.2, 22.2, 24.4, 22.0, 22.7, 22.2, 25.3, 27.2, 23.7});
  auto form = ok<frmANOVAFactorTwoCrossed>("$A$1:$D$45", counts);
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  // Q = 65, V = 69.
  expectAll({{"B73", 9.962296175807746},
             {"B74", 0.5337818090746955},
             {"B78", 0.6059514452886209},
             {"B79", 0.8055145120726129},
             {"B95", 62.85166666666688},
             {"E95", 12.048242811501645},
             {"F95", 0.00023832783801505035},
             {"B96", 27.83222222222232},
             {"E96", 3.556833510827135},
             {"B97", 9.92611111111106},
             {"E97", 0.6342563010294611},
             {"F97", 0.7016215443983467},
             {"B98", 62.599999999999966},
             {"C98", 24}});
  EXPECT_EQ(shown("H95"), "*");
  EXPECT_EQ(shown("H97"), "-");
}

// One replicate: statsmodels anova_lm on "y ~ C(A)+C(B)"; the interaction row keeps its label only.
TEST_F(Reference, CrossedWithOneReplicate) {
  const Entries counts = {{"txtA", "3"}, {"txtB", "4"}, {"txtR", "1"}};
  design<frmANOVAFactorTwoCrossed>(counts);
  down("C10", {19.0, 19.5, 18.5, 19.6, 20.1, 22.8, 19.9, 22.3, 20.8, 22.7, 19.8, 22.3});
  auto form = ok<frmANOVAFactorTwoCrossed>("$A$1:$D$21", counts);
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  // Q = 41: Factor A in row 71, Factor B 72, Interaction 73, Within 74.
  expectAll({{"B71", 12.791666666666671},
             {"E71", 19.365012615643426},
             {"F71", 0.0024135501192007413},
             {"B72", 10.855833333333319},
             {"E72", 10.956265769554244},
             {"B74", 1.9816666666666642},
             {"C74", 6}});
  EXPECT_EQ(shown("A73"), "Interaction");
  for (const char* cell : {"B73", "C73", "D73", "E73", "F73", "G73", "H73"})
    EXPECT_TRUE(report().range(cell).value().isEmpty()) << cell;
}

// a = b = r = 3 with one observation missing: statsmodels anova_lm(typ=1) on
// "y ~ C(A) + C(A):C(B)"; F(A) over MS(W) with B fixed, over MS(B) with B random.
TEST_F(Reference, NestedWithAMissingObservation) {
  const Entries counts = {{"txtA", "3"}, {"txtB", "3"}, {"txtR", "3"}};
  const std::vector<double> y = {52.4, 48.1, 50.7, 50.7, 49.8, 49.0, 52.9, 50.7, 53.3, 48.9, 50.1, 50.7, 52.6, nan,
                                 51.0, 53.7, 52.7, 55.0, 51.9, 48.1, 48.3, 52.1, 54.2, 57.0, 56.4, 57.4, 55.4};
  for (const char* stochastic : {"0", "1"}) {
    SCOPED_TRACE(stochastic);
    if (stochastic[0] == '1') ui.addAnswer("Yes");  // cover the first pass's template
    design<frmANOVAFactorTwoNested>(counts);
    down("C15", y);
    Entries entries = counts;
    entries.push_back({"chkFactorB", stochastic});
    auto form = ok<frmANOVAFactorTwoNested>("$A$1:$D$41", entries);
    ASSERT_FALSE(form->isLoaded()) << lastMessage();
    // S = 74: the list cell H88, the sources in rows 90 to 93.
    expectAll({{"B90", 30.386933760683853},
               {"B91", 110.2365277777779},
               {"E91", 7.163688731736337},
               {"F91", 0.0006166452719272386},
               {"B92", 43.599999999999966},
               {"C92", 17}});
    if (stochastic[0] == '0') {
      EXPECT_EQ(shown("H88"), "1. Fixed");
      expectAll({{"E90", 5.924058187289288}, {"F90", 0.011163937854899133}});
    } else {
      EXPECT_EQ(shown("H88"), "2. Stochastic");
      expectAll({{"E90", 0.8269563920393025}, {"F90", 0.48172947933421717}});
    }
  }
}

}  // namespace anova_reference_test

namespace anova_reference_test {

// Readings of about 1E6 with three decimals: the sums of squares come from deviations, so the
// offset costs no digits. R's anova(lm()) on the readings less the offset (offset_reference.R,
// run once) gives every expected number; the nested reports test A against B within A (and B
// against C within B), the default.
class AtAnOffset : public Reference {
 protected:
  template <class F>
  void run(const Entries& counts, const std::string& first, const std::string& block, const std::vector<double>& v) {
    design<F>(counts);
    std::vector<double> readings;
    for (double x : v) readings.push_back(1e6 + x);
    down(first, readings);
    auto form = ok<F>(block, counts);
    ASSERT_FALSE(form->isLoaded()) << lastMessage();
  }
};

TEST_F(AtAnOffset, TwoFactorsNested) {
  run<frmANOVAFactorTwoNested>({{"txtA", "3"}, {"txtB", "3"}, {"txtR", "3"}}, "C15", "$A$1:$D$41",
                               {5.099, 4.732, 5.181, 5.542, 5.137, 5.237, 5.491, 5.791, 5.902,
                                4.809, 5.077, 4.909, 5.341, 5.351, 5.249, 5.662, 5.224, 5.278,
                                5.585, 5.855, 5.728, 5.050, 5.417, 5.148, 5.647, 5.635, 5.341});
  expectAll({{"B90", 0.34901540740740755},
             {"B91", 1.56719199999999992},
             {"B92", 0.61962866666666716},
             {"E90", 0.6681033480404589},
             {"E91", 7.5877315768691496},
             {"F91", 0.00035978229548345309}},
            1e-7);
  EXPECT_EQ(shown("H91"), "*");
}

TEST_F(AtAnOffset, ThreeFactorsCrossed) {
  run<frmANOVAFactorThreeCrossed>({{"txtA", "2"}, {"txtB", "3"}, {"txtC", "2"}, {"txtR", "2"}}, "D9", "$A$1:$E$32",
                                  {4.704, 5.130, 4.586, 4.587, 5.590, 5.454, 4.686, 5.173, 5.382, 5.649, 5.578, 5.483,
                                   5.614, 5.334, 5.156, 5.256, 5.300, 5.764, 5.189, 5.314, 6.071, 6.424, 6.350, 6.147});
  // U = 102: Factor A in row 104 to Within in row 111.
  expectAll({{"B104", 1.458787041666661732},
             {"B105", 2.951237249999991707},
             {"B106", 0.353080041666669342},
             {"B107", 0.339651083333332049},
             {"B108", 0.207213583333334034},   // B x C
             {"B109", 0.021660041666667282},   // C x A
             {"B110", 0.029063083333333052},
             {"B111", 0.501297499999996066},
             {"E104", 34.92027089702238385},
             {"E107", 4.06526364085200598},
             {"F107", 4.4870052000696270e-02}},
            1e-7);
  EXPECT_EQ(shown("H107"), "*");
}

TEST_F(AtAnOffset, ThreeFactorsNested) {
  run<frmANOVAFactorThreeNested>({{"txtA", "2"}, {"txtB", "2"}, {"txtC", "2"}, {"txtR", "3"}}, "D14", "$A$1:$F$37",
                                 {5.387, 5.500, 5.249, 5.385, 5.371, 5.287, 4.587, 4.546, 4.600, 5.039, 5.017, 5.098,
                                  5.978, 5.982, 5.879, 5.829, 5.678, 5.796, 5.787, 5.830, 5.673, 5.423, 6.084, 5.676});
  // Q = 87: Factor A in row 90 to Within in row 93.
  expectAll({{"B90", 3.04522504166665797},
             {"B91", 0.94040208333333930},
             {"B92", 0.38777250000000058},
             {"B93", 0.29736333333333342},
             {"E90", 6.476431934035249},
             {"E91", 4.8502773318548265},
             {"E92", 5.2161441110201947},
             {"F92", 6.9605044436178700e-03}},
            1e-7);
  EXPECT_EQ(shown("H92"), "*");
}

}  // namespace anova_reference_test
