// The factorial analysis of a filled design sheet, against published results and values
// computed once with statsmodels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analyses/doe/Dorn_DOE.h"
#include "analyses/doe/frmDOEFactorDesignLevel2.h"
#include "support/family_fixture.h"

namespace {

using Dorn_DOE::frmDOEFactorDesignLevel2;
using platform::forms::ComboBox;
using platform::forms::ListBox;
using platform::forms::TextBox;
using test_support::FamilyTest;

// Montgomery, Design and Analysis of Experiments, Example 6.2: filtration rate of an
// unreplicated 2^4 design, in standard order.
constexpr double kFiltration[16] = {45, 71, 48, 65, 68, 60, 80, 65, 43, 100, 45, 104, 75, 86, 70, 96};

class AnalysisTest : public FamilyTest {
 protected:
  AnalysisTest() : FamilyTest("doe2k_analysis_", true) {}

  // Builds the design of `k` factors in `n` runs with only `keep` of its terms selected (all
  // when empty), fills Y from `y` and runs the analysis on a new sheet. The report's sheet.
  platform::sheet::Worksheet* analyse(int k, int n, const std::vector<std::string>& keep, const double* y,
                                      int replicates = 1, int blocks = 1, int centre = 0,
                                      const std::vector<std::pair<std::string, std::string>>& options = {}) {
    auto f = open<frmDOEFactorDesignLevel2>("A1");
    f->userSelect("cmbFactor", std::to_string(k));
    auto& runs = f->get<ComboBox>("cmbRun");
    for (int i = 0; i < runs.listCount(); ++i)
      if (std::stoi(runs.list(i)) == n) f->userSelect("cmbRun", runs.list(i));
    if (replicates != 1) f->userSelect("cmbReplicate", std::to_string(replicates));
    if (blocks != 1) f->userSelect("cmbBlock", std::to_string(blocks));
    if (centre != 0) f->userSelect("cmbCenterPoint", std::to_string(centre));
    if (!keep.empty()) {
      auto& list = f->get<ListBox>("lstTerm");
      for (int i = 0; i < list.listCount(); ++i)
        list.setSelected(i, std::find(keep.begin(), keep.end(), list.list(i)) != keep.end());
    }
    f->userClick("cmdDesign");
    const int N = n * replicates + blocks * centre;
    const int yCol = 8 + k;
    for (int i = 0; i < N; ++i) data->range("A14").offset(i, yCol).setValue(platform::formula::Value(y[i]));
    auto g = open<frmDOEFactorDesignLevel2>("A1");
    g->userSetValue("txtDesignRange", data->range("A1").resize(13 + N, k + 9).address());
    g->userSetValue("chkOutputToNewSheet", "1");
    for (const auto& [control, value] : options) g->userSetValue(control, value);
    g->userClick("cmdOK");
    EXPECT_EQ(Dorn_Func::CurrentForm, nullptr) << (messages().empty() ? "" : messages().back());
    return &book->worksheets().item(2);
  }
};

TEST_F(AnalysisTest, FiltrationRateEffectsAndReducedModel) {
  platform::sheet::Worksheet* full = analyse(4, 16, {}, kFiltration);
  // Statistics anchor: design copy (29 rows), a row, the setting and coding blocks (N + 7).
  const platform::sheet::Range st = full->range("A54");
  ASSERT_EQ(st.text(), "Statistics");
  struct Effect {
    const char* term;
    double effect;
  };
  for (const Effect& e : {Effect{"A", 21.625}, {"C", 9.875}, {"D", 14.625}, {"AC", -18.125}, {"AD", 16.625}}) {
    bool found = false;
    for (int j = 2; j <= 16; ++j)
      if (st.offset(8, j).text() == e.term) {
        EXPECT_NEAR(number(st.offset(11, j)), e.effect, 1e-9) << e.term;
        found = true;
      }
    EXPECT_TRUE(found) << e.term;
  }
  // Saturated: S is empty, Lenth's PSE and margin of error rank the effects.
  EXPECT_EQ(st.offset(19, 1).text(), "");
  EXPECT_NEAR(number(st.offset(24, 1)), 2.625, 1e-9);
  EXPECT_NEAR(number(st.offset(26, 1)), 2.5705818366147395 * 2.625, 1e-6);  // t(0.975, 5), scipy
  EXPECT_EQ(st.offset(43, 1).text(), "Effect");
  EXPECT_EQ(st.offset(58, 0).text(), "A");  // the largest |effect| last
}

}  // namespace
