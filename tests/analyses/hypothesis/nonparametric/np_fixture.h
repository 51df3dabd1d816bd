#pragma once
// The nonparametric tests' engines and dialogs over samples on the sheet "Data", with the
// coefficient database in the add-in folder.

#include <string>
#include <vector>

#include "analyses/hypothesis/nonparametric/Dorn_HypoEstiNp.h"
#include "support/family_fixture.h"

namespace np_testing {

class NpTest : public test_support::FamilyTest {
 protected:
  NpTest() : FamilyTest("tavo_np_", true) {}

  // The options of a report at `target` on the data sheet (or a new sheet when empty), formulas
  // kept, label lines in the first row.
  Dorn_HypoEsti::NpOptions options(const std::string& target = "H1") {
    Dorn_HypoEsti::NpOptions o;
    o.output.language = Dorn_Func::UILanguage;
    o.output.hasLabel = true;
    o.output.includeFormula = true;
    if (target.empty())
      o.output.newSheet = true;
    else
      o.output.target = data->range(target);
    return o;
  }
  platform::sheet::Range at(const std::string& address) { return data->range(address); }
  std::string formula(const std::string& address) { return data->range(address).formula(); }
};

}  // namespace np_testing
