#pragma once
// A host with one workbook whose sheet "Data" holds a labelled sample, scripted UI
// services and a fresh add-in folder: the family's dialogs are driven as a person
// drives them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Dorn_Func.h"
#include "support/family_fixture.h"
#include "platform/forms/form.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/scripted_ui.h"

namespace desc_testing {

class DescTest : public test_support::FamilyTest {
 protected:
  DescTest() : FamilyTest("tavo_desc_") {}

  // A label in the first cell and the values below it, from `top` down.
  void column(const std::string& top, const std::string& label, const std::vector<double>& values) {
    platform::sheet::Range first = data->range(top);
    first.setValue(platform::formula::Value(label));
    for (std::size_t i = 0; i < values.size(); ++i)
      first.offset(static_cast<std::int32_t>(i) + 1, 0).setValue(platform::formula::Value(values[i]));
  }
};

}  // namespace desc_testing
