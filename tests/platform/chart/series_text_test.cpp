#include "platform/chart/series_text.h"

#include <gtest/gtest.h>

#include "platform/formula/fake_context.h"

namespace chart_series_text_test {

using platform::chart::readSeriesText;
using platform::formula::Value;
using platform::formula::testing::FakeContext;

std::vector<Value> nums(std::initializer_list<double> v) {
  std::vector<Value> out;
  for (double d : v) out.emplace_back(d);
  return out;
}

// Every form of series text the add-in and the files write, read one way.
TEST(SeriesText, ReadsRangesNamesUnionsAndConstants) {
  FakeContext ctx;
  auto bob = ctx.addSheet("Book1.xlsx", "Bob's data");
  auto chinese = ctx.addSheet("Book1.xlsx", "数据 2");
  ctx.set("A1:A3", {1, 2, 3});
  ctx.set("'Bob''s data'!B2:B3", {5, 6});
  ctx.set("'数据 2'!C1", 7);
  ctx.defineName("Observed", "='Bob''s data'!$B$2:$B$3", bob);
  struct Case {
    const char* text;
    std::vector<Value> values;
    bool viaName = false;
    bool literal = false;
  } cases[] = {
      {"=Sheet1!$A$1:$A$3", nums({1, 2, 3})},
      {"Sheet1!R1C1:R2C1", nums({1, 2})},
      {"='Bob''s data'!R2C2,'Bob''s data'!R3C2", nums({5, 6})},
      {"=('数据 2'!$C$1,'数据 2'!$C$2)", {Value(7.0), Value()}},
      {"='Bob''s data'!Observed", nums({5, 6}), true},
      {"=Sheet1!$A$2:$A$5", {Value(2.0), Value(3.0), Value(), Value()}},
      {"={0.5,1,1.5}", nums({0.5, 1, 1.5}), false, true},
      {"={\"a\",2;TRUE,4}", {Value("a"), Value(2.0), Value::boolean(true), Value(4.0)}, false, true},
  };
  for (const Case& c : cases) {
    auto r = readSeriesText(c.text, ctx, FakeContext::kSheet1);
    EXPECT_TRUE(r.ok()) << c.text << ": " << r.error;
    EXPECT_EQ(r.values, c.values) << c.text;
    EXPECT_EQ(r.viaName, c.viaName) << c.text;
    EXPECT_EQ(r.literal, c.literal) << c.text;
  }
  // A name without a sheet is the chart's own sheet's first.
  EXPECT_EQ(readSeriesText("=Observed", ctx, bob).values, nums({5, 6}));
  EXPECT_EQ(readSeriesText("=C1", ctx, chinese).values, nums({7}));
  EXPECT_TRUE(readSeriesText("", ctx, FakeContext::kSheet1).values.empty());
}

// Categories over several columns of one area read as levels, one per column, outermost
// first (a block wider than high: one per row); a single row, a single column and a union
// give one list.
TEST(SeriesText, CategoriesOfSeveralColumnsReadAsLevels) {
  FakeContext ctx;
  ctx.set("A1:A3", {Value("a"), Value("a"), Value("b")});
  ctx.set("B1:B3", {1, 2, 1});
  ctx.set("C1:D1", {7, 8});
  using Levels = std::vector<std::vector<Value>>;
  struct Case {
    const char* text;
    Levels levels;
  } cases[] = {
      {"=Sheet1!$A$1:$B$3", {{Value("a"), Value("a"), Value("b")}, nums({1, 2, 1})}},
      {"=Sheet1!R1C1:R2C2", {{Value("a"), Value("a")}, nums({1, 2})}},
      {"=Sheet1!$A$1:$D$2", {{Value("a"), Value(1.0), Value(7.0), Value(8.0)}, {Value("a"), Value(2.0), Value(), Value()}}},
      {"={\"a\",1;\"b\",2;\"b\",3}", {{Value("a"), Value("b"), Value("b")}, nums({1, 2, 3})}},
      {"=Sheet1!$A$1:$A$3", {}},
      {"=Sheet1!$C$1:$D$1", {}},
      {"=(Sheet1!$A$1:$B$2,Sheet1!$A$3:$B$3)", {}},
  };
  for (const Case& c : cases) {
    auto r = readSeriesText(c.text, ctx, FakeContext::kSheet1);
    ASSERT_TRUE(r.ok()) << c.text;
    EXPECT_EQ(r.levels, c.levels) << c.text;
  }
  // The values stay as they were, row by row.
  EXPECT_EQ(readSeriesText("=Sheet1!$A$1:$B$2", ctx, FakeContext::kSheet1).values,
            (std::vector<Value>{Value("a"), Value(1.0), Value("a"), Value(2.0)}));
}

// A name that computes its values from the cells (the jittered positions of a plot) gives
// them as the host evaluates the name, as an array.
TEST(SeriesText, ReadsTheValuesANameComputes) {
  FakeContext ctx;
  ctx.set("A1:A4", {5, 7, 5, 5});
  ctx.defineName("Jitter", "=1+(COUNTIF(OFFSET($A$1,,,ROW($A$1:$A$4)-ROW($A$1)+1),$A$1:$A$4)-1)*0.05");
  ctx.defineName("Twice", "=$A$1:$A$2*2");
  auto r = readSeriesText("=Sheet1!Jitter", ctx, FakeContext::kSheet1);
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.values.size(), 4u);
  const double expected[] = {1, 1, 1.05, 1.1};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(r.values[i].asNumber(), expected[i], 1e-12) << i;
  EXPECT_TRUE(r.viaName);
  EXPECT_TRUE(r.computed);
  EXPECT_TRUE(r.reference.areas.empty());
  EXPECT_EQ(readSeriesText("=Twice", ctx, FakeContext::kSheet1).values, nums({10, 14}));
}

TEST(SeriesText, TextThatNamesNothingSaysSo) {
  FakeContext ctx;
  for (const char* bad : {"='Bob's data'!Observed", "=NoSuchName", "=Nowhere!A1", "={1,2"}) {
    auto r = readSeriesText(bad, ctx, FakeContext::kSheet1);
    EXPECT_EQ(r.error, "Reference is not valid.") << bad;
    EXPECT_TRUE(r.values.empty()) << bad;
  }
}

}  // namespace chart_series_text_test
