#pragma once
// The regression family's tests drive its dialogs as a person does: in-process on a host whose
// sheet "Data" the test fills (the report, its formats and charts read straight from the
// model), or through the headless runner on a .csv file with the report read back from the
// saved .xlsx. Both add-in folders hold the coefficient database built from the committed
// tables.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "analyses/tests/tests_fixture.h"
#include "core/Dorn_Func.h"
#include "support/coef_database.h"

namespace reg_testing {

namespace fs = std::filesystem;

// The log relative error of `value` against a certified `reference`: the number of digits
// that agree (15 for equal values).
inline double Lre(double value, double reference) {
  if (value == reference) return 15;
  const double error = reference == 0 ? std::abs(value) : std::abs(value - reference) / std::abs(reference);
  return std::min(15.0, -std::log10(error));
}

// In-process: a workbook whose sheet "Data" the test fills.
class RegTest : public tests_testing::HypoTest {
 protected:
  RegTest() { test_support::InstallCoefDatabase(folder); }

  // A column from `top` down: a label, then the values.
  void column(const std::string& top, const std::string& label, const std::vector<double>& values) {
    HypoTest::column(top, label, values);
  }
  // The text of a cell's formula as the host shows it.
  std::string formula(const std::string& address) { return data->range(address).formula(); }
};

// Through the runner: data.csv opened, a command run, out.xlsx saved.
class RegRunnerTest : public tests_testing::RunnerTest {
 protected:
  RegRunnerTest() { test_support::InstallCoefDatabase(dir / "addin"); }
};

}  // namespace reg_testing
