#include "core/stat_helpers.h"

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace core_stat_helpers_test {

using namespace Dorn_Func;
using platform::formula::Value;

class StatHelpers : public core_testing::CoreTest {
 protected:
  platform::sheet::Worksheet& sheet() { return book->worksheets().item(1); }
  Range at(const char* address) { return sheet().range(address); }
  void column(const char* first, const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) at(first).offset(int(i), 0).setValue(Value(values[i]));
  }
  double num(const char* address) {
    Value v = at(address).value();
    EXPECT_TRUE(v.isNumber()) << address;
    return v.isNumber() ? v.asNumber() : -1;
  }
};

// Statistic A² and p value from R 4.2, nortest::ad.test(x): its p value uses the same
// adjusted statistic and D'Agostino-Stephens ranges. One sample per range of A*².
struct ADCase {
  std::vector<double> sample;
  double statistic, pValue;
};
const ADCase kADCases[] = {
    {{-1.2, -0.6, -0.3, 0, 0.25, 0.5, 0.8, 1.3}, 0.0954325568361067, 0.994121828082718},           // A*² 0.108
    {{2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.1, 3.9, 2.2}, 0.215164586847672, 0.788678768398205},     // 0.236
    {{1.0, 1.2, 1.3, 1.5, 1.6, 2.0, 2.1, 2.6, 3.4, 4.0}, 0.446439333100001, 0.220873947874271},     // 0.490
    {{0.1, 0.2, 0.2, 0.3, 0.5, 0.9, 1.5, 2.8, 5.0, 9.7}, 1.20351800279514, 0.0019999270735154},     // 1.321
};

TEST_F(StatHelpers, ADTestAgreesWithAnIndependentComputation) {
  for (const auto& c : kADCases) {
    at("A1:A20").clearContents();
    column("A1", c.sample);
    Range data = at("A1").resize(int(c.sample.size()), 1);
    EXPECT_EQ(WriteADTest(data, at("D5:F9"), "", "AD", kLangEnglish), "$D$5:$E$6");
    EXPECT_NEAR(num("E5"), c.statistic, 1e-9);
    EXPECT_NEAR(num("E6"), c.pValue, 1e-9);
  }
  EXPECT_EQ(at("D5").value(), Value("AD Statistics"));
  EXPECT_EQ(at("D6").value(), Value("P Value"));
  EXPECT_EQ(at("D7").value(), Value());
  EXPECT_TRUE(at("E5").hasArray());
  EXPECT_EQ(at("D5:E6").borders(platform::sheet::xlInsideVertical).lineStyle(), platform::sheet::xlContinuous);
  EXPECT_EQ(at("D5:E6").borders(platform::sheet::xlInsideHorizontal).lineStyle(), platform::sheet::xlContinuous);
  EXPECT_EQ(at("D7").borders(platform::sheet::xlEdgeBottom).lineStyle(), platform::sheet::xlLineStyleNone);
}

TEST_F(StatHelpers, ADVerdictAgainstTheGivenLevelInTheGivenLanguage) {
  column("A1", kADCases[3].sample);
  at("H1").setValue(Value(0.95));
  EXPECT_EQ(WriteADTest(at("A1:A10"), at("C1"), "1-$H$1", "AD", kLangChinese), "$C$1:$D$3");
  EXPECT_EQ(at("C1").value(), Value("AD统计量"));
  EXPECT_EQ(at("C3").value(), Value("检验结果"));
  EXPECT_EQ(at("D3").value(), Value("不服从正态分布"));
  EXPECT_EQ(at("D3").horizontalAlignment(), platform::sheet::xlCenter);
  EXPECT_EQ(at("D3").font().bold(), true);
  EXPECT_EQ(at("D3").font().color(), 255);
  EXPECT_EQ(at("C1:D3").borders(platform::sheet::xlEdgeBottom).lineStyle(), platform::sheet::xlContinuous);

  // New data under the same name: the block follows it.
  at("A1:A10").clearContents();
  column("A1", kADCases[1].sample);
  WriteADTest(at("A1:A10"), at("F1"), "1-$H$1", "AD", kLangEnglish);
  EXPECT_EQ(at("G3").value(), Value("Follow Norm. Dist."));
  EXPECT_NEAR(num("D2"), kADCases[1].pValue, 1e-9);
  EXPECT_EQ(at("D3").value(), Value("服从正态分布"));  // written in Chinese, stays so
}

// From A* = 10 on the p value is held at 3.7e-24, as R 4.2's nortest::ad.test gives it, where
// the last range's parabola would fall to 3.5e-36 (39 values close together and one far away,
// A*² 15.3) and then rise past 1 (850 zeros and 50 ones, A*² 322.3: 3.4e40, taken as normal).
// R: ad.test(c(1 + (0:38) * 1e-6, 100)), ad.test(c(rep(0, 850), rep(1, 50))). Ninety-nine
// zeros and a one put the one 9.9 deviations out, where 1 - F rounds to 0: its upper tail is
// taken as such, and A² is R's (ad.test(c(rep(0, 99), 1))).
TEST_F(StatHelpers, ADPValueIsHeldFromTen) {
  struct Case {
    std::vector<double> sample;
    double statistic;
  };
  std::vector<double> close(39), twoValues(850, 0.0), farOut(99, 0.0);
  for (int i = 0; i < 39; ++i) close[i] = 1 + i * 1e-6;
  close.push_back(100);
  twoValues.resize(900, 1.0);
  farOut.push_back(1);
  at("H1").setValue(Value(0.95));
  for (const Case& c : {Case{close, 14.9840237366926}, Case{twoValues, 322.019988034729},
                        Case{farOut, 38.2375118778996}}) {
    SCOPED_TRACE(c.sample.size());
    at("A1:A900").clearContents();
    column("A1", c.sample);
    WriteADTest(at("A1").resize(int(c.sample.size()), 1), at("C1"), "1-$H$1", "AD", kLangEnglish);
    EXPECT_NEAR(num("D1"), c.statistic, 1e-9 * c.statistic);
    EXPECT_EQ(num("D2"), 3.7e-24);
    EXPECT_EQ(at("D3").value(), Value("Non Norm. Dist."));
  }
}

TEST_F(StatHelpers, ADNameIsLocalToTheOutputSheetAndQuotesTheDataSheet) {
  auto& data = book->worksheets().item(2);
  data.setName("Bob's data");
  for (std::size_t i = 0; i < kADCases[2].sample.size(); ++i)
    data.range("B2").offset(int(i), 0).setValue(Value(kADCases[2].sample[i]));
  WriteADTest(data.range("B2:B11"), at("A1"), "", "AD", kLangEnglish);
  EXPECT_NEAR(num("B1"), kADCases[2].statistic, 1e-9);
  EXPECT_TRUE(sheet().names().find("AD").has_value());
  EXPECT_FALSE(book->worksheets().item(3).names().find("AD").has_value());
}

TEST_F(StatHelpers, EppsPulleyStatistic) {
  // T from the definition, evaluated independently in R 4.2 for this sample:
  // mean 3.37, m2 = 1.2321, T = 0.0426761000516933.
  column("A1", {2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.1, 3.9, 2.2});
  EXPECT_NEAR(CalcEppsPulleyStat(at("A1:A10"), 10, 3.37, 1.2321), 0.0426761000516933, 1e-12);
  // Only the first N values count; values not read count as 0.
  double t4 = CalcEppsPulleyStat(at("A1:A4"), 4, 3.37, 1.2321);
  EXPECT_DOUBLE_EQ(CalcEppsPulleyStat(at("A1:A10"), 4, 3.37, 1.2321), t4);
  EXPECT_THROW(CalcEppsPulleyStat(at("A1:A10"), 10, 3.37, 0), std::exception);
  EXPECT_THROW(CalcEppsPulleyStat(at("A1:A10"), 0, 3.37, 1.2321), std::exception);
  EXPECT_THROW(CalcEppsPulleyStat(at("A1:A101"), 10, 3.37, 1.2321), std::out_of_range);
  at("A3").setValue(Value("x"));
  EXPECT_THROW(CalcEppsPulleyStat(at("A1:A10"), 10, 3.37, 1.2321), std::exception);
}

TEST(Helpers, InterpolateCoef) {
  EXPECT_EQ(InterpolateCoef(10, 10, 2.5, 3.0, 12), 2.5);
  EXPECT_EQ(InterpolateCoef(10, 20, 1.0, 2.0, 15), 1.5);
  EXPECT_EQ(InterpolateCoef(10, 20, 1.0, 2.0, 25), 2.5);
  EXPECT_EQ(InterpolateCoef(10, 20, 1.0, 2.0, 10), 1.0);
  EXPECT_EQ(InterpolateCoef(10, 20, 1.0, 2.0, 20), 2.0);
}

TEST(Helpers, GetHistClassCount) {
  const std::pair<int, int> cases[] = {{0, 4},     {1, 4},      {2, 4},       {3, 5},        {10, 9},
                                       {30, 12},   {100, 16},   {1000, 24},   {5000, 29},    {-5, 4},
                                       {2500000, 50}, {2000000, 49}, {2147483647, 50}};
  for (auto [n, classes] : cases) EXPECT_EQ(GetHistClassCount(n), classes) << n;
}

TEST(Helpers, DigitCounts) {
  const std::pair<const char*, int> intDigits[] = {{"123.45", 3}, {"-12.5", 2}, {"0.004", 0},
                                                   {"-0.5", 0},   {"4500", 4},  {"-7", 1}};
  for (auto [text, n] : intDigits) EXPECT_EQ(CountIntDigits(text), n) << text;
  const std::pair<const char*, int> firstDecimal[] = {
      {"0.004", 3}, {"12.5", 1}, {"3.00", 3}, {"5", 0}, {"0.000000000000000000000", 21}, {"1.", 1}};
  for (auto [text, n] : firstDecimal) EXPECT_EQ(GetFirstNonZeroDecimal(text), n) << text;
}

TEST(Helpers, TextHelpers) {
  EXPECT_EQ(MakeNumberList(4, 7), "4,5,6,7");
  EXPECT_EQ(MakeNumberList(10, 10), "10");
  EXPECT_EQ(MakeNumberList(5, 5), "5,");
  EXPECT_EQ(MakeNumberList(8, 7), "");
  EXPECT_EQ(RepeatText("1.5,", 3), "1.5,1.5,1.5,");
  EXPECT_EQ(RepeatText("x", 0), "");
  EXPECT_EQ(GetSplitItem(",", "a,b,c", 0), "a");
  EXPECT_EQ(GetSplitItem(",", "a,b,c", 2), "c");
  EXPECT_EQ(GetSplitItem(",", "a,,c", 1), "");
  EXPECT_EQ(GetSplitItem(", ", "1.5, 2.5", 1), "2.5");
  EXPECT_THROW(GetSplitItem(",", "a,b,c", 3), std::out_of_range);
}

}  // namespace core_stat_helpers_test
