// The control charts on R's data sets, through the headless runner: each report on a new
// sheet (so at A1), its limits, sigma estimates and signals against R. The R script that
// computed every value is tests/analyses/spc/reference/r_datasets.R (Rscript r_datasets.R);
// d2 and d3 there come from R's ptukey by integration, c4 from lgamma.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "spc_fixture.h"
#include "support/r_datasets.h"

namespace spc_r_datasets_test {

using platform::formula::Value;
using test_support::kNile;

// faithful$waiting[1:200] as 20 subgroups of 10, trees$Height[1:30] as 15 of 2, LakeHuron,
// esoph[1:25, ] (ncases of ncases + ncontrols) and warpbreaks$breaks[1:24] over 2, 3 and 4
// units; Nile comes from support/r_datasets.h.
const char* const kWaiting =
    "X1,X2,X3,X4,X5,X6,X7,X8,X9,X10\n"
    "79,54,74,62,85,55,88,85,51,85\n54,84,78,47,83,52,62,84,52,79\n"
    "51,47,78,69,74,83,55,76,78,79\n73,77,66,80,74,52,48,80,59,90\n"
    "80,58,84,58,73,83,64,53,82,59\n75,90,54,80,54,83,71,64,77,81\n"
    "59,84,48,82,60,92,78,78,65,73\n82,56,79,71,62,76,60,78,76,83\n"
    "75,82,70,65,73,88,76,80,48,86\n60,90,50,78,63,72,84,75,51,82\n"
    "62,88,49,83,81,47,84,52,86,81\n75,59,89,79,59,81,50,85,59,87\n"
    "53,69,77,56,88,81,45,82,55,90\n45,83,56,89,46,82,51,86,53,79\n"
    "81,60,82,77,76,59,80,49,96,53\n77,77,65,81,71,70,81,93,53,89\n"
    "45,86,58,78,66,76,63,88,52,93\n49,57,77,68,81,81,73,50,85,74\n"
    "55,77,83,83,51,78,84,46,83,55\n81,57,76,84,77,81,87,77,51,78\n";

const char* const kHeights =
    "X1,X2\n"
    "70,65\n63,72\n81,83\n66,75\n80,75\n79,76\n76,69\n75,74\n"
    "85,86\n71,64\n78,80\n74,72\n77,81\n82,80\n80,80\n";

const char* const kHuron =
    "x\n"
    "580.38\n581.86\n580.97\n580.8\n579.79\n580.39\n580.42\n580.82\n581.4\n581.32\n581.44\n"
    "581.68\n581.17\n580.53\n580.01\n579.91\n579.14\n579.16\n579.55\n579.67\n578.44\n578.24\n"
    "579.1\n579.09\n579.35\n578.82\n579.32\n579.01\n579\n579.8\n579.83\n579.72\n579.89\n"
    "580.01\n579.37\n578.69\n578.19\n578.67\n579.55\n578.92\n578.09\n579.37\n580.13\n580.14\n"
    "579.51\n579.24\n578.66\n578.86\n578.05\n577.79\n576.75\n576.75\n577.82\n578.64\n580.58\n"
    "579.48\n577.38\n576.9\n576.94\n576.24\n576.84\n576.85\n576.9\n577.79\n578.18\n577.51\n"
    "577.23\n578.42\n579.61\n579.05\n579.26\n579.22\n579.38\n579.1\n577.95\n578.12\n579.75\n"
    "580.85\n580.41\n579.96\n579.61\n578.76\n578.18\n577.21\n577.13\n579.1\n578.25\n577.91\n"
    "576.89\n575.96\n576.8\n577.68\n578.38\n578.52\n579.74\n579.31\n579.89\n579.96\n";

const char* const kCases =
    "cases,n\n"
    "0,40\n0,10\n0,6\n0,5\n0,27\n0,7\n0,4\n0,7\n0,2\n0,1\n0,2\n0,1\n1,1\n"
    "0,1\n0,2\n0,60\n1,14\n0,7\n0,8\n0,35\n3,23\n1,14\n0,8\n0,11\n0,6\n";

const char* const kBreaks =
    "breaks,units\n"
    "26,2\n30,3\n54,4\n25,2\n70,3\n52,4\n51,2\n26,3\n67,4\n18,2\n21,3\n29,4\n"
    "17,2\n12,3\n18,4\n35,2\n30,3\n36,4\n36,2\n21,3\n24,4\n18,2\n10,3\n43,4\n";

using RDatasetsTest = spc_testing::SpcRunnerTest;

double Number(platform::sheet::Worksheet& ws, const std::string& cell) {
  const Value v = ws.range(cell).value();
  return v.isNumber() ? v.asNumber() : std::nan("");
}

// The coefficient table holds d2 and d3 to about ten digits, hence the tolerance.
void ExpectNear(platform::sheet::Worksheet& ws,
                const std::vector<std::pair<const char*, double>>& cells) {
  for (auto [cell, expected] : cells)
    EXPECT_NEAR(Number(ws, cell), expected, 1e-8 * std::max(1.0, std::abs(expected))) << cell;
}

TEST_F(RDatasetsTest, VariableChartLimitsAgreeWithR) {
  struct Case {
    const char* command;
    const char* csv;
    const char* selection;
    double sigma, lcl, cl, ucl, lcl2, cl2, ucl2;
  };
  const Case cases[] = {
      {"ShowfrmSPCVarXBarR", kWaiting, "data!A1:J21", 12.7375890976657, 58.9710619656143, 71.055,
       83.1389380343858, 8.74248808697036, 39.2, 69.6575119130297},
      {"ShowfrmSPCVarXBarS", kHeights, "data!A1:B16", 3.48582590678085, 68.2387799231719,
       75.6333333333333, 83.0278867434948, 0.0, 2.78128667266709, 9.08516169295903},
      {"ShowfrmSPCVarImR", kNile, "data!A1:A101", 118.091975763341, 565.074072709977, 919.35,
       1273.62592729002, 0.0, 133.252525252525, 435.273627063851},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    std::string printed;
    ASSERT_EQ(run(c.csv, c.selection, c.command, {"chkOutputToNewSheet=1"}, printed), 0) << printed;
    platform::sheet::Application app;
    platform::sheet::Worksheet& ws = saved(app);
    ExpectNear(ws, {{"B24", c.sigma},
                    {"B26", c.lcl},
                    {"B27", c.cl},
                    {"B28", c.ucl},
                    {"B35", c.lcl2},
                    {"B36", c.cl2},
                    {"B37", c.ucl2}});
  }
}

// p and u charts with a sample size per subgroup: the centre line, the limits of the rows
// whose sizes differ, and (u) the subgroups beyond them.
TEST_F(RDatasetsTest, AttributeChartsWithVariableSampleSizesAgreeWithR) {
  std::string printed;
  ASSERT_EQ(run(kCases, "data!A1:B26", "ShowfrmSPCAttp",
                {"@chkFixedSmpSize", "chkOutputToNewSheet=1", "@cmdOK"}, printed),
            0)
      << printed;
  {
    platform::sheet::Application app;
    platform::sheet::Worksheet& ws = saved(app);
    ExpectNear(ws, {{"L5", 0.0198675496688742},
                    {"M5", 0.0860595943667193},
                    {"M17", 0.438502798126599},
                    {"M25", 0.107159033204675},
                    {"K5", 0.0}});
  }
  ASSERT_EQ(run(kBreaks, "data!A1:B25", "ShowfrmSPCAttUChart",
                {"@chkFixedSmpSize", "chkOutputToNewSheet=1", "@cmdOK"}, printed),
            0)
      << printed;
  platform::sheet::Application app;
  platform::sheet::Worksheet& ws = saved(app);
  ExpectNear(ws, {{"L5", 10.6805555555556},
                  {"K5", 3.74784324362453},
                  {"M5", 17.6132678674866},
                  {"K6", 5.02001965630832},
                  {"M6", 16.3410914548028},
                  {"K7", 5.77838766777366},
                  {"M7", 15.5827234433374}});
  std::vector<double> beyond;
  for (int row = 5; row <= 28; ++row)
    if (!ws.range("P" + std::to_string(row)).text().empty())
      beyond.push_back(Number(ws, "D" + std::to_string(row)));
  EXPECT_EQ(beyond, (std::vector<double>{5, 7, 9, 14, 15, 19, 23}));
}

// EWMA (λ = 0.2), tabular CuSum and V mask (target 579, h = 4, k = 0.5) of LakeHuron, sigma by
// the mean moving range: the EWMA and its limits of the first, second and last years, and the
// number of years each chart signals.
TEST_F(RDatasetsTest, TimeWeightedChartsAgreeWithR) {
  std::string printed;
  ASSERT_EQ(run(kHuron, "data!A1:A99", "ShowfrmSPCEWMA", {"txtLamda=0.2", "chkOutputToNewSheet=1"},
                printed),
            0)
      << printed;
  {
    platform::sheet::Application app;
    platform::sheet::Worksheet& ws = saved(app);
    ExpectNear(ws, {{"B18", 0.518945251192864},
                    {"N5", 579.279265306123},
                    {"O5", 578.692714481937},
                    {"Q5", 579.315448783369},
                    {"N6", 579.795412244898},
                    {"O6", 578.605337122755},
                    {"Q6", 579.402826142551},
                    {"N102", 578.983988670209},
                    {"O102", 578.48513638146},
                    {"Q102", 579.523026883846}});
    EXPECT_EQ(ws.range("S4").text(), "Abnormities: 53");
  }
  const std::vector<std::string> cusum = {"txtTarget=579", "txth=4", "txtk=0.5",
                                          "chkOutputToNewSheet=1"};
  const std::pair<const char*, const char*> charts[] = {{"ShowfrmSPCCuSum", "P4"},
                                                        {"ShowfrmSPCCuSumVMask", "Q4"}};
  const char* const signals[] = {"Abnormities: 97", "Abnormities: 71"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(charts[i].first);
    ASSERT_EQ(run(kHuron, "data!A1:A99", charts[i].first, cusum, printed), 0) << printed;
    platform::sheet::Application app;
    platform::sheet::Worksheet& ws = saved(app);
    EXPECT_EQ(ws.range(charts[i].second).text(), signals[i]);
  }
}

}  // namespace spc_r_datasets_test
