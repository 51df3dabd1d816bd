// The linear transformations: the report's formula texts, its numbers against numpy, the
// parameter cells and their validations, the boxes' checks and the refusals of data that are
// not numbers.

#include <gtest/gtest.h>

#include "analyses/data/frmDataTran.h"
#include "data_fixture.h"
#include "platform/sheet/format.h"

namespace data_tran_test {

using Dorn_DataProcess::frmDataTran;
using test_support::LeaveCase;
namespace sh = platform::sheet;

class TranTest : public data_testing::DataTest {
 protected:
  void SetUp() override { column("A1", "x", {12.5, 9.75, 14.0, 11.25, 10.5, 13.75, 8.0, 12.0}); }
  std::unique_ptr<frmDataTran> runWith(std::vector<std::pair<std::string, std::string>> more = {}) {
    std::vector<std::pair<std::string, std::string>> entries = {
        {"txtSubtract", "10"}, {"txtDivide", "4"}, {"txtMin", "0"}, {"txtMax", "100"}, {"chkOutputToNewSheet", "1"}};
    entries.insert(entries.end(), more.begin(), more.end());
    return run<frmDataTran>("A1:A9", entries);
  }
};

// The anchor at A1 of a new sheet, eight values copied into D2:D9.
TEST_F(TranTest, FormulaTextsAtA1) {
  runWith();
  ASSERT_TRUE(messages().empty()) << messages().front();
  sh::Worksheet& s = lastSheet();
  const std::pair<const char*, const char*> formulas[] = {
      {"B2", R"(=IF(ISERROR(AVERAGE($D$2:$D$9)),"",AVERAGE($D$2:$D$9)))"},
      {"B3", R"(=IF(ISERROR(STDEV($D$2:$D$9)),"",STDEV($D$2:$D$9)))"},
      {"B4", "=MIN($D$2:$D$9)"},
      {"B5", "=MAX($D$2:$D$9)"},
      {"E2", "=(D2-AVERAGE($D$2:$D$9))/STDEV($D$2:$D$9)"},
      {"F2", "=D2-AVERAGE($D$2:$D$9)"},
      {"G2", "=D2/STDEV($D$2:$D$9)"},
      {"H2", R"(=IF(ISERROR((D2-$B$8)/$B$9),"",(D2-$B$8)/$B$9))"},
      {"I2", R"(=IF(OR($B$12="",$B$13=""),"",IF(ISERROR($B$12*(1-(D2-$B$4)/($B$5-$B$4))+$B$13*(D2-$B$4)/($B$5-$B$4)),"",)"
             R"($B$12*(1-(D2-$B$4)/($B$5-$B$4))+$B$13*(D2-$B$4)/($B$5-$B$4))))"},
      {"I9", R"(=IF(OR($B$12="",$B$13=""),"",IF(ISERROR($B$12*(1-(D9-$B$4)/($B$5-$B$4))+$B$13*(D9-$B$4)/($B$5-$B$4)),"",)"
             R"($B$12*(1-(D9-$B$4)/($B$5-$B$4))+$B$13*(D9-$B$4)/($B$5-$B$4))))"},
  };
  for (auto [cell, formula] : formulas) EXPECT_EQ(s.range(cell).formula(), formula) << cell;
  const std::pair<const char*, const char*> labels[] = {
      {"A1", "Statistics"}, {"A4", "Miminum"}, {"A7", "Parameters"}, {"A9", "Divide"},
      {"A11", "Parameters of Transformation"}, {"A12", "Miminum"}, {"D1", "Data"}, {"I1", "Range Change"}};
  for (auto [cell, label] : labels) EXPECT_EQ(s.range(cell).text(), label) << cell;
  EXPECT_EQ(s.range("B12").validation().formula1(), "=$B$13");
  EXPECT_EQ(s.range("B12").validation().op(), sh::xlLess);
  EXPECT_EQ(s.range("B13").validation().formula1(), "=$B$12");
  EXPECT_EQ(s.range("B9").validation().type(), sh::xlValidateDecimal);
  EXPECT_EQ(s.range("B9").validation().op(), sh::xlNotEqual);
  EXPECT_EQ(s.range("B8").interior().colorIndex(), 34);
  EXPECT_FALSE(s.range("A13").value().isEmpty());
  expectCalculationAutomatic();
}

// numpy: x = [12.5, 9.75, 14, 11.25, 10.5, 13.75, 8, 12]; m = x.mean(); s = x.std(ddof=1);
// (x-m)/s, x-m, x/s, (x-10)/4 and the range change 0 + (x-min)*(100-0)/(max-min).
TEST_F(TranTest, ColumnsAgainstNumpy) {
  runWith();
  sh::Worksheet& s = lastSheet();
  const double z[] = {0.5072722560686102, -0.8454537601143504, 1.245122810350225, -0.1076032058327355,
                      -0.4765284829735429, 1.122147717969956, -1.7062794067762344, 0.2613220713080719};
  const double sub[] = {1.03125, -1.71875, 2.53125, -0.21875, -0.96875, 2.28125, -3.46875, 0.53125};
  const double div[] = {6.148754619013457, 4.796028602830496, 6.886605173295072, 5.5338791571121115,
                        5.1649538799713035, 6.763630080914803, 3.935202956168612, 5.902804434252919};
  const double subDiv[] = {0.625, -0.0625, 1.0, 0.3125, 0.125, 0.9375, -0.5, 0.5};
  const double range[] = {75.0, 29.166666666666668, 100.0, 54.166666666666664, 41.666666666666664,
                          95.83333333333333, 0.0, 66.66666666666667};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const auto row = s.range("E2").offset(i, 0);
    EXPECT_NEAR(number(row), z[i], 1e-13);
    EXPECT_NEAR(number(row.offset(0, 1)), sub[i], 1e-13);
    EXPECT_NEAR(number(row.offset(0, 2)), div[i], 1e-13);
    EXPECT_NEAR(number(row.offset(0, 3)), subDiv[i], 1e-13);
    EXPECT_NEAR(number(row.offset(0, 4)), range[i], 1e-11);
  }
  EXPECT_NEAR(number(s.range("B2")), 11.46875, 1e-13);
  EXPECT_NEAR(number(s.range("B3")), 2.032931995911324, 1e-13);
  // The parameter cells drive the last two columns.
  s.range("B13").setValue(platform::formula::Value(200.0));
  s.range("B9").setValue(platform::formula::Value(8.0));
  EXPECT_NEAR(number(s.range("I2")), 150, 1e-11);
  EXPECT_NEAR(number(s.range("H2")), 0.3125, 1e-13);
}

// The data's ends map onto the new ends exactly, whatever the digits (the coating thicknesses
// of the example onto 0 to 1, and onto 0.1 to 0.7); an empty end, or data whose ends are
// equal, leave the column empty.
TEST_F(TranTest, RangeChangeMapsTheEndsExactly) {
  column("A1", "x", {25.2, 24.8, 25.6, 26.1, 24.4, 25.0, 25.9, 24.7, 25.3, 25.8, 24.9, 25.5, 26.3});
  const std::pair<const char*, const char*> ends[] = {{"0", "1"}, {"0.1", "0.7"}, {"-3", "2.5"}};
  for (auto [lo, hi] : ends) {
    SCOPED_TRACE(lo);
    run<frmDataTran>("A1:A14", {{"txtMin", lo}, {"txtMax", hi}, {"chkOutputToNewSheet", "1"}});
    ASSERT_TRUE(messages().empty()) << messages().front();
    sh::Worksheet& s = lastSheet();
    EXPECT_EQ(number(s.range("I6")), std::stod(lo));   // 24.4, the minimum
    EXPECT_EQ(number(s.range("I14")), std::stod(hi));  // 26.3, the maximum
    // 25.2 lies 0.8 / 1.9 along the range.
    EXPECT_NEAR(number(s.range("I2")), std::stod(lo) + (std::stod(hi) - std::stod(lo)) * 0.8 / 1.9, 1e-14);
  }
  sh::Worksheet& s = lastSheet();
  s.range("B12").clearContents();
  EXPECT_EQ(s.range("I2").value(), platform::formula::Value(std::string()));
  column("A1", "x", {3, 3, 3});
  run<frmDataTran>("A1:A4", {{"txtMin", "0"}, {"txtMax", "1"}, {"chkOutputToNewSheet", "1"}});
  EXPECT_EQ(lastSheet().range("I2").value(), platform::formula::Value(std::string()));
}

// Each number box takes a number as a whole; the divisor is not 0; empty boxes pass.
TEST_F(TranTest, NumberBoxesOnLeaving) {
  auto form = open<frmDataTran>("A1:A9");
  const LeaveCase cases[] = {
      {"txtSubtract", "abc", "You must input number!", "-1"}, {"txtSubtract", "2abc", "You must input number!", "-1"},
      {"txtSubtract", "", "", ""},                            {"txtDivide", "0", "The value can't be 0!", "1"},
      {"txtDivide", "2abc", "You must input number!", "1"},   {"txtDivide", "0.5", "", "0.5"},
      {"txtMin", "x", "You must input number!", "-1"},        {"txtMax", "x", "You must input number!", "1"},
      {"txtMax", " 3.5 ", "", " 3.5 "},
  };
  expectLeaving(*form, cases, "chkLabel");
}

// At OK: the new maximum below the minimum is refused, equal ends pass and reach the cells.
TEST_F(TranTest, RangeEndsAtOk) {
  const std::size_t sheets = book->worksheets().count();
  auto form = run<frmDataTran>("A1:A9", {{"txtMin", "5"}, {"txtMax", "2"}, {"chkOutputToNewSheet", "1"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Parameters of range transformation is error (Minimum can't greater than maximum)!");
  EXPECT_EQ(book->worksheets().count(), sheets);
  form->userSetValue("txtMax", "5");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(number(lastSheet().range("B12")), 5);
  EXPECT_EQ(number(lastSheet().range("B13")), 5);
  EXPECT_TRUE(lastSheet().range("B8").value().isEmpty());
}

// Data that are not numbers are refused before anything is written, naming the first such
// cell; a new sheet asked for is not added.
TEST_F(TranTest, DataThatAreNotNumbersWriteNothing) {
  put("A4", {{"abc"}});
  put("A6", {{"TRUE"}});
  const std::size_t sheets = book->worksheets().count();
  run<frmDataTran>("A1:A9", {{"chkOutputToNewSheet", "1"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Cell $A$4 is not a number!");
  EXPECT_EQ(book->worksheets().count(), sheets);
  run<frmDataTran>("A1:A9", {{"txtTargetRange", "C1"}});
  EXPECT_EQ(messages().back(), "Cell $A$4 is not a number!");
  EXPECT_TRUE(data->range("C1").value().isEmpty());
  put("A2", {{""}, {""}, {""}, {""}, {""}, {""}, {""}, {""}});
  run<frmDataTran>("A1:A9", {{"txtTargetRange", "C1"}});
  EXPECT_EQ(messages().back(), "The data range holds no number!");
  expectCalculationAutomatic();
}

// "Include formula" cleared: plain values, statistics included; a single value leaves the
// standard deviation empty and the Z value an error. In Chinese, the labels.
TEST_F(TranTest, FrozenSingleValueInChinese) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  run<frmDataTran>("A1:A2", {{"txtTargetRange", "C1"}, {"chkIncludeFormula", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_FALSE(data->range("D2").hasFormula());
  EXPECT_FALSE(data->range("G2").hasFormula());
  EXPECT_EQ(number("D2"), 12.5);
  EXPECT_EQ(number("F2"), 12.5);
  EXPECT_TRUE(data->range("D3").value().isText());
  EXPECT_EQ(text("D3"), "");
  EXPECT_TRUE(data->range("G2").value().isError());
  EXPECT_EQ(text("C1"), "统计量");
  EXPECT_EQ(text("C4"), "最小值");
  EXPECT_EQ(text("J1"), "先减再除");
}

}  // namespace data_tran_test
