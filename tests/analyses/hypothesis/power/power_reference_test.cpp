// The five calculators against independent references: sizes, actual powers and the eleven
// curve points, and for the t calculators the six steps and the marked candidate. The worked
// examples of the calculators are among the cases (the first rows of each table).
//
// Every expected number was computed once by power_references.py in this folder (SciPy 1.10,
// statsmodels 0.13): closed forms with scipy.stats.norm (Z); a separate implementation of the
// steps and the candidate rule with scipy.stats.t, statsmodels' TTestPower / TTestIndPower
// (noncentral t) as a band of one observation around the size (t); statsmodels'
// NormalIndPower with Cohen's h from proportion_effectsize (proportions). At a difference of 0
// the curve shows the level of the test: (1 - c)/2 for test type 1, 1 - c for types 2 and 3.
// The two-sample t's power and curve, the power of Welch's test at the two sizes, come from R's
// noncentral t (welch_power_references.R in this folder).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <sstream>

#include "analyses/hypothesis/power/frmHypoEstiPower.h"
#include "power_fixture.h"

namespace power_power_reference_test {

using namespace Dorn_HypoEsti;
using power_testing::Entries;
using power_testing::kTypes;

// A curve cell the host leaves as an error value: #N/A outside 0 to 1, #NUM! with 0 degrees
// of freedom.
constexpr double kNA = std::numeric_limits<double>::quiet_NaN();
// The same NaN as kNA under a second name, so that the tables show which error is meant. The
// checks use std::isnan, since NaN equals nothing, and ask only for an error value, not for its
// kind.
constexpr double kErr = kNA;

using Eleven = std::array<double, 11>;

// Turns a table number into the text typed in a box: 95 gives "95" and 2.5 gives "2.5". Default
// stream formatting keeps six significant digits and changes to exponents for very small or large
// values, so table inputs have to stay short. expectDifferences() counts decimals in this text.
std::string Text(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

// Checks shared by the calculators. Rows and columns count from 0 at A1, so the eleven curve
// points at rows 6 to 16 stand in sheet rows 7 to 17. The columns are parameters because the t
// reports place their curves further to the right than the Z report.
class PowerReference : public power_testing::PowerTest {
 protected:
  // Compares one column of powers with the expected points, from the left end of the curve to the
  // right. The row in the trace is the offset from A1, one less than the sheet's row number.
  void expectCurve(int col, const Eleven& expected, const char* what) {
    for (int i = 0; i < 11; ++i) {
      SCOPED_TRACE(std::string(what) + " row " + std::to_string(6 + i));
      // A NaN in the table asks for an error cell. It needs its own branch because EXPECT_NEAR
      // fails for any value compared with NaN.
      if (std::isnan(expected[i]))
        EXPECT_TRUE(at(6 + i, col).value().isError());
      else
        EXPECT_NEAR(num(6 + i, col), expected[i], 1e-10);
    }
  }
  // The differences by the rule: -(d + h) or 0 to d + h or 0, h half a unit of d's last decimal.
  void expectDifferences(int col, double d, int type) {
    // The decimals are counted in the same text that is typed into the dialog, so the expected
    // range rests on the same digits as the report.
    std::string text = Text(d);
    const auto dot = text.find('.');
    // For d = 1 there is no point, so h is 1 / 2 = 0.5. For d = 0.5 there is one decimal, so h is
    // 0.1 / 2 = 0.05 and the curve reaches 0.55.
    const double h = std::pow(10.0, -(dot == std::string::npos ? 0.0 : double(text.size() - dot - 1))) / 2;
    // Type 2 begins at 0 and type 3 ends there; type 1 covers both sides. With d = 2.5 and type 3
    // the range is -2.55 to 0.
    const double first = type == 2 ? 0 : -d - h, last = type == 3 ? 0 : d + h;
    // Ten equal steps give eleven points. For d = 1 and type 1 the step is 0.3, from -1.5 to 1.5,
    // and the sixth point is 0, where the curve shows the level of the test.
    for (int i = 0; i < 11; ++i) EXPECT_NEAR(num(6 + i, col), first + i * (last - first) / 10, 1e-12) << i;
  }
};

// Level and power are percentages as typed, and type is an index into kTypes, whose entry 0 is
// unused. In the first row of the table (1.96 + 1.2816)² × 4 is about 42.03, so n is 43, and the
// actual power at 43 lies a little above the 90 % asked for.
struct ZCase {
  double d, s, level, power;
  int type;
  int n;
  double actual;
  Eleven curve;
};

// Closed forms: N = ceil((z + Φ⁻¹(P))² (σ/d)²), power Φ(√N d/σ − z).
const ZCase kZCases[] = {
    {1, 2, 95, 90, 1, 43, 0.9063745299901077, {0.9984523664149463, 0.9758374918682647, 0.8391287286496494, 0.5028993165235671, 0.16444596945029577, 0.025000000000000022, 0.16444596945029577, 0.5028993165235671, 0.8391287286496493, 0.9758374918682647, 0.9984523664149463}},
    {1, 2, 95, 90, 2, 35, 0.9054399044124041, {0.050000000000000044, 0.11484696734665034, 0.22439265280597503, 0.3768609012421192, 0.5517050409010387, 0.7169065627211265, 0.8455141947449623, 0.9280043890745396, 0.971596588726359, 0.9905754061360867, 0.997382500883332}},
    {1, 2, 95, 90, 3, 35, 0.9054399044124041, {0.997382500883332, 0.9905754061360867, 0.971596588726359, 0.9280043890745396, 0.8455141947449623, 0.7169065627211265, 0.5517050409010387, 0.37686090124211913, 0.22439265280597503, 0.11484696734665034, 0.050000000000000044}},
    {0.5, 1.2, 90, 80, 1, 36, 0.803764940015494, {0.8654519152610243, 0.7106027270017956, 0.5020530967370078, 0.29292709615548707, 0.13679038396239157, 0.04999999999999999, 0.13679038396239157, 0.2929270961554873, 0.5020530967370079, 0.7106027270017955, 0.8654519152610243}},
    {2.5, 4, 99, 95, 2, 41, 0.9530921834911679, {0.010000000000000009, 0.02754607917694163, 0.06552815096500805, 0.1352851074748082, 0.24398185527002209, 0.3876872299609868, 0.5488859303744884, 0.7023066582837663, 0.8261976401274993, 0.9110814669077736, 0.9604253781052936}},
    {0.3, 0.5, 95, 85, 3, 20, 0.8504645677067986, {0.9313130195733136, 0.8795202754225928, 0.8049793607591416, 0.7076364478239764, 0.5922914709757762, 0.46827529454566114, 0.3472869489856749, 0.24018578170384042, 0.15415974368743146, 0.09146228351258334, 0.050000000000000044}},
    // A difference large against the deviation: one observation, the curve at that size.
    {10, 1, 95, 90, 1, 1, 0.9999999999999996, {1.0, 0.9999999999402774, 0.9999928770317243, 0.9874557075882944, 0.555684232740182, 0.025000000000000022, 0.555684232740182, 0.9874557075882944, 0.9999928770317243, 0.9999999999402774, 1.0}},
};

// Types each row into the dialog and reads the report back. power() clears the sheet before each
// run, so a value left by the row before cannot pass for a result.
TEST_F(PowerReference, OneSampleZ) {
  for (const ZCase& c : kZCases) {
    SCOPED_TRACE(Text(c.d) + " " + Text(c.s) + " type " + std::to_string(c.type));
    auto form = power<frmHypoEstiOneZPower>({{"txtLevel", Text(c.level)}, {"txtPower", Text(c.power)},
                                             {"txtDiff", Text(c.d)}, {"txtStDev", Text(c.s)},
                                             {"lstTail", kTypes[c.type]}});
    // Fatal, because without a report the cells below mean nothing. The last message is added to
    // the failure, as it tells why OK refused; the guard covers a dialog that stayed open without
    // one.
    ASSERT_FALSE(form->isLoaded()) << (messages().empty() ? "" : messages().back());
    EXPECT_EQ(num(10, 1), c.n);
    EXPECT_NEAR(num(11, 1), c.actual, 1e-12);
    // The size appears a second time above the curve, with the difference to detect below it. The
    // chart's design point takes its X value from that second cell.
    EXPECT_EQ(num(2, 4), c.n);
    // The difference is typed without a sign, and a lower-tailed report shows it as negative, on
    // the side where its curve lies.
    EXPECT_EQ(num(3, 4), c.type == 3 ? -c.d : c.d);
    expectDifferences(3, c.d, c.type);
    expectCurve(4, c.curve, "power");
  }
}

// Adds to the Z case what leads to a t size. Where marked is not 0, n equals it; elsewhere n
// equals step 6. In the fourth row the steps settle at 3 while the marked candidate is 4, and n is
// 4.
struct OneTCase {
  double d, s, level, power;
  int type;
  int n;
  double actual;
  Eleven curve;
  std::array<int, 6> steps;  // step 1 the normal size, steps 2 to 6 with t quantiles
  int marked;                // the marked candidate, 0 for none
  double noncentral;         // statsmodels TTestPower's size
};

const OneTCase kOneTCases[] = {
    {1, 2, 95, 90, 1, 45, 0.9062333372877275, {0.9978768017469956, 0.9746820104265774, 0.8394047422793702, 0.49884708666476524, 0.1592132291672735, 0.025000000000000022, 0.1592132291672735, 0.4988470866647654, 0.8394047422793702, 0.9746820104265775, 0.9978768017469956}, {43, 45, 44, 45, 44, 45}, 0, 43.995480566556886},
    {1, 2, 95, 90, 2, 36, 0.9007070111521528, {0.050000000000000044, 0.11169050507320914, 0.21754709612089473, 0.36810391577128077, 0.5436494500707904, 0.7106210615481787, 0.8403874023797581, 0.9234540880903696, 0.967850753380916, 0.9880219483092726, 0.9959761449609257}, {35, 36, 36, 36, 36, 36}, 0, 35.6526768070107},
    // Small sizes: step 1 is 2, so the candidate table decides.
    {2, 1, 95, 80, 1, 5, 0.9174064467710306, {0.9759329065162321, 0.9174064467710306, 0.7027730292590391, 0.30880986001849875, 0.08628692169389349, 0.025000000000000022, 0.08628692169389349, 0.30880986001849875, 0.7027730292590391, 0.9174064467710306, 0.9759329065162321}, {2, 5, 4, 5, 4, 5}, 5, 4.220718585019236},
    {2, 1, 95, 80, 2, 4, 0.9009063862163355, {0.050000000000000044, 0.08044312444157904, 0.13444210800002104, 0.22808838498738937, 0.37359438677252277, 0.553640766799359, 0.718034854667648, 0.8326525959782043, 0.9009063862163355, 0.9394541732143047, 0.9613921252645774}, {2, 3, 3, 3, 3, 3}, 4, 3.3385101023968704},
    {0.5, 1.2, 90, 80, 1, 38, 0.8081075786438237, {0.8688361628914584, 0.7150087110229475, 0.5032176551320592, 0.2904572487613337, 0.13454091345246483, 0.04999999999999999, 0.13454091345246483, 0.2904572487613339, 0.5032176551320592, 0.7150087110229473, 0.8688361628914584}, {36, 38, 38, 38, 38, 38}, 0, 37.00072905251618},
    {2.5, 4, 99, 95, 3, 44, 0.9545561637498386, {0.9615484352847457, 0.9140945752681016, 0.8304518329346098, 0.7053189441857215, 0.5478599905249043, 0.38209114403565236, 0.2362589269267103, 0.1287309481435896, 0.061813279570944804, 0.026294316335795032, 0.010000000000000009}, {41, 44, 43, 44, 43, 44}, 0, 43.13891098892799},
    {3, 2, 90, 90, 2, 5, 0.9286357447751048, {0.09999999999999998, 0.1586056542877917, 0.24732255286021376, 0.36877776985776833, 0.5120129220867315, 0.6530956974267064, 0.7695070888009689, 0.8528600065310915, 0.9072797717595024, 0.9411806608640747, 0.9620017582469491}, {3, 5, 5, 5, 5, 5}, 5, 4.065719157294685},
};

// Besides size, power and curve, this reads the intermediate steps and the candidate table, so a
// right size reached by a wrong way still fails.
TEST_F(PowerReference, OneSampleT) {
  for (const OneTCase& c : kOneTCases) {
    SCOPED_TRACE(Text(c.d) + " " + Text(c.s) + " type " + std::to_string(c.type));
    auto form = power<frmHypoEstiOneTPower>({{"txtLevel", Text(c.level)}, {"txtPower", Text(c.power)},
                                             {"txtDiff", Text(c.d)}, {"txtStDev", Text(c.s)},
                                             {"lstTail", kTypes[c.type]}});
    ASSERT_FALSE(form->isLoaded()) << (messages().empty() ? "" : messages().back());
    EXPECT_EQ(num(10, 1), c.n);
    EXPECT_NEAR(num(11, 1), c.actual, 1e-12);
    EXPECT_EQ(num(2, 5), c.n);
    // The reference size is a fraction and serves only as a band. In the first row 43.995 rounds
    // up to 44 while the steps end at 45, which the allowed difference of 1 covers.
    EXPECT_LE(std::abs(c.n - std::ceil(c.noncentral)), 1);
    // Step 1 uses normal quantiles and stands one column to the left of the others.
    EXPECT_EQ(num(14, 1), c.steps[0]);
    // Steps 2 to 6 stand in rows 15 to 19; the array counts from 0, so step k is steps[k - 1].
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(num(13 + k, 2), c.steps[k - 1]) << "step " << k;
    // The candidate sizes 2 to 20 fill rows 22 to 40. With marked at 0 no size matches, so the
    // mark column must be blank throughout. Blank here means an empty text, which is not the same
    // value as an empty cell.
    for (int n = 2; n <= 20; ++n) {
      EXPECT_EQ(num(20 + n, 0), n);
      if (n == c.marked)
        EXPECT_EQ(num(20 + n, 2), n);
      else
        EXPECT_EQ(at(20 + n, 2).value(), platform::formula::Value("")) << "candidate " << n;
    }
    // Differences and powers stand one column further right than in the Z report.
    expectDifferences(4, c.d, c.type);
    expectCurve(5, c.curve, "power");
  }
}

// One design with two populations. The arrays of two hold population 1 first. The steps are
// doubles rather than integers so that NaN can stand for an error cell.
struct TwoTCase {
  double d, s1, s2, level, power;
  int type;
  std::array<int, 2> n;
  double actual;                                 // the Welch design's power (welch_power_references.R)
  Eleven curve;                                  // the design's power on the curve
  std::array<int, 2> norm;                       // step 1 of each population
  std::array<double, 5> eq, un1, un2;            // steps 2 to 6 of the three column pairs
  double noncentral;                             // statsmodels TTestIndPower, equal deviations
};

// Where the deviations are equal, both sizes come from the eq steps or the candidates: the first
// row takes 17, although its unequal columns end at 18. Otherwise each population takes its own
// column, as 26 and 50 in the second row. The norm values agree with (z + Φ⁻¹(P))² × sj × (s1 +
// s2) / d² rounded up: in that row 7.849 × 1 × 3 gives 24 and 7.849 × 2 × 3 gives 48.
const TwoTCase kTwoTCases[] = {
    {1, 1, 1, 95, 80, 1, {17, 17}, 0.80703588951656491, {0.98865551866740109, 0.92390207155350157, 0.72057592377398483, 0.39621179108086457, 0.13321166130273032, 0.025000000000000022, 0.13321166130273032, 0.39621179108086479, 0.72057592377398461, 0.92390207155350168, 0.98865551866740109}, {16, 16}, {17, 17, 17, 17, 17}, {18, 18, 18, 18, 18}, {18, 18, 18, 18, 18}, 16.714722446954017},
    {1, 1, 2, 95, 80, 1, {26, 50}, 0.81793977427743592, {0.99038226783817618, 0.93068712228679784, 0.73264560285098002, 0.40541869967413013, 0.13575063033090751, 0.025000000000000022, 0.13575063033090751, 0.40541869967413036, 0.73264560285097979, 0.93068712228679806, 0.99038226783817618}, {24, 48}, {17, 17, 17, 17, 17}, {26, 26, 26, 26, 26}, {50, 50, 50, 50, 50}, kNA},
    // Step 2 of population 1 above 8.5, its steps alternating: step 6 is taken.
    {1, 1, 1.5, 90, 80, 1, {18, 25}, 0.82443783992845132, {0.98680674009918823, 0.9261469802380109, 0.75008345965287326, 0.46084177026576745, 0.19173643655087735, 0.049999999999999989, 0.19173643655087735, 0.46084177026576756, 0.75008345965287315, 0.92614698023801101, 0.98680674009918823}, {16, 24}, {14, 14, 14, 14, 14}, {18, 17, 18, 17, 18}, {25, 25, 25, 25, 25}, kNA},
    // A power below one half at population 1's size; population 2's steps reach 0 degrees of
    // freedom (errors), its size comes from the candidates.
    {1, 1, 0.01, 95, 55, 1, {7, 2}, 0.60045575718581079, {0.90765134123769631, 0.75361248753281473, 0.51494361757134277, 0.26781834180812336, 0.09936668000173754, 0.025000000000000022, 0.09936668000173754, 0.26781834180812358, 0.51494361757134266, 0.75361248753281496, 0.90765134123769631}, {5, 1}, {12, 10, 10, 10, 10}, {9, 6, 8, 7, 7}, {1, kErr, kErr, kErr, kErr}, kNA},
    {1, 2, 2, 95, 90, 2, {70, 70}, 0.90296559081369909, {0.050000000000000044, 0.11442638713718645, 0.22309302008847565, 0.37438479249635759, 0.54825770470616975, 0.71320753169713202, 0.84238173969636765, 0.92588421677152088, 0.97044093022696476, 0.99006563085784927, 0.99719991501848537}, {69, 69}, {70, 70, 70, 70, 70}, {71, 71, 71, 71, 71}, {71, 71, 71, 71, 71}, 69.19782186010906},
    {0.8, 1.5, 1, 99, 90, 3, {79, 54}, 0.90749907024368492, {0.93987492056183353, 0.87814404658218814, 0.78165188752971826, 0.65165785457434533, 0.50072084874794132, 0.34967587398641609, 0.21940403013878007, 0.12257128781546978, 0.060539664263917881, 0.026293385197414199, 0.010000000000000009}, {77, 51}, {94, 93, 93, 93, 93}, {79, 79, 79, 79, 79}, {54, 54, 54, 54, 54}, kNA},
    // Equal deviations, step 1 below 5.5: the candidates decide.
    {3, 1, 1, 95, 80, 1, {4, 4}, 0.93893573992460555, {0.98249618530879546, 0.90648516511053701, 0.69820588318239118, 0.38458128163457816, 0.13142149642697942, 0.025000000000000022, 0.13142149642697942, 0.38458128163457828, 0.69820588318239096, 0.90648516511053701, 0.98249618530879546}, {2, 2}, {4, 3, 4, 3, 4}, {4, 4, 4, 4, 4}, {4, 4, 4, 4, 4}, 3.070008063633646},
};

// Follows the one-sample test, but reads a pair of sizes and three sets of steps: one for equal
// deviations and one for each population when they differ.
TEST_F(PowerReference, TwoSampleT) {
  for (const TwoTCase& c : kTwoTCases) {
    SCOPED_TRACE(Text(c.d) + " " + Text(c.s1) + " " + Text(c.s2) + " type " + std::to_string(c.type));
    auto form = power<frmHypoEstiTwoTPower>({{"txtLevel", Text(c.level)}, {"txtPower", Text(c.power)},
                                             {"txtDiff", Text(c.d)}, {"txtStDev1", Text(c.s1)},
                                             {"txtStDev2", Text(c.s2)}, {"lstTail", kTypes[c.type]}});
    ASSERT_FALSE(form->isLoaded()) << (messages().empty() ? "" : messages().back());
    // The two sizes stand side by side, in the result and again above the curve. The step 1 values
    // are two columns apart, because each set of steps takes a pair of columns.
    for (int j = 0; j < 2; ++j) {
      EXPECT_EQ(num(12, 1 + j), c.n[j]);
      EXPECT_EQ(num(2, 9 + j), c.n[j]);
      EXPECT_EQ(num(16, 2 + 2 * j), c.norm[j]);
    }
    // Only rows with equal deviations have this reference. The test for NaN is needed because a
    // comparison with NaN is false and would fail the other rows.
    if (!std::isnan(c.noncentral)) { EXPECT_LE(std::abs(c.n[0] - std::ceil(c.noncentral)), 1); }
    // Step 1 was read above, so these arrays begin at step 2 and index k - 2 belongs to step k.
    for (int k = 2; k <= 6; ++k) {
      EXPECT_EQ(num(15 + k, 2), c.eq[k - 2]) << "step " << k;
      EXPECT_EQ(num(15 + k, 4), c.un1[k - 2]) << "step " << k;
      // Only population 2's steps reach errors in the table. With a deviation of 0.01 its step 2
      // gives one observation, which leaves 0 degrees of freedom for the steps after it. The other
      // two sets are compared directly, so a NaN placed in them would fail.
      if (std::isnan(c.un2[k - 2]))
        EXPECT_TRUE(at(15 + k, 6).value().isError()) << "step " << k;
      else
        EXPECT_EQ(num(15 + k, 6), c.un2[k - 2]) << "step " << k;
    }
    // The curve starts four columns further right than in the one-sample t report, as the steps
    // need more room.
    expectDifferences(8, c.d, c.type);
    EXPECT_NEAR(num(13, 1), c.actual, 1e-9);
    expectCurve(9, c.curve, "power");
    // The column after the powers must be empty beside the first curve point, since the design has
    // one curve for both populations. Value() is an empty cell, so even a formula giving an empty
    // text would fail here.
    EXPECT_EQ(at(6, 10).value(), platform::formula::Value());
  }
}

// pa goes into the dialog's first proportion box and pb into the second. The x values are tabled
// too, because the range of proportions is built around pa and does not follow the half-unit rule
// of expectDifferences().
struct PropCase {
  double pa, pb, level, power;
  int type;
  int n;
  double actual;
  Eleven x, curve;
};

const PropCase kTwoPropCases[] = {
    {0.5, 0.6, 95, 90, 1, 519, 0.9003785413558673, {0.4, 0.42000000000000004, 0.44, 0.46, 0.48, 0.5, 0.52, 0.54, 0.56, 0.58, 0.6}, {0.9003785413558673, 0.7351952851447349, 0.49113869488169903, 0.25147190106170403, 0.0941823979669007, 0.025, 0.0941823979669007, 0.25147190106170403, 0.49113869488169903, 0.7351952851447349, 0.9003785413558673}},
    {0.5, 0.6, 95, 90, 2, 423, 0.9003419724423558, {0.5, 0.51, 0.52, 0.53, 0.54, 0.55, 0.5599999999999999, 0.57, 0.58, 0.59, 0.6}, {0.050000000000000044, 0.0878724255340726, 0.14389623477422364, 0.22013218739416873, 0.315554727623686, 0.42539330734569814, 0.5416243861221878, 0.6546415207847008, 0.7555554805784377, 0.8382373779980772, 0.9003419724423558}},
    {0.3, 0.2, 90, 80, 1, 230, 0.8003579357093832, {0.2, 0.22, 0.24, 0.26, 0.28, 0.3, 0.31999999999999995, 0.33999999999999997, 0.36, 0.38, 0.39999999999999997}, {0.8003579357093832, 0.6240736706454043, 0.42326136985505536, 0.2454253199524553, 0.12057269569493057, 0.049999999999999975, 0.1187893888047184, 0.2342607720327401, 0.39158902765544945, 0.567136567076435, 0.7286879891168323}},
    {0.12, 0.2, 99, 95, 3, 653, 0.9500670024281007, {0.03999999999999998, 0.04799999999999998, 0.05599999999999998, 0.06399999999999999, 0.07199999999999998, 0.07999999999999999, 0.088, 0.09599999999999999, 0.104, 0.112, 0.12}, {0.9992651188589614, 0.9933393428649993, 0.9658882737022556, 0.8877250229830178, 0.7389371694622082, 0.5376041572293552, 0.3347376814620958, 0.1769312632486924, 0.07940840833055957, 0.030405306745927452, 0.01}},
};
// One sample against a fixed proportion needs about half the size of each of two samples: 260 here
// against 519 above for 0.5 and 0.6. In the third row the curve runs from 0.1 - 0.2 = -0.1 in
// steps of 0.04, so its first three points lie below 0 and expect errors.
const PropCase kOnePropCases[] = {
    {0.5, 0.6, 95, 90, 1, 260, 0.9009240852968112, {0.4, 0.42000000000000004, 0.44, 0.46, 0.48, 0.5, 0.52, 0.54, 0.56, 0.58, 0.6}, {0.9009240852968113, 0.7360107750000839, 0.49188291780578836, 0.2518680597008419, 0.09428667348508901, 0.025, 0.09428667348508901, 0.2518680597008419, 0.49188291780578836, 0.7360107750000839, 0.9009240852968113}},
    {0.5, 0.6, 95, 90, 2, 212, 0.9009462253006972, {0.5, 0.51, 0.52, 0.53, 0.54, 0.55, 0.5599999999999999, 0.57, 0.58, 0.59, 0.6}, {0.050000000000000044, 0.08792725506435278, 0.14405215914828856, 0.2204378145751708, 0.316044022636094, 0.42606791425453105, 0.5424442614218107, 0.6555305375111788, 0.756421458018052, 0.8389981887044544, 0.9009462253006972}},
    // Proportions below 0 on the curve: no power there.
    {0.1, 0.3, 95, 90, 1, 40, 0.9035597292946851, {-0.09999999999999998, -0.059999999999999984, -0.01999999999999999, 0.020000000000000018, 0.06, 0.1, 0.14, 0.18, 0.21999999999999997, 0.26, 0.3}, {kNA, kNA, kNA, 0.6236278413598884, 0.1537826984950788, 0.025, 0.1192137595322712, 0.3129071113342783, 0.5578577500098011, 0.7698483440914413, 0.9035597292946851}},
    {0.85, 0.7, 90, 80, 3, 35, 0.8081762629443043, {0.7, 0.715, 0.73, 0.745, 0.76, 0.7749999999999999, 0.7899999999999999, 0.8049999999999999, 0.82, 0.835, 0.85}, {0.8081762629443043, 0.7505136934064052, 0.6836407889645862, 0.6088020239244569, 0.5281212650176705, 0.4445072185799248, 0.3614122665262626, 0.2824614132038884, 0.21100318707331273, 0.14966392301501874, 0.10000000000000009}},
};

// Both proportion reports have the same layout, so one check serves them; the curve comparison is
// inherited.
class PropReference : public PowerReference {
 protected:
  // F is the dialog to open, and first and second are the names of its two proportion boxes, which
  // differ between the dialogs.
  template <class F>
  void check(const PropCase& c, const std::string& first, const std::string& second) {
    SCOPED_TRACE(Text(c.pa) + " " + Text(c.pb) + " type " + std::to_string(c.type));
    // The order of the entries is the order of typing. A value the dialog refused on leaving its
    // box would keep the focus there, so the tables hold only proportions strictly between 0 and
    // 1.
    auto form = power<F>({{"txtLevel", Text(c.level)}, {"txtPower", Text(c.power)}, {first, Text(c.pa)},
                          {second, Text(c.pb)}, {"lstTail", kTypes[c.type]}});
    ASSERT_FALSE(form->isLoaded()) << (messages().empty() ? "" : messages().back());
    EXPECT_EQ(num(10, 1), c.n);
    EXPECT_NEAR(num(11, 1), c.actual, 1e-12);
    EXPECT_EQ(num(2, 4), c.n);
    // The end of the curve away from the hypothesized proportion.
    const double d = std::abs(c.pa - c.pb);
    // Type 1 shows pb itself, which may be the lower end: 0.2 for the pair 0.3 and 0.2. Types 2
    // and 3 go d up or down from pa, so 0.12 and 0.2 with type 3 give 0.04. The tolerance leaves
    // room only for rounding in the last digits of a double.
    EXPECT_NEAR(num(3, 4), c.type == 1 ? c.pb : c.type == 2 ? c.pa + d : c.pa - d, 1e-15);
    // The table keeps rounded sums such as 0.42000000000000004, so these points are compared
    // almost digit for digit.
    for (int i = 0; i < 11; ++i) EXPECT_NEAR(num(6 + i, 3), c.x[i], 1e-15) << i;
    // A proportion outside 0 to 1 has NaN in the table, which expectCurve() takes as a demand for
    // an error cell.
    expectCurve(4, c.curve, "power");
  }
};

// Here txtP1 is the first box and holds the proportion the curve is built around.
TEST_F(PropReference, TwoProportions) {
  for (const PropCase& c : kTwoPropCases) check<frmHypoEstiTwoPropPower>(c, "txtP1", "txtP2");
}

// In this dialog txtP0 holds the hypothesized proportion and txtP1 the alternative, so txtP1 is
// the second box, unlike in the two-proportion dialog.
TEST_F(PropReference, OneProportion) {
  for (const PropCase& c : kOnePropCases) check<frmHypoEstiOnePropPower>(c, "txtP0", "txtP1");
}

}  // namespace power_power_reference_test
