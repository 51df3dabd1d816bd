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

#include "core/Dorn_Func.h"
#include "support/family_fixture.h"
#include "support/formula_text.h"

namespace reg_testing {

namespace fs = std::filesystem;

// The log relative error of `value` against a certified `reference`: the number of digits
// that agree (15 for equal values).
inline double Lre(double value, double reference) {
  if (value == reference) return 15;
  const double error = reference == 0 ? std::abs(value) : std::abs(value - reference) / std::abs(reference);
  return std::min(15.0, -std::log10(error));
}

// The address of the cell (row, column) from a report anchored in row 1 at column
// `anchorColumn` (0 for A): At(3, 0, 8) is "L1" for a report at D1.
inline std::string At(std::int32_t anchorColumn, std::int32_t row, std::int32_t col) {
  std::string letters;
  for (std::int32_t c = anchorColumn + col; c >= 0; c = c / 26 - 1) letters.insert(letters.begin(), char('A' + c % 26));
  return letters + std::to_string(row + 1);
}

// In-process: a workbook whose sheet "Data" the test fills.
class RegTest : public test_support::FamilyTest {
 protected:
  RegTest() : FamilyTest("tavo_reg_", true) {}

  // The text of a cell's formula as the host shows it.
  std::string formula(const std::string& address) { return data->range(address).formula(); }
  // Each cell of `sheet` holds the formula a table writes, as the host shows it.
  static void ExpectFormulas(const platform::sheet::Worksheet& sheet,
                             const std::vector<std::pair<const char*, const char*>>& cells) {
    for (const auto& [cell, text] : cells)
      EXPECT_EQ(sheet.range(cell).formula(), test_support::HostFormulaText(text)) << cell;
  }
  // Whether any cell of `block` of the sheet "Data" holds something.
  bool written(const std::string& block) { return Dorn_Func::WorksheetCountA(data->range(block)) > 0; }
};

// Through the runner: data.csv opened, a command run, out.xlsx saved.
class RegRunnerTest : public test_support::RunnerTest {
 protected:
  RegRunnerTest() : RunnerTest("tavo_reg_cli_", true) {}
};

}  // namespace reg_testing
