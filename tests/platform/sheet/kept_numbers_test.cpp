// A long range read whole by many formulas is read and sorted once and kept until a cell of it
// changes: SMALL, LARGE, COUNTIF and RANK over it give what they give over any range and follow every
// edit of it, and of the cells its formulas read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/formula/number_text.h"
#include "platform/sheet/calculator.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_kept_numbers_test {

using formula::ErrorCode;
using formula::Value;
using testing::WorkbookTest;

class KeptNumbersTest : public WorkbookTest {
 protected:
  // 2000 values in A1:A2000 (ties included) with a blank at A7, and per row i of the first
  // twenty the i-th smallest, the i-th largest and counts of the values at or below, equal to
  // and above the row's value.
  void SetUp() override {
    values.resize(2000);
    for (int i = 0; i < 2000; ++i) values[i] = (i * 7919) % 1000 * 0.5;
    values[6] = -1;  // the blank
    for (int i = 0; i < 2000; ++i)
      if (i != 6) put("A" + std::to_string(i + 1), values[i]);
    for (int i = 1; i <= 20; ++i) {
      const std::string r = std::to_string(i);
      formula("B" + r, "=SMALL($A$1:$A$2000," + r + ")");
      formula("C" + r, "=LARGE($A$1:$A$2000," + r + ")");
      formula("D" + r, "=COUNTIF($A$1:$A$2000,\"<=\"&A" + r + ")");
      formula("E" + r, "=COUNTIF($A$1:$A$2000,A" + r + ")");
      formula("F" + r, "=COUNTIF($A$1:$A$2000,\">\"&A" + r + ")");
      formula("G" + r, "=COUNTIF($A$1:$A$2000,\"<>\"&A" + r + ")");
      formula("H" + r, "=RANK(A" + r + ",$A$1:$A$2000,1)");
      formula("I" + r, "=RANK(A" + r + ",$A$1:$A$2000)");
      formula("R" + r, "=COUNT($A$1:$A$2000)+0*A" + r);
    }
  }
  // What the formulas of row i must show, from the values themselves.
  void expectRows() {
    std::vector<double> present;
    for (int i = 0; i < 2000; ++i)
      if (i != 6) present.push_back(values[i]);
    std::vector<double> sorted = present;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 1; i <= 20; ++i) {
      const std::string r = std::to_string(i);
      SCOPED_TRACE(r);
      EXPECT_EQ(num("B" + r), sorted[i - 1]);
      EXPECT_EQ(num("C" + r), sorted[sorted.size() - i]);
      if (i == 7) continue;  // its own cell is blank
      const double x = values[i - 1];
      auto count = [&](auto pred) { return double(std::count_if(present.begin(), present.end(), pred)); };
      EXPECT_EQ(num("D" + r), count([&](double v) { return v <= x; }));
      EXPECT_EQ(num("E" + r), count([&](double v) { return v == x; }));
      EXPECT_EQ(num("F" + r), count([&](double v) { return v > x; }));
      EXPECT_EQ(num("G" + r), 2000 - count([&](double v) { return v == x; }));  // the blank counts
      // Ties share the best place.
      EXPECT_EQ(num("H" + r), count([&](double v) { return v < x; }) + 1);
      EXPECT_EQ(num("I" + r), count([&](double v) { return v > x; }) + 1);
    }
  }
  std::vector<double> values;
};

TEST_F(KeptNumbersTest, OrderStatisticsAndCountsOverALongColumnFollowItsEdits) {
  expectRows();
  formula("J1", "=RANK(0.25,$A$1:$A$2000)");  // every value is a multiple of 0.5
  EXPECT_EQ(get("J1"), Value(ErrorCode::NA));
  // An edit of the column, also in manual mode before the recalculation.
  values[100] = -50;
  put("A101", -50.0);
  expectRows();
  app.setCalculation(xlCalculationManual);
  values[5] = 1000;
  put("A6", 1000.0);
  app.calculate();
  expectRows();
  app.setCalculation(xlCalculationAutomatic);
  // Rows inserted above move the column; the formulas follow it.
  sheet.range("A1").entireRow().insert();
  EXPECT_EQ(at("B2").formula(), "=SMALL($A$2:$A$2001,1)");
  EXPECT_EQ(num("B2"), -50);
}

TEST_F(KeptNumbersTest, AFormulaAnErrorOrATextInTheColumn) {
  formula("A50", "=H1*2");
  put("H1", -10.0);
  EXPECT_EQ(num("B1"), -20);
  put("H1", -30.0);
  EXPECT_EQ(num("B1"), -60);
  EXPECT_EQ(num("R20"), 1999);  // the blank A7 is not counted
  at("A50").setValue(Value(ErrorCode::Div0));
  EXPECT_EQ(get("B1"), Value(ErrorCode::Div0));
  EXPECT_EQ(num("R20"), 1998);
  at("A50").setValue(Value("text"));
  EXPECT_EQ(num("B1"), 0);  // the smallest number; text is no number
  EXPECT_EQ(num("E1"), 2);   // A1 and A1001, read past the text
}

}  // namespace sheet_kept_numbers_test
}  // namespace platform::sheet

namespace platform::sheet {
namespace sheet_kept_numbers_test {

// SUMIF of a value per row over a long key column and the sums beside it (the rank formula of a
// sorted column): the keys ordered once and kept, each sum taken over its key's stretch; it
// gives what the walk gives, ties included, follows edits of either column, and leaves a key
// column holding a text, or sums holding an error, to the walk. AVERAGEIF on the same pairs
// divides by the numbers of the stretch only.
TEST_F(KeptNumbersTest, SumIfOfEachRowsValueOverALongColumn) {
  for (int i = 1; i <= 2000; ++i) put("J" + std::to_string(i), double(i));
  for (int i = 1; i <= 20; ++i) {
    formula("K" + std::to_string(i), "=SUMIF($A$1:$A$2000,$A$" + std::to_string(i) + ",$J$1:$J$2000)/"
                                     "COUNTIF($A$1:$A$2000,$A$" + std::to_string(i) + ")");
    formula("L" + std::to_string(i), "=AVERAGEIF($A$1:$A$2000,$A$" + std::to_string(i) + ",$J$1:$J$2000)");
  }
  auto expectRanks = [&] {
    for (int i = 1; i <= 20; ++i) {
      if (i == 7) continue;  // its own cell is blank
      double sum = 0, count = 0, numbers = 0;
      for (int j = 0; j < 2000; ++j)
        if (j != 6 && values[j] == values[i - 1]) {
          const Value v = at("J" + std::to_string(j + 1)).value();
          if (v.isNumber()) {
            sum += v.asNumber();
            ++numbers;
          }
          ++count;
        }
      EXPECT_EQ(num("K" + std::to_string(i)), sum / count) << i;
      EXPECT_EQ(num("L" + std::to_string(i)), sum / numbers) << i;
    }
  };
  expectRanks();
  values[1999] = values[0];
  put("A2000", values[0]);
  put("J3", 0.25);
  expectRanks();
  at("J5").setValue(Value("text"));  // a text among the sums adds nothing
  expectRanks();
  at("J1005").setValue(Value("text"));  // the other row of A5's key: no number left to average
  EXPECT_EQ(get("L5"), Value(ErrorCode::Div0));
  at("J" + std::to_string(1 + std::distance(values.begin(), std::find(values.begin() + 1, values.end(), values[0]))))
      .setValue(Value(ErrorCode::NA));
  EXPECT_EQ(get("K1"), Value(ErrorCode::NA));
  // A key that is a text reading as a number: the walk counts and sums it with the numbers.
  at("A7").setValue(Value(formula::shortestNumberText(values[1])));
  double sum = 0, count = 0;
  for (int j = 0; j < 2000; ++j)
    if (values[j] == values[1] || j == 6) {
      const Value v = at("J" + std::to_string(j + 1)).value();
      if (v.isNumber()) sum += v.asNumber();
      ++count;
    }
  EXPECT_EQ(num("K2"), sum / count);
}

// SUMIFS and COUNTIFS of each row's value over the long column read its index, kept until a
// cell of the column or of the range summed changes.
TEST_F(KeptNumbersTest, SumIfsOfEachRowsValueFollowEditsOfTheirRanges) {
  for (int i = 1; i <= 2000; ++i) put("J" + std::to_string(i), double(i));
  for (int i = 1; i <= 20; ++i) {
    const std::string r = std::to_string(i);
    formula("M" + r, "=SUMIFS($J$1:$J$2000,$A$1:$A$2000,$A$" + r + ",$A$1:$A$2000,\">-1\")");
    formula("N" + r, "=COUNTIFS($A$1:$A$2000,\"<\"&$A$" + r + ")");
  }
  auto expectRows = [&] {
    for (int i = 1; i <= 20; ++i) {
      if (i == 7) continue;  // its own cell is blank
      double sum = 0, below = 0;
      for (int j = 0; j < 2000; ++j) {
        if (j == 6) continue;
        if (values[j] == values[i - 1] && values[j] > -1) sum += num("J" + std::to_string(j + 1));
        below += values[j] < values[i - 1];
      }
      EXPECT_EQ(num("M" + std::to_string(i)), sum) << i;
      EXPECT_EQ(num("N" + std::to_string(i)), below) << i;
    }
  };
  expectRows();
  values[1999] = values[0];
  put("A2000", values[0]);
  put("J2000", 0.25);
  expectRows();
  at("J1").setValue(Value(ErrorCode::NA));  // an error among the numbers summed is the sum
  EXPECT_EQ(get("M1"), Value(ErrorCode::NA));
}

}  // namespace sheet_kept_numbers_test
}  // namespace platform::sheet

namespace platform::sheet {
namespace sheet_kept_numbers_test {

// A median of each row's group, the group's range written with relative columns so that it
// reads the same area from every row of the group (and a window moving with the row beside
// it): the group's numbers are kept by area and sorted once, and every median follows edits of
// its group, in manual mode too, skipping the blank and a text as MEDIAN does.
TEST_F(KeptNumbersTest, MediansOfEachRowsGroupFollowEditsOfTheGroup) {
  constexpr int kRows = 600, kGroup = 200, kWindow = 100;
  std::vector<bool> number(2000, true);
  number[6] = false;  // the blank
  for (int i = 1; i <= kRows; ++i) {
    const int first = (i - 1) / kGroup * kGroup + 1;
    const std::string r = std::to_string(i);
    formula("H" + r, "=ABS(A" + r + "-MEDIAN(A$" + std::to_string(first) + ":A$" +
                         std::to_string(first + kGroup - 1) + "))");
    formula("I" + r, "=MEDIAN(A" + r + ":A" + std::to_string(i + kWindow - 1) + ")");
  }
  auto median = [&](int first, int count) {
    std::vector<double> v;
    for (int j = first - 1; j < first - 1 + count; ++j)
      if (number[j]) v.push_back(values[j]);
    std::sort(v.begin(), v.end());
    const std::size_t half = v.size() / 2;
    return v.size() % 2 ? v[half] : (v[half - 1] + v[half]) / 2;
  };
  auto expectRows = [&] {
    for (int i = 1; i <= kRows; ++i) {
      const std::string r = std::to_string(i);
      SCOPED_TRACE(r);
      const double x = number[i - 1] ? values[i - 1] : 0;
      if (at("A" + r).value().isText()) EXPECT_EQ(get("H" + r), Value(ErrorCode::Value));
      else EXPECT_EQ(num("H" + r), std::abs(x - median((i - 1) / kGroup * kGroup + 1, kGroup)));
      EXPECT_EQ(num("I" + r), median(i, kWindow));
    }
  };
  expectRows();
  values[150] = -40;
  put("A151", -40.0);
  expectRows();
  app.setCalculation(xlCalculationManual);
  values[450] = 900;
  put("A451", 900.0);
  app.calculate();
  expectRows();
  app.setCalculation(xlCalculationAutomatic);
  number[250] = false;
  at("A251").setValue(Value("text"));
  expectRows();
}

// A name for the column, asked for its quartiles, percentiles, ranks and median in turn (a
// report's statistics by name): the numbers are kept by the range it stands for and sorted once,
// and every statistic follows edits of the column and the name given another range.
TEST_F(KeptNumbersTest, OrderStatisticsOfANamedRangeFollowItsEditsAndTheName) {
  book.names().add("Data", "=Sheet1!$A$1:$A$2000");
  const char* const statistics[] = {"=QUARTILE(Data,1)", "=QUARTILE.EXC(Data,3)", "=PERCENTILE(Data,0.9)",
                                    "=PERCENTILE.EXC(Data,0.05)", "=MEDIAN(Data)", "=PERCENTRANK(Data,250,6)",
                                    "=TRIMMEAN(Data,0.2)", "=SMALL(Data,3)"};
  for (std::size_t k = 0; k < std::size(statistics); ++k) formula("K" + std::to_string(k + 1), statistics[k]);
  // The same statistics over the range written out, which nothing keeps between cells.
  auto expectSame = [&] {
    for (std::size_t k = 0; k < std::size(statistics); ++k) {
      std::string written = statistics[k];
      written.replace(written.find("Data"), 4, "Sheet1!$A$1:$A$2000");
      formula("L1", written);
      EXPECT_EQ(get("K" + std::to_string(k + 1)), get("L1")) << statistics[k];
    }
  };
  expectSame();
  put("A101", -50.0);
  put("A102", 1e6);
  expectSame();
  book.names().add("Data", "=Sheet1!$A$1:$A$1000");
  for (std::size_t k = 0; k < std::size(statistics); ++k) {
    std::string written = statistics[k];
    written.replace(written.find("Data"), 4, "Sheet1!$A$1:$A$1000");
    formula("L1", written);
    EXPECT_EQ(get("K" + std::to_string(k + 1)), get("L1")) << statistics[k];
  }
}

}  // namespace sheet_kept_numbers_test
}  // namespace platform::sheet

namespace platform::sheet {
namespace sheet_kept_numbers_test {

// Stack heights: COUNTIF($A$1:A1,A1) down a column counts each value among the cells above
// it. The counts follow edits of the column, whichever order cells are computed in, for
// numbers, texts (any case) and a number written as text. Expected heights are counted in
// the test by brute force over what it wrote.
TEST(KeptWindowTest, StackHeightsDownAColumnFollowEditsOfIt) {
  Application app;
  Workbook& book = app.workbooks().add();
  Worksheet& sheet = book.worksheets().item(1);
  const int n = 400;
  std::vector<Value> values(n);
  for (int i = 0; i < n; ++i) values[i] = Value(double((i * 37) % 11));
  values[50] = Value(std::string("ab"));
  values[51] = Value(std::string("AB"));
  values[121] = Value(std::string("5"));  // text that reads as a number
  auto write = [&](int i) { sheet.cells(i + 1, 1).setValue(values[i]); };
  for (int i = 0; i < n; ++i) write(i);
  sheet.range("B1:B" + std::to_string(n)).setFormula("=COUNTIF($A$1:A1,A1)");
  auto upper = [](std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
  };
  auto expectHeights = [&](const char* when) {
    for (int i = 0; i < n; ++i) {
      double want = 0;
      for (int j = 0; j <= i; ++j) {
        const Value& a = values[j];
        const Value& b = values[i];
        if (b.isText() && a.isText()) want += upper(a.asText()) == upper(b.asText());
        else if (b.isNumber() && a.isNumber()) want += a.asNumber() == b.asNumber();
        else if (b.isText() && a.isNumber()) want += b.asText() == "5" && a.asNumber() == 5;
        else if (b.isNumber() && a.isText()) want += a.asText() == "5" && b.asNumber() == 5;
      }
      ASSERT_EQ(sheet.cells(i + 1, 2).value(), Value(want)) << when << ", row " << i + 1;
    }
  };
  expectHeights("written");
  EXPECT_FALSE(app.calculator().sharedResults()->empty());  // the window is kept
  values[10] = Value(5.0);
  write(10);
  expectHeights("a value changed");
  // Computed from the bottom up: the window shrinks from cell to cell.
  app.setCalculation(xlCalculationManual);
  values[200] = Value(std::string("ab"));
  write(200);
  for (int r = n; r >= 1; --r) sheet.cells(r, 2).calculate();
  expectHeights("computed bottom up");
}

}  // namespace sheet_kept_numbers_test
}  // namespace platform::sheet
