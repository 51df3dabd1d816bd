// The special-cause tests of a written report, each at its boundaries: the statistics and the
// limits of a report are replaced by small hand-built tables (CL 10, σ 1, so the control
// limits are 7 and 13 and the σ lines 8, 9, 11 and 12), and each test's column must show its
// letter exactly where its rule says. The letters were worked out from the rules as the
// criteria tables state them (tests/analyses/spc/reference/cause_tests.py, which implements
// the rules, not the formulas, and checks the patterns below).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analyses/spc/Dorn_SPC.h"
#include "spc_fixture.h"

namespace spc_special_causes_test {

using spc_testing::SpcTest;
using namespace Dorn_SPC;
using platform::formula::Value;

constexpr std::int32_t kN = 2, kM = 20;
// A statistic: a number, or the empty text of a subgroup without one.
using Stat = std::variant<double, const char*>;

class SpecialCausesTest : public SpcTest {
 protected:
  // An X̄-R (or I-MR) report of 20 subgroups at E1, with formulas kept.
  void SetUp() override { report(kXBarR, kN); }

  void report(std::int32_t code, std::int32_t n) {
    data->range("A1:B30").clear();
    for (std::int32_t j = 0; j < kM; ++j)
      for (std::int32_t p = 0; p < n; ++p) data->cells(j + 1, p + 1).setValue(Value(10.0 + (j + p) % 3));
    VarChartOptions o;
    o.output.target = data->range("E1");
    o.output.includeFormula = true;
    o.output.language = Dorn_Func::UILanguage;
    for (int t = 1; t <= 8; ++t) o.location.selected[t] = o.dispersion.selected[t] = true;
    o.location.k = o.dispersion.k = {0, 0, 7, 6, 14, 2, 4, 15, 8};
    o.ChartCode = code;
    ASSERT_TRUE(BuildVarControlChart(data->range("A1").resize(kM, n), o)) << messages().back();
    anchor = data->range("E1");
    nSize = n;
  }
  // The location (or dispersion) statistics of the 20 subgroups, and the chart's limits.
  void statistics(bool dispersion, const std::vector<Stat>& xs, const Value& lcl = Value(7.0)) {
    const std::int32_t col = nSize + (dispersion ? 8 : 7);
    for (std::int32_t j = 0; j < kM; ++j) {
      Range cell = anchor.offset(4 + j, col);
      if (std::holds_alternative<double>(xs[j]))
        cell.setValue(Value(std::get<double>(xs[j])));
      else
        cell.setValue(Value(std::string(std::get<const char*>(xs[j]))));
    }
    const std::int32_t row = dispersion ? 34 : 25;
    anchor.offset(row, 1).setValue(lcl);
    anchor.offset(row + 1, 1).setValue(Value(10.0));
    anchor.offset(row + 2, 1).setValue(Value(13.0));
    app.calculate();
  }
  std::int32_t testColumn(bool dispersion, int test) const { return nSize + (dispersion ? 20 : 10) + test; }
  void setK(bool dispersion, int test, double k) {
    anchor.offset(2, testColumn(dispersion, test)).setValue(Value(k));
    app.calculate();
  }
  // The test's column as a pattern, "." where it shows "".
  std::string letters(bool dispersion, int test) {
    std::string out;
    for (std::int32_t j = 0; j < kM; ++j) {
      Value v = anchor.offset(4 + j, testColumn(dispersion, test)).value();
      out += v.isText() && !v.asText().empty() ? v.asText() : std::string(v.isText() ? "." : "?");
    }
    return out;
  }

  Range anchor = data->range("E1");
  std::int32_t nSize = kN;
};

struct Case {
  int test;
  int k;  // the k put into the criteria table; 0: test 1, which has none
  std::vector<Stat> xs;
  const char* expected;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Beyond a limit, strictly; an empty statistic is no point beyond one.
      {1, 0, {13., 13.01, 7., 6.99, "", 10., 10., 10., 10., 10., 14., 10., 10., 10., 10., 10., 10., 10., 10., 10.},
       ".A.A......A........."},
      // k on one side, a point on CL counting for both; k at both ends of its list.
      {2, 7, {10., 11., 12., 10., 11., 10., 12., 9., 10., 11., 12., 13., 11., 10., 9., 8., 9., 10., 9., 8.},
       "......B............B"},
      {2, 5, {10., 11., 12., 10., 11., 10., 12., 9., 10., 11., 12., 13., 11., 10., 9., 8., 9., 10., 9., 8.},
       "....BBB.....BB...BBB"},
      {2, 9, {10., 11., 12., 10., 11., 10., 12., 9., 10., 11., 12., 13., 11., 10., 9., 8., 9., 10., 9., 8.},
       "...................."},
      // k rising or falling, ties counting both ways.
      {3, 6, {1., 2., 3., 3., 4., 5., 4., 5., 6., 7., 8., 9., 9., 8., 7., 6., 6., 5., 7., 8.},
       ".....C.....CC...CC.."},
      {3, 4, {1., 2., 3., 3., 4., 5., 4., 5., 6., 7., 8., 9., 9., 8., 7., 6., 6., 5., 7., 8.},
       "...CCC...CCCC.CCCC.."},
      // A subgroup without a statistic breaks a run: no window over it fires, nor does its row.
      {3, 3, {1., 2., "", 3., 4., 5., 4., 5., 4., 5., 4., 5., 4., 5., 4., 5., 4., 5., 4., 5.},
       ".....C.............."},
      // Alternating, the run starting up or down; a step the wrong way ends it.
      {4, 14, {10., 12., 9., 12., 9., 12., 9., 12., 9., 12., 9., 12., 9., 12., 9., 8., 9., 8., 8., 7.},
       ".............DD....."},
      {4, 12, {12., 9., 12., 9., 12., 9., 12., 9., 12., 9., 12., 9., 10., 11., 10., 11., 12., 11., 12., 13.},
       "...........DD......."},
      // k of the last 3 at or beyond 2σ on one side; the lines themselves count.
      {5, 2, {10., 12., 12.5, 10., 10., 12., 10., 7.99, 8., 10., 12., 8., 10., 13., 10., 10., 10., 11.9, 12., 10.},
       "..EE....EE.........."},
      {5, 1, {10., 12., 12.5, 10., 10., 12., 10., 7.99, 8., 10., 12., 8., 10., 13., 10., 10., 10., 11.9, 12., 10.},
       ".EEEEEEEEEEEEEEE..EE"},
      {5, 3, {10., 12., 12.5, 12., 10., 12., 10., 7.99, 8., 7., 12., 8., 10., 13., 10., 10., 10., 11.9, 12., 10.},
       "...E.....E.........."},
      {6, 4, {11., 11., 12., 11., 10., 11., 9., 9., 8., 9., 10., 9., 11., 10.5, 11., 12., 11., 9., 8., 10.},
       "...FFF...FFF....F..."},
      // Within 1σ, the lines counting as within; beyond 1σ strictly, a point on a line ending it.
      {7, 13, {10., 11., 9., 10.5, 9.5, 10., 11., 9., 10., 10., 10., 10., 10., 10., 11.01, 10., 10., 10., 10., 10.},
       "............GG......"},
      {7, 17, {10., 11., 9., 10.5, 9.5, 10., 11., 9., 10., 10., 10., 10., 10., 10., 10., 10., 10., 10., 10., 11.5},
       "................GGG."},
      {7, 3, {10., "", "", "", 10., 10., 10., 12., 10., 10., 10., 10., 10., 10., 10., 10., 10., 10., 10., 10.},
       "......G...GGGGGGGGGG"},
      {8, 8, {11.5, 8.5, 12., 7., 11.01, 8.99, 13., 8., 11., 12., 8., 12., 8., 12., 8., 12., 8., 12., 8., 10.},
       ".......H........HHH."},
      {8, 6, {11.5, 8.5, 12., 7., 11.01, 8.99, 13., 8., 11., 12., 8., 12., 8., 12., 8., 12., 8., 12., 8., 10.},
       ".....HHH......HHHHH."},
  };
  return cases;
}

TEST_F(SpecialCausesTest, EachLocationTestFiresExactlyByItsRule) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE("test " + std::to_string(c.test) + " k " + std::to_string(c.k));
    statistics(false, c.xs);
    if (c.k) setK(false, c.test, c.k);  // a k cell changed after the run
    EXPECT_EQ(letters(false, c.test), c.expected);
  }
}

// The dispersion tests are the same rules over the dispersion statistic; test 1 takes the
// lower limit only while it is not "", and an empty statistic fires nothing.
TEST_F(SpecialCausesTest, EachDispersionTestFiresExactlyByItsRule) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE("test " + std::to_string(c.test) + " k " + std::to_string(c.k));
    statistics(true, c.xs);
    if (c.k) setK(true, c.test, c.k);
    EXPECT_EQ(letters(true, c.test), c.expected);
  }
  statistics(true, Cases()[0].xs, Value(""));
  EXPECT_EQ(letters(true, 1), ".A........A.........");
}

// The statistics are compared with the centre line as numbers: a point on a centre line of 17
// digits (0.1 + 0.2) counts on both sides, as the rule says, where a criterion text of its 15
// digits ("0.3") would put it above.
TEST_F(SpecialCausesTest, APointOnACentreLineOfSeventeenDigitsCountsOnBothSides) {
  std::vector<Stat> xs(kM, 0.2);
  xs[6] = 0.1 + 0.2;
  statistics(false, xs);
  anchor.offset(26, 1).setValue(Value(0.1 + 0.2));
  anchor.offset(25, 1).setValue(Value(0.0));
  anchor.offset(27, 1).setValue(Value(0.6));
  setK(false, 2, 7);
  EXPECT_EQ(letters(false, 2), "......BBBBBBBBBBBBBB");
}

// "×" switches a test off in every row and takes its hits out of the counts; an emptied
// Selected cell counts as on.
TEST_F(SpecialCausesTest, SwitchingATestOffRemovesItsLettersAndHits) {
  statistics(false, Cases()[0].xs);
  const Range selected = anchor.offset(1, testColumn(false, 1));
  const Range hits = anchor.offset(3, testColumn(false, 1));
  const Range signal = anchor.offset(5, nSize + 30);     // subgroup 2's location signal
  const Range summary = anchor.offset(3, nSize + 30);
  const Range rowCount = anchor.offset(5, nSize + 10);
  EXPECT_EQ(hits.value(), Value(3.0));
  EXPECT_EQ(signal.value().asText().find('A'), 0u);
  EXPECT_EQ(rowCount.value().isNumber(), true);
  const std::string before = summary.value().asText();
  Range(selected).setValue(Value("×"));
  app.calculate();
  EXPECT_EQ(letters(false, 1), "....................");
  EXPECT_EQ(hits.value(), Value(""));
  EXPECT_EQ(signal.value().asText().find('A'), std::string::npos);
  EXPECT_NE(summary.value().asText(), before);
  Range(selected).clearContents();
  app.calculate();
  EXPECT_EQ(letters(false, 1), ".A.A......A.........");
}

// The moving-range chart's one test: a moving range above the upper limit, or below a lower
// limit that is not ""; the first subgroup's empty moving range and a limit itself fire nothing.
TEST_F(SpecialCausesTest, TheMovingRangeTestOfTheIndividualsChart) {
  ui.addAnswer("Yes");  // cover the first report
  ui.addAnswer("Yes");  // and take its names
  report(kIndividuals, 1);
  const std::int32_t col = nSize + 8;
  const std::vector<double> mr = {0, 13, 13.01, 6.99, 7, 10, 2, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
  for (std::int32_t j = 1; j < kM; ++j) anchor.offset(4 + j, col).setValue(Value(mr[j]));
  anchor.offset(34, 1).setValue(Value(""));
  anchor.offset(35, 1).setValue(Value(10.0));
  anchor.offset(36, 1).setValue(Value(13.0));
  app.calculate();
  auto mrLetters = [&] {
    std::string out;
    for (std::int32_t j = 0; j < kM; ++j) {
      Value v = anchor.offset(4 + j, nSize + 21).value();
      out += v.isText() && !v.asText().empty() ? v.asText() : std::string(v.isText() ? "." : "?");
    }
    return out;
  };
  EXPECT_EQ(mrLetters(), "..A.................");
  anchor.offset(34, 1).setValue(Value(7.0));
  app.calculate();
  EXPECT_EQ(mrLetters(), "..AA..A.............");
  EXPECT_EQ(anchor.offset(4 + 2, nSize + 24).value(), Value("A"));  // the MR signal
  EXPECT_EQ(anchor.offset(3, nSize + 24).value(), Value("Abnormities: 3"));
}

// The signals title carries its note in English only: a Chinese report that covers an English
// one at the same place keeps none of the earlier report's note.
TEST_F(SpecialCausesTest, AChineseReportOverAnEnglishOneLeavesNoNoteOnTheSignalsTitle) {
  std::optional<Range> title;
  for (std::int32_t c = 0; c < 80 && !title; ++c)
    if (const auto* note = anchor.offset(1, c).comment();
        note && note->text == "Out-of-control Signals")
      title = anchor.offset(1, c);
  ASSERT_TRUE(title);
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  ui.addAnswer("Yes");  // cover the English report
  report(kXBarR, kN);
  EXPECT_EQ(title->comment(), nullptr);
}

}  // namespace spc_special_causes_test

namespace spc_special_causes_test {

// The same rules on an attribute chart: an np report of 20 subgroups of one series at E1,
// whose plotted totals and per-row limits are replaced by the cases' statistics and 7, 10, 13;
// tests 1 to 4 only, in columns L + 14 to L + 17.
class AttributeCausesTest : public SpcTest {
 protected:
  void SetUp() override {
    for (std::int32_t j = 0; j < kM; ++j) data->cells(j + 1, 1).setValue(Value(double(j % 4)));
    AttChartOptions o;
    o.output.target = data->range("E1");
    o.output.language = Dorn_Func::UILanguage;
    o.SampleSize = 50;
    o.tests.selected = {false, true, true, true, true};
    o.tests.k = {0, 0, 7, 6, 14};
    o.ChartKind = kNpChart;
    ASSERT_TRUE(BuildAttributeChart(data->range("A1").resize(kM, 1), data->range("A1"), o))
        << messages().back();
  }
  void statistics(const std::vector<Stat>& xs) {
    for (std::int32_t j = 0; j < kM; ++j) {
      Range cell = anchor.offset(4 + j, 7);
      if (std::holds_alternative<double>(xs[j]))
        cell.setValue(Value(std::get<double>(xs[j])));
      else
        cell.setValue(Value(std::string(std::get<const char*>(xs[j]))));
      anchor.offset(4 + j, 10).setValue(Value(7.0));
      anchor.offset(4 + j, 11).setValue(Value(10.0));
      anchor.offset(4 + j, 12).setValue(Value(13.0));
    }
    app.calculate();
  }
  std::string letters(int test, std::int32_t col = 0) {
    std::string out;
    for (std::int32_t j = 0; j < kM; ++j) {
      Value v = anchor.offset(4 + j, col ? col : 14 + test).value();
      out += v.isText() && !v.asText().empty() ? v.asText() : std::string(v.isText() ? "." : "?");
    }
    return out;
  }

  Range anchor = data->range("E1");
};

// Every case of tests 1 to 4 above: equal to a limit or to CL, ties, alternation starting up
// and starting down, k changed in the sheet through its list.
TEST_F(AttributeCausesTest, TestsOneToFourFireExactlyByTheirRules) {
  for (const Case& c : Cases()) {
    if (c.test > 4) continue;
    SCOPED_TRACE("test " + std::to_string(c.test) + " k " + std::to_string(c.k));
    statistics(c.xs);
    if (c.k) {
      anchor.offset(2, 14 + c.test).setValue(Value(double(c.k)));
      app.calculate();
    }
    EXPECT_EQ(letters(c.test), c.expected);
  }
}

// A subgroup flagged by tests 1 and 3 counts 2 and signals "AC"; "×" takes a test out of its
// column, the counts and the signals; the letters come from the letter cells.
TEST_F(AttributeCausesTest, CountsSignalsAndTheSwitch) {
  // cause_tests.py: A and C at subgroup 6, D at 18 to 20.
  statistics(
      {8., 9., 10., 11., 12., 14., 9., 11., 9., 11., 9., 11., 9., 11., 9., 11., 9., 11., 9., 11.});
  EXPECT_EQ(anchor.offset(9, 14).value(), Value(2.0));  // the flag count
  EXPECT_EQ(anchor.offset(9, 20).value(), Value("AC"));
  EXPECT_EQ(anchor.offset(4, 14).value(), Value(""));
  EXPECT_EQ(letters(4), ".................DDD");
  EXPECT_EQ(anchor.offset(3, 20).value(), Value("Abnormities: 5"));
  anchor.offset(1, 17).setValue(Value("×"));
  app.calculate();
  EXPECT_EQ(letters(3), "....................");
  EXPECT_EQ(anchor.offset(3, 17).value(), Value(""));
  EXPECT_EQ(anchor.offset(9, 20).value(), Value("A"));
  EXPECT_EQ(anchor.offset(3, 20).value(), Value("Abnormities: 4"));
  anchor.offset(0, 18).setValue(Value("Alt"));
  app.calculate();
  EXPECT_EQ(anchor.offset(23, 20).value(), Value("Alt"));
}

// Test 1 fires on a number only, and reads no limit of a row without one: an empty statistic
// beside limits that are errors (a missing sample size) shows "", not an error.
TEST_F(AttributeCausesTest, TestOneIgnoresARowWithoutAStatistic) {
  statistics(Cases()[0].xs);
  anchor.offset(8, 10).setFormula("=1/0");
  anchor.offset(8, 12).setFormula("=1/0");
  app.calculate();
  EXPECT_EQ(letters(1), ".A.A......A.........");
  EXPECT_EQ(anchor.offset(8, 14).value(), Value(""));
  EXPECT_EQ(anchor.offset(8, 20).value(), Value(""));
}

}  // namespace spc_special_causes_test
