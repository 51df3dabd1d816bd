// The descriptive tables at A1 of a new sheet over ten observations with three categories:
// where each table stands and the formulas its cells hold.

#include <gtest/gtest.h>

#include <string>

#include "analyses/tables/frmTableDesc.h"
#include "tables_fixture.h"

namespace tables_layout_test {

using namespace tables_testing;

class Layout : public TablesTest {
 protected:
  // Each variable has one empty cell, in a different observation: Line in the ninth, Size in the
  // seventh, Weight in the fourth. Missing counts and totals can thus be told apart. Ten
  // observations fill rows 2 to 11 here and rows 3 to 12 of the report, below a title and a
  // heading.
  void SetUp() override {
    entries("A1", "Line", {"A", "B", "C", "A", "B", "C", "A", "B", "", "A"});
    entries("B1", "Size", {"x", "y", "x", "y", "x", "y", "", "x", "y", "x"});
    entries("C1", "Weight", {"1", "2", "3", "", "5", "6", "7", "8", "9", "10"});
    run<Dorn_Table::frmTableDesc>("A1:C11", {{"chkOutputToNewSheet", "1"},
                                             {"txtObseEquTo", "5"},
                                             {"txtObseLower", "2"},
                                             {"txtObseUpper", "8"}});
    // A fatal failure in SetUp keeps the test body from running, so no test reads a report that
    // was refused.
    ASSERT_TRUE(messages().empty()) << messages().front();
  }
};

TEST_F(Layout, BlocksAndTablesStandWhereTheyBelong) {
  // The rows follow from the block heights. The two-way counts take four rows per category from
  // row 27, so three categories put the totals at 27 + 3 * 4 = 39. The associated table takes ten
  // statistics per category from row 48, so its totals start at 48 + 3 * 10 = 78 and end at row
  // 87.
  const std::pair<const char*, const char*> labels[] = {
      {"A1", "Original Data"},
      {"A2", "Row"},
      {"C2", "Variable"},
      {"E1", "Unique"},
      {"E2", "Y1"},
      {"F2", "Y2"},
      {"H1", "Categories"},
      {"H3", "Max."},
      {"H4", "Y1"},
      {"H5", "Y2"},
      {"K1", "Other"},
      {"K3", "1. Exclude"},
      {"M1", "One-way table: one categorical variable"},
      {"M2", "Y2"},
      {"Q2", "Missing"},
      {"S2", "Total (Include Missing Value)"},
      {"M8", "One-way table: Associated variables"},
      {"N9", "5"},
      {"N10", "2"},
      {"O10", "8"},
      {"M11", "Y2"},
      {"M12", "Average"},
      {"M19", "N Missing"},
      {"M20", "Equal to 5"},
      {"M21", "2~8"},
      {"M23", "Two-way table: two categorical variables"},
      {"N24", "Y1"},
      {"N25", "Y2"},
      {"M39", "Total"},
      {"N42", "% Total"},
      {"M44", "Two-way table: Associated variables"},
      {"Q45", "5"},
      {"R46", "8"},
      {"T47", "Total (Include Missing Value)"},
      {"M78", "Total"},
      {"N87", "2~8"},
  };
  for (auto [cell, text] : labels) EXPECT_EQ(shown(cell), text) << cell;
  // The category headings are one array formula each, C cells wide.
  for (const char* heads : {"N2:P2", "N11:P11", "O26:Q26", "O47:Q47"})
    EXPECT_EQ(report().range(heads).cells(1, 1).currentArray().address(false, false), heads);
  EXPECT_EQ(row("E3", 2), (std::vector<std::string>{"A", "x"}));
  // Categories are listed in order of first appearance; the empty observation is not one of them,
  // so the fourth cell stays blank.
  EXPECT_EQ(column("E3", 4), (std::vector<std::string>{"A", "B", "C", ""}));
  // The larger number of categories, 3 for Y1 against 2 for Y2, sets the width of the headings. A
  // table of Y2 therefore keeps a blank third heading, and its selector can be changed to Y1
  // without running out of columns.
  EXPECT_EQ(column("I3", 3), (std::vector<std::string>{"3", "3", "2"}));
  EXPECT_EQ(row("N2", 3), (std::vector<std::string>{"x", "y", ""}));
  // The report's extent ends with the totals block and the last table column.
  EXPECT_EQ(shown("T87"), "6");
  EXPECT_EQ(report().usedRange().address(false, false), "A1:T87");
  // Narrow spacers between the frame's blocks; percentages as percentages; the input cells
  // in the house colour.
  for (const char* spacer : {"D1", "G1", "J1", "L1"}) EXPECT_EQ(report().range(spacer).columnWidth(), 1) << spacer;
  // Five of the nine filled Size values are x: 5 / 9, with the empty one left out because the
  // switch reads "1. Exclude".
  EXPECT_EQ(report().range("N4").text(), "55.56%");
  EXPECT_EQ(report().range("O28").numberFormat(), "0.00%");
  EXPECT_EQ(report().range("N9").interior().colorIndex(), 34);
  // The lower bound's validation refers to the cell of the upper bound, so it follows later
  // changes there.
  EXPECT_EQ(report().range("N10").validation().formula1(), "=$O$10");
}

TEST_F(Layout, FormulasReadTheCopiesThroughTheSelectors) {
  // Every selector is looked up as itself, its look-up wildcards escaped.
  auto key = [](const std::string& ref) {
    // The tilde is doubled first; done last, it would also double the tildes put before * and ?,
    // turning "a*" into "a~~*" instead of "a~*". Numbers bypass SUBSTITUTE, which returns text and
    // would keep 1 from matching a numeric 1.
    return "IF(ISTEXT(" + ref + "),SUBSTITUTE(SUBSTITUTE(SUBSTITUTE(" + ref +
           ",\"~\",\"~~\"),\"*\",\"~*\"),\"?\",\"~?\")," + ref + ")";
  };
  // MATCH(...)-1 turns a selector into a column offset: Y1 gives 0, column A, and Y2 gives 1,
  // column B. E4 takes the first filled value that equals none of the categories above it. The row
  // labels count with ROW: in M27, 1 mod 4 is 1 and the first category shows, while in M28, 2 mod
  // 4 is 2 and the cell stays blank. The averages first test the count row through N(), which
  // reads an empty text as 0, so a group without numbers shows nothing. In R57 an empty bound
  // becomes the factor 1 and sets no limit.
  const std::pair<const char*, std::string> formulas[] = {
      {"E3", "=IFERROR(INDEX($A$3:$A$12,MATCH(FALSE,$A$3:$A$12=\"\",0)),\"\")"},
      {"E4",
       "=IF(E3=\"\",\"\",IFERROR(INDEX($A$3:$A$12,MATCH(0,MMULT(--(OFFSET($A$3:$A$12,0,0,IF(E3=\"\",1,ROWS($A$3:$A$12)))="
       "TRANSPOSE(OFFSET($E$3,0,0,IF(E3=\"\",1,ROW(E3)-ROW($E$3)+1)))),ROW(OFFSET($E$3,0,0,IF(E3=\"\",1,ROW(E3)-ROW($E$3)+1)))^0)+"
       "(OFFSET($A$3:$A$12,0,0,IF(E3=\"\",1,ROWS($A$3:$A$12)))=\"\"),0)),\"\"))"},
      {"I3", "=MAX($I$4:$I$5)"},
      {"I4", "=COUNTA($E$3:$E$12)-COUNTBLANK($E$3:$E$12)"},
      {"N2", "=TRANSPOSE(OFFSET($E$3,,MATCH(" + key("$M$2") + ",$E$2:$F$2,0)-1,$I$3))"},
      {"N3", "=IF(N2=\"\",\"\",SUM(--(OFFSET($A$3:$A$12,,MATCH(" + key("$M$2") + ",$E$2:$F$2,0)-1)<>\"\")*(OFFSET($A$3:$A$12,,MATCH(" + key("$M$2") + ",$E$2:$F$2,0)-1)=N2)))"},
      {"Q3", "=COUNTBLANK(OFFSET($A$3:$A$12,,MATCH(" + key("$M$2") + ",$E$2:$F$2,0)-1))"},
      {"R3", "=IF(SUM($N$3:$P$3)=0,\"\",SUM($N$3:$P$3))"},
      {"S3", "=IF(SUM($N$3:$Q$3)=0,\"\",SUM($N$3:$Q$3))"},
      {"N4", "=IF(N2=\"\",\"\",N3/IF(LEFT($K$3,1)=\"1\",$R$3,$S$3))"},
      {"N5", "=IF(ISERROR(N3/N3),\"\",N3/N3)"},
      {"N12",
       "=IF(OR(N11=\"\",N(N18)<1),\"\",AVERAGE(IF((OFFSET($A$3:$A$12,,MATCH(" + key("$M$11") + ",$E$2:$F$2,0)-1)<>\"\")*(OFFSET($A$3:$A$12,,MATCH(" + key("$M$11") + ",$E$2:$F$2,0)-1)=N11),IF($C$3:$C$12=\"\",\"\",$C$3:$C$12),\"\")))"},
      {"S12", "=IF(N($S$18)<1,\"\",AVERAGE($C$3:$C$12))"},
      {"M20", "=\"Equal to \"&$N$9"},
      {"N20",
       "=IF(OR(N11=\"\",$N$9=\"\"),\"\",SUM((OFFSET($A$3:$A$12,,MATCH(" + key("$M$11") + ",$E$2:$F$2,0)-1)<>\"\")*(OFFSET($A$3:$A$12,,MATCH(" + key("$M$11") + ",$E$2:$F$2,0)-1)=N11)*ISNUMBER($C$3:$C$12)*($C$3:$C$12=$N$9)))"},
      {"M27",
       "=IF(OR(ROW(1:1)>VLOOKUP(" + key("$N$24") + ",$H$2:$I$6,2,FALSE)*4,,MOD(ROW(1:1),4)<>1),\"\",OFFSET($E$3,MOD(TRUNC((ROW(1:1)-1)/"
       "4,0),VLOOKUP(" + key("$N$24") + ",$H$2:$I$6,2,FALSE)),MATCH(" + key("$N$24") + ",$E$2:$F$2,0)-1,1,1))"},
      {"M28",
       "=IF(OR(ROW(2:2)>VLOOKUP(" + key("$N$24") + ",$H$2:$I$6,2,FALSE)*4,,MOD(ROW(2:2),4)<>1),\"\",OFFSET($E$3,MOD(TRUNC((ROW(2:2)-1)/"
       "4,0),VLOOKUP(" + key("$N$24") + ",$H$2:$I$6,2,FALSE)),MATCH(" + key("$N$24") + ",$E$2:$F$2,0)-1,1,1))"},
      {"O27",
       "=IF(OR($M$27=\"\",O$26=\"\"),\"\",SUM((OFFSET($A$3:$A$12,,MATCH(" + key("$N$24") + ",$E$2:$F$2,0)-1)<>\"\")*(OFFSET($A$3:$A$12,,MATCH(" + key("$N$24") + ",$E$2:$F$2,0)-1)=$M$27)*(OFFSET($A$3:$A$12,,MATCH(" + key("$N$25") + ",$E$2:$F$2,0)-1)<>\"\")*(OFFSET($A$3:$A$12,,MATCH(" + key("$N$25") + ",$E$2:$F$2,0)-1)=O$26)))"},
      {"O29", "=IF(ISERROR(O27/O$39),\"\",O27/O$39)"},
      {"O39", "=SUM(O$27,O$31,O$35)"},
      {"O40", "=O39/IF(LEFT($K$3,1)=\"1\",$S$39,$T$39)"},
      {"O48",
       "=IF(OR($M$48=\"\",O$47=\"\",N(O54)<1),\"\",AVERAGE(IF((OFFSET($A$3:$A$12,,MATCH(" + key("$N$45") + ",$E$2:$F$2,0)-1)<>\"\")*(OFFSET($A$3:$A$12,,MATCH(" + key("$N$45") + ",$E$2:$F$2,0)-1)=$M$48)*(OFFSET($A$3:$A$12,,MATCH(" + key("$N$46") + ",$E$2:$F$2,0)-1)<>\"\")*(OFFSET($A$3:$A$12,,MATCH(" + key("$N$46") + ",$E$2:$F$2,0)-1)=O$47),IF($C$3:$C$12=\"\",\"\",$C$3:$C$12),\"\")))"},
      {"R57",
       "=IF(OR($M$48=\"\",AND($Q$46=\"\",$R$46=\"\")),\"\",SUM((OFFSET($A$3:$A$12,,MATCH(" + key("$N$45") + ",$E$2:$F$2,0)-1)<>\"\")*(OFFSET($A$3:$A$12,,MATCH(" + key("$N$45") + ",$E$2:$F$2,0)-1)=$M$48)*(OFFSET($A$3:$A$12,,MATCH(" + key("$N$46") + ",$E$2:$F$2,0)-1)=\"\")*ISNUMBER($C$3:$C$12)*IF($Q$46=\"\",1,$C$3:$C$12>=$Q$46)*IF($R$46=\"\",1,$C$3:$C$12<=$R$46)))"},
      {"O78",
       "=IF(OR(O$47=\"\",N(O84)<1),\"\",AVERAGE(IF((OFFSET($A$3:$A$12,,MATCH(" + key("$N$46") + ",$E$2:$F$2,0)-1)<>\"\")*(OFFSET($A$3:$A$12,,MATCH(" + key("$N$46") + ",$E$2:$F$2,0)-1)=O$47),IF($C$3:$C$12=\"\",\"\",$C$3:$C$12),\"\")))"},
      {"T84", "=COUNT($C$3:$C$12)"},
      {"S86", "=IF(SUM($O$86:$Q$86)=0,\"\",SUM($O$86:$Q$86))"},
  };
  // The texts are compared character by character, so a changed anchor fails even where the value
  // would be the same.
  for (auto [cell, formula] : formulas) EXPECT_EQ(formulaAt(cell), formula) << cell;
  // Every category and Missing cell of the statistics is its own one-cell array formula.
  for (const char* cell : {"E4", "N3", "N12", "Q12", "O27", "R27", "O48", "R57", "O78", "S84"})
    EXPECT_EQ(report().range(cell).currentArray().address(false, false), cell) << cell;
  // COUNT takes the whole range directly, so this total is an ordinary formula.
  EXPECT_FALSE(report().range("T84").hasArray());
}

}  // namespace tables_layout_test
