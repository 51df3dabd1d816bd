#pragma once
// The goodness-of-fit and population-total dialogs driven as a person drives them, on a host
// whose sheet "Data" holds the samples; the reports are read by (row, column) from their
// anchor.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/family_fixture.h"

namespace goodness_testing {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Samples of goodness_references.py: shaft diameters (mm), defects per panel, defectives in
// lots of 5, parts per shift.
inline const std::vector<double> kDiameters = {
    9.8,  10.1, 10.0, 9.9,  10.3, 9.7,  10.0, 10.2, 9.9, 10.1, 10.0, 10.4, 9.6, 10.1, 9.9,  10.0, 10.2, 9.8, 10.0, 10.1,
    9.9,  10.3, 10.0, 9.8,  10.1, 10.0, 9.7,  10.2, 10.0, 9.9, 10.1, 10.5, 9.9, 10.0, 10.2, 9.8,  10.0, 10.1, 9.9, 10.0};
inline const std::vector<double> kDefects = {0, 1, 2, 1, 0, 3, 1, 2, 0, 1, 4, 2, 1, 0, 2, 1, 3, 0, 1, 2,
                                             1, 0, 2, 1, 5, 1, 0, 2, 1, 3, 0, 1, 2, 1, 0, 1, 2, 0, 1, 6};
inline const std::vector<double> kDefectives = {0, 1, 0, 2, 1, 0, 1, 3, 0, 1, 2, 0, 1, 1, 0,
                                                2, 1, 0, 0, 1, 4, 1, 0, 2, 1, 0, 1, 0, 1, 2};
inline const std::vector<double> kShifts = {18, 22, 17, 25, 20, 18};

class GoodnessTest : public test_support::FamilyTest {
 protected:
  GoodnessTest() : FamilyTest("tavo_goodness_") {}

  // `values` under the label "x" in column A (cleared first), the dialog F run on them with
  // `entries`; the report at C1 unless the entries say otherwise.
  template <class F>
  std::unique_ptr<F> report(const std::vector<double>& values, const Entries& entries = {}) {
    data->activate();
    data->range("A1:Z2000").clear();
    column("A1", "x", values);
    return run<F>("A1:A" + std::to_string(values.size() + 1), entries);
  }

  platform::sheet::Range at(int row, int col) { return data->range("C1").offset(row, col); }
  double num(int row, int col) { return number(at(row, col)); }
  std::vector<double> values(int row, int col, int count) {
    std::vector<double> out;
    for (int i = 0; i < count; ++i) out.push_back(num(row + i, col));
    return out;
  }
  std::string lastMessage() const { return messages().empty() ? "" : messages().back(); }
};

}  // namespace goodness_testing
