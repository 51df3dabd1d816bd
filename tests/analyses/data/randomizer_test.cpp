// Random numbers: the report's cells and formula texts for each distribution, the dialog's
// relabelling and its refusals before anything is written, and the numbers drawn, frozen
// from a seeded generator, against the distributions by the Kolmogorov-Smirnov and
// chi-square statistics.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <boost/math/distributions/exponential.hpp>
#include <boost/math/distributions/normal.hpp>

#include "analyses/data/frmToolRandomizer.h"
#include "data_fixture.h"
#include "platform/forms/controls.h"
#include "platform/sheet/calculator.h"
#include "support/formula_text.h"

namespace data_randomizer_test {

using Dorn_Randomizer::frmToolRandomizer;
namespace sh = platform::sheet;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Fixture for the report and dialog tests. One dialog run goes through runWith, and the tests then
// read the sheet, the collected messages and the form it returns; RandomizerNumbers builds its
// samples on the same helper.
class RandomizerTest : public data_testing::DataTest {
 protected:
  // Opens the dialog, picks the distribution as a click does, sets the entries, presses OK.
  std::unique_ptr<frmToolRandomizer> runWith(const std::string& item, const Entries& entries) {
    auto form = open<frmToolRandomizer>("C3");
    // An empty item keeps the choice the dialog opens with, the normal distribution. The choice
    // has to come before the entries, because choosing refills the parameter boxes and would
    // overwrite values set earlier.
    if (!item.empty()) form->userSelect("cmbDistribution", item);
    for (const auto& [control, value] : entries) form->userSetValue(control, value);
    // After a successful OK the returned form is unloaded; after a refusal or a "No" it is still
    // loaded, and a test that goes on to open another dialog unloads it first.
    form->userClick("cmdOK");
    return form;
  }
  std::string box(platform::forms::Form& f, const char* name) { return Dorn_Func::BoxText(f, name); }
};

// The defaults at "$A$1": A1:E36, the title bold, the parameters, the centred headings and
// one formula in every grid cell.
TEST_F(RandomizerTest, DefaultsWriteTheNormalReportAtA1) {
  auto form = runWith("", {});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_FALSE(form->isLoaded());
  EXPECT_EQ(data->range("A1").text(), "Normal Distribution Random Number Generation");
  EXPECT_TRUE(data->range("A1").font().bold().value_or(false));
  EXPECT_EQ(data->range("A3").text(), "Average");
  EXPECT_EQ(number("B3"), 100);
  EXPECT_EQ(data->range("A4").text(), "Standard Deviation");
  EXPECT_EQ(number("B4"), 10);
  // A2 and A5 are the blank rows around the parameters. F7 and A37 lie just outside the grid
  // A7:E36, which is 5 variables wide and 30 numbers deep.
  for (const char* cell : {"A2", "A5", "F7", "A37"}) EXPECT_TRUE(data->range(cell).value().isEmpty()) << cell;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(data->range("A6").offset(0, i).text(), "Variable " + std::to_string(i + 1));
    EXPECT_EQ(data->range("A6").offset(0, i).horizontalAlignment(), sh::xlHAlignCenter);
  }
  // The four corners and one inner cell stand for the grid. The references are absolute, so the
  // text is the same wherever the cell lies.
  for (const char* cell : {"A7", "E7", "A36", "E36", "C20"})
    EXPECT_EQ(data->range(cell).formula(), "=ROUND(NORMINV(RAND(),$B$3,$B$4),2)") << cell;
  // Two decimals by default: scaling by 100, rounding and scaling back must give the very same
  // number.
  const double x = number("C20");
  EXPECT_EQ(x, std::round(x * 100) / 100);
  expectCalculationAutomatic();
}

// Each distribution's formula at A7 for the anchor at A1, the labels and parameter cells,
// with the defaults its choice puts into the boxes.
TEST_F(RandomizerTest, EachDistributionWritesItsFormula) {
  struct Case {
    const char* item;
    const char* formula;
    const char* a3;
    const char* a4;
    double b3;
    double b4;  // NaN: empty
  };
  // Worked by hand: with RAND() at 0.25 the uniform gives 0.25 * (50 - 10) + 10 = 20, and with 0.5
  // the exponential gives -ROUND(2 * LN(0.5), 2) = 1.39. The Bernoulli formula has a literal 1 for
  // the trials, so it never refers to B3, though the cell is still filled.
  const Case cases[] = {
      {"2. Uniform Distribution", "=ROUND(RAND()*($B$4-$B$3)+$B$3,2)", "Data Range: From", "To", 10, 50},
      {"3. Exponential Distribution", "=-ROUND($B$3*LN(RAND()),2)", "Mean (1/λ)", "", 2, NAN},
      {"4. Binomial Distribution", "=ROUND(CRITBINOM($B$3,$B$4,RAND()),2)", "Trials", "Probability", 20, 0.7},
      {"5. Bernoulli Distribution", "=ROUND(CRITBINOM(1,$B$4,RAND()),2)", "Trials", "Probability", 1, 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // The previous case's report would otherwise raise the question about covering data, and this
    // test has queued no answer to it.
    data->cells().clear();
    auto form = runWith(c.item, {});
    ASSERT_TRUE(messages().empty()) << messages().front();
    EXPECT_EQ(data->range("A7").formula(), c.formula);
    EXPECT_EQ(data->range("E36").formula(), c.formula);
    EXPECT_EQ(data->range("A3").text(), c.a3);
    EXPECT_EQ(data->range("A4").text(), c.a4);
    EXPECT_EQ(number("B3"), c.b3);
    // NaN compares unequal to everything, itself included, so the empty cell needs its own branch.
    if (std::isnan(c.b4))
      EXPECT_TRUE(data->range("B4").value().isEmpty());
    else
      EXPECT_EQ(number("B4"), c.b4);
    EXPECT_TRUE(std::isfinite(number("E36")));
  }
}

// The choice relabels and refills the parameter boxes and enables those its formula uses.
TEST_F(RandomizerTest, ChoosingADistributionRelabelsItsBoxes) {
  auto form = open<frmToolRandomizer>("C3");
  EXPECT_EQ(box(*form, "cmbDistribution"), "1. Normal Distribution");
  EXPECT_EQ(box(*form, "txtTargetRange"), "$A$1");
  struct Case {
    const char* item;
    const char* label1;
    const char* label2;
    const char* p1;
    const char* p2;
    bool on1, on2;
  };
  // A typed value must not survive a choice: the first case below expects 10 here, not 7.
  form->userSetValue("txtPara1", "7");
  // The last case goes back to the normal distribution, so its defaults 100 and 10 must return
  // after other choices have replaced them. The exponential shows 0 in its disabled second box,
  // while the report leaves B4 empty.
  for (const Case& c : {Case{"2. Uniform Distribution", "Data Range: From", "To", "10", "50", true, true},
                        Case{"3. Exponential Distribution", "Mean (1/λ)", "", "2", "0", true, false},
                        Case{"5. Bernoulli Distribution", "Trials", "Probability", "1", "0.7", false, true},
                        Case{"1. Normal Distribution", "Average", "Standard Deviation", "100", "10", true, true}}) {
    SCOPED_TRACE(c.item);
    form->userSelect("cmbDistribution", c.item);
    EXPECT_EQ(form->get<platform::forms::Label>("lblPara1").caption(), c.label1);
    EXPECT_EQ(form->get<platform::forms::Label>("lblPara2").caption(), c.label2);
    EXPECT_EQ(box(*form, "txtPara1"), c.p1);
    EXPECT_EQ(box(*form, "txtPara2"), c.p2);
    EXPECT_EQ(form->get<platform::forms::TextBox>("txtPara1").enabled(), c.on1);
    EXPECT_EQ(form->get<platform::forms::TextBox>("txtPara2").enabled(), c.on2);
  }
  // The first entry differs from a list item in letter case alone and is still refused, with the
  // listed text put back. The empty entry is refused too, but the box stays empty.
  const test_support::LeaveCase cases[] = {
      {"cmbDistribution", "1. normal distribution", "Please select from list items!", "1. Normal Distribution"},
      {"cmbDistribution", "", "It can't be empty!", ""},
  };
  for (const auto& c : cases) {
    const std::size_t before = messages().size();
    form->userSetValue(c.box, c.typed);
    // Clicking another box leaves the list. Typing and leaving together must give exactly one
    // message, hence the count taken before both.
    form->userClick("txtDeci");
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_EQ(box(*form, "cmbDistribution"), c.after);
  }
}

// In Chinese: the title follows the name directly, the headings are "变量" and the number.
TEST_F(RandomizerTest, ChineseReport) {
  // Set before the dialog opens, since the list items are in the chosen language and runWith
  // selects one by its Chinese text.
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  // One variable of three numbers fills A7:A9, so B6 and A10 are the first cells outside the
  // report.
  auto form = runWith("4、二项分布", {{"txtVariables", "1"}, {"txtNumberOfRandomNumbers", "3"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(data->range("A1").text(), "二项分布随机数发生器");
  EXPECT_EQ(data->range("A3").text(), "试验次数");
  EXPECT_EQ(data->range("A4").text(), "成功概率");
  EXPECT_EQ(data->range("A6").text(), "变量1");
  EXPECT_TRUE(data->range("B6").value().isEmpty());
  EXPECT_TRUE(data->range("A10").value().isEmpty());
  EXPECT_EQ(data->range("A9").formula(), "=ROUND(CRITBINOM($B$3,$B$4,RAND()),2)");
}

// Every refusal comes before anything is written: the sheet stays empty and the dialog open,
// the offending box has the focus.
TEST_F(RandomizerTest, RefusalsWriteNothing) {
  // A null focus marks a refusal for which no box is checked; it is used for the reports that do
  // not fit.
  struct Case {
    const char* item;
    Entries entries;
    const char* message;
    const char* focus;
  };
  // The limits are tried one step beyond. The numbers start in row 7, so 1048571 of them would end
  // in row 6 + 1048571 = 1048577, one past the last row, and 16385 variables are one more than the
  // columns of a sheet. "1e" shows that a number must be read to its end, and a uniform range from
  // 50 to the default 50 that equal ends are refused.
  const Case cases[] = {
      {"", {{"txtTargetRange", "nowhere"}}, "Please input a valid range!", "txtTargetRange"},
      {"", {{"txtVariables", "five"}}, "You must input number!", "txtVariables"},
      {"", {{"txtPara2", "1e"}}, "You must input number!", "txtPara2"},
      {"", {{"txtDeci", "-1"}}, "Decimals cannot be below 0!", "txtDeci"},
      {"", {{"txtDeci", "16"}}, "Decimal must be a whole number from 0 to 15!", "txtDeci"},
      {"", {{"txtDeci", "1.5"}}, "Decimal must be a whole number from 0 to 15!", "txtDeci"},
      {"", {{"txtVariables", "0"}}, "The value must be a whole number of at least 1!", "txtVariables"},
      {"", {{"txtNumberOfRandomNumbers", "2.5"}}, "The value must be a whole number of at least 1!",
       "txtNumberOfRandomNumbers"},
      {"", {{"txtNumberOfRandomNumbers", "1048571"}}, "The report does not fit on the sheet!", nullptr},
      {"", {{"txtVariables", "16385"}}, "The report does not fit on the sheet!", nullptr},
      {"", {{"txtPara2", "0"}}, "Standard deviation must greater than 0!", "txtPara2"},
      {"2. Uniform Distribution", {{"txtPara1", "50"}}, "“Data Range: From” must be less than “To”!", "txtPara2"},
      {"3. Exponential Distribution", {{"txtPara1", "-2"}}, "The mean must be greater than 0!", "txtPara1"},
      {"4. Binomial Distribution", {{"txtPara1", "2.5"}}, "Trials must be a whole number of at least 1!", "txtPara1"},
      {"4. Binomial Distribution", {{"txtPara1", "0"}}, "Trials must be a whole number of at least 1!", "txtPara1"},
      {"4. Binomial Distribution", {{"txtPara2", "1.2"}}, "Probability must between 0~1", "txtPara2"},
      {"5. Bernoulli Distribution", {{"txtPara2", "-0.1"}}, "Probability must between 0~1", "txtPara2"},
  };
  const std::size_t sheets = book->worksheets().count();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Messages pile up over the cases, so each case is measured against the count before it.
    const std::size_t before = messages().size();
    auto form = runWith(c.item, c.entries);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isLoaded());
    if (c.focus) { EXPECT_EQ(form->activeControl()->name(), c.focus); }
    EXPECT_EQ(book->worksheets().count(), sheets);
    // Counts the non-empty cells of an area larger than the default report A1:E36, so a title or
    // label written before the refusal would show up.
    EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("A1:Z60")), 0);
    // A refused dialog stays open and has to be closed before the next case opens its own.
    form->unload();
  }
  // The Bernoulli's trials box is not used: whatever it holds passes.
  auto form = runWith("5. Bernoulli Distribution", {{"txtNumberOfRandomNumbers", "2"}});
  EXPECT_FALSE(form->isLoaded());
}

// Covering data asks first; No writes nothing. A new sheet is never asked about.
TEST_F(RandomizerTest, CoverQuestionAndNewSheet) {
  // B10 lies inside the default report A1:E36, so OK has something to ask about.
  put("B10", {{"keep"}});
  // Queued before the run, because the question comes up while OK is being handled inside runWith.
  ui.addAnswer("No");
  auto form = runWith("", {});
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_TRUE(form->isLoaded());
  EXPECT_EQ(data->range("B10").text(), "keep");
  EXPECT_TRUE(data->range("A1").value().isEmpty());
  form->unload();
  const std::size_t sheets = book->worksheets().count();
  // No answer is queued this time: the report goes to a sheet of its own, and B10 must survive.
  // With the formulas switched off the cells hold plain numbers.
  auto second = runWith("", {{"chkOutputToNewSheet", "1"}, {"chkIncludeFormula", "0"}});
  EXPECT_EQ(book->worksheets().count(), sheets + 1);
  EXPECT_EQ(data->range("B10").text(), "keep");
  EXPECT_FALSE(lastSheet().range("A7").hasFormula());
  EXPECT_TRUE(std::isfinite(number(lastSheet().range("E36"))));
}

// ---- the numbers drawn --------------------------------------------------------------------

class RandomizerNumbers : public RandomizerTest {
 protected:
  // 10^4 values (100 variables of 100), frozen, from a seeded generator.
  std::vector<double> draw(const char* item, const Entries& more, std::uint64_t seed) {
    // Lets a test draw several times: a report left from the last draw would bring up the question
    // about covering data.
    data->cells().clear();
    // Seeding must come before the run, since the random numbers are drawn while the report is
    // made.
    app.calculator().seedRandom(seed);
    // Without formulas the sample stays fixed; live RAND() cells could change when the sheet is
    // recalculated.
    Entries entries = {{"txtVariables", "100"}, {"txtNumberOfRandomNumbers", "100"}, {"chkIncludeFormula", "0"}};
    entries.insert(entries.end(), more.begin(), more.end());
    runWith(item, entries);
    // EXPECT rather than ASSERT, as the fatal form cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(messages().empty());
    std::vector<double> x;
    // The grid is A7:CV106 and is read row by row. offset keeps the size of the whole block, so
    // resize cuts it down to one cell.
    const sh::Range grid = data->range("A7").resize(100, 100);
    for (int r = 0; r < 100; ++r)
      for (int c = 0; c < 100; ++c) x.push_back(number(grid.offset(r, c).resize(1, 1)));
    return x;
  }
  // The Kolmogorov-Smirnov statistic of the sample against `cdf`.
  template <class Cdf>
  static double KsStatistic(std::vector<double> x, Cdf cdf) {
    // The sample is taken by value, so sorting leaves the caller's order alone. An empty sample
    // would skip the loop and give 0.
    std::sort(x.begin(), x.end());
    const double n = static_cast<double>(x.size());
    double d = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      const double f = cdf(x[i]);
      // At the sorted value i the empirical distribution steps from i / n to (i + 1) / n, so the
      // gap is taken on both sides of the step. With n = 4, i = 1 and f = 0.6 the gaps are 0.5 -
      // 0.6 = -0.1 and 0.6 - 0.25 = 0.35, and d becomes at least 0.35.
      d = std::max({d, (i + 1) / n - f, f - i / n});
    }
    return d;
  }
};

// scipy.stats.kstwo.ppf(0.999, 10000): the statistic a sample of 10^4 from the distribution
// stays below with probability 0.999.
constexpr double kKsCritical = 0.019477480457299547;

// The critical value assumes a continuous distribution, hence 15 decimals instead of 2. The seeds
// are fixed, so the outcome does not vary by chance from run to run. The closing check measures
// the sample of mean 2 against mean 1: those two curves lie up to 0.25 apart, far above the
// critical 0.0195.
TEST_F(RandomizerNumbers, NormalUniformAndExponentialPassKolmogorovSmirnov) {
  const std::vector<double> normal = draw("", {{"txtDeci", "15"}}, 11);
  boost::math::normal_distribution<> n(100, 10);
  EXPECT_LT(KsStatistic(normal, [&](double v) { return boost::math::cdf(n, v); }), kKsCritical);
  const std::vector<double> uniform = draw("2. Uniform Distribution", {{"txtDeci", "15"}}, 12);
  // The distribution function for the default ends 10 and 50: 30 lies halfway and gives 20 / 40 =
  // 0.5.
  EXPECT_LT(KsStatistic(uniform, [](double v) { return (v - 10) / 40; }), kKsCritical);
  EXPECT_GE(*std::min_element(uniform.begin(), uniform.end()), 10);
  EXPECT_LE(*std::max_element(uniform.begin(), uniform.end()), 50);
  // The exponential's parameter is its mean.
  const std::vector<double> exponential = draw("3. Exponential Distribution", {{"txtDeci", "15"}}, 13);
  // Boost takes the rate, the reciprocal of the mean, so the default mean 2 becomes 1 / 2.
  boost::math::exponential_distribution<> e(1.0 / 2);
  EXPECT_LT(KsStatistic(exponential, [&](double v) { return boost::math::cdf(e, v); }), kKsCritical);
  // A sample of another distribution is told apart: the check has power.
  EXPECT_GT(KsStatistic(exponential, [](double v) { return 1 - std::exp(-v); }), kKsCritical);
}

// The binomial (20, 0.7) counted in the classes ≤7, 8, ..., 20 against 10^4 times
// scipy.stats.binom.cdf(7, 20, 0.7) and binom.pmf(8..20, 20, 0.7); the statistic below
// scipy.stats.chi2.ppf(0.999, 13). The Bernoulli's ones against 0.7, chi2.ppf(0.999, 1).
TEST_F(RandomizerNumbers, BinomialAndBernoulliPassChiSquare) {
  // Fourteen classes that add up to 1, hence 13 degrees of freedom. The rare counts up to 7 are
  // pooled; the smallest class, 20, still expects about 8 of the 10^4 values.
  const double p[] = {0.0012788796042202222, 0.003859281930901185, 0.012006654896137007, 0.030817080900085007,
                      0.065369565545635,     0.11439673970486108,  0.1642619852172365,   0.19163898275344246,
                      0.17886305056987967,   0.1304209743738704,   0.07160367220526209,  0.027845872524268643,
                      0.006839337111223871,  0.0007979226629761189};
  const std::vector<double> binomial = draw("4. Binomial Distribution", {}, 21);
  double counts[14] = {};
  for (double v : binomial) {
    // Both checks guard the index below: a value that is not whole would be cut to a wrong class,
    // and one above 20 would write past the end of counts.
    ASSERT_EQ(v, std::floor(v));
    ASSERT_TRUE(v >= 0 && v <= 20);
    // 7 and below go to class 0, 8 to class 1, and 20 to class 13, the last.
    counts[v <= 7 ? 0 : static_cast<int>(v) - 7] += 1;
  }
  double chi2 = 0;
  // Squared deviation over expectation, summed. If 20 came up 12 times against the 7.98 expected,
  // that class would add about 2.03.
  for (int k = 0; k < 14; ++k) chi2 += std::pow(counts[k] - 1e4 * p[k], 2) / (1e4 * p[k]);
  EXPECT_LT(chi2, 34.52817897487089);
  const std::vector<double> bernoulli = draw("5. Bernoulli Distribution", {}, 22);
  const double ones = static_cast<double>(std::count(bernoulli.begin(), bernoulli.end(), 1.0));
  // Ones and zeros together must make up the whole sample, so any other value fails here.
  EXPECT_EQ(ones + static_cast<double>(std::count(bernoulli.begin(), bernoulli.end(), 0.0)), 1e4);
  // Two classes expecting 7000 ones and 3000 zeros. With 7100 ones the sum is 10000 / 7000 + 10000
  // / 3000, about 4.76, which still passes.
  const double chi1 = std::pow(ones - 7000, 2) / 7000 + std::pow(3000 - (1e4 - ones), 2) / 3000;
  EXPECT_LT(chi1, 10.827566170662733);
}

// The same seed draws the same report.
TEST_F(RandomizerNumbers, ASeedRepeatsTheDraw) {
  // Each draw clears the sheet and seeds again, so the second starts from the same state; all 10^4
  // values are compared exactly and in order.
  const std::vector<double> first = draw("", {}, 5);
  EXPECT_EQ(draw("", {}, 5), first);
}

}  // namespace data_randomizer_test
