#pragma once
// A host whose sheet "Data" holds the records of a quality tool: the Pareto, generator and
// Gantt dialogs are driven as a person drives them and the reports read by their positions
// from the anchor.

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/range_checks.h"
#include "core/typed_entry.h"
#include "platform/chart/chart_objects.h"
#include "platform/forms/controls.h"
#include "support/family_fixture.h"

namespace quality_testing {

class QualityTest : public test_support::FamilyTest {
 protected:
  QualityTest() : FamilyTest("tavo_quality_") {}

  // A label in `top` and the texts below it (an empty text leaves the cell empty).
  void texts(const std::string& top, const std::string& label, const std::vector<std::string>& values) {
    platform::sheet::Range first = data->range(top);
    first.setValue(platform::formula::Value(label));
    for (std::size_t i = 0; i < values.size(); ++i)
      if (!values[i].empty())
        first.offset(static_cast<std::int32_t>(i) + 1, 0).setValue(platform::formula::Value(values[i]));
  }

  // Opens dialog F on the selection, sets the entries and presses OK; the report's anchor is
  // the target unless the entries name another.
  template <class F>
  std::unique_ptr<F> report(const std::string& selection, std::vector<std::pair<std::string, std::string>> entries = {}) {
    entries.insert(entries.begin(), {"txtTargetRange", anchor});
    return run<F>(selection, entries);
  }

  // The cell (r, c) from the anchor, what it shows as a number (NaN otherwise) and its text.
  platform::sheet::Range out(int r, int c) { return data->range(anchor).offset(r, c); }
  double num(int r, int c) { return number(out(r, c)); }
  std::string str(int r, int c) { return out(r, c).text(); }
  std::string formula(int r, int c) { return out(r, c).formula(); }
  // Types into a cell of the report and lets the sheet recalculate.
  void change(int r, int c, const std::string& typed) {
    Dorn_Func::SetTypedEntry(out(r, c), typed);
    app.calculate();
  }

  // A new data sheet after the last one, made the one the dialogs read and write.
  void freshSheet() {
    auto sheets = book->worksheets();
    data = &sheets.add(nullptr, &sheets.item(sheets.count()));
    data->setName("Data" + std::to_string(sheets.count()));
  }
  // How many rows a sheet-level name of the data sheet covers now.
  double nameRows(const std::string& name) {
    data->activate();
    return app.evaluate("=ROWS(" + name + ")").at(0, 0).asNumber();
  }
  // Whether a block of the data sheet holds anything.
  bool holdsAnything(const std::string& address) { return Dorn_Func::WorksheetCountA(data->range(address)) > 0; }

  platform::chart::ChartObject* chart(const std::string& name, platform::sheet::Worksheet* sheet = nullptr) {
    auto& objects = (sheet ? sheet : data)->chartObjects();
    for (long i = 1; i <= objects.Count(); ++i)
      if (objects.Item(i).Name() == name) return &objects.Item(i);
    return nullptr;
  }

  std::string anchor = "$H$1";
};

}  // namespace quality_testing
