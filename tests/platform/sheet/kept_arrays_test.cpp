// A small array that every row of a block computes alike is kept across the rows: each row's
// leverage over a design of 200 rows inverts X'X once, not once a row. The arrays a row makes of
// its own cells come and go; the kept ones follow every change of the cells they read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/formula/shared_results.h"
#include "platform/sheet/calculator.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_kept_arrays_test {

using formula::ErrorCode;
using formula::Value;
using testing::WorkbookTest;

class KeptArraysTest : public WorkbookTest {
 protected:
  // A design of ones and x in A1:B200; each row's leverage in C, as an array formula reading its
  // row by absolute addresses.
  KeptArraysTest() {
    for (int r = 1; r <= 200; ++r) {
      put("A" + std::to_string(r), 1.0);
      put("B" + std::to_string(r), 0.1 * r + (r % 7) * 0.3);
    }
    for (int r = 1; r <= 200; ++r) {
      const std::string row = "$A$" + std::to_string(r) + ":$B$" + std::to_string(r);
      at("C" + std::to_string(r))
          .setFormulaArray("=MMULT(MMULT(" + row + ",MINVERSE(MMULT(TRANSPOSE($A$1:$B$200),$A$1:$B$200))),TRANSPOSE(" +
                           row + "))");
    }
    formula("D1", "=SUM(C1:C200)");
  }
  // The leverage of `row` computed afresh: relative addresses keep nothing.
  double fresh(int row) {
    const std::string r = std::to_string(row);
    at("E1").setFormulaArray("=MMULT(MMULT(A" + r + ":B" + r + ",MINVERSE(MMULT(TRANSPOSE(A1:B200),A1:B200))),TRANSPOSE(A" +
                             r + ":B" + r + "))");
    return num("E1");
  }
  std::size_t arraysKept() { return app.calculator().sharedResults()->arraysKept(); }
};

TEST_F(KeptArraysTest, EveryRowsLeverageFromOneInverse) {
  // The leverages of a fit of two coefficients add up to 2.
  EXPECT_NEAR(num("D1"), 2, 1e-12);
  EXPECT_DOUBLE_EQ(num("C17"), fresh(17));
  EXPECT_GT(arraysKept(), 0u);
  EXPECT_LE(arraysKept(), formula::SharedResults::kArraysInUse);

  put("B40", 500.0);  // far out: its leverage nears 1, every other row's moves
  EXPECT_NEAR(num("D1"), 2, 1e-12);
  EXPECT_DOUBLE_EQ(num("C40"), fresh(40));
  EXPECT_DOUBLE_EQ(num("C3"), fresh(3));
  EXPECT_GT(num("C40"), 0.9);
}

// The list of distinct keys over 2 000 rows, one array formula a row: the first occurrences of
// the keys, the same large array in every row, are worked out once a recalculation, not once a
// row, and follow a change of the keys.
using KeptLargeArraysTest = WorkbookTest;

TEST_F(KeptLargeArraysTest, DistinctKeysOfALongColumn) {
  for (int r = 1; r <= 2000; ++r) put("A" + std::to_string(r), static_cast<double>(r % 7));
  for (int r = 1; r <= 2000; ++r)
    at("B" + std::to_string(r))
        .setFormulaArray("=IFERROR(INDEX($A$1:$A$2000,SMALL(IF(MATCH($A$1:$A$2000,$A$1:$A$2000,0)=ROW($A$1:$A$2000),ROW($A$1:$A$2000),2001),ROW(" +
                         std::to_string(r) + ":" + std::to_string(r) + "))),\"\")");
  const double firsts[] = {1, 2, 3, 4, 5, 6, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(num("B" + std::to_string(i + 1)), firsts[i]) << i;
  EXPECT_EQ(at("B8").value(), Value(""));
  EXPECT_GT(app.calculator().sharedResults()->arraysKept(), 0u);
  put("A1000", 9.0);
  EXPECT_EQ(num("B8"), 9);
}

// The list of distinct kinds of a defect log, one array formula a row: each row counts the
// rows above it against the whole column as criteria and picks the first kind not counted yet.
// The column holds texts in any case, numbers and their digits as text, logicals, blanks and
// a formula; the list follows a value written into the column between recalculations, a formula
// cell of it recomputed in the recalculation that computes the list, and an error in it.
TEST_F(KeptLargeArraysTest, DistinctKindsOfAColumnOfMixedValues) {
  const int n = 300;
  std::vector<Value> column(n);
  const Value cycle[] = {Value("Bolt"), Value("nut"), Value("NUT"), Value(3), Value("3"),
                         Value::boolean(true), Value(), Value("Washer"), Value(0)};
  for (int i = 0; i < n; ++i) column[i] = cycle[i % std::size(cycle)];
  // The digits as text come from a formula: written as a value they would be a number.
  for (int i = 0; i < n; ++i)
    if (column[i] == Value("3")) formula("A" + std::to_string(i + 2), "=\"3\"");
    else if (!column[i].isEmpty()) put("A" + std::to_string(i + 2), column[i]);
  // A5, the fourth record, follows E1.
  put("E1", Value("Spring"));
  formula("A5", "=E1");
  column[3] = Value("Spring");
  put("C1", Value("Kinds"));
  const std::string range = "$A$2:$A$" + std::to_string(n + 1);
  for (int r = 2; r <= 41; ++r) {
    const std::string fresh = "(COUNTIF($C$1:C" + std::to_string(r - 1) + "," + range + ")=0)*(" + range + "<>\"\")";
    at("C" + std::to_string(r))
        .setFormulaArray("=IF(OR(" + fresh + "),INDEX(" + range + ",MATCH(1," + fresh + ",0)),\"\")");
  }
  // The kinds in order of first occurrence, as COUNTIF tells them apart: texts without case,
  // a number and its digits as text alike, blanks left out.
  auto sameKind = [](const Value& a, const Value& b) {
    auto number = [](const Value& v) -> std::optional<double> {
      if (v.isNumber()) return v.asNumber();
      if (v.isText() && v.asText() == "3") return 3.0;
      return std::nullopt;
    };
    if (number(a) && number(b)) return *number(a) == *number(b);
    if (a.isText() && b.isText()) {
      std::string x = a.asText(), y = b.asText();
      for (char& c : x) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (char& c : y) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return x == y;
    }
    return a == b;
  };
  auto expectKinds = [&](const char* when) {
    std::vector<Value> kinds;
    for (const Value& v : column)
      if (!v.isEmpty() && std::none_of(kinds.begin(), kinds.end(), [&](const Value& k) { return sameKind(k, v); }))
        kinds.push_back(v);
    for (int r = 2; r <= 41; ++r) {
      const std::size_t k = static_cast<std::size_t>(r - 2);
      EXPECT_EQ(get("C" + std::to_string(r)), k < kinds.size() ? kinds[k] : Value("")) << when << ", row " << r;
    }
  };
  expectKinds("written");
  put("A2", Value("Gear"));
  column[0] = Value("Gear");
  expectKinds("a record changed");
  put("E1", Value("Clip"));
  column[3] = Value("Clip");
  expectKinds("a formula record recomputed");
  put("A100", Value(ErrorCode::NA));
  for (int r = 2; r <= 41; ++r) EXPECT_EQ(get("C" + std::to_string(r)), Value(ErrorCode::NA)) << "row " << r;
  put("A100", Value("Clamp"));
  column[98] = Value("Clamp");
  expectKinds("the error replaced");
}

}  // namespace sheet_kept_arrays_test
}  // namespace platform::sheet
