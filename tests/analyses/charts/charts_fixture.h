#pragma once
// The distribution charts' tests: the data sheet "Data" of FamilyTest, the dialogs opened on a
// selection, and what a report leaves: cells, sheet-level names and chart objects.

#include <string>

#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/sheet/names.h"
#include "support/family_fixture.h"

namespace charts_testing {

class ChartsTest : public test_support::FamilyTest {
 protected:
  ChartsTest() : FamilyTest("charts_") {}

  // Values (numbers, or texts where `texts` holds one) down from `top`, without a label.
  void cells(const std::string& top, const std::vector<platform::formula::Value>& values) {
    platform::sheet::Range first = data->range(top);
    for (std::size_t i = 0; i < values.size(); ++i) first.offset(static_cast<std::int32_t>(i), 0).setValue(values[i]);
  }

  platform::chart::Chart& chart(const std::string& name, platform::sheet::Worksheet* sheet = nullptr) {
    return (sheet ? sheet : data)->chartObjects().Item(name).Chart();
  }
  bool hasChart(const std::string& name, platform::sheet::Worksheet* sheet = nullptr) {
    auto& objects = (sheet ? sheet : data)->chartObjects();
    for (long i = 1; i <= objects.Count(); ++i)
      if (objects.Item(i).Name() == name) return true;
    return false;
  }
  std::string refersTo(const std::string& name, platform::sheet::Worksheet* sheet = nullptr) {
    return (sheet ? sheet : data)->names().item(name).refersTo();
  }
  std::string formula(const std::string& address) { return data->range(address).formula(); }
  bool isError(const std::string& address) { return data->range(address).value().isError(); }
};

inline platform::formula::Value V(double x) { return platform::formula::Value(x); }
inline platform::formula::Value T(const char* s) { return platform::formula::Value(std::string(s)); }

}  // namespace charts_testing
