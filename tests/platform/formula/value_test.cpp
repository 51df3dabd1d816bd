#include "platform/formula/value.h"

#include <gtest/gtest.h>

namespace platform::formula {
namespace formula_value_test {

TEST(ErrorText, RoundTripsEveryHostErrorValue) {
  for (int i = 1; i <= 7; ++i) {
    auto e = static_cast<ErrorCode>(i);
    EXPECT_EQ(errorFromText(errorText(e)), e);
  }
  EXPECT_EQ(errorFromText("#n/a"), ErrorCode::NA);
  EXPECT_EQ(errorFromText("#N/A!"), std::nullopt);
}

TEST(Value, KeepsTypesApart) {
  EXPECT_TRUE(Value().isEmpty());
  EXPECT_TRUE(Value(1.5).isNumber());
  EXPECT_TRUE(Value("1.5").isText());
  EXPECT_TRUE(Value::boolean(true).isBoolean());
  EXPECT_NE(Value(1.0), Value::boolean(true));
  EXPECT_NE(Value(""), Value());
}

}  // namespace formula_value_test
}  // namespace platform::formula
