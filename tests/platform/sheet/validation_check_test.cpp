// Entries checked against a cell's validation, as the host checks what a person types.

#include <gtest/gtest.h>

#include "platform/sheet/validation_check.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_validation_check_test {

using formula::Value;

class ValidationCheckTest : public testing::WorkbookTest {
 protected:
  // Whether `entry`, typed into `address`, meets the cell's rule.
  bool meets(const std::string& address, const Value& entry) {
    Range r = at(address);
    const std::int32_t row = r.row() - 1, col = r.column() - 1;
    return meetsRule(app, ruleOf(sheet, row, col), formula::CellRef{sheet.id(), row, col}, entry);
  }
  std::vector<Value> items(const std::string& address) {
    Range r = at(address);
    const std::int32_t row = r.row() - 1, col = r.column() - 1;
    return listItems(app, ruleOf(sheet, row, col), formula::CellRef{sheet.id(), row, col});
  }
};

TEST_F(ValidationCheckTest, NumberRulesAgainstConstantAndFormulaBounds) {
  // The report's input cells: a percentile share between 0 and 1, k between 0 and the count.
  at("D23").validation().add(xlValidateDecimal, std::nullopt, xlBetween, "0", "1");
  put("D3", Value(10.0));
  at("D19").validation().add(xlValidateWholeNumber, std::nullopt, xlBetween, "0", "=$D$3");
  at("E1").validation().add(xlValidateDecimal, std::nullopt, xlGreater, "2.5");
  at("E2").validation().add(xlValidateWholeNumber, std::nullopt, xlNotEqual, "0");
  at("E3").validation().add(xlValidateDecimal, std::nullopt, xlNotBetween, "-1", "1");
  at("E4").validation().add(xlValidateTextLength, std::nullopt, xlLessEqual, "3");
  at("E5").validation().add(xlValidateDate, std::nullopt, xlGreaterEqual, "=DATE(2024,1,1)");
  struct Case {
    const char* cell;
    Value entry;
    bool ok;
  } cases[] = {
      {"D23", Value(5.0), false},    {"D23", Value(0.9), true},  {"D23", Value(0.0), true},
      {"D23", Value(1.0), true},     {"D23", Value(-0.01), false}, {"D23", Value("0.5"), false},
      {"D19", Value(10.0), true},    {"D19", Value(11.0), false}, {"D19", Value(2.5), false},
      {"E1", Value(2.5), false},     {"E1", Value(2.6), true},    {"E2", Value(0.0), false},
      {"E2", Value(-3.0), true},     {"E3", Value(0.5), false},   {"E3", Value(1.5), true},
      {"E4", Value("abc"), true},    {"E4", Value("abcd"), false}, {"E4", Value("统计表"), true},
      {"E4", Value(1234.0), false},  {"E5", Value(45292.0), true}, {"E5", Value(45291.0), false},
      {"E5", Value("2024-01-02"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(meets(c.cell, c.entry), c.ok) << c.cell << " case " << (&c - cases);
  // The bound follows its cell.
  put("D3", Value(20.0));
  EXPECT_TRUE(meets("D19", Value(11.0)));
}

TEST_F(ValidationCheckTest, BlanksListsAndCustomFormulas) {
  at("A1").validation().add(xlValidateDecimal, std::nullopt, xlBetween, "0", "1");
  at("A2").validation().add(xlValidateDecimal, std::nullopt, xlBetween, "0", "1");
  at("A2").validation().setIgnoreBlank(false);
  EXPECT_TRUE(meets("A1", Value()));
  EXPECT_FALSE(meets("A2", Value()));
  // A bound that reads a blank cell lets everything through while blanks are ignored.
  at("A3").validation().add(xlValidateWholeNumber, std::nullopt, xlLessEqual, "=$Z$1");
  EXPECT_TRUE(meets("A3", Value(99.0)));

  at("B1").validation().add(xlValidateList, std::nullopt, std::nullopt, "Yes, No,1.5");
  EXPECT_EQ(items("B1"), (std::vector<Value>{Value("Yes"), Value("No"), Value(1.5)}));
  EXPECT_TRUE(meets("B1", Value("no")));
  EXPECT_TRUE(meets("B1", Value(1.5)));
  EXPECT_FALSE(meets("B1", Value("1.5 ")));
  EXPECT_FALSE(meets("B1", Value("Maybe")));
  put("H1", Value("Column"));
  put("H2", Value("Row"));
  at("B2").validation().add(xlValidateList, std::nullopt, std::nullopt, "=$H$1:$H$5");
  EXPECT_EQ(items("B2"), (std::vector<Value>{Value("Column"), Value("Row")}));
  EXPECT_TRUE(meets("B2", Value("Row")));
  EXPECT_FALSE(meets("B2", Value("Diagonal")));
  EXPECT_TRUE(items("A1").empty());

  // A custom formula reads the cell as it holds the entry; relative references count from
  // the rule's first cell, so the rule over C1:C3 checks each cell against its own row.
  at("C1:C3").validation().add(xlValidateCustom, std::nullopt, std::nullopt, "=C1<D1");
  put("D2", Value(10.0));
  put("C2", Value(4.0));
  EXPECT_TRUE(meets("C2", Value(4.0)));
  put("C2", Value(12.0));
  EXPECT_FALSE(meets("C2", Value(12.0)));
  at("C9").validation().add(xlValidateCustom, std::nullopt, std::nullopt, "=1/0");
  EXPECT_FALSE(meets("C9", Value(1.0)));
  // Input messages only: anything goes.
  at("F1").validation().add(xlValidateInputOnly);
  EXPECT_TRUE(meets("F1", Value("anything")));
  EXPECT_TRUE(meets("G7", Value("no rule here")));
}

}  // namespace sheet_validation_check_test
}  // namespace platform::sheet
