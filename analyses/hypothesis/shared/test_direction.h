#pragma once
// The direction of a test: which side of the hypothesised value its alternative hypothesis
// lies on. A report writes it as the test type, the digit (1, 2 or 3) that leads the item of
// the in-cell list and that every tail-dependent formula reads; the mapping is here alone.

namespace Dorn_HypoEsti {

enum class TestDirection {
  NotEqual,  // test type 1, two-tailed: H1 ≠
  Greater,   // test type 2, upper-tailed: H1 ＞
  Less,      // test type 3, lower-tailed: H1 ＜
};

constexpr int TestTypeCode(TestDirection d) {
  return d == TestDirection::NotEqual ? 1 : d == TestDirection::Greater ? 2 : 3;
}

// The direction of a dialog's test type: 1 and 2 as above, every other value lower-tailed, as
// the report's formulas read a type that is neither 1 nor 2.
constexpr TestDirection DirectionOfTestType(int type) {
  return type == 1 ? TestDirection::NotEqual : type == 2 ? TestDirection::Greater : TestDirection::Less;
}

}  // namespace Dorn_HypoEsti
