// Exact MATCH and VLOOKUP down a column read the looked-up range from an index kept for the
// recalculation; the index follows every change of the range: a cell edited, a formula cell of
// it computed again, both undone, and the range written as formulas that are computed in the
// same recalculation as the look-ups reading them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/formula/shared_results.h"
#include "platform/sheet/area_snapshot.h"
#include "platform/sheet/calculator.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_kept_lookups_test {

using formula::Value;
using testing::WorkbookTest;

class KeptLookupsTest : public WorkbookTest {
 protected:
  static constexpr int kRows = 1000, kLookups = 40;
  // A1:A1000 the numbers 0 to 299 over and over (A10 a formula showing E1, 5000), F beside
  // them ten times the row; per row of the first forty a key in D, its MATCH in B (over
  // A1:A2000, past the used rows) and its VLOOKUP of F in C.
  void SetUp() override {
    shown.resize(2 * kRows);
    for (int i = 1; i <= kRows; ++i) {
      shown[i - 1] = Value(double((i - 1) % 300));
      put("A" + std::to_string(i), shown[i - 1]);
      put("F" + std::to_string(i), Value(10.0 * i));
    }
    put("E1", Value(5000.0));
    formula("A10", "=E1");
    shown[9] = Value(5000.0);
    for (int r = 1; r <= kLookups; ++r) {
      const std::string row = std::to_string(r);
      put("D" + row, Value(double(r * 37 % 320)));
      formula("B" + row, "=MATCH(D" + row + ",$A$1:$A$2000,0)");
      formula("C" + row, "=VLOOKUP(D" + row + ",$A$1:$F$1000,6,FALSE)");
    }
    put("D40", Value(5000.0));
  }
  // Each look-up against the first row of `shown` holding its key.
  void expectLookups() {
    for (int r = 1; r <= kLookups; ++r) {
      const std::string row = std::to_string(r);
      SCOPED_TRACE(row);
      const Value key = get("D" + row);
      int first = 0;
      for (int i = 1; i <= 2 * kRows && !first; ++i)
        if (shown[i - 1] == key) first = i;
      const Value na(formula::ErrorCode::NA);
      EXPECT_EQ(get("B" + row), first ? Value(double(first)) : na);
      EXPECT_EQ(get("C" + row), first && first <= kRows ? Value(10.0 * first) : na);
    }
  }
  formula::Area column() const { return formula::Area{sheet.id(), 0, 0, kRows - 1, 0}; }
  std::vector<Value> shown;  // what A1:A1000 show
};

TEST_F(KeptLookupsTest, LookupsFollowEditsOfTheirRangeAndTheirUndoing) {
  expectLookups();
  ASSERT_NE(app.calculator().sharedResults()->findIndex(column()), nullptr);  // the index served

  // The first 1 of the column edited to a text: the next 1 is found, the text is no key.
  AreaSnapshot beforeText(sheet, formula::Area{sheet.id(), 1, 0, 1, 0});
  put("A2", Value("'1"));  // the text 1
  shown[1] = Value("1");
  put("D1", Value(1.0));
  expectLookups();
  // A formula cell of the range computed again to a key found further down before.
  AreaSnapshot beforeInput(sheet, formula::Area{sheet.id(), 0, 4, 0, 4});
  put("E1", Value(1.0));
  shown[9] = Value(1.0);
  expectLookups();
  // A key written below the used rows, inside the MATCH's range and outside the VLOOKUP's.
  put("D39", Value(7777.0));
  expectLookups();
  put("A1500", Value(7777.0));
  shown[1499] = Value(7777.0);
  expectLookups();
  // Both undone, the last first.
  beforeInput.restore(app);
  shown[9] = Value(5000.0);
  expectLookups();
  beforeText.restore(app);
  shown[1] = Value(1.0);
  expectLookups();

  // The range written as formulas: computed before the look-ups index it.
  at("A1:A1000").setFormula("=MOD(ROW()*7,311)");
  for (int i = 1; i <= kRows; ++i) shown[i - 1] = Value(double(i * 7 % 311));
  expectLookups();
}

}  // namespace sheet_kept_lookups_test
}  // namespace platform::sheet
