#pragma once
// The power dialogs driven as a person drives them, on a host whose sheet "Data" is active:
// every report starts at the dialogs' default target, $A$1, and is read by (row, column) from
// there.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/family_fixture.h"

namespace power_testing {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The test types as the dialogs list them in English.
inline const std::string kTypes[] = {"", "1. Not equal (Two-tailed)", "2. Greater than (Upper-tailed)",
                                     "3. Less than (Lower-tailed)"};

class PowerTest : public test_support::FamilyTest {
 protected:
  PowerTest() : FamilyTest("tavo_power_") {}

  // Opens dialog F on a cleared sheet, sets `entries` in order and presses OK; the dialog has
  // closed when the report was written.
  template <class F>
  std::unique_ptr<F> power(const Entries& entries) {
    data->activate();
    data->range("A1:Z60").clear();
    return run<F>("A1", entries);
  }

  platform::sheet::Range at(int row, int col) { return data->range("A1").offset(row, col); }
  double num(int row, int col) { return number(at(row, col)); }
  std::string label(int row, int col) { return at(row, col).text(); }
  // The values of a column of the report from `row` down.
  std::vector<double> values(int row, int col, int count) {
    std::vector<double> out;
    for (int i = 0; i < count; ++i) out.push_back(num(row + i, col));
    return out;
  }
};

}  // namespace power_testing
