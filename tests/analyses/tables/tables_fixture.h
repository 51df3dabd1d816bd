#pragma once
// A host with a "Data" sheet for the tables family: columns written from typed entries
// (numbers become numbers, "'1" is the text 1, "" leaves the cell empty), the dialogs driven
// as a person drives them, and the report's cells read back.

#include <string>
#include <vector>

#include "core/typed_entry.h"
#include "platform/sheet/range.h"
#include "support/family_fixture.h"

namespace tables_testing {

class TablesTest : public test_support::FamilyTest {
 protected:
  TablesTest() : FamilyTest("tavo_tables_") {}

  // `label` at `top` and the entries below it.
  void entries(const std::string& top, const std::string& label, const std::vector<std::string>& values) {
    platform::sheet::Range first = data->range(top);
    if (!label.empty()) first.setValue(platform::formula::Value(label));
    for (std::size_t i = 0; i < values.size(); ++i) {
      platform::sheet::Range cell = first.offset(static_cast<std::int32_t>(i) + 1, 0);
      const std::string& v = values[i];
      if (v.empty()) continue;
      if (v.front() == '\'')  // stored as text, as a range's value would read "1" as a number
        data->setCellValue(cell.row() - 1, cell.column() - 1, platform::formula::Value(v.substr(1)));
      else
        Dorn_Func::SetTypedEntry(cell, v);
    }
  }

  // The sheet a report went to ("Output to New Sheet": the last one).
  platform::sheet::Worksheet& report() { return *app.activeSheet(); }

  // What a cell of the report shows: a number as the host shows it with 12 digits, a text as
  // it stands, an error by its name.
  std::string shown(const std::string& address) {
    platform::formula::Value v = report().range(address).value();
    if (v.isNumber()) {
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.12g", v.asNumber());
      return buf;
    }
    if (v.isText()) return v.asText();
    if (v.isError()) return std::string(platform::formula::errorText(v.asError()));
    if (v.isBoolean()) return v.asBoolean() ? "TRUE" : "FALSE";
    return "(empty)";
  }
  // The cells of a row from `first`, `count` of them, as shown.
  std::vector<std::string> row(const std::string& first, int count) {
    std::vector<std::string> out;
    platform::sheet::Range cell = report().range(first);
    for (int i = 0; i < count; ++i) {
      platform::sheet::Range c = cell.offset(0, i);
      out.push_back(shown(c.address(false, false)));
    }
    return out;
  }
  std::vector<std::string> column(const std::string& first, int count) {
    std::vector<std::string> out;
    platform::sheet::Range cell = report().range(first);
    for (int i = 0; i < count; ++i) out.push_back(shown(cell.offset(i, 0).address(false, false)));
    return out;
  }
  std::string formulaAt(const std::string& address) { return report().range(address).formula(); }
  // Puts an entry into a report cell and recalculates, as a person re-points a selector.
  void retype(const std::string& address, const std::string& text) {
    Dorn_Func::SetTypedEntry(report().range(address), text);
    app.calculate();
  }
};

}  // namespace tables_testing
