#pragma once
// A host with one workbook whose sheet "Data" holds the samples, scripted UI services and a
// fresh add-in folder with the coefficient database: the normality dialogs are driven as a
// person drives them, and the reports read cell by cell.

#include "support/family_fixture.h"

namespace normality_testing {

// Two samples with their reference values computed once with SciPy 1.10 (see each test).
// S1: twenty lengths near 10; S2: fifteen right-skewed waiting times.
inline const std::vector<double> kS1 = {9.87,  10.12, 10.03, 9.95,  10.21, 9.78,  10.05, 10.33, 9.91,  10.08,
                                        9.99,  10.15, 9.84,  10.27, 10.01, 9.93,  10.11, 9.88,  10.19, 10.02};
inline const std::vector<double> kS2 = {0.12, 0.35, 0.08, 1.9, 0.44, 0.27, 3.1, 0.61,
                                        0.19, 0.93, 0.05, 2.4, 0.31, 0.72, 0.15};

class NormalityTest : public test_support::FamilyTest {
 protected:
  NormalityTest() : FamilyTest("tavo_normal_", true) {}

  // The cell at (row, column) from an anchor and its text.
  platform::sheet::Range at(const std::string& anchor, int r, int c) { return data->range(anchor).offset(r, c); }
  std::string text(const std::string& anchor, int r, int c) { return at(anchor, r, c).text(); }
};

}  // namespace normality_testing
