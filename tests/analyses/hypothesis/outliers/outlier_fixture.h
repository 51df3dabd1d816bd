#pragma once
// The outlier dialogs driven as a person drives them, over samples with their references.

#include "support/family_fixture.h"

namespace outlier_testing {

// Samples of the example workbooks: hardness (15, one low value), a length measured with a
// known sigma of 0.65 (20, one high value), a mass (12, one low value), a voltage (30, two high
// values) and a length (30, one low and one high value).
inline const std::vector<double> kHardness = {61.5, 61.1, 61.4, 62.0, 58.1, 62.7, 63.8, 63.0,
                                              62.9, 61.9, 59.5, 61.2, 61.5, 63.0, 61.3};
inline const std::vector<double> kLength = {50.18, 50.65, 51.14, 50.50, 50.41, 49.79, 48.60, 49.93, 50.77, 49.30,
                                            49.94, 52.60, 49.42, 51.35, 49.23, 49.59, 49.64, 49.79, 50.59, 49.75};
inline const std::vector<double> kMass = {10.01, 10.00, 10.01, 9.93, 10.02, 10.03,
                                          9.96,  9.96,  10.02, 9.71, 10.00, 9.97};
inline const std::vector<double> kVoltage = {
    4.982, 4.982, 5.015, 4.984, 4.989, 4.967, 5.007, 4.957, 5.002, 5.013, 4.995, 4.995, 5.091, 5.008, 4.954,
    5.000, 4.994, 5.006, 5.059, 5.008, 5.013, 4.998, 5.007, 5.000, 5.039, 5.004, 4.998, 4.990, 5.078, 5.005};
inline const std::vector<double> kRod = {29.96, 30.01, 30.07, 29.97, 30.00, 30.23, 30.01, 30.04, 29.98, 29.98,
                                         30.04, 29.97, 30.03, 30.01, 30.01, 30.01, 29.96, 30.06, 30.00, 29.90,
                                         30.06, 29.78, 30.03, 29.96, 29.97, 29.95, 29.99, 30.03, 30.11, 30.09};

class OutlierTest : public test_support::FamilyTest {
 protected:
  OutlierTest() : FamilyTest("tavo_outlier_", true) {}

  // The report of `sample` (label in A1) on a new sheet, where it starts at A1.
  template <class F>
  platform::sheet::Worksheet& report(const std::vector<double>& sample,
                                     std::vector<std::pair<std::string, std::string>> entries = {}) {
    data->activate();
    data->range("A1:A200").clear();
    column("A1", "x", sample);
    entries.insert(entries.begin(), {"chkOutputToNewSheet", "1"});
    auto form = run<F>("A1:A" + std::to_string(sample.size() + 1), entries);
    EXPECT_FALSE(form->isLoaded()) << (messages().empty() ? "" : messages().back());
    return *app.activeSheet();
  }
  static double num(platform::sheet::Worksheet& ws, const std::string& cell) {
    auto v = ws.range(cell).value();
    return v.isNumber() ? v.asNumber() : std::nan("");
  }
};

}  // namespace outlier_testing
