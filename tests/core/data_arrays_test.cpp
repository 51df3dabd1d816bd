#include "core/data_arrays.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "core_fixture.h"
#include "platform/sheet/worksheet.h"

namespace core_data_arrays_test {

using namespace Dorn_Func;
using platform::formula::Value;

class DataArrays : public core_testing::CoreTest {
 protected:
  Range at(const char* address) { return book->worksheets().item(1).range(address); }
  void column(const char* first, std::initializer_list<Value> values) {
    int i = 0;
    for (const auto& v : values) at(first).offset(i++, 0).setValue(v);
  }
  std::vector<Value> read(const char* first, int n, int col = 0) {
    std::vector<Value> out;
    for (int i = 0; i < n; ++i) out.push_back(at(first).offset(i, col).value());
    return out;
  }
};

TEST_F(DataArrays, BlanksAreSkippedAndOrderKept) {
  DataArray values;
  column("A1", {5.0, Value(), 3.0, Value(""), 4.0});
  EXPECT_EQ(LoadDataArray(values, at("A1:A5")), 3);
  EXPECT_EQ(ArrayCount(values), 3);
  EXPECT_EQ(WriteDataArray(values, at("C1")), 3);
  EXPECT_EQ(read("C1", 4), (std::vector<Value>{5.0, 3.0, 4.0, Value()}));

  EXPECT_EQ(SortDataArray(values, false), 3);
  WriteDataArray(values, at("D1:F9"));
  EXPECT_EQ(read("D1", 3), (std::vector<Value>{3.0, 4.0, 5.0}));
  SortDataArray(values, true);
  WriteDataArray(values, at("E1"));
  EXPECT_EQ(read("E1", 3), (std::vector<Value>{5.0, 4.0, 3.0}));
}

TEST_F(DataArrays, BlockIsReadRowByRowAndALaterLoadReplacesTheArray) {
  DataArray values;
  at("A1").setValue(Value(1.0));
  at("B1").setValue(Value(2.0));
  at("A2").setValue(Value(3.0));
  at("B2").setValue(Value(4.0));
  EXPECT_EQ(LoadDataArray(values, at("A1:B2")), 4);
  WriteDataArray(values, at("D1"));
  EXPECT_EQ(read("D1", 4), (std::vector<Value>{1.0, 2.0, 3.0, 4.0}));
  EXPECT_EQ(LoadDataArray(values, at("B2")), 1);
  EXPECT_EQ(SortDataArray(values, false), 1);
  EXPECT_EQ(WriteDataArray(values, at("E1")), 1);
  EXPECT_EQ(read("E1", 2), (std::vector<Value>{4.0, Value()}));
}

// A load refuses, by the toolkit's messages, a range without a number and one with a text
// among its numbers; it takes every area of its range, as the count of its numbers does.
TEST_F(DataArrays, LoadTakesNumbersOnlyFromEveryArea) {
  DataArray values;
  column("A1", {"x", "y"});
  auto message = [](const Range& r) {
    try {
      DataArray refused;
      LoadDataArray(refused, r);
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(message(at("A1:A2")), "The data range holds no number!");
  column("B1", {1.0, "text", 2.0});
  EXPECT_EQ(message(at("B1:B3")), "The data range holds values that are not numbers!");
  column("C1", {5.0, 3.0});
  column("D1", {4.0, 1.0, 2.0});
  const Range twoAreas = at("C1:C2,D1:D3");
  EXPECT_EQ(LoadDataArray(values, twoAreas), 5);
  EXPECT_EQ(SortDataArray(values, false), 5);
  WriteDataArray(values, at("E1"));
  EXPECT_EQ(read("E1", 5), (std::vector<Value>{1.0, 2.0, 3.0, 4.0, 5.0}));
}

// Each caller owns its array: a write or sort before its own first load is refused, and
// loading another array leaves it as it was.
TEST_F(DataArrays, EachArrayIsItsCallersOwn) {
  DataArray first, second;
  EXPECT_THROW(WriteDataArray(first, at("E1")), std::out_of_range);
  EXPECT_THROW(SortDataArray(first, false), std::out_of_range);
  TaggedArray pooled;
  EXPECT_THROW(WriteTaggedArray(pooled, at("E1")), std::out_of_range);
  column("A1", {3.0, 1.0});
  column("B1", {8.0, 9.0, 7.0});
  EXPECT_EQ(LoadDataArray(first, at("A1:A2")), 2);
  EXPECT_EQ(LoadDataArray(second, at("B1:B3")), 3);
  EXPECT_EQ(SortDataArray(first, false), 2);
  EXPECT_EQ(WriteDataArray(first, at("E1")), 2);
  EXPECT_EQ(read("E1", 3), (std::vector<Value>{1.0, 3.0, Value()}));
  EXPECT_EQ(ArrayCount(second), 3);
}

TEST_F(DataArrays, TaggedArrayKeepsTagsWithTheirValues) {
  TaggedArray pooled;
  column("A1", {7.0, 1.0, 4.0});
  column("B1", {3.0, 9.0});
  EXPECT_EQ(LoadTaggedArray(pooled, at("A1:A3"), at("B1:B2")), 5);
  WriteTaggedArray(pooled, at("D1"));
  EXPECT_EQ(read("D1", 5), (std::vector<Value>{"A", "A", "A", "B", "B"}));
  EXPECT_EQ(SortTaggedArray(pooled, false), 5);
  WriteTaggedArray(pooled, at("D1"));
  EXPECT_EQ(read("D1", 5, 0), (std::vector<Value>{"A", "B", "A", "A", "B"}));
  EXPECT_EQ(read("D1", 5, 1), (std::vector<Value>{1.0, 3.0, 4.0, 7.0, 9.0}));
}

TEST_F(DataArrays, TiedValuesTakeTheExchangeSortsOrderOfTags) {
  TaggedArray pooled;
  // The exchange sort is not stable: A:2, B:2, B:1 sorts to B:1, B:2, A:2 (the 1 is
  // exchanged with the first 2, which lands behind the other), where a stable sort
  // would keep A:2 before B:2.
  column("A1", {2.0});
  column("B1", {2.0, 1.0});
  LoadTaggedArray(pooled, at("A1"), at("B1:B2"));
  SortTaggedArray(pooled, false);
  WriteTaggedArray(pooled, at("D1"));
  EXPECT_EQ(read("D1", 3, 0), (std::vector<Value>{"B", "B", "A"}));
  EXPECT_EQ(read("D1", 3, 1), (std::vector<Value>{1.0, 2.0, 2.0}));
}

// Numbers are sorted without comparing every pair, yet equal values end exactly where the
// exchange scheme (every pair i < j, exchanged when out of order) leaves them: random samples
// with many ties, both directions, against the scheme itself.
TEST_F(DataArrays, TiedNumbersEndWhereTheExchangeSchemeLeavesThem) {
  TaggedArray pooled;
  std::mt19937 random(20261217);
  for (int trial = 0; trial < 300; ++trial) {
    const int n1 = 1 + static_cast<int>(random() % 25), n2 = static_cast<int>(random() % 25);
    const int spread = 1 + static_cast<int>(random() % 6);
    std::vector<std::pair<std::string, double>> items;
    at("A1:B40").clearContents();
    for (int i = 0; i < n1; ++i) items.push_back({"A", double(random() % spread)});
    for (int i = 0; i < n2; ++i) items.push_back({"B", double(random() % spread)});
    for (int i = 0; i < n1 + n2; ++i) at(i < n1 ? "A1" : "B1").offset(i < n1 ? i : i - n1, 0).setValue(Value(items[i].second));
    for (bool descending : {false, true}) {
      SCOPED_TRACE(std::to_string(trial) + (descending ? " descending" : " ascending"));
      std::vector<std::pair<std::string, double>> expected = items;
      for (std::size_t i = 0; i + 1 < expected.size(); ++i)
        for (std::size_t j = i + 1; j < expected.size(); ++j)
          if (descending ? expected[i].second < expected[j].second : expected[i].second > expected[j].second)
            std::swap(expected[i], expected[j]);
      LoadTaggedArray(pooled, at("A1").resize(n1, 1), at("B1").resize(std::max(n2, 1), 1));
      ASSERT_EQ(SortTaggedArray(pooled, descending), n1 + n2);
      WriteTaggedArray(pooled, at("D1"));
      for (int i = 0; i < n1 + n2; ++i) {
        ASSERT_EQ(at("D1").offset(i, 0).value(), Value(expected[i].first)) << "row " << i;
        ASSERT_EQ(at("D1").offset(i, 1).value(), Value(expected[i].second)) << "row " << i;
      }
    }
  }
}

TEST_F(DataArrays, CopyToColumnCopiesEveryCellRowByRow) {
  at("A1:C2").setValue(Value(0.0));
  at("B1").setValue(Value("b"));
  at("C2").setValue(Value());
  EXPECT_EQ(CopyToColumn(at("A1:C2"), at("E3")), 6);
  EXPECT_EQ(read("E3", 6), (std::vector<Value>{0.0, "b", 0.0, 0.0, 0.0, Value()}));
  EXPECT_EQ(CopyToColumn(at("B1"), at("G1")), 1);
  EXPECT_EQ(at("G1").value(), Value("b"));
}

}  // namespace core_data_arrays_test
