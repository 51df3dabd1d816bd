// The *IFS functions answer equalities and orders of numbers from an index of each range
// built once and shared by the calls of a recalculation; every result must be the one the
// walk of the ranges gives. Both contexts below hold the same random mixed cells: one keeps
// nothing (every call walks), the other keeps results (the calls after the first read the
// index), and each formula must give the same in both.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fake_context.h"
#include "platform/formula/shared_results.h"

namespace platform::formula {
namespace criteria_index_test {

using testing::FakeContext;

class SharingContext : public FakeContext {
 public:
  SharedResults* sharedResults() override { return &shared; }
  SharedResults shared;
};

// Cells of every kind a criteria range meets: numbers with ties and zeros, numeric text,
// texts differing in case and holding wildcard characters, empty text, logicals, errors and
// blanks.
Value randomCell(std::mt19937& gen) {
  static const std::vector<Value> kinds = {
      Value(2.0), Value(3.0), Value(-2.0), Value(0.0), Value(2.5), Value(7.0), Value(1e300), Value(45306.0),
      Value("3"), Value(" 2"), Value("2.5"), Value("$1,000"), Value("abc"), Value("ABC"), Value("a*c"),
      Value("x?y"), Value("ǆ"), Value(""), Value("b"), Value::boolean(true), Value::boolean(false),
      Value(ErrorCode::NA), Value(ErrorCode::Div0), Value(), Value()};
  return kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(gen)];
}

TEST(CriteriaIndexTest, IndexedCriteriaGiveWhatTheWalkGives) {
  FakeContext walked;
  SharingContext indexed;
  std::mt19937 gen(20261229);
  // A1:C300 the criteria ranges and the range summed; E1:F150 and G1:H150 two-column ones.
  for (const char* col : {"A", "B", "C", "E", "F", "G", "H"}) {
    const int rows = col[0] >= 'E' ? 150 : 300;
    for (int r = 1; r <= rows; ++r) {
      const std::string at = col + std::to_string(r);
      Value v = randomCell(gen);
      // The summed columns hold mostly numbers, so that sums are not all errors.
      if ((col[0] == 'C' || col[0] == 'G' || col[0] == 'H') && std::uniform_int_distribution<int>(0, 30)(gen) > 0)
        v = Value(std::uniform_int_distribution<int>(-50, 50)(gen) * 0.25);
      if (v.isEmpty()) continue;
      walked.set(at, v);
      indexed.set(at, v);
    }
  }
  // The criteria, one a cell of column K.
  const std::vector<Value> criteria = {
      Value(2.0), Value(0.0), Value(), Value("3"), Value("=3"), Value(">2"), Value(">=2.5"), Value("<0"),
      Value("<=7"), Value(">-2"), Value("<>3"), Value("abc"), Value("=ABC"), Value("a*"), Value("?bc"),
      Value("a~*c"), Value("x?y"), Value("Ǆ"), Value(""), Value("="), Value("<>"), Value(">abc"),
      Value("TRUE"), Value::boolean(false), Value(ErrorCode::NA), Value("#DIV/0!"), Value(">=1/1/2024"),
      Value("2.5"), Value("1000"), Value(" 2"), Value("b")};
  for (std::size_t k = 0; k < criteria.size(); ++k) {
    const std::string at = "K" + std::to_string(k + 1);
    walked.set(at, criteria[k]);
    indexed.set(at, criteria[k]);
  }
  auto cell = [](std::size_t k) { return "$K$" + std::to_string(k + 1); };
  std::uniform_int_distribution<std::size_t> pick(0, criteria.size() - 1);
  std::vector<std::string> formulas;
  for (std::size_t k = 0; k < criteria.size(); ++k) {
    const std::string c = cell(k), d = cell(pick(gen));
    for (const char* fn : {"SUMIFS", "AVERAGEIFS", "MAXIFS", "MINIFS"}) {
      formulas.push_back("=" + std::string(fn) + "($C$1:$C$300,$A$1:$A$300," + c + ")");
      formulas.push_back("=" + std::string(fn) + "($C$1:$C$300,$A$1:$A$300," + c + ",$B$1:$B$300," + d + ")");
      formulas.push_back("=" + std::string(fn) + "($G$1:$H$150,$E$1:$F$150," + c + ",$A$1:$B$150," + d + ")");
    }
    formulas.push_back("=COUNTIFS($A$1:$A$300," + c + ")");
    formulas.push_back("=COUNTIFS($A$1:$A$300," + c + ",$B$1:$B$300," + d + ",$C$1:$C$300," + cell(pick(gen)) + ")");
    formulas.push_back("=COUNTIFS($E$1:$F$150," + c + ",$G$1:$H$150," + d + ")");
    // A range running past the used rows, and the criteria range summed.
    formulas.push_back("=SUMIFS($C$1:$C$1000,$A$1:$A$1000," + c + ")");
    formulas.push_back("=SUMIFS($A$1:$A$300,$A$1:$A$300," + c + ")");
    formulas.push_back("=SUMIF($A$1:$A$300," + c + ",$C$1:$C$300)");
    formulas.push_back("=COUNTIF($A$1:$A$300," + c + ")");
    formulas.push_back("=AVERAGEIF($A$1:$A$300," + c + ",$C$1:$C$300)");
  }
  // Each formula twice, so that the second reads what the first kept.
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& f : formulas) {
      SCOPED_TRACE(f);
      EXPECT_EQ(indexed.eval(f), walked.eval(f));
    }
  Area a{FakeContext::kSheet1, 0, 0, 299, 0};
  EXPECT_NE(indexed.shared.findIndex(a), nullptr);  // the index served
}

// A criterion's text is read once and kept for every call that gives the same text; what is
// kept must be what reading it again gives. COUNTIF and SUMIF read their criterion afresh in
// every call, so each *IFS call, the first for its text and the ones after, must give what
// they give; a criterion cell changed between recalculations gives its new text's answer.
TEST(CriteriaIndexTest, KeptCriteriaGiveWhatReadingTheTextAgainGives) {
  FakeContext ctx;
  ctx.set("A1:A12", {Value("abc"), Value("ABC"), Value("a*c"), Value("ab"), Value(""), Value(3.0), Value("3"),
                     Value(-2.0), Value::boolean(true), Value("x?y"), Value(ErrorCode::NA), Value(7.5)});
  ctx.set("B1:B12", {Value(1.0), Value(2.0), Value(4.0), Value(8.0), Value(16.0), Value(32.0), Value(64.0),
                     Value(128.0), Value(256.0), Value(512.0), Value(1024.0), Value(2048.0)});
  const std::vector<Value> criteria = {
      Value("abc"), Value("ABC"), Value("=abc"), Value("<>abc"), Value("a*"), Value("A?C"), Value("a~*c"),
      Value("*"), Value("="), Value("<>"), Value(""), Value("3"), Value("=3"), Value("<>3"), Value(3.0),
      Value(">2"), Value("<=-2"), Value(">=7.5"), Value(">ab"), Value("TRUE"), Value("#N/A"), Value("x~?y")};
  for (int pass = 0; pass < 2; ++pass)
    for (const Value& c : criteria) {
      ctx.set("K1", c);
      SCOPED_TRACE(c.isText() ? "\"" + std::string(c.asText()) + "\"" : "a value");
      EXPECT_EQ(ctx.eval("=COUNTIFS($A$1:$A$12,$K$1)"), ctx.eval("=COUNTIF($A$1:$A$12,$K$1)"));
      EXPECT_EQ(ctx.eval("=SUMIFS($B$1:$B$12,$A$1:$A$12,$K$1)"), ctx.eval("=SUMIF($A$1:$A$12,$K$1,$B$1:$B$12)"));
    }
  // A bound built from a cell, as ">"&C2 builds it, changed between two recalculations.
  ctx.set("L1", Value(2.0));
  EXPECT_EQ(ctx.eval("=SUMIFS($B$1:$B$12,$A$1:$A$12,\">\"&$L$1)"), Value(32.0 + 2048.0));
  ctx.set("L1", Value(5.0));
  EXPECT_EQ(ctx.eval("=SUMIFS($B$1:$B$12,$A$1:$A$12,\">\"&$L$1)"), Value(2048.0));
}

// A call of many criteria reads each into the place its text is kept in, and texts share
// places: a place a criterion of the call holds must not be given to a later one of the same
// call. Each of 127 texts is met by one cell; a criterion lost so would let its cell through.
TEST(CriteriaIndexTest, EveryCriterionOfALongCallKeepsItsOwnText) {
  FakeContext ctx;
  for (const char* prefix : {"p", "q", "r", "s", "t", "u"}) {
    std::string formula = "=COUNTIFS(";
    for (int k = 1; k <= 127; ++k) {
      const std::string text = prefix + std::to_string(k);
      ctx.set("A" + std::to_string(k), Value(text));
      formula += std::string(k > 1 ? "," : "") + "$A$1:$A$140,\"<>" + text + "\"";
    }
    ctx.set("A128:A140", Value("other"));
    SCOPED_TRACE(prefix);
    EXPECT_EQ(ctx.eval(formula + ")"), Value(13.0));
  }
}

// A date in a criterion's text is a serial of its workbook's date system, and a date without
// its year takes the clock's year: the same text kept for a workbook of the other system, or
// read again in another year, must not give the first reading.
TEST(CriteriaIndexTest, KeptCriteriaFollowTheDateSystemAndTheClock) {
  class DatedContext : public FakeContext {
   public:
    DateSystem dateSystem(SheetId) const override { return dates; }
    DateSystem dates = DateSystem::D1900;
  };
  // 2024-01-01 is 45292 in the 1900 system and 43830 in the 1904 one; 4 March is 44989 in
  // 2023 and 45355 in 2024.
  DatedContext ctx;
  ctx.set("A1:A3", {Value(43830.0), Value(45000.0), Value(45292.0)});
  EXPECT_EQ(ctx.eval("=COUNTIFS($A$1:$A$3,\">=1/1/2024\")"), Value(1.0));
  ctx.dates = DateSystem::D1904;
  EXPECT_EQ(ctx.eval("=COUNTIFS($A$1:$A$3,\">=1/1/2024\")"), Value(3.0));
  ctx.dates = DateSystem::D1900;
  EXPECT_EQ(ctx.eval("=COUNTIFS($A$1:$A$3,\">=1/1/2024\")"), Value(1.0));
  EXPECT_EQ(ctx.eval("=COUNTIFS($A$1:$A$3,\"<=3/4\")"), Value(1.0));  // now is in 2023
  ctx.nowSerial = 45400.5;                                              // 2024-04-18
  EXPECT_EQ(ctx.eval("=COUNTIFS($A$1:$A$3,\"<=3/4\")"), Value(3.0));
}

}  // namespace criteria_index_test
}  // namespace platform::formula
