// The population totals: the total amount from typed statistics and from data, the total
// difference from the listed non-zero differences, against the textbook finite-population t
// interval (goodness_references.py: scipy.stats.t, SciPy 1.10), and their dialogs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/hypothesis/goodness/frmHypoEstiTotal.h"
#include "core/range_checks.h"
#include "goodness_fixture.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"

namespace goodness_totals_test {

using namespace Dorn_HypoEsti;
using namespace goodness_testing;
using platform::formula::Value;
using namespace platform::forms;
namespace sh = platform::sheet;

// N = 100, n = 10, mean 5, s = 2, 95 %: total 500, FPC, standard error, t, the limits.
constexpr double kFPC = 0.9534625892455924, kSE = 60.30226891555272, kT = 2.262157162798204;
constexpr double kLower = 363.5867904396989, kUpper = 636.4132095603011;
// Ten values of mean 5 and standard deviation 2.
const std::vector<double> kSample = {1, 4, 4, 5, 5, 5, 5, 6, 6, 9};

class Totals : public GoodnessTest {
 protected:
  void expectAmount(double total, double fpc, double se, double lower, double upper) {
    EXPECT_EQ(num(10, 1), total);
    EXPECT_NEAR(num(11, 1), fpc, 1e-15);
    EXPECT_NEAR(num(12, 1), se, 1e-12);
    EXPECT_EQ(num(13, 1), 9);
    EXPECT_NEAR(num(14, 1), kT, 1e-14);
    EXPECT_NEAR(num(18, 1), lower, 1e-10);
    EXPECT_NEAR(num(19, 1), upper, 1e-10);
  }
};

TEST_F(Totals, TotalAmountFromTypedStatisticsAndFromData) {
  auto form = report<frmHypoEstiTotalAmount>(kSample, {{"opbSmpKnown", "True"}, {"txtPSize", "100"}, {"txtN", "10"},
                                                       {"txtMean", "5"}, {"txtStDev", "2"}});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  EXPECT_EQ(at(0, 0).text(), "Confidence Interval Estimate for the Total Amount");
  EXPECT_EQ(num(3, 1), 100);
  // The level typed as "95%": a fraction in the percent format the host gives it.
  EXPECT_EQ(num(7, 1), 0.95);
  EXPECT_EQ(at(7, 1).text(), "95%");
  expectAmount(500, kFPC, kSE, kLower, kUpper);
  EXPECT_EQ(at(14, 1).formula(), "=TINV(1-$D$8,$D$6-1)");
  EXPECT_EQ(at(12, 1).formula(), "=($D$12*$D$4*$D$7)/$D$6^0.5");
  for (int row : {3, 4, 5, 6, 7}) EXPECT_EQ(at(row, 1).interior().colorIndex(), 34) << row;
  EXPECT_EQ(at(5, 1).validation().formula2(), "=$D$4");
  EXPECT_EQ(at(18, 0).interior().color(), sh::rgb(255, 255, 0));

  form = report<frmHypoEstiTotalAmount>(kSample, {{"txtPSize", "100"}});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  EXPECT_EQ(at(5, 1).formula(), "=COUNT(Data!$A$2:$A$11)");
  EXPECT_EQ(num(4, 1), 5);
  EXPECT_NEAR(num(6, 1), 2, 1e-15);
  expectAmount(500, kFPC, kSE, kLower, kUpper);
  EXPECT_EQ(at(4, 1).interior().colorIndex(), platform::xl::xlColorIndexNone);
  // A target of several cells: the report from its first cell.
  data->range("C1:D40").clear();
  form = report<frmHypoEstiTotalAmount>(kSample, {{"txtPSize", "100"}, {"txtTargetRange", "$D$3:$F$9"}});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  EXPECT_EQ(data->range("D3").text(), "Confidence Interval Estimate for the Total Amount");
  EXPECT_NEAR(number("E21"), kLower, 1e-10);
  // n = N: no error left, both limits the total.
  form = report<frmHypoEstiTotalAmount>(kSample, {{"txtPSize", "10"}});
  EXPECT_EQ(num(18, 1), 500 / 10.0);
  EXPECT_EQ(num(19, 1), 500 / 10.0);
}

TEST_F(Totals, TotalAmountDialogChecksAndRefusals) {
  auto form = open<frmHypoEstiTotalAmount>("A1:A31");
  EXPECT_EQ(form->get<TextBox>("txtCILevel").text(), "95");
  EXPECT_EQ(form->get<TextBox>("txtDataRange").text(), "$A$1:$A$31");
  EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$C$1");
  EXPECT_TRUE(form->get<OptionButton>("opbSmpUnknown").value());
  EXPECT_FALSE(form->control("txtN").enabled());
  form->userSetValue("opbSmpKnown", "True");
  EXPECT_TRUE(form->control("txtStDev").enabled());
  EXPECT_FALSE(form->control("txtDataRange").enabled());
  struct Case {
    const char* box;
    const char* typed;
    const char* message;
    const char* after;
  };
  const Case cases[] = {
      {"txtCILevel", "100", "It must between 0 and 100!", "95"},
      {"txtCILevel", "", "It must between 0 and 100!", "95"},
      {"txtMean", "abc", "You must input number!", "abc"},
      {"txtMean", "", "", ""},
      {"txtN", "-1", "It must greater than 0!", "-1"},
      {"txtPSize", "0", "It must greater than 0!", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    const std::size_t before = messages().size();
    form->userSetValue(c.box, c.typed);
    form->userClick("chkIncludeFormula");
    EXPECT_EQ(messages().size() > before ? lastMessage() : "", c.message);
    EXPECT_EQ(form->get<TextBox>(c.box).text(), c.after);
    form->get<TextBox>(c.box).setText(std::string(c.box) == "txtCILevel" ? "95" : "");
  }
  // A typed sample larger than the population is refused.
  form->get<TextBox>("txtPSize").setText("100");
  form->get<TextBox>("txtN").setText("101");
  form->userClick("cmdOK");
  EXPECT_EQ(lastMessage(), "Sample size can't greater than population size!");
  EXPECT_EQ(form->activeControl()->name(), "txtN");
  // From data the sample is the data's numbers, whatever the disabled box still holds: three
  // numbers fit a population of 100 (the report is written), not one of 2 (nothing written).
  form->userSetValue("opbSmpUnknown", "True");
  for (int i = 0; i < 3; ++i) data->range("A2").offset(i, 0).setValue(Value(5.0 + i));
  form->get<TextBox>("txtPSize").setText("2");
  form->userClick("cmdOK");
  EXPECT_EQ(lastMessage(), "Sample size can't greater than population size!");
  EXPECT_TRUE(form->isLoaded());
  EXPECT_TRUE(data->range("C1").value().isEmpty());
  // Data mode: a report block over the data is refused.
  form->get<TextBox>("txtPSize").setText("100");
  form->userSetValue("txtTargetRange", "$A$3");
  form->userClick("cmdOK");
  EXPECT_EQ(lastMessage(), "Overlap for data range and output range!");
  EXPECT_TRUE(form->isLoaded());
  form->userSetValue("txtTargetRange", "$C$1");
  form->userClick("cmdOK");
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  EXPECT_EQ(num(5, 1), 3);
}

TEST_F(Totals, TotalDifferenceCountsEveryUnlistedItemAsAZeroDifferenceOnce) {
  // n = 10, N = 100, 95 %, the non-zero differences 2 and -4: m = -0.2, SS = 19.6, total -20.
  const double ss = 19.599999999999994, total = -20, se = 44.49492083146097;
  const double lower = -120.65450386702847, upper = 80.65450386702847;
  struct Case {
    const char* name;
    std::vector<Value> listed;
    double nonZero;
  };
  const Case cases[] = {
      {"two differences", {Value(2.0), Value(-4.0)}, 2},
      // A listed 0 is one of the zero differences, counted once.
      {"a listed 0", {Value(2.0), Value(0.0), Value(-4.0)}, 2},
      // A blank cell lists no difference: not counted among the non-zero ones, and its item
      // one of the zero differences, counted once.
      {"a blank", {Value(2.0), Value(), Value(-4.0)}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data->range("A1:Z100").clear();
    data->range("A1").setValue(Value("d"));
    for (std::size_t i = 0; i < c.listed.size(); ++i) data->range("A2").offset(int(i), 0).setValue(c.listed[i]);
    auto form = run<frmHypoEstiTotalDiff>("A1:A" + std::to_string(c.listed.size() + 1),
                                          {{"txtN", "10"}, {"txtPSize", "100"}});
    ASSERT_FALSE(form->isLoaded()) << lastMessage();
    EXPECT_EQ(num(8, 1), c.nonZero);
    EXPECT_NEAR(num(12, 1), ss, 1e-12);
    EXPECT_NEAR(num(13, 1), ss / 9, 1e-12);
    EXPECT_EQ(num(18, 1), total);
    EXPECT_NEAR(num(21, 1), se, 1e-10);
    EXPECT_NEAR(num(27, 1), lower, 1e-10);
    EXPECT_NEAR(num(28, 1), upper, 1e-10);
  }
  EXPECT_EQ(at(8, 1).formula(), "=SUMPRODUCT(ISNUMBER(Data!$A$2:$A$4)*(Data!$A$2:$A$4<>0))");
  EXPECT_TRUE(at(10, 1).hasArray());
  EXPECT_EQ(at(5, 1).text(), "95.00%");
  EXPECT_EQ(at(3, 1).validation().formula1(), "=$D$5");
  // The level as typed: 99.5 % shows as 99.50 %.
  data->range("C1:D40").clear();
  auto form = run<frmHypoEstiTotalDiff>("A1:A4", {{"txtN", "10"}, {"txtPSize", "100"}, {"txtCILevel", "99.5"}});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  EXPECT_EQ(at(5, 1).text(), "99.50%");
  // A larger sample than the population is refused.
  data->range("C1:D40").clear();
  form = open<frmHypoEstiTotalDiff>("A1:A4");
  form->userSetValue("txtN", "12");
  form->userSetValue("txtPSize", "10");
  form->userClick("cmdOK");
  EXPECT_EQ(lastMessage(), "Sample size can't greater than population size!");
  EXPECT_TRUE(form->isLoaded());
}

// The typed sizes at OK, in both dialogs: whole numbers from 2 to 2^31 - 1, which the report's
// whole-number cells take and the t interval and the finite-population correction need; a
// refusal writes nothing and leaves the dialog open.
TEST_F(Totals, TypedSizesMustBeWholeNumbersWithinTheirRange) {
  const char* sample = "The sample size must be a whole number from 2 to 2147483647!";
  const char* population = "The population size must be a whole number from 2 to 2147483647!";
  struct Case {
    const char* n;
    const char* population;
    const char* message;
  };
  const Case cases[] = {
      {"2.5", "100", sample},  {"1e308", "100", sample},     {"1", "100", sample},
      {"", "100", sample},     {"10", "2.5", population},    {"10", "1e308", population},
      {"10", "", population},  {"10", "2147483648", population},
  };
  for (bool amount : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(amount ? "amount " : "difference ") + c.n + " / " + c.population);
      std::unique_ptr<Form> form;
      if (amount)
        form = report<frmHypoEstiTotalAmount>(kSample, {{"opbSmpKnown", "True"}, {"txtN", c.n}, {"txtPSize", c.population},
                                                        {"txtMean", "5"}, {"txtStDev", "2"}});
      else
        form = report<frmHypoEstiTotalDiff>(kSample, {{"txtN", c.n}, {"txtPSize", c.population}});
      EXPECT_EQ(lastMessage(), c.message);
      EXPECT_TRUE(form->isLoaded());
      EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("C1:Z40")), 0);
      form->userClick("cmdCancel");
    }
  }
}

}  // namespace goodness_totals_test
