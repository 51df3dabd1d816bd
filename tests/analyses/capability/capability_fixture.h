#pragma once
// A host whose sheet "Data" holds subgroups, with the coefficient database in its add-in
// folder: the capability dialog is driven as a person drives it and the report read by its
// positions from the anchor.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analyses/capability/frmQToolCapability.h"
#include "core/typed_entry.h"
#include "platform/forms/controls.h"
#include "support/family_fixture.h"

namespace capability_testing {

// The tests' data (reference_values.py makes the same): subgroup j, position i, from 0,
// values from 9.45 to 10.55.
inline double Value(int j, int i) { return 10 + ((37 * j + 11 * i * i + 5 * i) % 23 - 11) / 20.0; }

class CapabilityTest : public test_support::FamilyTest {
 protected:
  CapabilityTest() : FamilyTest("tavo_cap_", true) {}

  // k subgroups of n in rows from A2 ("X1".."Xn" in row 1), the `blanks` (subgroup, position)
  // left empty; returns the data range with its labels.
  std::string subgroups(int n, int k, const std::set<std::pair<int, int>>& blanks = {}) {
    for (int i = 0; i < n; ++i) {
      data->range("A1").offset(0, i).setValue(platform::formula::Value("X" + std::to_string(i + 1)));
      for (int j = 0; j < k; ++j)
        if (!blanks.contains({j, i})) data->range("A2").offset(j, i).setValue(platform::formula::Value(Value(j, i)));
    }
    return data->range("A1").resize(k + 1, n).address(false, false);
  }

  // Runs the dialog on the selection with the entries; the report's anchor is the target.
  void report(const std::string& selection, std::vector<std::pair<std::string, std::string>> entries = {}) {
    entries.insert(entries.begin(), {"txtTargetRange", anchor});
    form = run<Dorn_QTools::frmQToolCapability>(selection, entries);
  }

  // The cell (r, c) from the anchor, what it shows as a number (NaN otherwise) and its text.
  platform::sheet::Range out(int r, int c) { return data->range(anchor).offset(r, c); }
  double num(int r, int c) { return number(out(r, c)); }
  std::string str(int r, int c) { return out(r, c).text(); }
  // Types into a configuration cell of the report and lets the sheet recalculate.
  void change(int r, const std::string& typed) {
    Dorn_Func::SetTypedEntry(out(r, 1), typed);
    app.calculate();
  }

  std::string anchor = "$M$1";
  std::unique_ptr<Dorn_QTools::frmQToolCapability> form;
};

}  // namespace capability_testing
