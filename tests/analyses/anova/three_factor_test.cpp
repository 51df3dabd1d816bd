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
