// Legacy .xls workbooks: every sheet with its cells' values and types, shared texts and dates,
// read through libfreexl from a fixture made by xlwt (xls/make_xls.py, which says what it
// wrote); formulas arrive as the values they last showed, and the opening note says so.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_xls_test {

using formula::Value;

std::string fixture() {
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/platform/io/xls/legacy.xls";
}

TEST(Xls, EverySheetOpensWithItsValuesTextsAndDates) {
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, fixture());
  ASSERT_EQ(book.sheetList().size(), 2u);
  sheet::Worksheet& data = book.worksheets().item(1);
  EXPECT_EQ(data.name(), "Data");
  EXPECT_EQ(book.worksheets().item(2).name(), "第二 sheet");
  struct Cell {
    const char* address;
    Value value;
    const char* format;
  };
  // 2024-02-29 is day 45351 of the 1900 date system; 12:30 is 0.5208... of a day.
  const Cell cells[] = {
      {"A1", Value(12.0), "General"},
      {"B1", Value("batch"), "General"},
      {"A2", Value(-1.5), "General"},
      {"B2", Value("批次"), "General"},
      {"A3", Value(0.1 + 0.2), "General"},
      {"A4", Value(123456789.123456789), "General"},
      {"B4", Value("shaft & 轴"), "General"},
      {"A6", Value(45351.0), "m/d/yyyy"},
      {"B6", Value(45351.0 + 12.5 / 24), "m/d/yyyy h:mm"},
      {"C6", Value(0.75), "h:mm:ss"},
      // The library reads a logical value as its number.
      {"A7", Value(1.0), "General"},
      // xlwt stores no result for its formula: the cell shows nothing.
      {"B7", Value(), "General"},
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.address);
    const Value v = data.range(c.address).value();
    EXPECT_EQ(v, c.value);
    if (v.isNumber() && c.value.isNumber()) {
      double a = v.asNumber(), b = c.value.asNumber();
      EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "not bit for bit";
    }
    EXPECT_EQ(data.formats().at(data.range(c.address).row() - 1, data.range(c.address).column() - 1).numberFormat,
              c.format);
  }
  EXPECT_EQ(book.worksheets().item(2).range("A1").value(), Value("only text"));
  EXPECT_EQ(book.worksheets().item(2).range("D3").value(), Value(7.0));
  ASSERT_FALSE(book.notKept().empty());
  EXPECT_NE(book.notKept().front().find("the value its formula last showed"), std::string::npos);
}

}  // namespace io_xls_test
}  // namespace platform::io
