// The one- and two-sample Poisson rate reports through the headless runner, typed and from
// raw counts, for the three test types, against values computed once with R 4.2.2 (Debian
// 12's r-base-core): the normal limits and Z values by their formulas with qnorm and pnorm,
// the exact limits from poisson.test(X, n * T (rate) or n (mean), alternative,
// conf.level)$conf.int.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/hypothesis/hypothesis_fixture.h"
#include "platform/formula/value.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"

namespace poisson_poisson_reference_test {

using platform::formula::Value;

const double kEmpty = std::nan("");  // the empty text of an open side or of a test left out

const char* const kItems[] = {"1. Not equal (Two-tailed)", "2. Greater than (Upper-tailed)",
                              "3. Less than (Lower-tailed)"};

// Ten units with 25 occurrences in all (sample X) and eight with 12 (sample Y).
const char* const kCounts = "X,Y\n3,1\n2,2\n4,1\n1,3\n3,2\n2,1\n5,1\n3,1\n2,\n0,\n";

class PoissonReference : public tests_testing::RunnerTest {
 protected:
  platform::sheet::Worksheet& report(const char* command, const char* select, std::vector<std::string> sets) {
    sets.insert(sets.end(), {"chkOutputToNewSheet=1", "chkIncludeFormula=1"});
    std::string printed;
    EXPECT_EQ(run(kCounts, select, command, sets, printed), 0) << printed;
    EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    return saved(host);
  }
  void near(platform::sheet::Worksheet& sheet, const char* cell, double expected) {
    SCOPED_TRACE(cell);
    EXPECT_TRUE(sheet.range(cell).hasFormula());
    const Value v = sheet.range(cell).value();
    if (std::isnan(expected)) {
      EXPECT_EQ(v, Value(""));
    } else {
      ASSERT_TRUE(v.isNumber()) << sheet.range(cell).text();
      EXPECT_NEAR(v.asNumber(), expected, 1e-12 * std::max(1.0, std::abs(expected)));
    }
  }
  platform::sheet::Application host;
};

struct OneCase {
  int n, x, t;
  double rate0;
  int level, type;
  double z, p, normalLower, normalUpper, exactLower, exactUpper, meanNormalLower, meanNormalUpper, meanExactLower,
      meanExactUpper;
};

// R: z = (X/(n T) - rate0) sqrt(n T / rate0); normal limits of the mean m -/+ qnorm(1 - a)
// sqrt(m/n), of the rate those over T; no occurrences: the exact lower limits 0.
const OneCase kOneCases[] = {
    {10, 12, 2, 0.8, 95, 1, -1.0000000000000004, 0.31731050786291393, 0.26052427977714854, 0.93947572022285142, 0.31002875543611086, 1.0480792524088476, 0.52104855955429707, 1.8789514404457028, 0.62005751087222172, 2.0961585048176952},
    {10, 12, 2, 0.8, 95, 2, -1.0000000000000004, 0.84134474606854304, 0.31510299471061065, kEmpty, 0.34621062567925531, kEmpty, 0.6302059894212213, kEmpty, 0.69242125135851063, kEmpty},
    {10, 12, 2, 0.8, 95, 3, -1.0000000000000004, 0.15865525393145696, kEmpty, 0.8848970052893893, kEmpty, 0.9721284664957508, kEmpty, 1.7697940105787786, kEmpty, 1.9442569329915016},
    {10, 25, 2, 1, 95, 1, 1.1180339887498949, 0.26355247728297271, 0.7600090038649866, 1.7399909961350133, 0.80893409239146641, 1.8452465848765183, 1.5200180077299732, 3.4799819922700266, 1.6178681847829328, 3.6904931697530365},
    {10, 25, 2, 1, 95, 2, 1.1180339887498949, 0.13177623864148635, 0.83878659326213212, kEmpty, 0.86910629208754364, kEmpty, 1.6775731865242642, kEmpty, 1.7382125841750873, kEmpty},
    {10, 25, 2, 1, 95, 3, 1.1180339887498949, 0.86822376135851365, kEmpty, 1.6612134067378679, kEmpty, 1.7458040084962032, kEmpty, 3.3224268134757358, kEmpty, 3.4916080169924064},
    {10, 0, 1, 0.2, 95, 1, -1.4142135623730951, 0.15729920705028513, 0, 0, 0, 0.36888794541139353, 0, 0, 0, 0.36888794541139353},
    {10, 0, 1, 0.2, 95, 2, -1.4142135623730951, 0.92135039647485739, 0, kEmpty, 0, kEmpty, 0, kEmpty, 0, kEmpty},
    {10, 0, 1, 0.2, 95, 3, -1.4142135623730951, 0.078649603525142567, kEmpty, 0, kEmpty, 0.29957322735539899, kEmpty, 0, kEmpty, 0.29957322735539899},
};

TEST_F(PoissonReference, OneSampleAgreesWithR) {
  for (const OneCase& c : kOneCases) {
    // The counts of sample X give n 10 and X 25: that case runs from the raw counts too.
    for (const bool typed : {true, false}) {
      if (!typed && c.x != 25) continue;
      SCOPED_TRACE(std::to_string(c.x) + " in " + std::to_string(c.n) + (typed ? " typed" : " raw") + " type " +
                   std::to_string(c.type));
      std::vector<std::string> sets = {"txtLevel=" + std::to_string(c.level), "txtU0=" + std::to_string(c.rate0),
                                       "txtLength=" + std::to_string(c.t), std::string("lstTail=") + kItems[c.type - 1],
                                       "chkCIChart=0"};
      if (typed)
        sets.insert(sets.end(), {"opbSmpKnown=True", "txtN=" + std::to_string(c.n), "txtTotalDefects=" + std::to_string(c.x)});
      auto& sheet = report("ShowfrmHypoEstiOnePoisson", "data!A1:A11", sets);
      EXPECT_EQ(sheet.range("B11").value(), Value(double(c.n)));
      EXPECT_EQ(sheet.range("B12").value(), Value(double(c.x)));
      near(sheet, "B36", c.z);
      near(sheet, "B37", c.p);
      near(sheet, "B19", c.normalLower);
      near(sheet, "B20", c.normalUpper);
      near(sheet, "B22", c.exactLower);
      near(sheet, "B23", c.exactUpper);
      near(sheet, "B27", c.meanNormalLower);
      near(sheet, "B28", c.meanNormalUpper);
      near(sheet, "B30", c.meanExactLower);
      near(sheet, "B31", c.meanExactUpper);
      EXPECT_EQ(sheet.range("B35").value(), Value(c.x <= 10 ? "Inapplicability" : "Applicability"));
      EXPECT_EQ(sheet.range("B38").value(),
                Value(c.p < 1 - c.level / 100.0 ? "Reject the null hypothesis" : "Accept the null hypothesis"));
    }
  }
}

struct TwoCase {
  int n1, x1, t1, n2, x2, t2;
  double d0;
  int level, type;
  double rateLower, rateUpper, rateZ, rateP, pooledRateZ, pooledRateP, meanLower, meanUpper, meanZ, meanP,
      pooledMeanZ, pooledMeanP;
};

// R: SE_R = sqrt(rX/(nX tX) + rY/(nY tY)), Z = (DR - d0)/SE_R; pooled rate (nX rX + nY rY)/(nX
// + nY) with Z = DR/sqrt(RP (1/(nX tX) + 1/(nY tY))); the means alike with SE_M = sqrt(mX/nX +
// mY/nY), Z = (DM - d0 t)/SE_M and the pooled mean (X + Y)/(nX + nY); pooled tests only at
// d0 = 0.
const TwoCase kTwoCases[] = {
    {10, 25, 2, 8, 12, 2, 0, 95, 1, -0.14819716021702822, 1.1481971602170282, 1.5118578920369088, 0.13057001811573624, 1.4704292441876157, 0.14144553582532587, -0.29639432043405645, 2.2963943204340564, 1.5118578920369088, 0.13057001811573624, 1.4704292441876157, 0.14144553582532587},
    {10, 25, 2, 8, 12, 2, 0, 95, 2, -0.043984205002025378, kEmpty, 1.5118578920369088, 0.065285009057868118, 1.4704292441876157, 0.070722767912662937, -0.087968410004050757, kEmpty, 1.5118578920369088, 0.065285009057868118, 1.4704292441876157, 0.070722767912662937},
    {10, 25, 2, 8, 12, 2, 0, 95, 3, kEmpty, 1.0439842050020254, 1.5118578920369088, 0.93471499094213184, 1.4704292441876157, 0.92927723208733704, kEmpty, 2.0879684100040508, 1.5118578920369088, 0.93471499094213184, 1.4704292441876157, 0.92927723208733704},
    {10, 25, 2, 8, 12, 2, 0.2, 90, 1, -0.043984205002025378, 1.0439842050020254, 0.90711473522214525, 0.36434612663355298, kEmpty, kEmpty, -0.087968410004050757, 2.0879684100040508, 0.90711473522214525, 0.36434612663355298, kEmpty, kEmpty},
    {10, 25, 2, 8, 12, 2, 0.2, 90, 2, 0.076166658157936717, kEmpty, 0.90711473522214525, 0.18217306331677649, kEmpty, kEmpty, 0.15233331631587343, kEmpty, 0.90711473522214525, 0.18217306331677649, kEmpty, kEmpty},
    {10, 25, 2, 8, 12, 2, 0.2, 90, 3, kEmpty, 0.92383334184206323, 0.90711473522214525, 0.81782693668322348, kEmpty, kEmpty, kEmpty, 1.8476666836841265, 0.90711473522214525, 0.81782693668322348, kEmpty, kEmpty},
    {12, 30, 3, 15, 20, 2, 0, 95, 1, -0.25081196686733648, 0.58414530020067001, 0.78246079643595201, 0.43394381629786694, 0.78334945180064064, 0.43342193095607345, 0.09813172233313483, 2.2352016110001989, 2.1399624418051011, 0.03235780213588519, 2.2135943621178655, 0.026856695507524425},
    {12, 30, 3, 15, 20, 2, 0, 95, 2, -0.18369244705158649, kEmpty, 0.78246079643595201, 0.21697190814893347, 0.78334945180064064, 0.21671096547803673, 0.26992387313831911, kEmpty, 2.1399624418051011, 0.016178901067942595, 2.2135943621178655, 0.013428347753762213},
    {12, 30, 3, 15, 20, 2, 0, 95, 3, kEmpty, 0.51702578038491998, 0.78246079643595201, 0.78302809185106659, 0.78334945180064064, 0.7832890345219633, kEmpty, 2.0634094601950146, 2.1399624418051011, 0.98382109893205738, 2.2135943621178655, 0.98657165224623777},
};

TEST_F(PoissonReference, TwoSamplesAgreeWithR) {
  for (const TwoCase& c : kTwoCases) {
    for (const bool typed : {true, false}) {
      if (!typed && (c.x1 != 25 || c.t1 != 2 || c.d0 != 0)) continue;
      SCOPED_TRACE(std::to_string(c.x1) + "/" + std::to_string(c.x2) + (typed ? " typed" : " raw") + " d0 " +
                   std::to_string(c.d0) + " type " + std::to_string(c.type));
      std::vector<std::string> sets = {"txtLevel=" + std::to_string(c.level), "txtU0=" + std::to_string(c.d0),
                                       "txtLength1=" + std::to_string(c.t1), "txtLength2=" + std::to_string(c.t2),
                                       std::string("lstTail=") + kItems[c.type - 1], "chkCIChart=0"};
      if (typed)
        sets.insert(sets.end(), {"opbSmpKnown=True", "txtN1=" + std::to_string(c.n1),
                                 "txtTotalDefects1=" + std::to_string(c.x1), "txtN2=" + std::to_string(c.n2),
                                 "txtTotalDefects2=" + std::to_string(c.x2)});
      auto& sheet = report("ShowfrmHypoEstiTwoPoisson", "data!A1:B11", sets);
      EXPECT_EQ(sheet.range("C12").value(), Value(double(c.n2)));
      EXPECT_EQ(sheet.range("C13").value(), Value(double(c.x2)));
      near(sheet, "B24", c.rateLower);
      near(sheet, "B25", c.rateUpper);
      near(sheet, "B29", c.rateZ);
      near(sheet, "B30", c.rateP);
      near(sheet, "B33", c.pooledRateZ);
      near(sheet, "B34", c.pooledRateP);
      near(sheet, "B39", c.meanLower);
      near(sheet, "B40", c.meanUpper);
      near(sheet, "B44", c.meanZ);
      near(sheet, "B45", c.meanP);
      near(sheet, "B48", c.pooledMeanZ);
      near(sheet, "B49", c.pooledMeanP);
    }
  }
}

// p values far below the rounding of 1 keep their digits: InsectSprays, sprays A against C,
// 12 units each (R 4.2.2: Z = 10.562329954624206 for the rates and the means, pooled or not;
// 2 * pnorm(-Z) and pnorm(-Z)).
TEST_F(PoissonReference, PValuesFarInTheTailKeepTheirDigits) {
  const char* const sprays = "A,C\n10,0\n7,1\n20,7\n14,2\n14,3\n12,1\n10,2\n23,1\n17,3\n20,0\n14,1\n13,4\n";
  for (const int type : {1, 2}) {
    SCOPED_TRACE(type);
    const double p = type == 1 ? 4.4546526275570945e-26 : 2.2273263137785472e-26;
    std::string printed;
    ASSERT_EQ(run(sprays, "data!A1:B13", "ShowfrmHypoEstiTwoPoisson",
                  {"txtLevel=95", "txtU0=0", "txtLength1=1", "txtLength2=1", std::string("lstTail=") + kItems[type - 1],
                   "chkCIChart=0", "chkOutputToNewSheet=1", "chkIncludeFormula=1"},
                  printed),
              0)
        << printed;
    auto& sheet = saved(host);
    for (const char* cell : {"B30", "B34", "B45", "B49"}) {
      SCOPED_TRACE(cell);
      const Value v = sheet.range(cell).value();
      ASSERT_TRUE(v.isNumber()) << sheet.range(cell).text();
      EXPECT_NEAR(v.asNumber(), p, 1e-9 * p);
    }
  }
}

}  // namespace poisson_poisson_reference_test
