// The commands of the family through the headless runner in English and Chinese with "Include formula"
// ticked, saved, then loaded by LibreOffice Calc in one run and recalculated there from
// scratch: every formula cell Calc computed must show what our engine computed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/libreoffice.h"

namespace tables_libreoffice_test {

// Categories with an empty cell in each variable, two among the associated values, a
// category "<10" and the text "Y1" as values, and numbers beside the same digits as text.
const char* const kCsv =
    "Line,Shift,Weight\n"
    "East,1,10.2\n,2,10.5\nNorth,1,9.9\nEast,,10.1\n<10,1,\nWest,2,9.8\nNorth,2,\nY1,1,12\nEast,2,9.1\n"
    "North,1,11.1\nWest,,9.6\n<10,2,12\nEast,1,6.2\nNorth,2,8.3\n,1,9.8\nWest,2,13.3\n";

// Three categorical variables with empty cells in each, "1" beside 1 and a value "a*"; counts
// of a goodness of fit; a two-way table of counts with an empty cell; an ordered table of
// three groups.
const char* const kCrossCsv =
    "Type,Shift,Line\n"
    "a,x,p\nb,y,q\na,,p\n1,x,q\nb,x,\na*,y,p\n,y,q\nb,x,p\na,y,q\nA,x,p\nb,,q\n1,y,p\n";
const char* const kFitCsv = "Weekday,Complaints,Proportion\n1,25,0.2\n2,18,0.2\n3,22,0.2\n4,19,0.2\n5,36,0.2\n";
const char* const kTableCsv = "Supplier,A,B,C\n1,42,18,5\n2,35,22,\n3,51,12,4\n";
const char* const kRiditCsv = "Grade,M1,M2,M3\n1,28,18,10\n2,15,20,17\n3,5,9,15\n4,2,3,8\n";

struct Case {
  const char* name;
  const char* command;
  const char* select;
  int lang;
  std::vector<std::string> sets;
  const char* titleCell;
  const char* title;
  const char* csv = "data.csv";
  int formulas = 40;  // at least this many formula cells compared
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"Desc", "ShowfrmTableDesc", "data!A1:C17", 1033,
     {"chkOutputToNewSheet=1", "txtObseEquTo=9.8", "txtObseLower=9", "txtObseUpper=11"}, "M52",
     "Two-way table: Associated variables"},
    {"DescChinese", "ShowfrmTableDesc", "data!A1:C17", 2052, {"chkOutputToNewSheet=1", "txtObseLower=10"}, "M1",
     "单因子表：一个类别变量"},
    {"Tally", "ShowfrmTableTallyIndiVariable", "data!A1:A17", 1033, {"txtTargetRange=$E$2"}, "G2", "Tally Individual Variables"},
    {"TallyChinese", "ShowfrmTableTallyIndiVariable", "data!C1:C17", 2052, {"chkOutputToNewSheet=1"}, "E2", "累积计数"},
    {"Cross", "ShowfrmTableCrossTable", "cross!A1:C13", 1033, {"chkOutputToNewSheet=1"}, "N6",
     "Two-way table: two categorical variables", "cross.csv"},
    {"CrossChinese", "ShowfrmTableCrossTable", "cross!A1:C13", 2052, {"chkOutputToNewSheet=1", "chkIncludeMissing=0"},
     "N1", "单因子表：一个类别变量", "cross.csv"},
    {"GoodnessFit", "ShowfrmTableChiSqGoodnessFit", "fit!A1:C6", 1033, {"chkOutputToNewSheet=1"}, "H4", "Chi-Square",
     "fit.csv", 15},
    {"ChiSqTest", "ShowfrmTableChiSqTest", "table!A1:D4", 2052, {"chkOutputToNewSheet=1"}, "K9", "列联系数",
     "table.csv", 20},
    {"Contingency", "ShowfrmTableContingency", "table!A1:D4", 1033, {"chkOutputToNewSheet=1"}, "A8",
     "Contingency Table Based on Overall Total", "table.csv", 20},
    {"Ridit", "ShowfrmTableRidit", "ridit!A1:D5", 1033, {"chkOutputToNewSheet=1"}, "F26", "Chi-Sq. Statistics",
     "ridit.csv", 30},
};

// The median of no number: the host's #NUM!, Calc's #VALUE! (both an error, as a category
// pair without numbers shows): the cells of the two-way table of the associated variable whose
// pair holds no number.
std::vector<test_support::KnownDifference> KnownDifferences() {
  std::vector<test_support::KnownDifference> known;
  for (const char* report : {"Desc", "DescChinese"})
    for (const char* cell : {"Sheet1!O77", "Sheet1!O87", "Sheet1!P97", "Sheet1!T67", "Sheet1!T77", "Sheet1!T97"})
      known.push_back({report, cell, "the median of no number"});
  return known;
}

class TablesLibreOffice
    : public test_support::CalcRoundTest<TablesLibreOffice, ::testing::TestWithParam<Case>> {
 public:
  static constexpr const char* kName = "TablesLibreOffice";
  static constexpr const char* kPrefix = "tavo_tables_lo_";
  static void MakeReports(test_support::CalcRound& round) {
    std::ofstream(round.dir() / "data.csv") << kCsv;
    std::ofstream(round.dir() / "cross.csv") << kCrossCsv;
    std::ofstream(round.dir() / "fit.csv") << kFitCsv;
    std::ofstream(round.dir() / "table.csv") << kTableCsv;
    std::ofstream(round.dir() / "ridit.csv") << kRiditCsv;
    for (const Case& c : kCases) round.run(c.name, round.dir() / c.csv, c.select, c.command, c.sets, c.lang);
  }
};

TEST_P(TablesLibreOffice, RunsInItsLanguageAndCalcAgrees) {
  const Case& c = GetParam();
  ASSERT_TRUE(round_->ran(c.name));
  {
    platform::sheet::Application app;
    platform::io::openWorkbook(app, round_->ours(c.name));
    EXPECT_EQ(app.activeSheet()->range(c.titleCell).text(), c.title);
  }
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(c.name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(c.name), round_->theirs(c.name), c.name, KnownDifferences()),
            c.formulas);
}

INSTANTIATE_TEST_SUITE_P(Reports, TablesLibreOffice, ::testing::ValuesIn(kCases));

}  // namespace tables_libreoffice_test
