// The family's live reports, run through the headless runner with "Include formula" ticked and
// saved, then loaded by LibreOffice Calc in one run, recalculated there from scratch and saved
// again: every formula cell Calc computed must show what our engine computed. They hold what
// the host must do as Calc does (every command runs in both languages here): values and number formats pasted, one formula pasted as
// formulas across a row and that row down a column of cells, the range change between two ends, RANK in
// both orders, decimal validations bounded by another cell.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/format.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/libreoffice.h"

namespace data_libreoffice_test {

struct Case {
  const char* name;
  const char* csv;
  const char* command;
  const char* select;
  int lang;
  std::vector<std::string> sets;
  int formulas;  // at least this many formula cells compared
  bool formulaBox = true;
};

// A block of ten rows and three columns under a header, with two empty cells.
const char* const kBlockCsv =
    "p,q,r\n1.5,2,3\n4,,6\n7,8.25,9\n,11,12\n13,14,15\n16,17,18\n19,20,21\n22,23,24.5\n25,26,27\n28,29,30\n";
// Twelve values under a label, one of them empty.
const char* const kColumnCsv = "x\n4\n8\n15\n\n23\n42\n8\n4\n16\n1\n2\n3\n";

const Case kCases[] = {
    {"Stack", "block.csv", "ShowfrmDataStack", "block!A1:C11", 1033, {}, 120},
    {"StackRowsChinese", "block.csv", "ShowfrmDataStack", "block!A1:C11", 2052, {"cmbStack=2、堆叠行"}, 120},
    {"UnstackByColumns", "column.csv", "ShowfrmDataUnStack", "column!A1:A13", 1033, {"txtRows=3", "txtCols=4"}, 12},
    {"UnstackByRows", "column.csv", "ShowfrmDataUnStack", "column!A1:A13", 1033,
     {"txtRows=4", "txtCols=3", "cmbStack=2. Unstack by Rows"}, 12},
    {"Rank", "block.csv", "ShowfrmDataRank", "block!A1:C11", 1033, {}, 28},
    {"Transformation", "column.csv", "ShowfrmDataTran", "column!A1:A13", 1033,
     {"txtSubtract=10", "txtDivide=4", "txtMin=-1", "txtMax=1"}, 59},
    {"TransformationChinese", "block.csv", "ShowfrmDataTran", "block!A1:C11", 2052, {"txtDivide=0.5"}, 144},
    {"Transpose", "block.csv", "ShowfrmDataColRow", "block!A1:C11", 1033, {}, 33, false},
    {"RankChinese", "column.csv", "ShowfrmDataRank", "column!A1:A13", 2052, {}, 11},
    {"UnstackByRowsChinese", "column.csv", "ShowfrmDataUnStack", "column!A1:A13", 2052,
     {"txtRows=2", "txtCols=6", "cmbStack=2、逐行拆分"}, 12},
    // A copy of values: nothing for Calc to recompute, the run itself is what is checked.
    {"DeleteEmptyChinese", "block.csv", "ShowfrmDataDelEmptyRowCol", "block!A1:C11", 2052, {}, 0, false},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DataLibreOffice
    : public test_support::CalcRoundTest<DataLibreOffice, ::testing::TestWithParam<Case>> {
 public:
  static constexpr const char* kName = "DataLibreOffice";
  static constexpr const char* kPrefix = "tavo_data_lo_";
  static void MakeReports(test_support::CalcRound& round) {
    std::ofstream(round.dir() / "block.csv") << kBlockCsv;
    std::ofstream(round.dir() / "column.csv") << kColumnCsv;
    for (const Case& c : kCases)
      round.run(c.name, round.dir() / c.csv, c.select, c.command, c.sets, c.lang, c.formulaBox);
  }
};

TEST_P(DataLibreOffice, CalcRecomputesTheSavedReportToOurValues) {
  const Case& c = GetParam();
  ASSERT_TRUE(round_->ran(c.name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(c.name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(c.name), round_->theirs(c.name), c.name), c.formulas);
}

// The input cells' validations come back from our save and from Calc's: the new range's ends
// bounded by each other's cell, the grid's Rows at least 2, the method lists.
TEST_F(DataLibreOffice, InputCellValidationsSurviveCalc) {
  namespace sh = platform::sheet;
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  struct Expected {
    const char* report;
    const char* cell;
    int type;
    int op;
    const char* formula1;
  };
  const Expected cases[] = {
      {"Transformation", "D12", sh::xlValidateDecimal, sh::xlLess, "=$D$13"},
      {"Transformation", "D13", sh::xlValidateDecimal, sh::xlGreater, "=$D$12"},
      {"Transformation", "D9", sh::xlValidateDecimal, sh::xlNotEqual, "0"},
      {"UnstackByColumns", "F2", sh::xlValidateWholeNumber, sh::xlGreaterEqual, "2"},
      {"UnstackByColumns", "F4", sh::xlValidateList, sh::xlBetween, "1. Unstack by Columns,2. Unstack by Rows"},
  };
  for (const Expected& e : cases) {
    ASSERT_TRUE(round_->converted(e.report));
    for (const std::string& file : {round_->ours(e.report), round_->theirs(e.report)}) {
      SCOPED_TRACE(file + " " + e.cell);
      sh::Application app;
      sh::Worksheet& sheet = *platform::io::openWorkbook(app, file).activeSheet();
      const auto validation = sheet.range(e.cell).validation();
      EXPECT_EQ(validation.type(), e.type);
      if (e.type != sh::xlValidateList) {
        EXPECT_EQ(validation.op(), e.op);
      }
      EXPECT_EQ(validation.formula1(), e.formula1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Reports, DataLibreOffice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace data_libreoffice_test
