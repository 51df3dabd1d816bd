#pragma once
// A confidence level as the dialogs read it: a percent, 95 for 95 %. The report's level cells
// take it as a fraction, and the tests' significance is its complement, (100 − percent) / 100,
// worked from the percent so that 95 gives exactly 0.05.

namespace Dorn_Func {

struct ConfidencePercent {
  double percent = 95;

  constexpr ConfidencePercent() = default;
  constexpr ConfidencePercent(double value) : percent(value) {}  // NOLINT: a reading is a percent

  constexpr double fraction() const { return percent / 100; }
  constexpr double significance() const { return (100 - percent) / 100; }
};

}  // namespace Dorn_Func
