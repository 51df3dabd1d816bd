#include "core/calculated_number.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core_fixture.h"
#include "platform/sheet/worksheet.h"

namespace core_calculated_number_test {

using namespace Dorn_Func;

class CalculatedNumberTest : public core_testing::CoreTest {};

// A number is read as it is; an error value or a text throws a message naming the cell, and
// #NUM! (what a statistic of numbers too large for it ends in) says so.
TEST_F(CalculatedNumberTest, ReadsANumberAndNamesACellWithout) {
  struct Case {
    const char* formula;
    std::int32_t lang;
    const char* message;  // empty: the number 6
  } const cases[] = {
      {"=2*3", kLangEnglish, ""},
      {"=SUM(1E+308,1E+308)", kLangEnglish,
       "Cell $B$2 cannot be worked out (#NUM!): the data hold numbers too large for this statistic!"},
      {"=1E+308*10", kLangChinese, "单元格$B$2无法计算（#NUM!）：数据中的数值对这个统计量来说太大！"},
      {"=1/0", kLangEnglish, "Cell $B$2 cannot be worked out from the data (#DIV/0!)!"},
      {"=\"n/a\"", kLangChinese, "单元格$B$2无法由数据算出（n/a）！"},
  };
  platform::sheet::Worksheet& sheet = book->worksheets().item(1);
  Range cell = sheet.range("B2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    cell.setFormula(c.formula);
    if (std::string(c.message).empty()) {
      EXPECT_EQ(CalculatedNumber(cell, c.lang), 6.0);
      continue;
    }
    try {
      CalculatedNumber(cell, c.lang);
      ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace core_calculated_number_test
