// The three-factor templates, laid out by their builders: the level tables (the nested one's
// merged bands), the data sheet's relative labels and transforms.

#include "analyses/anova/Dorn_ANOVA.h"
#include "anova_fixture.h"

namespace {

using namespace anova_testing;

class ThreeFactorTemplates : public AnovaTest {
 protected:
  std::string formula(const std::string& cell) { return data->range(cell).formula(); }
};

TEST_F(ThreeFactorTemplates, CrossedThreeByThreeByTwo) {
  EXPECT_EQ(Dorn_ANOVA::AnovaFactorThreeCrossedTemplate(data->range("A1"), 3, 3, 2, 3), "$A$1:$E$62");
  EXPECT_EQ(data->range("D4").text(), "Desc. 2");
  EXPECT_TRUE(data->range("D5").value().isEmpty());
  EXPECT_EQ(data->range("D5").interior().colorIndex(), data->range("E5").interior().colorIndex()) << "not an input";
  EXPECT_EQ(data->range("A7").text(), "ANAVA Data Sheet");
  EXPECT_EQ(data->range("E8").text(), "Levene Test Transform");
  for (auto [cell, text] : {std::pair{"A9", "=B3"}, std::pair{"B9", "=C3"}, std::pair{"C9", "=D3"},
                            std::pair{"E9", "=IF(D9=\"\",\"\",ABS(D9-MEDIAN(D9:D11)))"},
                            std::pair{"E11", "=IF(D11=\"\",\"\",ABS(D11-MEDIAN(D9:D11)))"}, std::pair{"C12", "=D4"},
                            std::pair{"B15", "=C4"}, std::pair{"A27", "=B4"}, std::pair{"C62", "=D4"}})
    EXPECT_EQ(formula(cell), text) << cell;
  EXPECT_EQ(data->range("D62").interior().colorIndex(), 34);
}

TEST_F(ThreeFactorTemplates, NestedBandsAndRelativeLabels) {
  EXPECT_EQ(Dorn_ANOVA::AnovaFactorThreeNestedTemplate(data->range("A1"), 3, 3, 2, 3), "$A$1:$F$77");
  EXPECT_EQ(data->range("A3").mergeArea().address(), "$A$3:$A$8");
  EXPECT_EQ(data->range("B3").mergeArea().address(), "$B$3:$B$8");
  EXPECT_EQ(data->range("D5").mergeArea().address(), "$D$5:$D$6");
  EXPECT_EQ(data->range("C7").text(), "Level 3");
  EXPECT_EQ(data->range("E20").text(), "Level 18");
  EXPECT_EQ(data->range("A22").text(), "Testing Data");
  // The C labels are relative like the others, so that the report's copy shows its own.
  for (auto [cell, text] : {std::pair{"A24", "=B3"}, std::pair{"B24", "=D3"}, std::pair{"C24", "=F3"},
                            std::pair{"C27", "=F4"}, std::pair{"B30", "=D5"}, std::pair{"A42", "=B9"},
                            std::pair{"E24", "=IF(D24=\"\",\"\",ABS(D24-MEDIAN(D24:D26)))"}})
    EXPECT_EQ(formula(cell), text) << cell;
  EXPECT_TRUE(data->range("F24").value().isEmpty());
}

}  // namespace

namespace {

using namespace anova_testing;
using namespace Dorn_ANOVA;

struct Expect {
  const char* cell;
  double value;
};

class ThreeFactorReports : public AnovaTest {
 protected:
  void expectAll(std::initializer_list<Expect> cases, double tolerance) {
    for (const Expect& e : cases)
      EXPECT_NEAR(at(e.cell), e.value, tolerance * std::max(1.0, std::fabs(e.value))) << e.cell;
  }
};

// Montgomery, Design and Analysis of Experiments (8th ed.), Example 5.3: the fill height
// deviation by carbonation (3 levels), pressure (2) and line speed (2), two replicates; the
// book's sums of squares and F(A).
TEST_F(ThreeFactorReports, CrossedMontgomeryExample) {
  const Entries counts = {{"txtA", "3"}, {"txtB", "2"}, {"txtC", "2"}, {"txtR", "2"}};
  design<frmANOVAFactorThreeCrossed>(counts);
  down("D9", {-3, -1, -1, 0, -1, 0, 1, 1, 0, 1, 2, 1, 2, 3, 6, 5, 5, 4, 7, 6, 7, 9, 10, 11});
  auto form = ok<frmANOVAFactorThreeCrossed>("$A$1:$E$32", counts);
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  // T = 58, U = 102: Factor A in row 104 to Within in row 111.
  expectAll({{"B104", 252.75},
             {"B105", 45.375},
             {"B106", 22.041666666666667},
             {"B107", 5.25},
             {"B108", 1.0416666666666667},
             {"B109", 0.5833333333333333},
             {"B110", 1.0833333333333333},
             {"B111", 8.5}},
            1e-9);
  EXPECT_NEAR(at("E104"), 178.41, 0.005);
}

}  // namespace
