// The one-variance test as a person runs it: numbers against references, the report's live
// cells, the names behind the charts, the charts, and what the dialog refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/hypothesis/variance/frmHypoEstiOneVar.h"
#include "core/Dorn_Func.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/series_data.h"
#include "platform/chart/text.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/names.h"
#include "../hypothesis_fixture.h"

namespace variance_one_variance_test {

using Dorn_HypoEsti::frmHypoEstiOneVar;
using platform::formula::Value;
namespace sh = platform::sheet;
namespace ch = platform::chart;

// Reference values from SciPy 1.10 (scipy.stats.chi2: sf for ChiDist, isf for ChiInv; the
// adjusted method as its formula, r = 2n / (K + 2n / (n - 1)) with K from
// scipy.stats.kurtosis(bias=False) and quantiles and tails interpolated between Int(r) and
// Int(r) + 1), computed once; NaN where the cell holds the empty text.
constexpr double kOpen = NAN;

class OneVariance : public tests_testing::HypoTest {
 protected:
  // The report's cell (row, col) from the anchor C1.
  sh::Range at(int row, int col) { return data->range("C1").offset(row, col); }
  void expectNumber(int row, int col, double expected, const std::string& what) {
    const sh::Range cell = at(row, col);
    if (std::isnan(expected)) {
      EXPECT_EQ(cell.value(), Value("")) << what << " " << cell.address();
    } else {
      EXPECT_NEAR(number(cell), expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what << " " << cell.address();
    }
  }
  // The messages shown since the last call.
  std::vector<std::string> newMessages() {
    std::vector<std::string> all = messages();
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return fresh;
  }
  // The first x value a series shows.
  static double firstX(ch::Chart& chart, long series) {
    const ch::ResolvedData d = ch::resolveSeriesData(chart.SeriesCollection(series).XValues(), chart.dataSource());
    return d.ok() && !d.values.empty() && d.values[0].isNumber() ? d.values[0].asNumber() : NAN;
  }

 private:
  std::size_t seen_ = 0;
};

struct TypedCase {
  const char* tail;
  double p, sdLow, sdUp, varLow, varUp;
  const char* conclusion;
};

// The typed example: n 20, s 2, hypothesised sigma 1.5, 95 %: chi-square 33.78 on 19 DF.
TEST_F(OneVariance, TypedStatisticsByTestType) {
  const TypedCase cases[] = {
      {"1. Not equal (Two-tailed)", 0.03903603014831075, 1.5209807886597486, 2.9211432722384383,
       1.5209807886597486 * 1.5209807886597486, 2.9211432722384383 * 2.9211432722384383, "Reject the null hypothesis"},
      {"2. Greater than (Upper-tailed)", 0.019518015074155376, 1.5878510532935781, kOpen,
       1.5878510532935781 * 1.5878510532935781, kOpen, "Reject the null hypothesis"},
      {"3. Less than (Lower-tailed)", 0.9804819849258446, kOpen, 2.740820795364464, kOpen,
       2.740820795364464 * 2.740820795364464, "Accept the null hypothesis"},
  };
  for (const TypedCase& c : cases) {
    data->range("A1:Z60").clear();
    auto form = run<frmHypoEstiOneVar>("A1", {{"opbSmpKnown", "True"},
                                              {"txtN", "20"},
                                              {"txtStDev", "2"},
                                              {"txtU0", "1.5"},
                                              {"lstTail", c.tail},
                                              {"chkIncludeFormula", "1"}});
    const std::vector<std::string> shown = newMessages();
    ASSERT_TRUE(shown.empty()) << c.tail << ": " << shown.front();
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(at(6, 1).value(), Value(2.25));
    EXPECT_EQ(at(12, 1).value(), Value(20.0));  // typed, stored as a number
    EXPECT_EQ(at(14, 1).value(), Value(4.0));
    expectNumber(18, 1, 19, c.tail);
    expectNumber(19, 1, 33.77777777777778, c.tail);
    expectNumber(33, 1, c.p, c.tail);
    expectNumber(23, 1, c.sdLow, c.tail);
    expectNumber(24, 1, c.sdUp, c.tail);
    expectNumber(28, 1, c.varLow, c.tail);
    expectNumber(29, 1, c.varUp, c.tail);
    EXPECT_EQ(at(34, 1).value(), Value(c.conclusion));
  }
  // Typed statistics leave column 2 empty and narrow: the grids end at column 1, the
  // conclusion row is yellow to column 1 only, and the block holds the "Graphs" column 4.
  EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("E1:E35")), 0);
  EXPECT_EQ(data->range("E1").columnWidth(), 1.0);
  EXPECT_EQ(data->range("F1").columnWidth(), 1.0);
  EXPECT_EQ(at(33, 1).borders().item(sh::xlEdgeRight).lineStyle(), sh::xlContinuous);
  EXPECT_EQ(at(33, 2).borders().item(sh::xlEdgeRight).lineStyle(), sh::xlLineStyleNone);
  EXPECT_EQ(at(34, 1).interior().color(), sh::rgb(255, 255, 0));
  EXPECT_NE(at(34, 2).interior().color(), sh::rgb(255, 255, 0));
  EXPECT_EQ(at(12, 1).validation().type(), sh::xlValidateWholeNumber);
  EXPECT_EQ(at(12, 1).validation().formula1(), "1");
  EXPECT_EQ(at(9, 1).text(), "95.00%");
  EXPECT_EQ(at(21, 0).value(), Value("95% Confidence Interval of Std. Dev."));
  EXPECT_EQ(at(26, 0).value(), Value("95% Confidence Interval of Variance"));
  EXPECT_EQ(at(4, 4).formula(), "=IF($D$24=\"\",0,$D$24)");
  EXPECT_EQ(number(at(4, 4)), 0);  // the lower-tailed test leaves the lower limit open
  EXPECT_TRUE(at(4, 5).value().isEmpty());
}

struct RawCase {
  const char* name;
  std::vector<double> values;
  std::vector<std::pair<std::string, std::string>> entries;
  double chi, p, sdLow, sdUp;                 // standard method
  double dfAdj, chiAdj, pAdj, sdLowAdj, sdUpAdj;  // adjusted method
};

// Raw data under a label: the standard and the kurtosis-adjusted methods.
TEST_F(OneVariance, RawDataByBothMethods) {
  const std::vector<double> oneToTen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const RawCase cases[] = {
      // Light tails (K = -1.2): more degrees of freedom than n - 1.
      {"1 to 10, sigma 3", oneToTen, {{"txtU0", "3"}}, 9.166666666666668, 0.8440678552825577, 2.0825245072743304,
       5.527309315549374, 19.565217391304348, 19.92753623188406, 0.8697065249365018, 2.310460814630754,
       4.393025447763755},
      // The variance scale, lower-tailed: only upper limits.
      {"1 to 10, variance 9, lower",
       oneToTen,
       {{"cmbStdevVar", "2. Variance"}, {"txtU0", "9"}, {"lstTail", "3. Less than (Lower-tailed)"}},
       9.166666666666668, 0.5779660723587212, kOpen, 4.981083018674999, 19.565217391304348, 19.92753623188406,
       0.5651467375317492, kOpen, 4.12664779016132},
      // Heavy tails (K = 6.48): far fewer degrees of freedom, at 90 %.
      {"heavy tails, sigma 0.5, 90 %",
       {9.8, 10.1, 10.0, 9.9, 10.2, 10.0, 10.1, 9.7, 10.0, 12.5, 10.3, 9.9, 7.6, 10.0, 10.1},
       {{"txtU0", "0.5"}, {"txtLevel", "90"}},
       49.26933333333333, 1.617765667814606e-05, 0.7211466096323823, 1.369161868447842, 3.480181940395353,
       12.24758886299896, 0.021825897946804916, 0.5960603368198204, 2.4168974127094955},
  };
  for (const RawCase& c : cases) {
    data->range("A1:Z60").clear();
    column("A1", "x", c.values);
    auto entries = c.entries;
    entries.emplace_back("chkIncludeFormula", "1");
    run<frmHypoEstiOneVar>("A1:A" + std::to_string(c.values.size() + 1), entries);
    const std::vector<std::string> shown = newMessages();
    ASSERT_TRUE(shown.empty()) << c.name << ": " << shown.front();
    expectNumber(12, 1, static_cast<double>(c.values.size()), c.name);
    expectNumber(19, 1, c.chi, c.name);
    expectNumber(33, 1, c.p, c.name);
    expectNumber(23, 1, c.sdLow, c.name);
    expectNumber(24, 1, c.sdUp, c.name);
    expectNumber(18, 2, c.dfAdj, c.name);
    expectNumber(19, 2, c.chiAdj, c.name);
    expectNumber(33, 2, c.pAdj, c.name);
    expectNumber(23, 2, c.sdLowAdj, c.name);
    expectNumber(24, 2, c.sdUpAdj, c.name);
  }
  // The last report: its formulas read the data through its sheet-qualified address.
  EXPECT_EQ(at(12, 1).formula(), "=COUNT(Data!$A$2:$A$16)");
  EXPECT_EQ(at(18, 2).formula(),
            "=IF(2*$D$13/(KURT(Data!$A$2:$A$16)+2*$D$13/$D$19)>1,2*$D$13/(KURT(Data!$A$2:$A$16)+2*$D$13/$D$19),1)");
  EXPECT_EQ(at(33, 2).formula(),
            "=IF(LEFT($D$4,1)=\"1\",2*MIN(CHIDIST($E$20,INT($E$19))+(CHIDIST($E$20,INT($E$19)+1)-CHIDIST($E$20,INT($E$19)))*($E$19-INT($E$19)),"
            "GAMMADIST($E$20,INT($E$19)/2,2,TRUE)+(GAMMADIST($E$20,(INT($E$19)+1)/2,2,TRUE)-GAMMADIST($E$20,INT($E$19)/2,2,TRUE))*($E$19-INT($E$19))),"
            "IF(LEFT($D$4,1)=\"2\",CHIDIST($E$20,INT($E$19))+(CHIDIST($E$20,INT($E$19)+1)-CHIDIST($E$20,INT($E$19)))*($E$19-INT($E$19)),"
            "GAMMADIST($E$20,INT($E$19)/2,2,TRUE)+(GAMMADIST($E$20,(INT($E$19)+1)/2,2,TRUE)-GAMMADIST($E$20,INT($E$19)/2,2,TRUE))*($E$19-INT($E$19))))");
  EXPECT_EQ(at(34, 2).value(), Value("Reject the null hypothesis"));
}

// The scale cell, edited afterwards, renames the hypothesised value and moves the H0 marks:
// the sheet-level names StDevH and VarH follow it.
TEST_F(OneVariance, TheScaleCellMovesTheNamesAndTheMarks) {
  column("A1", "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  run<frmHypoEstiOneVar>("A1:A11", {{"txtU0", "3"}, {"chkIncludeFormula", "1"}});
  ASSERT_TRUE(messages().empty());
  auto name = [&](const char* n) { return data->names().find(n)->refersTo(); };
  EXPECT_EQ(name("StDevH"), "=IF(LEFT($D$5,1)=\"1\",$D$6,$D$7)");
  EXPECT_EQ(name("VarH"), "=IF(LEFT($D$5,1)=\"1\",$D$7,$D$6)");
  ch::Chart& sd = data->chartObjects().Item(1).Chart();
  EXPECT_EQ(sd.SeriesCollection(2).XValues().formula(), "='Data'!StDevH");
  EXPECT_EQ(firstX(sd, 2), 3.0);
  ch::Chart& var = data->chartObjects().Item(2).Chart();
  EXPECT_EQ(firstX(var, 4), 9.0);

  at(4, 1).setValue(Value("2. Variance"));
  EXPECT_EQ(at(5, 0).value(), Value("HypothesizedVariance"));
  EXPECT_EQ(at(6, 0).value(), Value("Then Std. Dev."));
  EXPECT_NEAR(number(at(6, 1)), std::sqrt(3.0), 1e-15);
  EXPECT_EQ(at(7, 1).value(), Value("Variance＝3"));
  EXPECT_EQ(at(8, 1).value(), Value("Variance≠3"));
  // Sample variance 9.1667 against the variance 3: chi-square 9 x 9.1667 / 3.
  EXPECT_NEAR(number(at(19, 1)), 27.5, 1e-12);
  EXPECT_NEAR(firstX(sd, 2), std::sqrt(3.0), 1e-15);
  EXPECT_EQ(firstX(var, 4), 3.0);
}

TEST_F(OneVariance, IntervalChartsBelowTheReport) {
  column("A1", "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  run<frmHypoEstiOneVar>("A1:A11", {{"txtU0", "3"}, {"chkIncludeFormula", "0"}});
  ASSERT_TRUE(messages().empty());
  ch::ChartObjects& objects = data->chartObjects();
  ASSERT_EQ(objects.Count(), 2);
  EXPECT_EQ(objects.Item(1).Name(), "TavoxStat_StDevCIChart");
  EXPECT_EQ(objects.Item(2).Name(), "TavoxStat_VarCIChart");
  const double height = 22 * data->range("C1").height();
  for (long i = 1; i <= 2; ++i) {
    EXPECT_DOUBLE_EQ(objects.Item(i).Left(), data->range("C37").left());
    EXPECT_DOUBLE_EQ(objects.Item(i).Top(), data->range("C37").top() + (i - 1) * height);
    EXPECT_DOUBLE_EQ(objects.Item(i).Width(), height / 0.618);
  }
  ch::Chart& sd = objects.Item(1).Chart();
  EXPECT_EQ(sd.ChartTitle().Text(), "='Data'!R4C7");
  ASSERT_EQ(sd.SeriesCollection().Count(), 4);
  EXPECT_EQ(sd.SeriesCollection(1).Name(), "='Data'!R23C4");
  EXPECT_EQ(sd.SeriesCollection(1).Values().formula(), "={1,1}");
  EXPECT_EQ(sd.SeriesCollection(1).XValues().formula(), "='Data'!R5C7:R6C7");
  EXPECT_EQ(sd.SeriesCollection(1).Border().ColorIndex(), 5);
  EXPECT_EQ(sd.SeriesCollection(2).Name(), "=\"H0\"");
  EXPECT_EQ(sd.SeriesCollection(2).MarkerStyle(), ch::xlMarkerStyleCircle);
  EXPECT_EQ(sd.SeriesCollection(3).Name(), "='Data'!R23C5");
  EXPECT_EQ(sd.SeriesCollection(3).XValues().formula(), "='Data'!R5C8:R6C8");
  EXPECT_EQ(sd.SeriesCollection(4).Values().formula(), "={2}");
  EXPECT_EQ(sd.Axes(ch::xlValue).MinimumScale(), 0);
  EXPECT_EQ(sd.Axes(ch::xlValue).MaximumScale(), 3);
  EXPECT_EQ(sd.Axes(ch::xlValue).TickLabelPosition(), ch::xlTickLabelPositionNone);
  EXPECT_EQ(objects.Item(2).Chart().SeriesCollection(1).XValues().formula(), "='Data'!R9C7:R10C7");
  EXPECT_FALSE(at(23, 1).hasFormula());

  // Without the box ticked the charts of the report before still go.
  ui.addAnswer("Yes");
  run<frmHypoEstiOneVar>("A1:A11", {{"txtU0", "3"}, {"chkCIChart", "0"}});
  EXPECT_EQ(objects.Count(), 0);
}

// A sheet named with an apostrophe: the H0 marks name it quoted, the apostrophe doubled.
TEST_F(OneVariance, TheMarksNameTheSheetQuoted) {
  data->setName("Bob's data");
  run<frmHypoEstiOneVar>("A1", {{"opbSmpKnown", "True"}, {"txtN", "12"}, {"txtStDev", "0.8"}, {"txtU0", "1"}});
  ASSERT_TRUE(messages().empty());
  ch::Chart& sd = data->chartObjects().Item(1).Chart();
  ASSERT_EQ(sd.SeriesCollection().Count(), 2);
  EXPECT_EQ(sd.SeriesCollection(2).XValues().formula(), "='Bob''s data'!StDevH");
  EXPECT_EQ(data->chartObjects().Item(2).Chart().SeriesCollection(2).XValues().formula(), "='Bob''s data'!VarH");
}

// The dialog: the scale list in the UI language with the label following it, the exact-item
// check, and what OK refuses before anything is written.
TEST_F(OneVariance, DialogChecksAndRefusals) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  auto form = open<frmHypoEstiOneVar>("A1:A11");
  auto& combo = form->get<platform::forms::ComboBox>("cmbStdevVar");
  EXPECT_EQ(combo.text(), "1、标准偏差");
  EXPECT_EQ(form->control("lblStdVarMean").caption(), "假设标准偏差");
  form->userSelect("cmbStdevVar", "2、方差");
  EXPECT_EQ(form->control("lblStdVarMean").caption(), "假设方差");
  form->userSetValue("cmbStdevVar", "2、方差 ");  // a trailing blank is no item
  form->userSetValue("txtU0", "2");
  EXPECT_EQ(newMessages(), std::vector<std::string>{"只能从列表项中选择！"});
  EXPECT_EQ(combo.text(), "1、标准偏差");
  form->unload();
  Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;

  column("A1", "x", {1, 2, 3, 4, 5});
  struct Refusal {
    std::vector<std::pair<std::string, std::string>> entries;
    std::string message;
  };
  const std::vector<std::pair<std::string, std::string>> typed = {{"opbSmpKnown", "True"}, {"txtU0", "1"}};
  const Refusal refusals[] = {
      {{{"txtN", "12abc"}, {"txtStDev", "1"}}, "The sample size must be a whole number of at least 2!"},
      {{{"txtN", "5.5"}, {"txtStDev", "1"}}, "The sample size must be a whole number of at least 2!"},
      {{{"txtN", "1"}, {"txtStDev", "1"}}, "The sample size must be a whole number of at least 2!"},
      {{{"txtN", "10"}}, "The sample standard deviation must be a number greater than 0!"},
  };
  for (const Refusal& r : refusals) {
    auto entries = typed;
    entries.insert(entries.end(), r.entries.begin(), r.entries.end());
    auto f = run<frmHypoEstiOneVar>("A1:A6", entries);
    EXPECT_EQ(newMessages(), std::vector<std::string>{r.message});
    EXPECT_TRUE(f->isLoaded());
    EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("C1:H40")), 0);
    f->unload();
  }
  // No hypothesised value: refused at OK.
  auto f = run<frmHypoEstiOneVar>("A1:A6");
  EXPECT_EQ(newMessages(), std::vector<std::string>{"You must input number for null hypothesis!"});
  f->unload();

  // No to the cover question: nothing written, calculation automatic, the dialog open.
  data->range("H30").setValue(Value("keep"));
  ui.addAnswer("No");
  f = run<frmHypoEstiOneVar>("A1:A6", {{"txtU0", "2"}});
  EXPECT_EQ(newMessages(), std::vector<std::string>{"Target range have data, are you sure to cover them?"});
  EXPECT_TRUE(f->isLoaded());
  EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("C1:H40")), 1);
  EXPECT_EQ(app.calculation(), sh::xlCalculationAutomatic);
}

}  // namespace variance_one_variance_test
