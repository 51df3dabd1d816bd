#pragma once
// A significance level as the dialogs read it: a probability, 0.05 for 5 %, written as it is
// into the report's level cell that the verdicts compare their p-values with.

namespace Dorn_Func {

struct Significance {
  double value = 0.05;

  constexpr Significance() = default;
  constexpr Significance(double level) : value(level) {}  // NOLINT: a reading is a probability
};

}  // namespace Dorn_Func
