// The Ridit analysis: the worked example by Bross's definitions (ridit = frequencies of the
// grades above + half the grade's own, over N), with two columns (Z, two-sided normal p) and
// three (the statistic is W = H * (N + 1) / N, H the Kruskal-Wallis statistic without tie
// correction on the expanded data: scipy 1.10.1 kruskal times tiecorrect gives 15.703125;
// p = chi2.sf(W, 2)); a standard group; the chart; the refusals; the dialog's standard group.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/tables/chisq_dialogs.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/forms/controls.h"
#include "tables_fixture.h"

namespace tables_ridit_test {

using namespace tables_testing;
using Dorn_Table::frmTableRidit;
using platform::forms::CheckBox;
using platform::forms::TextBox;
namespace ch = platform::chart;

class Ridit : public TablesTest {
 protected:
  // Grades in A, the groups' frequencies from B on, no label line.
  void table(const std::vector<std::vector<std::string>>& columns) {
    entries("A1", "", {"mild", "moderate", "severe"});
    const char* tops[] = {"B1", "C1", "D1", "E1"};
    for (std::size_t j = 0; j < columns.size(); ++j) entries(tops[j], "", columns[j]);
  }
  void runOn(const std::string& selection, std::vector<std::pair<std::string, std::string>> more = {}) {
    more.insert(more.begin(), {{"chkLabel", "0"}, {"chkOutputToNewSheet", "1"}});
    run<frmTableRidit>(selection, more);
  }
  void expectNear(const std::string& address, double expected, double tolerance = 1e-9) {
    const platform::formula::Value v = report().range(address).value();
    ASSERT_TRUE(v.isNumber()) << address << " shows " << shown(address);
    EXPECT_NEAR(v.asNumber(), expected, tolerance * std::max(1.0, std::abs(expected))) << address;
  }
};

// Two groups far apart: the p value far below 1E-16 keeps its digits (R 4.2.2: ridits of the
// pooled grades (cumsum(tot) - tot / 2) / N, z = (R1 - R2) / sqrt((T1 + T2) / (12 T1 T2)),
// 2 * pnorm(-abs(z)); the same gives the worked example's z and p below).
TEST_F(Ridit, TwoColumnsFarApart) {
  table({{"100", "20", "10"}, {"10", "20", "100"}});
  runOn("A2:C4");
  ASSERT_TRUE(messages().empty()) << messages().front();
  expectNear("F25", -11.154866307152703);
  const platform::formula::Value p = report().range("F26").value();
  ASSERT_TRUE(p.isNumber()) << shown("F26");
  EXPECT_NEAR(p.asNumber(), 6.7794648233827692e-29, 1e-9 * 6.7794648233827692e-29);
}

TEST_F(Ridit, TwoColumnsWorkedExample) {
  table({{"10", "20", "10"}, {"5", "10", "25"}});
  runOn("A2:C4");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(formulaAt("F11"), "=SUM(B3:C3)");
  EXPECT_EQ(formulaAt("H12"), "=F11+H11");
  EXPECT_EQ(formulaAt("I12"), "=SUM(G12:H12)/$G$7");
  EXPECT_EQ(formulaAt("G17"), "=SUMPRODUCT(B3:B5,$I$11:$I$13)/$E$7");
  EXPECT_EQ(formulaAt("G18"), "=NORMSINV(1-$F$3/2)/SQRT($E$7*12)");
  EXPECT_EQ(column("F11", 3), (std::vector<std::string>{"15", "30", "35"}));
  EXPECT_EQ(column("H11", 3), (std::vector<std::string>{"(empty)", "15", "45"}));
  EXPECT_EQ(column("I11", 3), (std::vector<std::string>{"0.09375", "0.375", "0.78125"}));
  EXPECT_EQ(row("F17", 3), (std::vector<std::string>{"0.5", "0.40625", "0.59375"}));
  expectNear("G18", 0.08945970718585786);
  expectNear("G20", 0.40625 - 0.08945970718585786);
  EXPECT_EQ(row("G21", 2), (std::vector<std::string>{"*", "*"}));
  EXPECT_EQ(shown("E25"), "Z Value");
  expectNear("F25", -2.90473750966);
  expectNear("F26", 0.00367561211774, 1e-7);
  EXPECT_EQ(shown("F27"), "Reject the null hypothesis");

  // The chart: the means with their half widths as custom error bars, right of the labels.
  platform::sheet::Worksheet& sheet = report();
  ch::ChartObject& object = sheet.chartObjects().Item("TavoxStat_RiditCI");
  ch::Series& series = object.Chart().SeriesCollection(1);
  EXPECT_EQ(object.Chart().ChartType(), ch::xlLineMarkers);
  EXPECT_EQ(series.Values().formula(), "='" + sheet.name() + "'!R17C7:R17C8");
  EXPECT_EQ(series.XValues().formula(), "='" + sheet.name() + "'!R16C7:R16C8");
  const ch::ErrorBars* bars = series.errorBars(ch::xlY);
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(series.DataLabels().Position(), ch::xlLabelPositionRight);
  EXPECT_DOUBLE_EQ(object.Top(), sheet.range("E29").top());
  EXPECT_DOUBLE_EQ(object.Height(), 255);
  EXPECT_DOUBLE_EQ(object.Width(), 413);
}

TEST_F(Ridit, ThreeColumnsAndAStandardGroup) {
  table({{"10", "20", "10"}, {"5", "10", "25"}, {"20", "10", "10"}});
  runOn("A2:D4");
  ASSERT_TRUE(messages().empty()) << messages().front();
  // r = 3, k = 3: the ridits in J11:J13, the statistic in G25.
  expectNear("J11", 0.145833333333);
  EXPECT_EQ(row("H17", 3), (std::vector<std::string>{"0.46875", "0.640625", "0.390625"}));
  EXPECT_EQ(shown("F25"), "Chi-Sq. Statistics");
  expectNear("G25", 15.703125);
  expectNear("G26", 0.0003891434563261046);

  // A standard group of its own: the ridits follow it, its own mean stays 0.5.
  entries("F1", "", {"30", "30", "40"});
  runOn("A2:C4", {{"chkHasStdGrpRange", "1"}, {"txtHasStdGrpRange", "$F$2:$F$4"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(column("F11", 3), (std::vector<std::string>{"30", "30", "40"}));
  EXPECT_EQ(formulaAt("I11"), "=SUM(G11:H11)/SUM($F$11:$F$13)");
  EXPECT_EQ(column("I11", 3), (std::vector<std::string>{"0.15", "0.45", "0.8"}));
  EXPECT_EQ(shown("F17"), "0.5");
}

TEST_F(Ridit, Refusals) {
  struct Case {
    const char* selection;
    std::vector<std::pair<std::string, std::string>> controls;
    const char* message;
  } cases[] = {
      {"A2:B4", {}, "The data range needs a column of row labels and at least two columns of frequencies!"},
      {"A2:C4", {{"chkHasStdGrpRange", "1"}, {"txtHasStdGrpRange", ""}}, "Standard group range is error!"},
      {"A2:C4",
       {{"chkHasStdGrpRange", "1"}, {"txtHasStdGrpRange", "$F$2:$F$3"}},
       "Rows of standard group range must equal to rows of data range, and columns must be 1"},
  };
  table({{"10", "20", "10"}, {"5", "10", "25"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::size_t before = messages().size();
    runOn(c.selection, c.controls);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
  }
  // A level restored unchecked is checked at OK, after the standard group.
  auto form = open<frmTableRidit>("A2:C4");
  form->get<TextBox>("txtLevel").setText("0.05x");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Level of significance is error!");
  EXPECT_EQ(form->activeControl()->name(), "txtLevel");
  form->unload();
  // A text among the frequencies, before anything is written.
  table({{"10", "'20", "10"}, {"5", "10", "25"}});
  runOn("A2:C4");
  EXPECT_EQ(messages().back(), "Cell $B$3 must hold a number not below 0, or nothing!");
}

TEST_F(Ridit, StandardGroupBoxFollowsItsCheckBox) {
  auto form = open<frmTableRidit>("A2:C4");
  EXPECT_EQ(form->get<TextBox>("txtDataRange").text(), "$A$2:$C$4");
  EXPECT_EQ(form->get<CheckBox>("chkHasStdGrpRange").value(), 0);
  EXPECT_FALSE(form->control("txtHasStdGrpRange").enabled());
  form->userClick("chkHasStdGrpRange");
  EXPECT_TRUE(form->control("txtHasStdGrpRange").enabled());
  EXPECT_TRUE(form->control("cmdHasStdGrpRange").enabled());
  form->userClick("chkHasStdGrpRange");
  EXPECT_FALSE(form->control("cmdHasStdGrpRange").enabled());
}

}  // namespace tables_ridit_test
