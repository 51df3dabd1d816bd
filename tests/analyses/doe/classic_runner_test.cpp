// The Classic DOE through the headless runner in both languages: the sheet laid out and saved,
// measurements and marks typed into the saved sheet as a person types them, the workbook
// recalculated and saved again, and LibreOffice Calc recalculating every saved sheet (a
// missing measurement, a saturated table without any error degree of freedom, a column marked
// "是" on an English sheet) to our values.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "classic_reference.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/conditional_format.h"
#include "platform/sheet/validation.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/coef_database.h"
#include "support/libreoffice.h"

namespace doe_classic_runner_test {

using classic_reference::ClassicCase;
using platform::formula::Value;

struct Layout {
  const char* name;
  const char* item;
  const char* repeats;
  int lang;
  bool interaction;
};

const Layout kLayouts[] = {
    {"l8_1033", "L 8 (2^7)", "3", 1033, true},
    {"l8_2052", "L 8 (2^7)", "3", 2052, true},
    {"l18_2052", "L 18 (2^1×3^7)", "2", 2052, false},
    {"l8r1_1033", "L 8 (2^7)", "1", 1033, true},
};

// Types the case's measurements (and the blank marks in `yes`) into the saved sheet `from`.
std::filesystem::path Filled(const test_support::CalcRound& round, const std::string& from, const std::string& to,
                             const ClassicCase& c, int repeats, const std::string& yes,
                             const std::function<void(platform::sheet::Worksheet&)>& more = {}) {
  platform::sheet::Application app;
  platform::sheet::Workbook& book = platform::io::openWorkbook(app, round.ours(from));
  platform::sheet::Worksheet& sheet = book.worksheets().item(1);
  const platform::sheet::Range a1 = sheet.range("A1");
  const int d = c.n + c.m + 7;
  for (int t = 0; t < c.n; ++t)
    for (int j = 0; j < repeats; ++j) a1.offset(d + 1 + t, c.k + 4 + j).setValue(Value(c.y[t * c.r + j]));
  for (int j : c.blank) a1.offset(2 * c.n + c.m + 13, 3 + j).setValue(Value(yes));
  if (more) more(sheet);
  const std::filesystem::path file = round.dir() / (to + ".xlsx");
  platform::io::saveXlsx(book, file.string());
  return file;
}

class ClassicRunnerTest : public test_support::CalcRoundTest<ClassicRunnerTest> {
 public:
  static constexpr const char* kName = "ClassicRunnerTest";
  static constexpr const char* kPrefix = "tavo_classic_doe_cli_";
  static void MakeReports(test_support::CalcRound& round);

 protected:
  static platform::sheet::Worksheet& Open(platform::sheet::Application& app, const std::string& path) {
    return platform::io::openWorkbook(app, path).worksheets().item(1);
  }
};

// The suite's reports, made beside those of the program's other suites and converted with them
// in one start of Calc.
void ClassicRunnerTest::MakeReports(test_support::CalcRound& round) {
  test_support::InstallCoefDatabase(round.addin());
  for (const Layout& l : kLayouts) {
    std::vector<std::string> steps;
    if (!l.interaction) steps.push_back("chkInteraction=0");
    steps.insert(steps.end(), {std::string("^cmbTable=") + l.item, std::string("txtRepeatedTrials=") + l.repeats,
                               "@cmdOK"});
    round.run(l.name, {}, "A1", "ShowfrmDOEClassic", steps, l.lang, false);
  }
  using classic_reference::kL18;
  using classic_reference::kL8;
  // Filled: the interaction of columns 1 and 2 in column 3, column 7 blank.
  round.run("filled_1033", Filled(round, "l8_1033", "typed_1033", kL8, 3, "Yes", [](auto& sheet) {
                sheet.range("G29").setValue(Value(std::string("F1×F2")));
                sheet.range("G31").setValue(Value(std::string("Yes")));
              }), "", "", {}, 1033, false);
  // One measurement missing, and column 6 marked "是" on the English sheet.
  round.run("missing_1033", Filled(round, "l8_1033", "typed_missing", kL8, 3, "Yes", [](auto& sheet) {
                sheet.range("L19").clearContents();
                sheet.range("J32").setValue(Value(std::string("是")));
              }), "", "", {}, 1033, false);
  round.run("filled_2052", Filled(round, "l18_2052", "typed_2052", kL18, 2, "是"), "", "", {}, 2052, false);
  // One measurement per run on the saturated L8, no column blank: no error degree of freedom.
  ClassicCase single = kL8;
  single.blank.clear();
  round.run("saturated_1033", Filled(round, "l8r1_1033", "typed_saturated", single, 1, "Yes"), "", "", {},
              1033, false);
}

TEST_F(ClassicRunnerTest, SheetsInBothLanguages) {
  platform::sheet::Application app;
  platform::sheet::Worksheet& en = Open(app, round_->ours("l8_1033"));
  EXPECT_EQ(en.range("A1").text(), "DOE Design");
  EXPECT_EQ(en.range("D48").text(), "ANOVA table");
  EXPECT_EQ(en.range("E32").text(), "No");
  EXPECT_EQ(en.range("E66").text(), "Level 1");
  platform::sheet::Application app2;
  platform::sheet::Worksheet& zh = Open(app2, round_->ours("l8_2052"));
  EXPECT_EQ(zh.range("A1").text(), "DOE之设计");
  EXPECT_EQ(zh.range("D48").text(), "方差分析表");
  EXPECT_EQ(zh.range("E32").text(), "否");
  EXPECT_EQ(zh.range("E66").text(), "水平1");
  EXPECT_EQ(zh.range("D32").text(), "空列");
  for (const Layout& l : kLayouts)
    EXPECT_EQ(platform::io::chartObjectNames(round_->ours(l.name)), std::vector<std::string>{"TavoxStat_DOEChart"})
        << l.name;
}

// The lists holding "×" and Chinese words, and the header checks, as saved by us and as Calc
// saves them again.
TEST_F(ClassicRunnerTest, ListsAndChecksSurviveSaving) {
  auto expectKept = [](const std::string& path) {
    SCOPED_TRACE(path);
    platform::sheet::Application app;
    platform::sheet::Worksheet& zh = Open(app, path);
    const auto* header = zh.validations().find(28, 6);  // G29
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->formula1, "F1×F2,F4×F7,F5×F6,F1,F2,F3,F4,F5,F6,F7");
    const auto* mark = zh.validations().find(30, 6);  // G31
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->formula1, "否,是");
    auto conditions = zh.conditions().at(28, 6);
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_NE(conditions.front()->formula1.find("\"否\""), std::string::npos);
    EXPECT_EQ(conditions.front()->format.bold, true);
    EXPECT_EQ(conditions.front()->format.italic, true);
    EXPECT_EQ(zh.conditions().at(13, 4).size(), 1u);  // E14, a level description
  };
  expectKept(round_->ours("l8_2052"));
  if (!round_->soffice().empty() && round_->converted("l8_2052")) expectKept(round_->theirs("l8_2052"));
}

TEST_F(ClassicRunnerTest, TypedSheetsRecalculateToTheReferences) {
  using classic_reference::kL18;
  using classic_reference::kL8;
  platform::sheet::Application app;
  platform::sheet::Worksheet& en = Open(app, round_->ours("filled_1033"));
  // L8: Total Error (E60, F60), column 2's F and p, Best Level of column 4.
  EXPECT_NEAR(en.range("E60").value().asNumber(), kL8.error[0], 1e-9);
  EXPECT_EQ(en.range("F60").value().asNumber(), kL8.error[1]);
  EXPECT_NEAR(en.range("H51").value().asNumber(), kL8.rows[1][3], 1e-7);
  EXPECT_EQ(en.range("G64").text(), "F1×F2");
  EXPECT_EQ(en.range("K56").text(), "*");
  platform::sheet::Application app2;
  platform::sheet::Worksheet& zh = Open(app2, round_->ours("filled_2052"));
  // L18 (n 18, m 3, k 8): ANOVA title row 3n + 3m + 17 = 80, Total Error row 80 + k + 5 = 93.
  EXPECT_NEAR(zh.range("E94").value().asNumber(), kL18.error[0], 1e-9);
  EXPECT_EQ(zh.range("F94").value().asNumber(), kL18.error[1]);
  EXPECT_EQ(zh.range("D89").text(), "空列");
  EXPECT_EQ(zh.range("E100").text(), "水平" + std::to_string(kL18.best[0]));
  platform::sheet::Application app3;
  platform::sheet::Worksheet& missing = Open(app3, round_->ours("missing_1033"));
  EXPECT_EQ(missing.range("D55").text(), "Blank Column");
  EXPECT_EQ(missing.range("E60").text(), "");
  EXPECT_EQ(missing.range("H50").text(), "");
}

TEST_F(ClassicRunnerTest, LibreOfficeRecalculatesTheSheetsToOurValues) {
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  // Calc agrees on every cell: an error part without degrees of freedom shows no sum of
  // squares, so no floating-point residue is left to differ.
  int compared = 0;
  for (const char* name : {"l8_1033", "l8_2052", "l18_2052", "l8r1_1033", "filled_1033", "missing_1033",
                           "filled_2052", "saturated_1033"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(round_->converted(name));
    compared += test_support::expectCalcAgrees(round_->ours(name), round_->theirs(name), name);
    test_support::expectNamesAndChartsSurvive(round_->ours(name), round_->theirs(name), {"TavoxStat_DOEChart"});
  }
  EXPECT_GE(compared, 1000);
}

}  // namespace doe_classic_runner_test
