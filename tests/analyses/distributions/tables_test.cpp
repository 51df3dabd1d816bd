// The binomial, Poisson and hypergeometric tables through their dialogs: the probabilities
// against SciPy, the worked formulas at A1, the names over the X and P(X) columns that follow
// the input cells, and the probability histogram.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/distributions/Dorn_DistProb.h"
#include "dist_fixture.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "support/formula_text.h"

namespace distributions_tables_test {

using dist_testing::DistTest;

// SciPy 1.10 (reference_values.py): binom(10, 0.3) pmf, cdf, cdf(k-1), sf, sf(k-1), k = 0..10.
const double kBinomial[5][11] = {
    {0.028247524899999984, 0.12106082099999989, 0.2334744405000001, 0.26682793199999977, 0.2001209489999999,
     0.10291934519999989, 0.036756908999999956, 0.009001691999999992, 0.0014467004999999982, 0.00013778099999999988,
     5.9048999999999975e-06},
    {0.028247524900000005, 0.14930834589999992, 0.3827827863999998, 0.6496107184000002, 0.8497316674000001,
     0.9526510126000001, 0.9894079216, 0.9984096136, 0.9998563141, 0.9999940951, 1.0},
    {0.0, 0.028247524900000005, 0.14930834589999992, 0.3827827863999998, 0.6496107184000002, 0.8497316674000001,
     0.9526510126000001, 0.9894079216, 0.9984096136, 0.9998563141, 0.9999940951},
    {0.9717524751, 0.8506916541, 0.6172172136000003, 0.3503892815999998, 0.15026833259999992, 0.04734898739999998,
     0.010592078399999996, 0.0015903863999999995, 0.00014368589999999996, 5.9048999999999975e-06, 0.0},
    {1.0, 0.9717524751, 0.8506916541, 0.6172172136000003, 0.3503892815999998, 0.15026833259999992,
     0.04734898739999998, 0.010592078399999996, 0.0015903863999999995, 0.00014368589999999996,
     5.9048999999999975e-06},
};

class TablesTest : public DistTest {};

TEST_F(TablesTest, BinomialTableAgreesWithScipyAndReadsAsWritten) {
  runDialog("frmDistProbBinomial", {{"txtSmpSize", "10"}, {"txtProb", "0.3"}});
  ASSERT_EQ(messages().size(), 0u) << lastMessage();
  EXPECT_EQ(shown(0, 0), "Binomial Probabilities");
  EXPECT_EQ(num(2, 1), 10);
  EXPECT_EQ(num(3, 1), 0.3);
  // binom(10, 0.3).mean(), .var(), .std()
  EXPECT_NEAR(num(5, 1), 3.0, 1e-12);
  EXPECT_NEAR(num(6, 1), 2.1, 1e-12);
  EXPECT_NEAR(num(7, 1), 1.4491376746189437, 1e-12);
  for (int k = 0; k <= 10; ++k) {
    EXPECT_EQ(num(10 + k, 0), k);
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(num(10 + k, 1 + c), kBinomial[c][k], 1e-12) << k << " " << c;
  }
  EXPECT_TRUE(at(21, 0).value().isEmpty());  // n + 1 rows
  // The formulas of the first row and the statistics, as the layout gives them for an anchor at A1.
  const std::pair<const char*, const char*> formulas[] = {
      {"B6", "=$B$3*$B$4"}, {"B7", "=$B$3*$B$4*(1-$B$4)"}, {"B8", "=($B$3*$B$4*(1-$B$4))^0.5"},
      {"B11", "=BINOMDIST(A11,$B$3,$B$4,FALSE)"}, {"C11", "=BINOMDIST(A11,$B$3,$B$4,TRUE)"},
      {"D11", "=C11-B11"}, {"E11", "=IF(A11=$B$3,0,BETADIST($B$4,A11+1,$B$3-A11))"},
      {"F11", "=IF(A11=0,1,BETADIST($B$4,A11,$B$3-A11+1))"}, {"F21", "=IF(A21=0,1,BETADIST($B$4,A21,$B$3-A21+1))"}};
  for (auto [cell, text] : formulas) EXPECT_EQ(data->range(cell).formula(), text) << cell;
  EXPECT_EQ(refersTo("XAxes"), "=OFFSET($A$11,,,$B$3+1)");
  EXPECT_EQ(refersTo("ProbVal"), "=OFFSET($B$11,,,$B$3+1)");

  auto& object = data->chartObjects().Item("TavoxStat_Histogram");
  const double height = 22 * data->range("A1").height();
  EXPECT_DOUBLE_EQ(object.Height(), height);
  EXPECT_DOUBLE_EQ(object.Width(), height / 0.618);
  EXPECT_DOUBLE_EQ(object.Left(), data->range("G1").left());
  EXPECT_DOUBLE_EQ(object.Top(), data->range("A1").top());
  auto& cht = object.Chart();
  EXPECT_EQ(cht.ChartType(), 51);
  ASSERT_EQ(cht.SeriesCollection().Count(), 1);
  EXPECT_EQ(cht.SeriesCollection(1).Values().formula(), "='Data'!ProbVal");
  EXPECT_EQ(cht.SeriesCollection(1).XValues().formula(), "='Data'!XAxes");
  EXPECT_EQ(cht.ChartTitle().Text(), "Binomial Distribution Probability");
  EXPECT_EQ(cht.ChartGroups(1).GapWidth(), 0);
}

// With the formulas kept the parameter cells drive the report: a larger n recomputes the
// statistics and stretches the names below the written rows (no rows are added); p = 1, which
// the cell accepts, leaves all the probability at X = n.
TEST_F(TablesTest, TheInputCellsDriveTheStatisticsAndTheNames) {
  runDialog("frmDistProbBinomial", {{"txtSmpSize", "4"}, {"txtProb", "0.5"}});
  data->range("H1").setFormula("=ROWS(XAxes)");
  data->range("H2").setFormula("=SUM(ProbVal)");
  EXPECT_EQ(number("H1"), 5);
  data->range("B3").setValue(platform::formula::Value(6.0));
  EXPECT_EQ(number("H1"), 7);
  EXPECT_NEAR(num(5, 1), 3, 1e-12);
  EXPECT_TRUE(at(15, 0).value().isEmpty());  // the rows written stay those of n = 4
  data->range("B4").setValue(platform::formula::Value(1.0));
  EXPECT_EQ(num(14, 1), 0);  // X = 4 of n = 6
  data->range("B3").setValue(platform::formula::Value(4.0));
  EXPECT_EQ(num(14, 1), 1);
  EXPECT_EQ(num(13, 1), 0);
  EXPECT_EQ(number("H2"), 1);
}

// SciPy: poisson(3.5) pmf, cdf and sf at 2..9.
TEST_F(TablesTest, PoissonTableCoversFromToAndAgreesWithScipy) {
  const double pmf[] = {0.18495897346170082, 0.215785469038651,   0.1888122854088196,  0.13216859978617376,
                        0.07709834987526801, 0.038549174937634004, 0.01686526403521487, 0.006558713791472459};
  const double cdf[] = {0.32084719886213414, 0.536632667900785,  0.7254449533096043, 0.8576135530957782,
                        0.9347119029710463,  0.9732610779086803, 0.9901263419438951, 0.9966850557353676};
  const double sf[] = {0.6791528011378658,  0.463367332099215,    0.2745550466903957,   0.14238644690422175,
                       0.0652880970289537, 0.026738922091319697, 0.009873658056104816, 0.003314944264632366};
  runDialog("frmDistProbPoisson", {{"txtLamda", "3.5"}, {"txtFrom", "2"}, {"txtTo", "9"}});
  ASSERT_EQ(messages().size(), 0u) << lastMessage();
  EXPECT_EQ(shown(6, 0), "Poission Probabilities Table");
  EXPECT_EQ(shown(7, 4), "P(>X)");
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(num(8 + i, 0), 2 + i);
    EXPECT_NEAR(num(8 + i, 1), pmf[i], 1e-12) << i;
    EXPECT_NEAR(num(8 + i, 2), cdf[i], 1e-12) << i;
    EXPECT_NEAR(num(8 + i, 3), cdf[i] - pmf[i], 1e-12) << i;
    EXPECT_NEAR(num(8 + i, 4), sf[i], 1e-12) << i;
  }
  EXPECT_EQ(data->range("B9").formula(), "=POISSON(A9,$B$3,FALSE)");
  EXPECT_EQ(refersTo("XAxes"), "=OFFSET($A$9,,,$B$5-$B$4+1)");
  EXPECT_EQ(data->chartObjects().Item("TavoxStat_Histogram").Chart().ChartTitle().Text(),
            "Poisson Distribution Probability");
  EXPECT_DOUBLE_EQ(data->chartObjects().Item("TavoxStat_Histogram").Left(), data->range("G1").left());
}

// Far upper tails keep their digits where 1 - P(<=X) is 0 (R 4.2.2: pbinom(30, 40, 0.1,
// lower.tail = FALSE), pbinom(29, ...), ppois(25, 1, lower.tail = FALSE), ppois(24, ...)).
TEST_F(TablesTest, FarUpperTailsKeepTheirDigits) {
  struct Case {
    const char* dialog;
    dist_testing::Entries entries;
    int row;  // of the X
    double x, above, atLeast;
  };
  const Case cases[] = {
      {"frmDistProbBinomial", {{"txtSmpSize", "40"}, {"txtProb", "0.1"}}, 40, 30, 1.0933757002362781e-23,
       3.0649470763974792e-22},
      {"frmDistProbPoisson", {{"txtLamda", "1"}, {"txtFrom", "25"}, {"txtTo", "26"}}, 8, 25, 9.4722703852510191e-28,
       2.4664231717319407e-26},
  };
  for (const Case& c : cases) {
    // The second table covers the first one's top rows, deletes its chart, which reads the
    // rows below, and takes over its names.
    const std::size_t asked = &c == cases ? 0 : 3;
    for (std::size_t i = 0; i < asked; ++i) ui.addAnswer("Yes");
    const std::size_t before = messages().size();
    runDialog(c.dialog, c.entries);
    ASSERT_EQ(messages().size(), before + asked) << c.dialog << lastMessage();
    EXPECT_EQ(num(c.row, 0), c.x) << c.dialog;
    EXPECT_NEAR(num(c.row, 4), c.above, 1e-9 * c.above) << c.dialog;
    EXPECT_NEAR(num(c.row, 5), c.atLeast, 1e-9 * c.atLeast) << c.dialog;
  }
}

// The engine trusts its λ: the host's POISSON at λ = 0 puts all the probability at 0.
TEST_F(TablesTest, PoissonAtLambdaZero) {
  Dorn_DistProb::TableOptions o;
  o.output.target = data->range("A1");
  ASSERT_TRUE(Dorn_DistProb::WritePoissonTable(0, 0, 1, o));
  EXPECT_EQ(num(8, 1), 1);
  EXPECT_EQ(num(9, 1), 0);
  EXPECT_EQ(num(9, 2), 1);
}

// SciPy hypergeom(M=N, n=K, N=n).pmf: the rows outside max(0, n-N+K) .. min(n, K) show the
// empty text, which the guard makes of the host's #NUM! there.
TEST_F(TablesTest, HypergeometricRowsOutsideTheSupportShowTheEmptyText) {
  struct Case {
    const char *n, *K, *N;
    int first;
    std::vector<double> pmf;
  };
  const Case cases[] = {
      {"10", "3", "30", 0, {0.28078817733990147, 0.46798029556650245, 0.22167487684729062, 0.029556650246305414}},
      {"8", "25", "30", 3,
       {0.00039296591020728953, 0.010806562530700461, 0.09077512525788388, 0.3025837508596129, 0.4106493761666176,
        0.1847922192749779}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    if (&c != &cases[0]) ui.addAnswer("Yes");  // the second run covers the first
    runDialog("frmDistProbHGeometric", {{"txtSmpSize", c.n}, {"txtPSucc", c.K}, {"txtPSize", c.N}});
    const int n = std::stoi(c.n);
    for (int x = 0; x <= n; ++x) {
      EXPECT_EQ(num(7 + x, 0), x);
      const int i = x - c.first;
      if (i >= 0 && i < static_cast<int>(c.pmf.size()))
        EXPECT_NEAR(num(7 + x, 1), c.pmf[i], 1e-12) << x;
      else
        EXPECT_EQ(at(7 + x, 1).value(), platform::formula::Value(std::string())) << x;
    }
  }
  EXPECT_EQ(data->range("B8").formula(),
            R"(=IF(ISERROR(HYPGEOMDIST(A8,$B$3,$B$4,$B$5)),"",HYPGEOMDIST(A8,$B$3,$B$4,$B$5)))");
  EXPECT_EQ(refersTo("ProbVal"), "=OFFSET($B$8,,,$B$3+1)");
  EXPECT_DOUBLE_EQ(data->chartObjects().Item("TavoxStat_Histogram").Left(), data->range("C1").left());
}

// "Include formula" cleared freezes the block (the empty results as empty texts) while the
// names and the chart keep pointing at its cells; "Histogram" cleared draws nothing but still
// removes the sheet's earlier add-in charts.
TEST_F(TablesTest, FrozenTablesAndTheHistogramLeftOut) {
  runDialog("frmDistProbHGeometric",
            {{"txtSmpSize", "5"}, {"txtPSucc", "2"}, {"txtPSize", "10"}, {"chkIncludeFormula", "0"}});
  EXPECT_FALSE(data->range("B8").hasFormula());
  EXPECT_NEAR(num(7, 1), 2.0 / 9, 1e-12);  // C(8,5)/C(10,5)
  EXPECT_EQ(at(10, 1).value(), platform::formula::Value(std::string()));
  EXPECT_EQ(refersTo("XAxes"), "=OFFSET($A$8,,,$B$3+1)");
  EXPECT_EQ(data->chartObjects().Count(), 1);

  ui.addAnswer("Yes");  // cover the table, and point the names at the new one
  ui.addAnswer("Yes");
  runDialog("frmDistProbBinomial", {{"txtSmpSize", "3"}, {"txtProb", "0.5"}, {"chkHistogram", "0"}});
  EXPECT_EQ(data->chartObjects().Count(), 0);
  EXPECT_TRUE(data->range("B11").hasFormula());
}

// A second run at another anchor of the same sheet asks before pointing the names elsewhere,
// then the first run's chart goes and the names follow the new table.
TEST_F(TablesTest, ASecondRunAsksBeforeMovingTheNames) {
  runDialog("frmDistProbBinomial", {{"txtSmpSize", "3"}, {"txtProb", "0.5"}});
  ui.addAnswer("Yes");  // the first run's chart may go
  auto form = runDialog("frmDistProbPoisson",
                        {{"txtLamda", "2"}, {"txtFrom", "0"}, {"txtTo", "4"}, {"txtTargetRange", "$K$1"}});
  ASSERT_EQ(messages().size(), 2u);  // the names question, answered No
  EXPECT_EQ(refersTo("XAxes"), "=OFFSET($A$11,,,$B$3+1)");
  EXPECT_TRUE(data->range("K1").value().isEmpty());
  ASSERT_EQ(data->chartObjects().Count(), 1);
  ui.addAnswer("Yes");
  ui.addAnswer("Yes");
  form->userClick("cmdOK");
  EXPECT_EQ(refersTo("XAxes"), "=OFFSET($K$9,,,$L$5-$L$4+1)");
  ASSERT_EQ(data->chartObjects().Count(), 1);
  EXPECT_DOUBLE_EQ(data->chartObjects().Item(1).Left(), data->range("Q1").left());
}

// A table that does not fit below the anchor is refused before anything is written.
TEST_F(TablesTest, ATableThatDoesNotFitIsRefusedBeforeWriting) {
  auto form = runDialog("frmDistProbBinomial",
                        {{"txtSmpSize", "100"}, {"txtProb", "0.5"}, {"txtTargetRange", "$A$1048500"}});
  EXPECT_EQ(lastMessage(), "The report does not fit on the sheet!");
  EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("A1048500:F1048576")), 0);
  EXPECT_TRUE(form->isVisible());
}

}  // namespace distributions_tables_test
