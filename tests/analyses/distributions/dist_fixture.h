#pragma once
// The distribution dialogs driven as a person drives them on a host whose sheet "Data" is
// active: the calculators write at their default target $A$1, the plots at the cell the
// selection proposes.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/dialogs.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/forms/controls.h"
#include "platform/sheet/names.h"
#include "core/range_checks.h"
#include "support/family_fixture.h"

namespace dist_testing {

using Entries = std::vector<std::pair<std::string, std::string>>;

class DistTest : public test_support::FamilyTest {
 protected:
  DistTest() : FamilyTest("tavo_dist_") {}

  // Dialog `name` made by its registered factory and shown on `selection` of the data sheet.
  std::unique_ptr<platform::forms::Form> openDialog(const std::string& name, const std::string& selection = "A1") {
    data->activate();
    data->range(selection).select();
    std::unique_ptr<platform::forms::Form> form = TavoxStat::MakeDialog(name);
    form->show(platform::forms::ShowMode::Modeless);
    return form;
  }
  // The dialog opened, its boxes set in order and OK pressed.
  std::unique_ptr<platform::forms::Form> runDialog(const std::string& name, const Entries& entries,
                                                   const std::string& selection = "A1") {
    auto form = openDialog(name, selection);
    for (const auto& [control, value] : entries) form->userSetValue(control, value);
    form->userClick("cmdOK");
    return form;
  }

  platform::sheet::Range at(int row, int col, const std::string& anchor = "A1") {
    return data->range(anchor).offset(row, col);
  }
  double num(int row, int col, const std::string& anchor = "A1") { return number(at(row, col, anchor)); }
  std::string shown(int row, int col, const std::string& anchor = "A1") { return at(row, col, anchor).text(); }
  // A sheet-level name's definition on `sheet` (the data sheet by default); "" when none.
  std::string refersTo(const std::string& name, platform::sheet::Worksheet* sheet = nullptr) {
    auto held = (sheet ? sheet : data)->names().find(name);
    return held ? held->refersTo() : "";
  }
  std::string lastMessage() const { return messages().empty() ? "" : messages().back(); }
  // The count of cells of A1:Z200 that hold anything, of `sheet` (the data sheet by default).
  std::int64_t filled(platform::sheet::Worksheet* sheet = nullptr) {
    return Dorn_Func::WorksheetCountA((sheet ? sheet : data)->range("A1:Z200"));
  }
};

}  // namespace dist_testing
