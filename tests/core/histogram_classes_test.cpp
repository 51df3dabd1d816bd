#include "core/histogram_classes.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/globals.h"
#include "core/report_table.h"
#include "core_fixture.h"
#include "platform/formula/value.h"
#include "platform/sheet/worksheet.h"

namespace core_histogram_classes_test {

using namespace Dorn_Func;
namespace sh = platform::sheet;
using platform::formula::Value;

// The values in column A, their statistics in C1:C6 (minimum, maximum, decimals, class count,
// range, width) and the class rows from E1: lower limit, upper limit, centre, count.
class HistogramClassesTest : public core_testing::CoreTest {
 protected:
  sh::Worksheet& sheet() { return book->worksheets().item(1); }
  Range at(const char* address) { return sheet().range(address); }
  double number(const Range& cell) { return cell.value().asNumber(); }

  void Write(HistogramForm form, const std::vector<double>& data, int decimal, int k, int rows) {
    sheet().range("A1:H60").clearContents();
    names = ReportNames();
    const auto n = static_cast<std::int32_t>(data.size());
    for (std::int32_t i = 0; i < n; ++i) at("A1").offset(i, 0).setValue(Value(data[i]));
    const Range values = at("A1").resize(n, 1);
    names.Cell("Data", values);
    at("C1").setFormula(names.Fill("=Min({Data})"));
    at("C2").setFormula(names.Fill("=Max({Data})"));
    at("C3").setValue(Value(double(decimal)));
    at("C4").setValue(Value(double(k)));
    at("C5").setFormula("=C2-C1");
    const char* cells[] = {"Min", "Max", "Decimal", "Intervals", "Range", "Width"};
    for (int i = 0; i < 6; ++i) names.Cell(cells[i], at("C1").offset(i, 0));
    names.Cell("Bins", at("F1").resize(k - 1, 1));
    const HistogramClasses t = ClassTables(form);
    at("C6").setFormula(names.Fill(t.width));
    const Range first = at("E1");
    WriteCells(t.first, first, names, kLangEnglish);
    WriteRepeated(t.lowers, first.offset(1, 0), {.count = rows - 1, .first = 2}, names, kLangEnglish);
    if (form.rows == ClassRows::Live) {
      WriteRepeated(t.classes, first, {.count = rows, .filled = true}, names, kLangEnglish);
    } else {
      WriteRepeated(t.classes, first, {.count = k - 1}, names, kLangEnglish);
      WriteCells(t.last, first.offset(k - 1, 0), names, kLangEnglish);
    }
    if (!t.counts.empty()) {
      ReportCell counts = t.counts.front();
      counts.rows = k;
      WriteCells(std::span(&counts, 1), first, names, kLangEnglish);
    }
  }

  struct Classes {
    std::vector<double> lower, upper, centre;
    std::vector<double> counts;
  };
  void Expect(const Classes& c) {
    for (std::size_t i = 0; i < c.counts.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const Range row = at("E1").offset(static_cast<std::int32_t>(i), 0);
      EXPECT_NEAR(number(row), c.lower[i], 1e-12);
      EXPECT_NEAR(number(row.offset(0, 1)), c.upper[i], 1e-12);
      EXPECT_NEAR(number(row.offset(0, 2)), c.centre[i], 1e-12);
      EXPECT_EQ(number(row.offset(0, 3)), c.counts[i]);
    }
  }

  ReportNames names;
};

// Expected limits worked out by hand from the rules; the counts are those of
// numpy.histogram(data, limits) (classes closed below, the last closed above too) for
// HalfUnit, and of numpy.histogram of the negated values over the negated limits (classes
// closed above, the first closed below too) for TenthWidth.
TEST_F(HistogramClassesTest, HalfUnitClassesAndCounts) {
  struct Case {
    const char* what;
    std::vector<double> data;
    int decimal;
    int k;
    Classes classes;
  };
  std::vector<double> driftLower, driftUpper, driftCentre, driftCounts(24, 0);
  for (int i = 0; i < 24; ++i) {
    driftLower.push_back(-1.5 + 0.1 * i);
    driftUpper.push_back(i < 23 ? -1.4 + 0.1 * i : 1.5);
    driftCentre.push_back((driftLower.back() + driftUpper.back()) / 2);
  }
  driftCounts[5] = driftCounts[15] = driftCounts[23] = 1;
  const Case cases[] = {
      // Width 2.5: 2 is the second class's lower limit and counts there, not in the first.
      {"a value on a limit", {0, 1, 2, 3, 4}, 0, 2, {{-0.5, 2}, {2, 4.5}, {0.75, 3.25}, {2, 3}}},
      {"negative values",
       {-7, -5, -4, -1},
       0,
       5,
       {{-7.5, -6.1, -4.7, -3.3, -1.9}, {-6.1, -4.7, -3.3, -1.9, -0.5}, {-6.8, -5.4, -4, -2.6, -1.2}, {1, 1, 1, 0, 1}}},
      // Width 1/11, each limit a tenth on: 4.5 to 5.5, the last ending at 5.6; class 6 holds all.
      {"all values equal",
       {5, 5, 5},
       0,
       11,
       {{4.5, 4.6, 4.7, 4.8, 4.9, 5, 5.1, 5.2, 5.3, 5.4, 5.5},
        {4.6, 4.7, 4.8, 4.9, 5, 5.1, 5.2, 5.3, 5.4, 5.5, 5.6},
        {4.55, 4.65, 4.75, 4.85, 4.95, 5.05, 5.15, 5.25, 5.35, 5.45, 5.55},
        {0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0}}},
      {"two values",
       {1.5, 2.25},
       2,
       4,
       {{1.495, 1.685, 1.875, 2.065}, {1.685, 1.875, 2.065, 2.255}, {1.59, 1.78, 1.97, 2.16}, {1, 0, 0, 1}}},
      // Width 0.125, but each limit rounds to a tenth more: the chain ends at 0.9, short of the
      // maximum 1, and the last class reaches half a unit past it to take it.
      {"the maximum past the chained limits", {-1, 0, 1}, 0, 24, {driftLower, driftUpper, driftCentre, driftCounts}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write({ClassRule::HalfUnit, ClassRows::Fixed}, c.data, c.decimal, c.k, c.k);
    Expect(c.classes);
  }
}

// Room for 50 classes: the rows past the Intervals cell show "", and the class in its row is
// the last; another count in the cell moves the limits and the last class with it.
TEST_F(HistogramClassesTest, LiveRowsFollowTheClassCount) {
  Write({ClassRule::HalfUnit, ClassRows::Live}, {0, 1, 2, 3, 4}, 0, 2, 50);
  Expect({{-0.5, 2}, {2, 4.5}, {0.75, 3.25}, {2, 3}});
  for (int c = 0; c < 4; ++c) EXPECT_EQ(at("E3").offset(0, c).value(), Value(std::string())) << c;
  at("C4").setValue(Value(5.0));
  Expect({{-0.5, 0.5, 1.5, 2.5, 3.5}, {0.5, 1.5, 2.5, 3.5, 4.5}, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}});
  EXPECT_EQ(at("H6").value(), Value(std::string()));
  EXPECT_EQ(at("E50").value(), Value(std::string()));
}

// Texts and empty cells among the values are counted in no class, the last included.
TEST_F(HistogramClassesTest, OnlyNumbersAreCounted) {
  Write({ClassRule::HalfUnit, ClassRows::Fixed}, {0, 1, 2, 3, 4}, 0, 2, 2);
  at("A2").setValue(Value(std::string("n.a.")));
  at("A3").clearContents();
  Expect({{-0.5, 2}, {2, 4.5}, {0.75, 3.25}, {1, 2}});
}

TEST_F(HistogramClassesTest, TenthWidthClassesAndCounts) {
  struct Case {
    const char* what;
    std::vector<double> data;
    int k;
    Classes classes;
  };
  std::vector<double> lower, upper, centre;
  for (int i = 0; i < 10; ++i) {
    lower.push_back(9.9 + i);
    upper.push_back(i < 9 ? 10.9 + i : 20);
    centre.push_back((lower.back() + upper.back()) / 2);
  }
  const Case cases[] = {
      // Width 1 from 9.9: 10.9 closes class 1 and counts there; the last class is stretched
      // from 18.9 to the maximum 20.
      {"a value on a limit and the maximum", {10, 10.9, 11, 15, 20}, 10, {lower, upper, centre, {2, 1, 0, 0, 0, 1, 0, 0, 0, 1}}},
      {"negative values", {-2, -1, 0, 2}, 4, {{-2.1, -1.1, -0.1, 0.9}, {-1.1, -0.1, 0.9, 2}, {-1.6, -0.6, 0.4, 1.45}, {1, 1, 1, 1}}},
      // Width 0: every limit is the value, and the first class holds all of them.
      {"all values equal", {3, 3, 3}, 4, {{3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}, {3, 0, 0, 0}}},
      {"two values", {1, 3}, 4, {{0.95, 1.45, 1.95, 2.45}, {1.45, 1.95, 2.45, 3}, {1.2, 1.7, 2.2, 2.725}, {1, 0, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write({ClassRule::TenthWidth, ClassRows::Fixed}, c.data, 0, c.k, c.k);
    Expect(c.classes);
  }
}

}  // namespace core_histogram_classes_test
