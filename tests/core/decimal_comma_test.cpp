// The add-in's own readers and writers of number text under a desktop's decimal-comma locale:
// settings, typed dialog entries and coefficient text keep the point.

#include <gtest/gtest.h>

#include "core/coef_database.h"
#include "core/dialog_checks.h"
#include "core/settings.h"
#include "platform/profile/profile.h"
#include "support/decimal_comma.h"

namespace core_decimal_comma_test {

using namespace Dorn_Func;

TEST(DecimalComma, SettingsEntriesAndCoefficientsKeepThePoint) {
  test_support::DecimalCommaLocale locale;
  TAVO_REQUIRE_DECIMAL_COMMA(locale);
  EXPECT_TRUE(profile_text::ToBoolean("0.5"));
  EXPECT_THROW(profile_text::ToBoolean("0,5"), std::invalid_argument);
  EXPECT_EQ(profile_text::LeadingWholeNumber("2052.5"), 2052);
  EXPECT_EQ(profile_text::LeadingWholeNumber("2053.5"), 2054);
  EXPECT_EQ(NumericReading("0.05"), 0.05);
  EXPECT_EQ(NumericReading("1,5"), 1);
  EXPECT_EQ(RegionalValue(" 2.5 "), 2.5);
  EXPECT_EQ(RegionalValue("2,5"), std::nullopt);
  EXPECT_EQ(WholeNumberReading("2.5"), 2);
  EXPECT_EQ(CoefText(0.46926), "0.46926");
  EXPECT_EQ(CoefText(1.0 / 3), "0.333333333333333");
}

}  // namespace core_decimal_comma_test
