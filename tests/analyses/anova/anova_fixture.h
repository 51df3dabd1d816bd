#pragma once
// The family's tests on the shared fixture: a template laid out by Design on the sheet "Data",
// its observations typed in, then OK with the template as the data range.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analyses/anova/frmANOVA.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "support/family_fixture.h"

namespace anova_testing {

using Entries = std::vector<std::pair<std::string, std::string>>;

class AnovaTest : public test_support::FamilyTest {
 protected:
  AnovaTest() : FamilyTest("tavo_anova_") {}

  // The dialog F opened on the data sheet, the entries set, `button` clicked.
  template <class F>
  std::unique_ptr<F> click(const Entries& entries, const std::string& button) {
    data->activate();
    data->range("A1").select();
    auto form = platform::forms::Form::create<F>();
    form->show(platform::forms::ShowMode::Modeless);
    for (const auto& [c, v] : entries) form->userSetValue(c, v);
    form->userClick(button);
    return form;
  }
  // Design with the counts at A1 of the data sheet; the dialog closes.
  template <class F>
  void design(const Entries& counts) {
    auto form = click<F>(counts, "cmdDesign");
    EXPECT_FALSE(form->isLoaded()) << lastMessage();
  }
  // OK on `block` with the counts; the report on a new sheet with its formulas unless asked.
  template <class F>
  std::unique_ptr<F> ok(const std::string& block, Entries entries, bool newSheet = true) {
    entries.insert(entries.begin(), {"txtDataRange", block});
    if (newSheet) entries.push_back({"chkOutputToNewSheet", "1"});
    entries.push_back({"chkIncludeFormula", "1"});
    return click<F>(entries, "cmdOK");
  }

  // Values down one column from `top` (NaN leaves the cell empty).
  void down(const std::string& top, const std::vector<double>& values) {
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (std::isnan(values[k])) continue;
      data->range(top).offset(static_cast<std::int32_t>(k), 0).setValue(platform::formula::Value(values[k]));
    }
  }
  platform::sheet::Worksheet& report() { return *app.activeSheet(); }
  double at(const std::string& cell) { return number(report().range(cell)); }
  std::string shown(const std::string& cell) { return report().range(cell).text(); }
  std::string formula(const std::string& cell) { return report().range(cell).formula(); }
  std::string lastMessage() const {
    auto all = messages();
    return all.empty() ? std::string() : all.back();
  }
};

}  // namespace anova_testing
