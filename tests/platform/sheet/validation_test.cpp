#include <gtest/gtest.h>

#include "platform/sheet/validation.h"

namespace platform::sheet {
namespace sheet_validation_test {

Area area(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2) {
  return Area{0, r1, c1, r2, c2};
}
Area cell(std::int32_t r, std::int32_t c) { return area(r, c, r, c); }

void expectRefused(const std::function<void()>& call, const char* what) {
  try {
    call();
    ADD_FAILURE() << "not refused: " << what;
  } catch (const FormatError& e) {
    EXPECT_STREQ(e.what(), "Application-defined or object-defined error") << what;
  }
}

// The report's input cells: decimal between 0 and 1 with the default alert, whole number
// between 0 and the Count cell, whole number not equal to 0 with a stop alert, and a list.
TEST(Validation, AddsTheRulesReportsUse) {
  ValidationStore v;
  v.add({cell(6, 1)}, xlValidateDecimal, std::nullopt, xlBetween, "0", "1");
  v.add({cell(18, 1)}, xlValidateWholeNumber, std::nullopt, xlBetween, "0", "=$B$3");
  v.add({cell(50, 1)}, xlValidateWholeNumber, xlValidAlertStop, xlNotEqual, "0", std::nullopt);
  v.add({cell(43, 1)}, xlValidateDecimal, std::nullopt, xlGreater, "0", "5");
  v.add({cell(3, 1)}, xlValidateList, std::nullopt, std::nullopt, "4,5,6,7");

  const ValidationRule* r = v.find(6, 1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->type, xlValidateDecimal);
  EXPECT_EQ(r->alertStyle, xlValidAlertStop);
  EXPECT_EQ(r->op, xlBetween);
  EXPECT_EQ(r->formula1, "0");
  EXPECT_EQ(r->formula2, "1");
  EXPECT_TRUE(r->ignoreBlank);
  EXPECT_EQ(v.find(18, 1)->formula2, "=$B$3");
  EXPECT_EQ(v.find(50, 1)->op, xlNotEqual);
  EXPECT_EQ(v.find(43, 1)->formula2, "");  // a second bound only counts for between
  EXPECT_EQ(v.find(3, 1)->formula1, "4,5,6,7");
  EXPECT_TRUE(v.find(3, 1)->inCellDropdown);
  EXPECT_EQ(v.find(7, 1), nullptr);
}

TEST(Validation, AddOverExistingValidationIsRefusedUntilDeleted) {
  ValidationStore v;
  v.add({area(0, 0, 4, 0)}, xlValidateList, std::nullopt, std::nullopt, "a,b");
  expectRefused([&] { v.add({cell(2, 0)}, xlValidateDecimal, {}, xlBetween, "0", "1"); },
                "same cell");
  expectRefused([&] { v.add({area(4, 0, 6, 0)}, xlValidateDecimal, {}, xlBetween, "0", "1"); },
                "partly covered");
  EXPECT_EQ(v.find(2, 0)->type, xlValidateList);

  // The system's order: Delete, then Add. Delete on cells without validation is harmless.
  v.remove({cell(2, 0)});
  v.remove({cell(9, 9)});
  v.add({cell(2, 0)}, xlValidateDecimal, {}, xlBetween, "0", "1");
  EXPECT_EQ(v.find(2, 0)->type, xlValidateDecimal);
  EXPECT_EQ(v.find(1, 0)->type, xlValidateList);
  EXPECT_EQ(v.find(3, 0)->type, xlValidateList);
  v.clear(area(0, 0, 9, 9));
  EXPECT_TRUE(v.entries().empty());
}

TEST(Validation, ArgumentsThatDoNotSuitTheTypeAreRefused) {
  ValidationStore v;
  const std::string tooLong(256, '1');
  struct Case {
    const char* what;
    std::function<void()> call;
  } cases[] = {
      {"unknown type", [&] { v.add({cell(0, 0)}, 8, {}, {}, "1"); }},
      {"unknown alert", [&] { v.add({cell(0, 0)}, xlValidateDecimal, 4, xlBetween, "0", "1"); }},
      {"unknown operator", [&] { v.add({cell(0, 0)}, xlValidateDecimal, {}, 9, "0", "1"); }},
      {"list without items", [&] { v.add({cell(0, 0)}, xlValidateList); }},
      {"custom without formula", [&] { v.add({cell(0, 0)}, xlValidateCustom, {}, {}, ""); }},
      {"number without bounds", [&] { v.add({cell(0, 0)}, xlValidateWholeNumber, {}, xlBetween); }},
      {"list over 255 characters", [&] { v.add({cell(0, 0)}, xlValidateList, {}, {}, tooLong); }},
  };
  for (const auto& c : cases) expectRefused(c.call, c.what);
  EXPECT_TRUE(v.entries().empty());
  v.add({cell(0, 0)}, xlValidateInputOnly);  // needs nothing
  EXPECT_EQ(v.find(0, 0)->type, xlValidateInputOnly);
}

TEST(Validation, PropertiesOfPartOfARuleSplitIt) {
  ValidationStore v;
  v.add({area(0, 0, 9, 0)}, xlValidateDecimal, {}, xlBetween, "0", "1");
  EXPECT_NE(v.common({area(0, 0, 9, 0)}), nullptr);
  v.modify({area(0, 0, 4, 0)}, [](ValidationRule& r) { r.errorMessage = "0 to 1"; });
  EXPECT_EQ(v.find(4, 0)->errorMessage, "0 to 1");
  EXPECT_EQ(v.find(5, 0)->errorMessage, "");
  EXPECT_EQ(v.common({area(0, 0, 9, 0)}), nullptr);   // two rules now
  EXPECT_EQ(v.common({area(8, 0, 10, 0)}), nullptr);  // row 11 has none
  EXPECT_EQ(v.common({area(5, 0, 9, 0)})->errorMessage, "");
  expectRefused([&] { v.modify({cell(20, 0)}, [](ValidationRule& r) { r.showError = false; }); },
                "no validation there");
  // Setting a part back joins the rules again.
  v.modify({area(0, 0, 4, 0)}, [](ValidationRule& r) { r.errorMessage.clear(); });
  EXPECT_EQ(v.entries().size(), 1u);
}

TEST(Validation, FollowsCopiesAndRowInsertion) {
  ValidationStore v;
  v.add({area(1, 1, 1, 3)}, xlValidateList, {}, {}, "x,y");  // B2:D2
  ValidationStore other;
  other.add({cell(10, 10)}, xlValidateDecimal, {}, xlBetween, "0", "1");
  other.copyFrom(v, area(0, 0, 2, 3), 10, 10, /*transpose=*/true);  // onto K11:M14
  EXPECT_EQ(other.find(10, 10), nullptr);  // the copy's blank cell replaced the old rule
  EXPECT_EQ(other.find(11, 11)->formula1, "x,y");
  EXPECT_EQ(other.find(13, 11)->formula1, "x,y");
  EXPECT_EQ(other.find(11, 12), nullptr);

  v.shift(true, 1, 2);  // two rows inserted above row 2
  EXPECT_EQ(v.find(1, 1), nullptr);
  EXPECT_NE(v.find(3, 1), nullptr);
  v.shift(true, 3, -1);  // that row deleted
  EXPECT_TRUE(v.entries().empty());
}

TEST(Validation, TheRangesValidationObject) {
  ValidationStore store;
  ValidationFormat v(store, {area(2, 1, 4, 1)});
  expectRefused([&] { v.type(); }, "no validation to read");
  v.add(xlValidateDecimal, std::nullopt, xlBetween, "0", "1");
  v.setErrorTitle("^_^");
  v.setInCellDropdown(false);
  EXPECT_EQ(v.type(), xlValidateDecimal);
  EXPECT_EQ(v.errorTitle(), "^_^");
  EXPECT_FALSE(v.inCellDropdown());

  v.modify(xlValidateWholeNumber, xlValidAlertWarning, xlGreater, "5");
  EXPECT_EQ(v.type(), xlValidateWholeNumber);
  EXPECT_EQ(v.alertStyle(), xlValidAlertWarning);
  EXPECT_EQ(v.formula1(), "5");
  EXPECT_EQ(v.formula2(), "");
  EXPECT_EQ(v.errorTitle(), "^_^");  // Modify keeps the messages
  expectRefused([&] { v.modify(xlValidateList); }, "Modify checks like Add");

  ValidationFormat wider(store, {area(2, 1, 5, 1)});
  expectRefused([&] { wider.formula1(); }, "one cell without validation");
  v.remove();
  expectRefused([&] { v.type(); }, "deleted");
}

}  // namespace sheet_validation_test
}  // namespace platform::sheet
