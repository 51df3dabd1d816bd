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
