// The chi-square goodness of fit: the worked example (closed form: chi-square 14 on 3 Df,
// p = scipy.stats.chi2.sf(14, 3)), unequal proportions against scipy.stats.chisquare(f_obs,
// N * p) (scipy 1.10.1), its charts, and the inputs it refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/tables/chisq_dialogs.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "tables_fixture.h"

namespace tables_goodness_fit_test {

using namespace tables_testing;
using Dorn_Table::frmTableChiSqGoodnessFit;
namespace ch = platform::chart;

// Runs the goodness of fit on categories, observed counts and proportions placed in columns A to
// C, and checks the new sheet it writes or the message it gives instead. Headings take row 1, so n
// categories need a selection down to row n + 1. On the report the data rows begin at row 3, and
// the statistics stand in H2:I8 beside them.
class GoodnessFit : public TablesTest {
 protected:
  void input(const std::vector<std::string>& cats, const std::vector<std::string>& obs,
             const std::vector<std::string>& props) {
    entries("A1", "Defect", cats);
    entries("B1", "Count", obs);
    entries("C1", "Share", props);
  }
  void runOn(const std::string& selection) { run<frmTableChiSqGoodnessFit>(selection, {{"chkOutputToNewSheet", "1"}}); }
  void expectNear(const std::string& address, double expected) {
    const platform::formula::Value v = report().range(address).value();
    // The type is checked before the value is read as a number. A failed assertion leaves just
    // this helper, and the calling test goes on.
    ASSERT_TRUE(v.isNumber()) << address << " shows " << shown(address);
    // The tolerance is relative above 1 and absolute below it: 1.4e-8 for an expected 14, but 1e-9
    // for a p value of 0.0029.
    EXPECT_NEAR(v.asNumber(), expected, 1e-9 * std::max(1.0, std::abs(expected))) << address;
  }
};

TEST_F(GoodnessFit, WorkedExampleAndCharts) {
  input({"A", "B", "C", "D"}, {"40", "20", "25", "15"}, {"0.25", "0.25", "0.25", "0.25"});
  runOn("A1:C5");
  ASSERT_TRUE(messages().empty()) << messages().front();
  // The total is anchored and the proportion is not, so each row multiplies the same N by its own
  // share: 100 * 0.25 = 25.
  EXPECT_EQ(formulaAt("E3"), "=SUM($B$3:$B$6)*C3");
  EXPECT_EQ(formulaAt("F3"), "=(B3-E3)^2/E3");
  EXPECT_EQ(formulaAt("I3"), "=COUNTA($A$3:$A$6)-1");
  EXPECT_EQ(column("E3", 4), (std::vector<std::string>{"25", "25", "25", "25"}));
  // Squared distance from 25, divided by 25: 40 gives 225 / 25 = 9, 20 gives 1, 25 gives 0 and 15
  // gives 4, which add up to the 14 in I4.
  EXPECT_EQ(column("F3", 4), (std::vector<std::string>{"9", "1", "0", "4"}));
  EXPECT_EQ(column("H2", 7), (std::vector<std::string>{"N", "Df", "Chi-Square", "P Value", "Significance Level",
                                                       "Significance", "Expected<5"}));
  EXPECT_EQ(column("I2", 3), (std::vector<std::string>{"100", "3", "14"}));
  expectNear("I5", 0.002905152774267437);
  EXPECT_EQ(shown("I7"), "*");
  // All four expected counts are 25, so none falls below 5.
  EXPECT_EQ(shown("I8"), "0");

  // Two column charts under the tables (row 10: at least row 9 from the anchor), 20 rows of
  // 12.75 points high and of the house width, one under the other.
  platform::sheet::Worksheet& sheet = report();
  ASSERT_EQ(sheet.chartObjects().Count(), 2);
  ch::ChartObject& obsExp = sheet.chartObjects().Item("TavoxStat_ObsExp");
  ch::ChartObject& contrib = sheet.chartObjects().Item("TavoxStat_ChiContribution");
  EXPECT_EQ(obsExp.Chart().ChartType(), ch::xlColumnClustered);
  EXPECT_EQ(obsExp.Chart().SeriesCollection().Count(), 2);
  // The series references are in R1C1 form: R3C5:R6C5 is E3:E6, the expected counts, and column 6
  // below is F, the contributions.
  EXPECT_EQ(obsExp.Chart().SeriesCollection(2).Values().formula(), "='" + sheet.name() + "'!R3C5:R6C5");
  EXPECT_EQ(obsExp.Chart().SeriesCollection(1).XValues().formula(), "='" + sheet.name() + "'!R3C1:R6C1");
  EXPECT_EQ(contrib.Chart().SeriesCollection(1).Values().formula(), "='" + sheet.name() + "'!R3C6:R6C6");
  EXPECT_TRUE(contrib.Chart().SeriesCollection(1).HasDataLabels());
  EXPECT_DOUBLE_EQ(obsExp.Top(), sheet.range("A10").top());
  EXPECT_DOUBLE_EQ(obsExp.Left(), sheet.range("A10").left());
  EXPECT_DOUBLE_EQ(obsExp.Height(), 255);
  EXPECT_DOUBLE_EQ(obsExp.Width(), 413);
  EXPECT_DOUBLE_EQ(contrib.Top(), obsExp.Top() + 255);
}

TEST_F(GoodnessFit, UnequalProportionsAgreeWithScipy) {
  input({"a", "b", "c", "d", "e", "f"}, {"30", "14", "34", "45", "57", "20"},
        {"0.1", "0.1", "0.2", "0.25", "0.25", "0.1"});
  runOn("A1:C7");
  ASSERT_TRUE(messages().empty()) << messages().front();
  // N is 200, so the expected counts are 20, 20, 40, 50, 50 and 20, and the contributions 5 + 1.8
  // + 0.9 + 0.5 + 0.98 + 0 make 9.18.
  expectNear("I4", 9.18);
  expectNear("I5", 0.102096387038);
}

TEST_F(GoodnessFit, RefusedInputs) {
  struct Case {
    std::vector<std::string> obs, props;
    const char* selection;
    const char* message;
  } cases[] = {
      {{"40", "20", "25"}, {"0.3", "0.3", "0.3"}, "A1:C4", "The proportions must add up to 1; they add up to 0.9!"},
      {{"40", "20", "25"}, {"0.5", "0", "0.5"}, "A1:C4", "Cell $C$3 must hold a proportion above 0!"},
      {{"40", "'20", "25"}, {"0.5", "0.25", "0.25"}, "A1:C4", "Cell $B$3 must hold a number not below 0, or nothing!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    input({"a", "b", "c"}, c.obs, c.props);
    const std::size_t before = messages().size();
    runOn(c.selection);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
  }
  // Columns of unequal heights.
  auto form = open<frmTableChiSqGoodnessFit>("A1:C4");
  // txtLayerRange holds the proportions in this dialog. Three rows against four must be reported
  // first, although the last case's text count still stands in B3.
  form->get<platform::forms::TextBox>("txtLayerRange").setText("$C$1:$C$3");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(),
            "Category, observed and proportion ranges must be single columns of the same number of rows!");
}

}  // namespace tables_goodness_fit_test
