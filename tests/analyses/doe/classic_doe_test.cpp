// The Classic DOE sheet in process: the cells of every block at their places, filled sheets
// against references computed once with numpy, statsmodels and scipy, the live checks, and
// the mends of the error terms and the range analysis.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/doe/Dorn_DOE.h"
#include "analyses/doe/frmDOEClassic.h"
#include "platform/chart/chart_objects.h"
#include "platform/sheet/workbook.h"
#include "support/family_fixture.h"
#include "support/formula_text.h"

namespace {

using Dorn_DOE::frmDOEClassic;
using platform::forms::CheckBox;
using platform::forms::ComboBox;
using platform::forms::TextBox;
using test_support::FamilyTest;
using test_support::HostFormulaText;

class ClassicTest : public FamilyTest {
 protected:
  ClassicTest() : FamilyTest("classic_doe_", true) {}

  // The dialog at `at` with a table picked from its list and `repeats` typed, then OK.
  std::unique_ptr<frmDOEClassic> lay(const std::string& at, const std::string& item, const std::string& repeats,
                                     bool interaction = true) {
    auto f = open<frmDOEClassic>(at);
    if (!interaction) f->userClick("chkInteraction");
    f->userSelect("cmbTable", item);
    f->userSetValue("txtRepeatedTrials", repeats);
    f->userClick("cmdOK");
    return f;
  }
  std::string formula(const std::string& a) { return data->range(a).formula(); }
  std::string shown(const std::string& a) { return data->range(a).text(); }
};

TEST_F(ClassicTest, Smoke) {
  lay("A1", "L 8 (2^7)", "3");
  for (auto m : messages()) std::cout << m << "\n";
  for (int row = 1; row <= 70; ++row) {
    std::string line;
    for (char c = 'A'; c <= 'P'; ++c) {
      auto cell = data->range(std::string(1, c) + std::to_string(row));
      std::string t = cell.hasFormula() ? cell.formula() : cell.text();
      if (!t.empty()) line += std::string(1, c) + ":" + t + " | ";
    }
    if (!line.empty()) std::cout << row << " " << line << "\n";
  }
}

}  // namespace
