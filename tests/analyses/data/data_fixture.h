#pragma once
// A host with one workbook whose sheet "Data" holds the test's block, scripted UI services and
// a fresh add-in folder: the data-process dialogs are driven as a person drives them.

#include <string>
#include <vector>

#include "core/typed_entry.h"
#include "support/family_fixture.h"

namespace data_testing {

class DataTest : public test_support::FamilyTest {
 protected:
  DataTest() : FamilyTest("tavo_data_") {}

  // Rows of cells from `topLeft`, each typed as a person types it ("" leaves the cell empty,
  // "=..." is a formula); " " is put as the text of one space.
  void put(const std::string& topLeft, const std::vector<std::vector<std::string>>& rows,
           platform::sheet::Worksheet* sheet = nullptr) {
    platform::sheet::Range first = (sheet ? sheet : data)->range(topLeft);
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (std::size_t j = 0; j < rows[i].size(); ++j) {
        platform::sheet::Range cell = first.offset(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j));
        if (rows[i][j] == " ")
          cell.setValue(platform::formula::Value(" "));
        else
          Dorn_Func::SetTypedEntry(cell, rows[i][j]);
      }
  }

  // The sheet the last run added after the others.
  platform::sheet::Worksheet& lastSheet() { return book->worksheets().item(book->worksheets().count()); }

  // What a cell shows as text: the number's shortest text, the text, "" for an empty cell or
  // the empty text.
  static std::string shown(const platform::sheet::Range& cell) {
    const platform::formula::Value v = cell.value();
    if (v.isNumber()) {
      std::string s = std::to_string(v.asNumber());
      s.erase(s.find_last_not_of('0') + 1);
      if (s.back() == '.') s.pop_back();
      return s;
    }
    return v.isText() ? v.asText() : "";
  }

  void expectCalculationAutomatic() { EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic); }
};

}  // namespace data_testing
