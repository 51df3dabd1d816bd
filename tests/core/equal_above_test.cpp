#include "core/equal_above.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/category_lists.h"
#include "core_fixture.h"
#include "platform/sheet/worksheet.h"

namespace core_equal_above_test {

using namespace Dorn_Func;
using platform::formula::Value;

class EqualAboveTest : public core_testing::CoreTest {
 protected:
  platform::sheet::Worksheet& sheet() { return book->worksheets().item(1); }
};

// Each value's nearest equal value above, as COUNTIF's criterion of the value finds it: the
// same double (0 and -0 alike), both empty; a text or an error has none.
TEST_F(EqualAboveTest, NearestEqualValueAbove) {
  const std::vector<Value> values = {Value(4.0), Value(7.0),  Value(4.0),         Value(),      Value(4.0),
                                     Value(0.0), Value(-0.0), Value(std::string("a")), Value(std::string("a")), Value()};
  EXPECT_EQ(EqualAbove(values), (std::vector<std::int32_t>{-1, -1, 0, -1, 2, -1, 5, -1, -1, 3}));
}

// The links of a column of formulas, calculated first, give the counts of the equal values down
// to each row that COUNTIF($A$1:A1,A1) filled down gives.
TEST_F(EqualAboveTest, LinksCountAsCountIfOverTheRowsAbove) {
  const double xs[] = {0.1, 0.3, 0.1, 0.2, 0.3, 0.3, 0.1};
  for (int i = 0; i < 7; ++i) sheet().range("B1").offset(i, 0).setValue(Value(xs[i]));
  sheet().range("A1:A7").setFormula("=B1*3");  // 0.1*3 and 0.3*3 are no round numbers
  sheet().range("C1:C7").setFormula("=COUNTIF($A$1:A1,A1)");
  const std::vector<std::int32_t> above = EqualAbove(sheet().range("A1:A7"));
  sheet().calculate();
  std::vector<int> counts;
  for (std::int32_t a : above) counts.push_back(a < 0 ? 1 : counts[static_cast<std::size_t>(a)] + 1);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(counts[static_cast<std::size_t>(i)], sheet().range("C1").offset(i, 0).value().asNumber()) << i;
}

// The first cell of each category as "=" compares them: letter case ignored, a number never a
// text, an empty cell or the empty text no category; the list's cells read those cells.
TEST_F(EqualAboveTest, FirstAppearancesOfEachCategory) {
  const std::vector<Value> keys = {Value(std::string("b")), Value(), Value(7.0), Value(std::string("B")),
                                   Value(), Value(std::string("")), Value(7.0), Value(std::string("a"))};
  for (std::size_t i = 0; i < keys.size(); ++i) sheet().range("A1").offset(static_cast<std::int32_t>(i), 0).setValue(keys[i]);
  sheet().range("A5").setFormula(R"(="7")");  // a text typed in would be taken as the number
  EXPECT_EQ(DistinctFirstRows(sheet().range("A1:A8")), (std::vector<std::int32_t>{0, 2, 4, 7}));
  WriteFirstAppearances(sheet().range("A1:A8"), sheet().range("C1:C6"));
  sheet().calculate();
  EXPECT_EQ(sheet().range("C1").formula(), "=$A$1");
  EXPECT_EQ(sheet().range("C4").formula(), "=$A$8");
  EXPECT_EQ(sheet().range("C3").value(), Value(std::string("7")));
  EXPECT_EQ(sheet().range("C5").value(), Value(std::string("")));
}

}  // namespace core_equal_above_test
