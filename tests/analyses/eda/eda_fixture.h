#pragma once
// A host with one workbook whose sheet "Data" holds the samples, scripted UI services and a
// fresh add-in folder: the family's dialogs are driven as a person drives them.

#include <string>
#include <vector>

#include "support/family_fixture.h"

namespace eda_testing {

class EdaTest : public test_support::FamilyTest {
 protected:
  EdaTest() : FamilyTest("tavo_eda_") {}

  // The values in the cells from `top` down, without a label.
  void values(const std::string& top, const std::vector<double>& xs) {
    const platform::sheet::Range first = data->range(top);
    for (std::size_t i = 0; i < xs.size(); ++i)
      first.offset(static_cast<std::int32_t>(i), 0).setValue(platform::formula::Value(xs[i]));
  }
  std::string shown(const std::string& address, platform::sheet::Worksheet* sheet = nullptr) {
    return (sheet ? sheet : data)->range(address).text();
  }
};

}  // namespace eda_testing
