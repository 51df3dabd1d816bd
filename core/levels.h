#pragma once
// The two levels the dialogs read. A confidence level is a percent, 95 for 95 %: the report's
// level cells take it as a fraction, and the tests' significance is its complement,
// (100 − percent) / 100, worked from the percent so that 95 gives exactly 0.05. A significance
// level is a probability, 0.05 for 5 %, written as it is into the level cell that the verdicts
// compare their p-values with.

namespace Dorn_Func {

struct ConfidencePercent {
  double percent = 95;

  constexpr ConfidencePercent() = default;
  constexpr ConfidencePercent(double value) : percent(value) {}  // NOLINT: a reading is a percent

  constexpr double fraction() const { return percent / 100; }
  constexpr double significance() const { return (100 - percent) / 100; }
};

struct Significance {
  double value = 0.05;

  constexpr Significance() = default;
  constexpr Significance(double level) : value(level) {}  // NOLINT: a reading is a probability
};

}  // namespace Dorn_Func
