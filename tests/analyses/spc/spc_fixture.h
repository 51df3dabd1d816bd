#pragma once
// The control-chart dialogs and engines driven as a person drives them, on a host whose sheet
// "Data" holds the measurements, with the coefficient database in the add-in folder; and the
// same reports through the headless runner.

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "support/family_fixture.h"

namespace spc_testing {

class SpcTest : public test_support::FamilyTest {
 protected:
  SpcTest() : FamilyTest("tavo_spc_", true) {}

  // Rows of values from `top` down, one row per entry; NaN leaves a cell empty.
  void table(const std::string& top, const std::vector<std::vector<double>>& rows) {
    platform::sheet::Range first = data->range(top);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        if (!std::isnan(rows[r][c]))
          first.offset(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c))
              .setValue(platform::formula::Value(rows[r][c]));
  }

  // The text a cell of the data sheet shows, numbers formatted.
  std::string text(const std::string& address) { return data->range(address).text(); }
  std::string formula(const std::string& address) { return data->range(address).formula(); }
};

class SpcRunnerTest : public test_support::RunnerTest {
 protected:
  SpcRunnerTest() : RunnerTest("tavo_spc_cli_", true) {}
};

// A cell of a report's plan: its formula, or the text it shows when the entry is no formula.
struct PlanCell {
  const char* address;
  const char* formula;
};
inline void ExpectCells(platform::sheet::Worksheet& ws, std::span<const PlanCell> cells) {
  for (const PlanCell& c : cells) {
    platform::sheet::Range cell = ws.range(c.address);
    EXPECT_EQ(c.formula[0] == '=' ? cell.formula() : cell.text(), c.formula) << c.address;
  }
}

}  // namespace spc_testing
