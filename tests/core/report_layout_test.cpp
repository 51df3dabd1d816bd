/*
 * Checks that reports and templates are held to the sheet's limits before anything is written. The
 * tests start from a target cell and read the outcome from return values, cells and the messages
 * the fixture's ui records. A refusal shows as a false or empty result.
 */
#include "core/report_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report_run.h"
#include "core_fixture.h"
#include "platform/sheet/worksheet.h"

namespace core_report_layout_test {

using namespace Dorn_Func;
namespace sh = platform::sheet;
using platform::formula::Value;

class ReportLayout : public core_testing::CoreTest {
 protected:
  sh::Worksheet& sheet() { return book->worksheets().item(1); }
  Range at(const std::string& address) { return sheet().range(address); }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& rec : ui.records())
      if (rec.kind == platform::ui::Record::Kind::Message) out.push_back(rec.text);
    return out;
  }
};

TEST_F(ReportLayout, AReportFitsFromWhereItGoesOrIsRefused) {
  struct Case {
    const char* target;
    bool newSheet;
    std::int64_t rows, cols;
    bool fits;
  };
  // The last row taken is the target's row + rows - 1: from A2, 1048575 rows end at 1048576 and
  // fit, one more does not. XFC is column 16383, so 3 columns would end at 16385. C5 can take a
  // whole sheet because that report goes to a new one.
  const Case cases[] = {
      {"A1", false, 1048576, 16384, true},  {"A2", false, 1048576, 1, false}, {"A2", false, 1048575, 1, true},
      {"XFD1", false, 1, 1, true},          {"XFC1", false, 1, 3, false},     {"C5", true, 1048576, 16384, true},
      {"A1", false, std::int64_t{1} << 40, 1, false},
  };
  const std::size_t sheets = book->worksheets().count();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    OutputOptions out;
    out.target = at(c.target);
    out.newSheet = c.newSheet;
    bool fits = false;
    // The assignment keeps the answer for the check below and also returns it to RunReport.
    RunReport(out, [&](Report& r) { return fits = ReportFits(r, out, c.rows, c.cols); });
    EXPECT_EQ(fits, c.fits);
    if (!c.fits) {
      EXPECT_EQ(messages().back(), "The report does not fit on the sheet!");
    }
  }
  EXPECT_EQ(book->worksheets().count(), sheets) << "a refusal leaves no new sheet behind";
}

TEST_F(ReportLayout, ATemplateIsLaidOutAndItsAddressReturned) {
  std::string written;
  const std::string address = LayOutTemplate(at("B2"), 3, 2, kLangEnglish, [&](Report& r, const Range& cell) {
    written = cell.address();
    Range(cell).setValue(Value(std::string(r.Language() == kLangChinese ? "水平" : "Level")));
  });
  EXPECT_EQ(address, "$B$2:$C$4");
  EXPECT_EQ(written, "$B$2");
  EXPECT_EQ(at("B2").value().asText(), "Level");
  EXPECT_TRUE(messages().empty());

  // Three rows from 1048575 would end at 1048577, so the callback must not run.
  EXPECT_EQ(LayOutTemplate(at("A1048575"), 3, 1, kLangEnglish, [](Report&, const Range&) { FAIL() << "nothing is written"; }), "");
  EXPECT_EQ(messages().back(), "The template does not fit on the sheet!");
  EXPECT_EQ(LayOutTemplate(at("A1"), 0, 1, kLangEnglish, [](Report&, const Range&) { FAIL() << "nothing is written"; }), "");
}

}  // namespace core_report_layout_test
