// Exact MATCH, VLOOKUP and HLOOKUP over a long range answer from an index of the range built
// once and shared by the calls of a recalculation; every result must be the one the scan of
// the range gives. Both contexts below hold the same random mixed cells: one keeps nothing
// (every call scans), the other keeps results (the calls after the first read the index), and
// each formula must give the same in both.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fake_context.h"
#include "platform/formula/shared_results.h"

namespace platform::formula {
namespace lookup_index_test {

using testing::FakeContext;

class SharingContext : public FakeContext {
 public:
  SharedResults* sharedResults() override { return &shared; }
  SharedResults shared;
};

// Cells of every kind a looked-up range meets, each drawn many times over 400 cells: numbers
// with a negative zero, numeric texts, texts differing in case (non-ASCII too) or holding
// wildcard characters and tildes, empty text, logicals, errors and blanks.
Value randomCell(std::mt19937& gen) {
  static const std::vector<Value> kinds = {
      Value(2.0), Value(3.0), Value(-2.0), Value(0.0), Value(-0.0), Value(2.5), Value(1e300), Value("3"),
      Value("2.5"), Value("abc"), Value("ABC"), Value("aBc"), Value("a*c"), Value("a~c"), Value("x?y"),
      Value("ǆ"), Value("Ǆ"), Value("straße"), Value(""), Value("b"), Value("TRUE"), Value::boolean(true),
      Value::boolean(false), Value(ErrorCode::NA), Value(ErrorCode::Div0), Value(), Value()};
  return kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(gen)];
}

TEST(LookupIndexTest, IndexedLookupsGiveWhatTheScanGives) {
  FakeContext scanned;
  SharingContext indexed;
  auto both = [&](const std::string& at, const Value& v) {
    scanned.set(at, v);
    indexed.set(at, v);
  };
  std::mt19937 gen(20261229);
  // A1:C400 a table of mixed keys, the first cell a blank; row 1000 from A a row of 300 keys
  // with a row of numbers under it.
  for (int r = 2; r <= 400; ++r) {
    const std::string row = std::to_string(r);
    if (Value v = randomCell(gen); !v.isEmpty()) both("A" + row, v);
    both("C" + row, Value(double(r)));
  }
  for (int c = 0; c < 300; ++c) {
    const std::string col = c < 26 ? std::string(1, char('A' + c))
                                   : std::string(1, char('A' + c / 26 - 1)) + char('A' + c % 26);
    if (Value v = randomCell(gen); !v.isEmpty()) both(col + "1000", v);
    both(col + "1001", Value(double(c)));
  }
  // The keys, one a cell of column K from K2: every kind met, ones no cell holds, patterns.
  const std::vector<Value> keys = {
      Value(2.0), Value(-0.0), Value(0.0), Value(3.0), Value(2.5), Value(1e300), Value(4.0), Value("3"),
      Value("2.5"), Value("abc"), Value("ABC"), Value("a*c"), Value("a~*c"), Value("a~~c"), Value("a~c"),
      Value("x?y"), Value("x~?y"), Value("a*"), Value("?"), Value("*"), Value("ǅ"), Value("STRASSE"),
      Value("STRAßE"), Value(""), Value("B"), Value("TRUE"), Value::boolean(true), Value::boolean(false),
      Value("none"), Value(ErrorCode::NA), Value()};
  for (std::size_t k = 0; k < keys.size(); ++k)
    if (!keys[k].isEmpty()) both("K" + std::to_string(k + 2), keys[k]);
  std::vector<std::string> formulas;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const std::string key = "$K$" + std::to_string(k + 2);
    for (const char* range : {"$A$1:$A$400", "$A$1:$A$5000", "$A:$A", "$A$2:$A$400"}) {
      formulas.push_back("=MATCH(" + key + "," + range + ",0)");
      formulas.push_back("=MATCH(" + key + "," + range + ",FALSE)");
    }
    formulas.push_back("=MATCH(" + key + ",$A$1000:$KN$1000,0)");
    formulas.push_back("=VLOOKUP(" + key + ",$A$1:$C$400,3,FALSE)");
    formulas.push_back("=VLOOKUP(" + key + ",$A$1:$C$400,3,0)");
    formulas.push_back("=HLOOKUP(" + key + ",$A$1000:$KN$1001,2,FALSE)");
    // Sorted look-ups bisect whether or not the range is sorted; arrays are always scanned.
    formulas.push_back("=MATCH(" + key + ",$A$1:$A$400,1)");
    formulas.push_back("=MATCH(" + key + ",$A$1:$A$400,-1)");
    formulas.push_back("=MATCH(" + key + ",{\"abc\",2,TRUE,\"a*c\",-0,\"\"},0)");
  }
  // Each formula twice, so that the second reads what the first kept.
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& f : formulas) {
      SCOPED_TRACE(f);
      EXPECT_EQ(indexed.eval(f), scanned.eval(f));
    }
  // The index served: the column, the whole column and the row.
  EXPECT_NE(indexed.shared.findIndex(Area{FakeContext::kSheet1, 0, 0, 399, 0}), nullptr);
  EXPECT_NE(indexed.shared.findIndex(Area{FakeContext::kSheet1, 0, 0, kMaxRows - 1, 0}), nullptr);
  EXPECT_NE(indexed.shared.findIndex(Area{FakeContext::kSheet1, 999, 0, 999, 299}), nullptr);
}

}  // namespace lookup_index_test
}  // namespace platform::formula
