// The capability report on R's data sets, through the headless runner, on a new sheet (so at
// A1): the within estimators of subgroups of unequal sizes, and a Box-Cox analysis of
// individual values, against R. The R script that computed every value is
// tests/analyses/capability/r_datasets.R (Rscript r_datasets.R).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "capability_fixture.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "support/r_datasets.h"

namespace capability_r_datasets_test {

using test_support::kNile;

// quakes$mag[1:100] as 20 subgroups of 5, four readings left out (subgroups 3, 7 and 12).
const char* const kMagnitudes =
    "X1,X2,X3,X4,X5\n"
    "4.8,4.2,5.4,4.1,4\n4,4.8,4.4,4.7,4.3\n"
    "4.4,4.6,,4.4,6.1\n4.3,6,4.5,4.4,4.4\n"
    "4.5,4.2,4.4,4.7,5.4\n4,4.6,5.2,4.5,4.4\n"
    "4.6,,4.8,4,\n4.3,4.5,4.6,4.1,4.4\n"
    "4.7,4.6,4.4,4.3,4.6\n4.9,4.5,4.4,4.3,5.1\n"
    "4.2,4,4.6,4.3,4.2\n,4.5,4,4.4,4.3\n"
    "4.7,4.1,5,4.6,4.9\n4.7,4.1,5,4.5,5.5\n"
    "4,4.5,4.3,5.2,4.4\n4.3,4.1,4.5,4.2,5.3\n"
    "5.2,4.5,4.6,4.3,4\n4.3,4.7,4.5,4.2,4.3\n"
    "5.1,4.7,5.2,4.2,4.2\n4,4.5,5.2,5.1,4.7\n";

class CapabilityRDatasets : public test_support::RunnerTest {
 protected:
  CapabilityRDatasets() : RunnerTest("tavo_cap_r_", true) {}

  // Runs the analysis and checks the column of values (B) at the given rows.
  void expectRows(const char* csv, const char* selection, const std::vector<std::string>& sets,
                  const std::vector<std::pair<int, double>>& rows) {
    std::string printed;
    ASSERT_EQ(run(csv, selection, "ShowfrmQToolCapability", sets, printed), 0) << printed;
    platform::sheet::Application app;
    platform::sheet::Worksheet& ws = saved(app);
    for (auto [row, expected] : rows) {
      const auto v = ws.range("B" + std::to_string(row)).value();
      ASSERT_TRUE(v.isNumber()) << "row " << row;
      // The constants table holds d2 and d3 to about ten digits.
      EXPECT_NEAR(v.asNumber(), expected, 1e-8 * std::max(1.0, std::abs(expected)))
          << "row " << row;
    }
  }
};

// σR and σS weight each subgroup's unbiased range or deviation by its own size; the pooled
// deviation (the default σ within) is divided by c4(d + 1); then Cp, Cpk, Pp, Ppk and the
// expected PPM within.
TEST_F(CapabilityRDatasets, UnequalSubgroupsAgreeWithR) {
  expectRows(kMagnitudes, "data!A1:E21", {"txtSpecL=3.5", "txtSpecU=6", "chkOutputToNewSheet=1"},
             {{44, 0.443880936119033},
              {45, 0.440478111165573},
              {46, 0.446232752266336},
              {50, 0.446232752266336},
              {51, 0.425995994956875},
              {55, 9369.12356900304},
              {56, 573.464782032167},
              {69, 0.933742905581204},
              {72, 0.783565921600227},
              {75, 0.978099962439428},
              {78, 0.820788885147087}});
}

// λ = 0.5 puts the data and the limits on the scale of x^0.5; σ within by the mean moving
// range; Cpm with the standard deviation about the target.
TEST_F(CapabilityRDatasets, BoxCoxOfIndividualValuesAgreesWithR) {
  expectRows(kNile, "data!A1:A101",
             {"txtSpecL=500", "txtSpecU=1300", "txtTarget=900", "@chkBoxCox", "txtLambda=0.5",
              "^cmbEstiStDevMethod=4. Mean of moving range", "chkOutputToNewSheet=1", "@cmdOK"},
             {{50, 1.96895880150172},
              {51, 2.7872341874258},
              {55, 34.712068577512},
              {56, 1454.8636751215},
              {69, 1.15922799478224},
              {72, 0.992372407173806},
              {75, 0.818902183953794},
              {78, 0.701032010258494},
              {88, 0.816912169790387}});
}

}  // namespace capability_r_datasets_test
