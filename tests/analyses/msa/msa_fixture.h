#pragma once
// The family's tests on the shared fixture (a host whose sheet "Data" holds the measurements,
// the add-in folder with the coefficient database), with the family's own helpers.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/sheet/worksheet.h"
#include "support/family_fixture.h"

namespace msa_testing {

// A family test whose add-in folder holds the coefficient database.
class MSATest : public test_support::FamilyTest {
 protected:
  MSATest() : FamilyTest("tavo_msa_", true) {}

  // Values row by row from `topLeft`.
  void put(const std::string& topLeft, const std::vector<std::vector<double>>& rows) {
    platform::sheet::Range first = data->range(topLeft);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        first.offset(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c))
            .setValue(platform::formula::Value(rows[r][c]));
  }
  using FamilyTest::text;
  void text(const std::string& cell, const std::string& value) {
    data->range(cell).setValue(platform::formula::Value(value));
  }
  std::string box(platform::forms::Form& form, const std::string& name) {
    return form.get<platform::forms::TextBox>(name).text();
  }
  std::string lastMessage() const {
    auto all = messages();
    return all.empty() ? std::string() : all.back();
  }
  std::string shown(const std::string& address, platform::sheet::Worksheet* sheet = nullptr) {
    return (sheet ? sheet : data)->range(address).text();
  }
  std::string formula(const std::string& address, platform::sheet::Worksheet* sheet = nullptr) {
    return (sheet ? sheet : data)->range(address).formula();
  }

  using Entries = std::vector<std::pair<std::string, std::string>>;
  // The dialog F opened on `sheet` as it stands (made active), the entries set, `button`
  // clicked.
  template <class F>
  std::unique_ptr<F> click(platform::sheet::Worksheet& sheet, const Entries& entries,
                           const std::string& button = "cmdOK") {
    sheet.activate();
    auto form = platform::forms::Form::create<F>();
    form->show(platform::forms::ShowMode::Modeless);
    for (const auto& [c, v] : entries) form->userSetValue(c, v);
    form->userClick(button);
    return form;
  }
  // Design through the dialog F: the new sheet, with its block selected.
  template <class F>
  platform::sheet::Worksheet& designWith(const Entries& entries) {
    auto form = click<F>(*data, entries, "cmdDesign");
    EXPECT_FALSE(form->isLoaded()) << lastMessage();
    return *app.activeSheet();
  }

  using LeaveCase = test_support::LeaveCase;

  // No cell of `cells` holds an error value: the first one found is named.
  static void expectNoErrorValue(const platform::sheet::Range& cells) {
    const platform::formula::Array values = cells.values();
    for (std::int32_t i = 0; i < values.rows(); ++i)
      for (std::int32_t j = 0; j < values.cols(); ++j)
        if (values.at(i, j).isError()) {
          ADD_FAILURE() << cells.offset(i, j).resize(1, 1).address() << " holds "
                        << platform::formula::errorText(values.at(i, j).asError());
          return;
        }
  }
};

}  // namespace msa_testing
