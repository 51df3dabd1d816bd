// The cross tabulation: formula texts at A1, seeded data with empty cells in all three
// variables against scipy, the test of a table with an empty row, awkward categories, the
// selectors and the missing-values switch re-pointed, refusals, values only and Chinese.
//
// Reference values: scipy 1.10.1 / pandas 1.5.3, computed once:
//   t = pd.crosstab(r, c) over the rows with a row value (and, for "1. Exclude", a column
//   value; for "2. Include" an empty column value is the category "Missing"), empty rows and
//   columns dropped; chi, p, dof, expected = chi2_contingency(t, correction=False);
//   standardized residual (t - expected) / sqrt(expected).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/tables/chisq_dialogs.h"
#include "tables_fixture.h"

namespace tables_crosstab_test {

using namespace tables_testing;
using Dorn_Table::frmTableCrossTable;

// numpy.random.default_rng(45): 40 observations, a row value empty with probability 0.1, a
// column value 0.2, a layer value 0.15.
const std::vector<std::string> kRows = {"c", "b", "b", "b", "c", "b", "b", "b", "c", "b", "b", "c", "c", "",
                                        "a", "b", "a", "c", "b", "a", "a", "a", "c", "c", "c", "",  "b", "a",
                                        "c", "b", "c", "a", "c", "c", "c", "b", "b", "a", "c", "b"};
const std::vector<std::string> kCols = {"",  "y", "",  "z", "y", "x", "x", "y", "z", "x", "",  "z", "y", "y",
                                        "y", "x", "",  "z", "y", "z", "x", "x", "y", "x", "z", "x", "x", "z",
                                        "x", "",  "z", "z", "",  "x", "x", "",  "",  "z", "y", "x"};
const std::vector<std::string> kLayers = {"p", "q", "q", "",  "p", "p", "q", "p", "p", "q", "p", "",  "q", "q",
                                          "",  "p", "q", "p", "q", "p", "q", "p", "p", "q", "p", "q", "q", "p",
                                          "",  "q", "q", "q", "q", "p", "q", "q", "p", "q", "q", ""};

class CrossTable : public TablesTest {
 protected:
  void write(const std::vector<std::string>& rows, const std::vector<std::string>& cols,
             const std::vector<std::string>& layers) {
    entries("A1", "Line", rows);
    entries("B1", "Shift", cols);
    entries("C1", "Lot", layers);
  }
  void runOn(const std::string& selection, std::initializer_list<std::pair<const char*, const char*>> more = {}) {
    std::vector<std::pair<std::string, std::string>> controls = {{"chkOutputToNewSheet", "1"}};
    for (auto [control, value] : more) controls.emplace_back(control, value);
    run<frmTableCrossTable>(selection, controls);
  }
  void expectNear(const std::string& address, double expected) {
    const platform::formula::Value v = report().range(address).value();
    ASSERT_TRUE(v.isNumber()) << address << " shows " << shown(address);
    EXPECT_NEAR(v.asNumber(), expected, 1e-9 * std::max(1.0, std::abs(expected))) << address;
  }
  // Pearson chi-square, Df, p and the contingency coefficient of a table with k = 3.
  void expectTest(double chi, double df, double p, double coef) {
    expectNear("O42", chi);
    expectNear("O43", df);
    expectNear("O44", p);
    expectNear("O45", coef);
  }
};

TEST_F(CrossTable, FormulaTextsAtA1) {
  write(kRows, kCols, kLayers);
  runOn("A1:C41");
  ASSERT_TRUE(messages().empty()) << messages().front();
  // Every selector is looked up as itself, its look-up wildcards escaped.
  auto key = [](const std::string& ref) {
    return "IF(ISTEXT(" + ref + "),SUBSTITUTE(SUBSTITUTE(SUBSTITUTE(" + ref +
           ",\"~\",\"~~\"),\"*\",\"~*\"),\"?\",\"~?\")," + ref + ")";
  };
  const std::pair<const char*, std::string> cases[] = {
      {"J3", "=MAX($J$4:$J$6)"},
      {"O2", "=TRANSPOSE(OFFSET($E$3,,MATCH(" + key("$N$2") + ",$E$2:$G$2,0)-1,$J$3))"},
      {"O3", "=IF(O2=\"\",\"\",SUM(--(OFFSET($A$3:$A$42,,MATCH(" + key("$N$2") + ",$E$2:$G$2,0)-1)<>\"\")*(OFFSET($A$3:$A$42,,MATCH(" + key("$N$2") + ",$E$2:$G$2,0)-1)=O2)))"},
      {"R3", "=COUNTBLANK(OFFSET($A$3:$A$42,,MATCH(" + key("$N$2") + ",$E$2:$G$2,0)-1))"},
      {"S3", "=IF(LEFT($L$3,1)=\"1\",SUM($O$3:$Q$3),SUM($O$3:$R$3))"},
      {"P9", "=TRANSPOSE(OFFSET($E$3,,MATCH(" + key("$O$8") + ",$E$2:$G$2,0)-1,$J$3))"},
      {"N10",
       "=IF(OR(ROW(1:1)>VLOOKUP(" + key("$O$7") + ",$I$2:$J$6,2,FALSE)*9,,MOD(ROW(1:1),9)<>1),\"\",OFFSET($E$3,MOD(TRUNC((ROW(1:1)-1)/"
       "9,0),VLOOKUP(" + key("$O$7") + ",$I$2:$J$6,2,FALSE)),MATCH(" + key("$O$7") + ",$E$2:$G$2,0)-1,1,1))"},
      {"N11", "=IF(OR(ROW(2:2)>VLOOKUP(" + key("$O$7") + ",$I$2:$J$6,2,FALSE)*9,,MOD(ROW(2:2),9)<>1),\"\",OFFSET($E$3,MOD(TRUNC((ROW(2:2)-"
              "1)/9,0),VLOOKUP(" + key("$O$7") + ",$I$2:$J$6,2,FALSE)),MATCH(" + key("$O$7") + ",$E$2:$G$2,0)-1,1,1))"},
      {"O10", "=IF($N$10=\"\",\"\",\"Count\")"},
      {"P10", "=IF(OR($N$10=\"\",P$9=\"\"),\"\",SUM((OFFSET($A$3:$A$42,,MATCH(" + key("$O$7") + ",$E$2:$G$2,0)-1)<>\"\")*(OFFSET($A$3:$A$42,,MATCH(" + key("$O$7") + ",$E$2:$G$2,0)-1)=$N$10)*(OFFSET($A$3:$A$42,,MATCH(" + key("$O$8") + ",$E$2:$G$2,0)-1)<>\"\")*(OFFSET($A$3:$A$42,,MATCH(" + key("$O$8") + ",$E$2:$G$2,0)-1)=P$9)))"},
      {"S10", "=IF($N$10=\"\",\"\",SUM((OFFSET($A$3:$A$42,,MATCH(" + key("$O$7") + ",$E$2:$G$2,0)-1)<>\"\")*(OFFSET($A$3:$A$42,,MATCH(" + key("$O$7") + ",$E$2:$G$2,0)-1)=$N$10)*(OFFSET($A$3:$A$42,,MATCH(" + key("$O$8") + ",$E$2:$G$2,0)-1)=\"\")))"},
      {"T10", "=IF($N$10=\"\",\"\",IF(LEFT($L$3,1)=\"1\",SUM($P$10:$R$10),SUM($P$10:$S$10)))"},
      {"Q11", "=IF(ISERROR(Q10/$T$10),\"\",Q10/$T$10)"},
      {"Q12", "=IF(ISERROR(Q10/Q$37),\"\",Q10/Q$37)"},
      {"Q14", "=IF(ISERROR($T$10*Q$37/$T$37^2),\"\",$T$10*Q$37/$T$37^2)"},
      {"S14", "=IF(LEFT($L$3,1)=\"1\",\"\",IF(ISERROR($T$10*$S$37/$T$37^2),\"\",$T$10*$S$37/$T$37^2))"},
      {"Q17", "=IF(ISERROR(Q16/Q15^0.5),\"\",Q16/Q15^0.5)"},
      {"T18", "=SUM($P$18:$S$18)"},
      {"P37", "=SUM(P$10,P$19,P$28)"},
      {"T37", "=SUM(T$10,T$19,T$28)"},
      {"O42", "=SUMIF($O$10:$O$36,$O$18,$T$10:$T$36)"},
      {"O44", "=CHIDIST($O$42,$O$43)"},
      {"P44", "=IF($O$44<=$L$5,\"*\",\"-\")"},
      {"O45", "=($O$42/($O$42+$T$37))^0.5"},
  };
  for (auto [cell, formula] : cases) EXPECT_EQ(formulaAt(cell), formula) << cell;
}

// Both choices of the switch, with empty cells in all three variables.
TEST_F(CrossTable, SeededDataAgreesWithScipy) {
  write(kRows, kCols, kLayers);
  runOn("A1:C41", {{"chkIncludeMissing", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(row("N2", 6), (std::vector<std::string>{"Y1", "c", "b", "a", "Missing", "Total"}));
  EXPECT_EQ(row("O3", 5), (std::vector<std::string>{"15", "15", "8", "2", "38"}));
  EXPECT_EQ(row("P9", 3), (std::vector<std::string>{"y", "z", "x"}));
  // Row c: counts 4 5 4 and 2 missing; expected 3.4667 4.3333 5.2; the Missing column out.
  EXPECT_EQ(row("P10", 5), (std::vector<std::string>{"4", "5", "4", "2", "13"}));
  expectNear("P15", 3.46666666667);
  expectNear("R15", 5.2);
  expectNear("P17", 0.286445949616);
  expectNear("R26", 1.0);  // row b, column x
  EXPECT_EQ(shown("S14"), "");
  EXPECT_EQ(shown("S18"), "");
  expectNear("T37", 30);
  expectTest(4.95796703297, 4, 0.291637595647, 0.376598627669);
  EXPECT_EQ(shown("P44"), "-");

  retype("L3", "2. Include");
  EXPECT_EQ(row("P10", 5), (std::vector<std::string>{"4", "5", "4", "2", "15"}));
  expectNear("P15", 3.15789473684);
  expectNear("S15", 3.15789473684);
  expectNear("S17", -0.651583765535);
  expectNear("S26", 1.03661053608);
  expectNear("S35", -0.527219618675);
  expectNear("T37", 38);
  expectTest(7.03527777778, 6, 0.317597055824, 0.39524301351);
  // The level decides the mark.
  retype("L5", "0.4");
  EXPECT_EQ(shown("P44"), "*");
}

// Each layer is a test of its own (layers p and q of Y3 in rows 92 to 116 and 117 to 141; the
// third layer, beyond Y3's two categories, empty); the three-way table counts by position.
TEST_F(CrossTable, LayersAndThreeWayAgreeWithScipy) {
  write(kRows, kCols, kLayers);
  runOn("A1:C41", {{"chkIncludeMissing", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  auto expectLayer = [&](int first, double chi, double df, double p, double coef) {
    const int s = first + 20;  // the layer's Statistics block
    expectNear("Q" + std::to_string(s), chi);
    expectNear("Q" + std::to_string(s + 1), df);
    expectNear("Q" + std::to_string(s + 2), p);
    expectNear("Q" + std::to_string(s + 4), coef);
  };
  EXPECT_EQ(shown("N92"), "p");
  EXPECT_EQ(shown("N117"), "q");
  EXPECT_EQ(shown("O107"), "Total");
  EXPECT_EQ(shown("O112"), "Statistics");
  expectLayer(92, 4.3, 4, 0.366925096987, 0.513618224931);
  expectLayer(117, 5.2, 4, 0.267384881572, 0.534522483825);
  EXPECT_EQ(shown("Q142"), "");  // no third layer: no data, empty statistics
  EXPECT_EQ(shown("Q162"), "");
  EXPECT_EQ(shown("Q164"), "");
  // Three-way: outer p, inner c, columns y z x and Missing.
  EXPECT_EQ(row("N48", 3), (std::vector<std::string>{"Y3", "Y1", "Y2"}));
  EXPECT_EQ(row("Q49", 5), (std::vector<std::string>{"2", "3", "1", "1", "6"}));

  retype("L3", "2. Include");
  expectLayer(92, 6.21428571429, 6, 0.399618954816, 0.541229427257);
  expectLayer(117, 5.925, 6, 0.431643933722, 0.497643349017);
  EXPECT_EQ(shown("U49"), "7");
}

// Layer p is exactly proportional: chi-square 0, p 1, "-", coefficient 0. Layer q lacks row
// b: a 2 x 2 table, df 1 (not 2).
TEST_F(CrossTable, LayerLackingACategory) {
  write({"a", "a", "b", "b", "a", "a", "a", "c"}, {"x", "y", "x", "y", "x", "x", "y", "y"},
        {"p", "p", "p", "p", "q", "q", "q", "q"});
  runOn("A1:C9");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(column("Q112", 5), (std::vector<std::string>{"0", "1", "1", "-", "0"}));
  expectNear("Q137", 1.33333333333);
  expectNear("Q138", 1);
  expectNear("Q139", 0.24821307899);
  expectNear("Q141", 0.5);
  // Re-pointed selectors count by their own blocks: layers of Y1 (a, b, c), rows by Y3.
  retype("N91", "Y1");
  retype("O91", "Y3");
  EXPECT_EQ(shown("N92"), "a");
  EXPECT_EQ(row("Q92", 5), (std::vector<std::string>{"1", "1", "", "0", "2"}));  // a in layer p: x 1, y 1
  EXPECT_EQ(row("Q97", 5), (std::vector<std::string>{"2", "1", "", "0", "3"}));  // a in layer q: x 2, y 1
}

// a: x 2, y 1, one missing; b: x 1, y 3; c: two missing only. Excluding the missing values
// leaves row c empty: a 2 x 2 table (df 1, not 2); including them gives a 3 x 3 table.
TEST_F(CrossTable, EmptyRowsAndColumnsLeaveTheTest) {
  write({"a", "a", "a", "a", "b", "b", "b", "b", "c", "c"}, {"x", "x", "y", "", "x", "y", "y", "y", "", ""},
        {"p", "p", "p", "p", "p", "p", "p", "p", "p", "p"});
  runOn("A1:C11", {{"chkIncludeMissing", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  expectTest(1.21527777778, 1, 0.270289384802, std::sqrt(1.21527777778 / (1.21527777778 + 7)));
  retype("L3", "2、包括");
  expectTest(7.91666666667, 4, 0.0946789418401, std::sqrt(7.91666666667 / (7.91666666667 + 10)));
  // The selectors re-point the table: the layer (one category) against itself leaves no
  // degree of freedom; rows by layer: a 3 x 1 table.
  retype("O7", "Y3");
  retype("O8", "Y3");
  expectNear("P10", 10);
  EXPECT_EQ(shown("N19"), "");
  expectNear("O43", 0);
  retype("N2", "Y2");
  EXPECT_EQ(row("O3", 5), (std::vector<std::string>{"3", "4", "", "3", "10"}));
}

// Values compare as "=" does: a text "1" beside the number 1, "a*" beside "ab", a value "Y1"
// each a category of its own, counted once.
TEST_F(CrossTable, AwkwardCategoriesCountOnce) {
  write({"1", "'1", "a*", "ab", "Y1", "AB"}, {"x", "x", "x", "y", "y", "y"}, {"", "", "", "", "", ""});
  runOn("A1:C7");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(row("O2", 5), (std::vector<std::string>{"1", "1", "a*", "ab", "Y1"}));
  EXPECT_EQ(row("O3", 7), (std::vector<std::string>{"1", "1", "1", "2", "1", "0", "6"}));
  // A layer without categories: its count 0, the one-way table of it empty.
  EXPECT_EQ(shown("J6"), "0");
  retype("N2", "Y3");
  EXPECT_EQ(row("O3", 7), (std::vector<std::string>{"", "", "", "", "", "6", "6"}));
}

TEST_F(CrossTable, RefusalsLeaveTheSheet) {
  // Ranges of unequal heights.
  write({"a", "b", "a"}, {"x", "y", "x"}, {"p", "q", "p"});
  auto form = open<frmTableCrossTable>("A1:C4");
  form->get<platform::forms::TextBox>("txtColRange").setText("$B$1:$B$3");
  form->get<platform::forms::CheckBox>("chkOutputToNewSheet").setValue(1);
  form->userClick("cmdOK");
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(), "The row, column and layer ranges must have the same number of rows!");
  EXPECT_TRUE(form->isLoaded());
  form->unload();
  // An input inside the report's block, before anything is written.
  form = open<frmTableCrossTable>("A1:C4");
  form->get<platform::forms::TextBox>("txtTargetRange").setText("$A$2");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Overlap for data range and output range!");
  EXPECT_EQ(text("A2"), "a");
  form->unload();
  // No category in any variable.
  data->range("A2:C4").clearContents();
  runOn("A1:C4");
  EXPECT_EQ(messages().back(), "None of the three variables holds a category!");
}

// The block checked and cleared is the report's extent: eleven categories give 9 x 121 + 19 x
// 11 + 28 = 1326 rows, so a cell of the user's at row 1100 is asked about (No writes nothing)
// and one at row 1400, below the report, is neither asked about nor touched.
TEST_F(CrossTable, TheCoverQuestionTakesTheReportsExtent) {
  std::vector<std::string> rows;
  for (int i = 1; i <= 11; ++i) rows.push_back("c" + std::to_string(i));
  write(rows, std::vector<std::string>(11, "x"), std::vector<std::string>(11, "p"));
  data->range("Q1100").setValue(platform::formula::Value("keep"));
  ui.addAnswer("No");
  run<frmTableCrossTable>("A1:C12", {{"txtTargetRange", "$E$1"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_TRUE(data->range("E1").value().isEmpty());
  data->range("Q1100").clearContents();
  data->range("Q1400").setValue(platform::formula::Value("keep"));
  run<frmTableCrossTable>("A1:C12", {{"txtTargetRange", "$E$1"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(text("Q1400"), "keep");
  EXPECT_EQ(text("T1326"), "Contingency Coef");  // the last layer's last statistic
}

// One observation works; without formulas the report holds values; Chinese labels.
TEST_F(CrossTable, OneObservationValuesAndChinese) {
  write({"a"}, {"x"}, {"p"});
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  runOn("A1:C2", {{"chkIncludeFormula", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(shown("N1"), "单因子表：一个类别变量");
  EXPECT_EQ(row("O2", 3), (std::vector<std::string>{"a", "缺失", "合计"}));
  EXPECT_EQ(shown("L3"), "2、包括");
  EXPECT_EQ(shown("O10"), "计数");
  EXPECT_EQ(shown("N19"), "全部");
  EXPECT_EQ(shown("N27"), "列联系数");
  EXPECT_EQ(shown("O3"), "1");
  EXPECT_EQ(formulaAt("O3"), "1");
  EXPECT_EQ(formulaAt("P10"), "1");
}

}  // namespace tables_crosstab_test
