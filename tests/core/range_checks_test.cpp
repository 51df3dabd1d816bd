#include "core/range_checks.h"

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "platform/sheet/worksheet.h"
#include "test_dialog.h"

namespace core_range_checks_test {

using namespace Dorn_Func;
using platform::formula::Value;

class RangeChecks : public core_testing::CoreTest {
 protected:
  platform::sheet::Worksheet& sheet1() { return book->worksheets().item(1); }
  platform::sheet::Worksheet& sheet2() { return book->worksheets().item(2); }
  Range at(const char* address) { return sheet1().range(address); }
};

TEST_F(RangeChecks, IsValidRangeAsksTheHost) {
  book->names().add("Scores", "=Sheet1!$A$1:$A$5");
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {{"A1:B10", true},    {"Scores", true},     {"", false},         {"NoSuchSheet!A1", false},
               {"Sheet2!C3", true}, {"A1:B", false},      {"A1,C3:D4", true},  {"not a range", false}};
  for (const auto& c : cases) EXPECT_EQ(IsValidRange(c.text), c.valid) << c.text;
}

TEST_F(RangeChecks, ValidateRangeBoxTellsTheUserOnlyAboutBadText) {
  auto frm = platform::forms::Form::create<core_testing::frmDescStat>();
  frm->show(platform::forms::ShowMode::Modeless);
  auto& box = frm->get<platform::forms::TextBox>("txtDataRange");
  box.setText("");
  EXPECT_FALSE(ValidateRangeBox(box));
  box.setText("A1:B10");
  EXPECT_FALSE(ValidateRangeBox(box));
  EXPECT_TRUE(ui.questions().empty());
  box.setText("A1:::");
  EXPECT_TRUE(ValidateRangeBox(box));
  frm->setHost(frm->app(), kLangChinese);  // the dialog in Chinese
  EXPECT_TRUE(ValidateRangeBox(box));
  auto q = ui.questions();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].text, "Please input a valid range!");
  EXPECT_EQ(q[0].title, "^_^");
  EXPECT_EQ(q[0].style, platform::ui::vbOKOnly);
  EXPECT_EQ(q[1].text, "请输入有效的单元格范围！");
  EXPECT_EQ(box.text(), "A1:::");
}

TEST_F(RangeChecks, StripLabelLine) {
  struct Case {
    const char* data;
    bool hasLabel, byColumn;
    const char* expected;
  } cases[] = {
      {"A1:C10", true, true, "$A$2:$C$10"}, {"A1:C1", true, true, "$A$1:$C$1"},
      {"A1:D3", true, false, "$B$1:$D$3"},  {"A1:A10", true, false, "$A$1:$A$10"},
      {"A1:C10", false, true, "$A$1:$C$10"}, {"A1:D3", false, false, "$A$1:$D$3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StripLabelLine(at(c.data), c.hasLabel, c.byColumn, true).address(), c.expected) << c.data;
  EXPECT_EQ(StripLabelLine(at("A1:C10"), true, true, false).address(), "$A$1:$C$10");
}

TEST_F(RangeChecks, GetColumnLetters) {
  EXPECT_EQ(GetColumnLetters(at("AB7"), false), "AB");
  EXPECT_EQ(GetColumnLetters(at("AB7"), true), "$AB");
  EXPECT_EQ(GetColumnLetters(at("C3:F9"), false), "C");
  EXPECT_EQ(GetColumnLetters(at("C3:F9"), true), "$C");
  EXPECT_EQ(GetColumnLetters(at("XFD1"), false), "XFD");
}

TEST_F(RangeChecks, RangesOverlapComparesOnTheRealSheets) {
  EXPECT_FALSE(RangesOverlap(at("A1:A10"), at("B1:D5"), false));
  EXPECT_TRUE(RangesOverlap(at("A1:B10"), at("B5:D8"), false));
  EXPECT_FALSE(RangesOverlap(at("A1:B10"), at("B5:D8"), true));
  EXPECT_TRUE(RangesOverlap(at("A1:A3,C1:C3"), at("C3:E9"), false));
  // The same addresses on two sheets share no cell.
  EXPECT_FALSE(RangesOverlap(at("A1:A10"), sheet2().range("A1:D64"), false));
  // Nor do sheets of two workbooks.
  auto& other = app.workbooks().add();
  EXPECT_FALSE(RangesOverlap(at("A1:A10"), other.worksheets().item(1).range("A1:D64"), false));
}

TEST_F(RangeChecks, RangeHasDataCountsEveryNonEmptyCell) {
  EXPECT_FALSE(RangeHasData(at("B2:D9"), false));
  at("C5").setFormula("=\"\"");
  EXPECT_TRUE(RangeHasData(at("B2:D9"), false));
  EXPECT_FALSE(RangeHasData(at("B2:D9"), true));
  EXPECT_FALSE(RangeHasData(std::nullopt, false));
  at("H1000000").setValue(Value::boolean(false));
  EXPECT_TRUE(RangeHasData(at("H:H"), false));
  EXPECT_EQ(WorksheetCount(at("A:H")), 0);
  EXPECT_EQ(WorksheetCountA(at("A:H")), 2);
}

// The numbers COUNT counts, in row order: texts, logical values, empty cells and formulas
// that show a text are passed over, formulas that show a number are taken.
TEST_F(RangeChecks, WorksheetNumbersReadsTheNumbersRowByRow) {
  at("A1").setValue(Value(3.0));
  at("B1").setValue(Value("x"));
  at("A2").setFormula("=A1*2");
  at("B2").setValue(Value(-1.5));
  at("A4").setValue(Value::boolean(true));
  at("B4").setFormula("=\"\"");
  at("B5").setValue(Value(7.0));
  EXPECT_EQ(WorksheetNumbers(at("A1:B5")), (std::vector<double>{3, 6, -1.5, 7}));
  EXPECT_EQ(WorksheetNumbers(at("A1:A2,B5")), (std::vector<double>{3, 6, 7}));
  EXPECT_TRUE(WorksheetNumbers(at("D1:D9")).empty());
}

TEST_F(RangeChecks, ConvertToValuesFreezesTheBlockUnlessFormulasAreKept) {
  at("A1:A3").setValue(Value(2.0));
  at("B1").setFormula("=SUM(A1:A3)");
  at("B2:B3").setFormulaArray("=A1:A2*10");
  at("B1").font().setBold(true);
  sheet2().activate();

  EXPECT_FALSE(ConvertToValues(at("B1:B3"), true));
  EXPECT_TRUE(at("B1").hasFormula());

  EXPECT_TRUE(ConvertToValues(at("B1:B3"), false));
  EXPECT_FALSE(at("B1").hasFormula());
  EXPECT_FALSE(at("B2").hasFormula());
  EXPECT_EQ(at("B1").value(), Value(6.0));
  EXPECT_EQ(at("B3").value(), Value(20.0));
  EXPECT_EQ(at("B1").font().bold(), true);
  EXPECT_EQ(app.activeSheet(), &sheet1());
  EXPECT_EQ(app.selection().address(), "$B$1:$B$3");
  EXPECT_EQ(app.cutCopyMode(), 0);
}

}  // namespace core_range_checks_test
