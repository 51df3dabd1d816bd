// How the descriptive tables and the tally treat awkward data and refusals: categories that
// look like criteria, a value equal to a heading, a number beside the same digits as text,
// one bound, one observation, unequal heights, overlaps, frozen reports, Chinese.

#include <gtest/gtest.h>

#include "analyses/tables/chisq_dialogs.h"
#include "analyses/tables/frmTableDesc.h"
#include "analyses/tables/frmTableTallyIndiVariable.h"
#include "tables_fixture.h"

namespace tables_behaviour_test {

using namespace tables_testing;
using Dorn_Table::frmTableCrossTable;
using Dorn_Table::frmTableDesc;
using Dorn_Table::frmTableTallyIndiVariable;

class Behaviour : public TablesTest {};

// Values compare as "=" does: "<10" and "a*" are texts, not criteria; "Y1" is a value like
// any other; 1 and the text "1" are two categories; "A" and "a" one, shown as met first.
TEST_F(Behaviour, CategoriesCompareAsEqualityDoes) {
  entries("A1", "Row", {"<10", "ab", "a*", "Y1", "1", "'1", "<10", "A", "a", ""});
  entries("B1", "Col", {"x", "x", "x", "x", "x", "x", "x", "x", "x", "x"});
  entries("C1", "Var", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  run<frmTableDesc>("A1:C11", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(column("E3", 8), (std::vector<std::string>{"<10", "ab", "a*", "Y1", "1", "1", "A", ""}));
  EXPECT_EQ(report().range("E7").value().isNumber(), true);
  EXPECT_EQ(report().range("E8").value().isText(), true);
  EXPECT_EQ(shown("I3"), "7");
  retype("M2", "Y1");
  // Seven categories, Missing, and the total of the nine non-empty observations.
  EXPECT_EQ(row("N3", 10), (std::vector<std::string>{"2", "1", "1", "1", "1", "1", "2", "1", "9", "10"}));
  // The two-way table counts every non-empty row value once.
  std::vector<std::string> counts;
  for (int k = 0; k < 7; ++k) counts.push_back(shown("O" + std::to_string(27 + 4 * k)));
  EXPECT_EQ(counts, (std::vector<std::string>{"2", "1", "1", "1", "1", "1", "2"}));
  EXPECT_EQ(shown("W55"), "9");  // the Total block's grand total without missing values
}

TEST_F(Behaviour, BoundsAndTheEqualToValue) {
  entries("A1", "Row", {"a", "a", "b", "b", "a"});
  entries("B1", "Col", {"x", "y", "x", "y", "x"});
  entries("C1", "Var", {"8", "9", "", "", "12"});
  struct Case {
    const char* equal;
    const char* lower;
    const char* upper;
    const char* equalLabel, *betweenLabel;
    std::vector<std::string> equalRow, betweenRow;  // by Y2: x, y, "", Missing, the totals
  } cases[] = {
      // An empty cell is never "equal to" an empty value, nor 0 to an empty bound.
      {"", "9", "", "Equal to ", "9~", {"", "", "", "", "", ""}, {"1", "1", "", "0", "2", "2"}},
      {"0", "", "9", "Equal to 0", "~9", {"0", "0", "", "0", "", ""}, {"1", "1", "", "0", "2", "2"}},
      {"9", "", "", "Equal to 9", "~", {"0", "1", "", "0", "1", "1"}, {"", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.equal) + "|" + c.lower + "|" + c.upper);
    run<frmTableDesc>("A1:C6",
                      {{"chkOutputToNewSheet", "1"}, {"txtObseEquTo", c.equal}, {"txtObseLower", c.lower},
                       {"txtObseUpper", c.upper}});
    ASSERT_TRUE(messages().empty()) << messages().front();
    EXPECT_EQ(shown("M20"), c.equalLabel);
    EXPECT_EQ(shown("M21"), c.betweenLabel);
    // C = 2: the one-way table's columns N, O, then Missing P and the totals Q, R.
    std::vector<std::string> equal = row("N20", 5), between = row("N21", 5);
    std::vector<std::string> wantEqual(c.equalRow.begin(), c.equalRow.end()),
        wantBetween(c.betweenRow.begin(), c.betweenRow.end());
    wantEqual.erase(wantEqual.begin() + 2);
    wantBetween.erase(wantBetween.begin() + 2);
    EXPECT_EQ(equal, wantEqual);
    EXPECT_EQ(between, wantBetween);
    // The totals block of the two-way table (rows 64 to 73) counts alike.
    EXPECT_EQ(row("O72", 5), wantEqual);
    EXPECT_EQ(row("O73", 5), wantBetween);
    // "N Nonmissing" counts numbers only, in every table: the text "t" is neither.
    EXPECT_EQ(row("N18", 5), (std::vector<std::string>{"2", "1", "0", "3", "3"}));
    EXPECT_EQ(row("O70", 5), (std::vector<std::string>{"2", "1", "0", "3", "3"}));
    EXPECT_EQ(row("O50", 5), (std::vector<std::string>{"2", "1", "0", "3", "3"}));
    EXPECT_EQ(row("O60", 5), (std::vector<std::string>{"0", "0", "0", "", ""}));
  }
}

TEST_F(Behaviour, RefusalsTellAndWriteNothing) {
  entries("A1", "Row", {"a", "b", "a"});
  entries("B1", "Col", {"x", "y", "x"});
  entries("C1", "Var", {"1", "2", "3"});
  entries("E1", "Empty", {"", "", ""});
  struct Case {
    std::vector<std::pair<std::string, std::string>> sets;
    const char* message;
  } cases[] = {
      {{{"txtVarRange", "$C$1:$C$3"}}, "The row, column and associated variable ranges must have the same number of rows!"},
      {{{"txtRowRange", "$E$1:$E$4"}, {"txtColRange", "$E$1:$E$4"}},
       "Neither the row nor the column variable holds a category!"},
      {{{"txtTargetRange", "$B$3"}}, "Overlap for data range and output range!"},
      {{{"txtTargetRange", "$C$2"}}, "Overlap for data range and output range!"},
  };
  const int sheets = book->worksheets().count();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::size_t before = messages().size();
    auto form = run<frmTableDesc>("A1:C4", c.sets);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(book->worksheets().count(), sheets);
    EXPECT_TRUE(data->range("M1").value().isEmpty());
    EXPECT_TRUE(app.isAutomatic());  // calculation automatic again on every exit
  }
}

// An error value would stop the distinct lists and spoil every count: refused, named. A text
// among the associated values is a reading every statistic would leave out: refused, named.
TEST_F(Behaviour, AnErrorValueOrATextAmongTheAssociatedValuesIsRefusedByItsCell) {
  entries("A1", "Row", {"a", "", "b"});
  data->setCellValue(2, 0, platform::formula::Value(platform::formula::ErrorCode::NA));
  entries("B1", "Col", {"x", "y", "x"});
  entries("C1", "Var", {"1", "2", "3"});
  const int sheets = book->worksheets().count();
  run<frmTableDesc>("A1:C4", {{"chkOutputToNewSheet", "1"}});
  run<frmTableTallyIndiVariable>("A1:A4", {{"chkOutputToNewSheet", "1"}});
  data->setCellValue(2, 0, platform::formula::Value("c"));
  data->setCellValue(3, 2, platform::formula::Value("4,9"));
  run<frmTableDesc>("A1:C4", {{"chkOutputToNewSheet", "1"}});
  EXPECT_EQ(messages(), (std::vector<std::string>{"Cell $A$3 holds an error value!", "Cell $A$3 holds an error value: #N/A",
                                                  "Cell $C$4 is not a number!"}));
  EXPECT_EQ(book->worksheets().count(), sheets);
}

TEST_F(Behaviour, OneObservationMakesAReport) {
  entries("A1", "Row", {"a"});
  entries("B1", "Col", {""});
  entries("C1", "Var", {"4"});
  run<frmTableDesc>("A1:C2", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(shown("E3"), "a");
  EXPECT_EQ(shown("I3"), "1");
  // Y2 is empty: its one observation is missing; Y1 counts it.
  EXPECT_EQ(row("N3", 4), (std::vector<std::string>{"", "1", "", "1"}));
  retype("M2", "Y1");
  EXPECT_EQ(row("N3", 4), (std::vector<std::string>{"1", "0", "1", "1"}));

  data->activate();
  entries("G1", "Y", {"7"});
  run<frmTableTallyIndiVariable>("G1:G2", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(row("C3", 5), (std::vector<std::string>{"7", "1", "1", "1", "1"}));
}

// Without a missing category the Missing column holds no observation: its mean, median,
// least, greatest and deviation are empty, as an absent category's are, its sum and counts 0;
// a category of one number has no deviation. Column categories x and y, the second with one
// number and one empty value.
TEST_F(Behaviour, AColumnWithoutObservationsHasEmptyStatistics) {
  entries("A1", "Row", {"a", "b", "a", "b"});
  entries("B1", "Col", {"x", "y", "x", "y"});
  entries("C1", "Var", {"1", "2", "3", ""});
  run<frmTableDesc>("A1:C5", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  using Texts = std::vector<std::string>;
  // One-way table by Y2 (C = 2): x in N, y in O, Missing in P, the totals in Q and R.
  EXPECT_EQ(column("N12", 8), (Texts{"2", "2", "4", "1", "3", "1.41421356237", "2", "0"}));
  EXPECT_EQ(column("O12", 8), (Texts{"2", "2", "2", "2", "2", "", "1", "1"}));
  EXPECT_EQ(column("P12", 8), (Texts{"", "", "0", "", "", "", "0", "0"}));
  EXPECT_EQ(column("R12", 6), (Texts{"2", "2", "6", "1", "3", "1"}));
  // Two-way table: block a from row 44 (x in O, y in P, Missing in Q), the totals from row 64.
  EXPECT_EQ(column("P44", 8), (Texts{"", "", "0", "", "", "", "0", "0"}));
  EXPECT_EQ(column("Q44", 8), (Texts{"", "", "0", "", "", "", "0", "0"}));
  EXPECT_EQ(column("Q64", 8), (Texts{"", "", "0", "", "", "", "0", "0"}));
  EXPECT_EQ(column("P64", 6), (Texts{"2", "2", "2", "2", "2", ""}));
  for (const char* cell : {"P12", "O17", "Q44", "Q64"}) EXPECT_FALSE(report().range(cell).value().isError()) << cell;
}

// Dates as categories keep their format in the copies, the lists, the headings and the block
// labels; plain numbers beside them keep theirs. 17899 is 1949-01-01.
TEST_F(Behaviour, DatesStayDatesAsCategories) {
  const double days[] = {17899, 17930, 17899, 17958};
  for (int i = 0; i < 4; ++i) {
    data->range("A2").offset(i, 0).setValue(platform::formula::Value(days[i]));
    data->range("A2").offset(i, 0).setNumberFormat("yyyy-mm-dd");
  }
  data->range("A1").setValue(platform::formula::Value(std::string("Day")));
  entries("B1", "Shift", {"x", "y", "x", "y"});
  entries("C1", "Var", {"1", "2", "3", "4"});
  using Texts = std::vector<std::string>;
  const Texts dates = {"1949-01-01", "1949-02-01", "1949-03-01"};

  run<frmTableTallyIndiVariable>("A1:A5", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(report().range("A3").text(), dates[0]);  // the copy
  EXPECT_EQ(report().range("C3").text(), dates[0]);
  EXPECT_EQ(report().range("C5").text(), dates[2]);
  EXPECT_EQ(report().range("D3").text(), "2");

  data->activate();
  run<frmTableDesc>("A1:C5", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(report().range("E5").text(), dates[2]);  // the list of Y1
  EXPECT_EQ(report().range("M27").text(), dates[0]);  // the two-way table's first block
  EXPECT_EQ(report().range("M48").text(), dates[0]);
  retype("M2", "Y1");
  EXPECT_EQ(report().range("N2").text(), dates[0]);
  EXPECT_EQ(report().range("P2").text(), dates[2]);

  data->activate();
  run<frmTableCrossTable>("A1:B5", {{"chkOutputToNewSheet", "1"}, {"txtLayerRange", "$B$1:$B$5"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(report().range("N10").text(), dates[0]);  // the two-way table's first block

  // Plain numbers as the other variable: the lists keep their own formats, and the cells that
  // show either variable's categories stay General.
  data->activate();
  ui.addAnswer("Yes");
  run<frmTableDesc>("A1:C5", {{"chkOutputToNewSheet", "1"}, {"txtColRange", "$C$1:$C$5"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(report().range("E3").text(), dates[0]);
  EXPECT_EQ(report().range("F3").text(), "1");
  EXPECT_EQ(report().range("M27").text(), "17899");  // the label column may show either variable
}

TEST_F(Behaviour, ClearedIncludeFormulaFreezesTheFiguresOfTheDefaults) {
  entries("A1", "Row", {"a", "b", "a", ""});
  entries("B1", "Col", {"x", "y", "", "x"});
  entries("C1", "Var", {"1", "2", "3", "4"});
  run<frmTableDesc>("A1:C5", {{"chkOutputToNewSheet", "1"}, {"chkIncludeFormula", "0"}, {"chkIncludeMissing", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(shown("K3"), "2. Include");
  for (const char* cell : {"E3", "N2", "N3", "N4", "N12", "M27", "O27", "O48", "O78"})
    EXPECT_FALSE(report().range(cell).hasFormula()) << cell;
  EXPECT_EQ(row("N2", 2), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(row("N3", 5), (std::vector<std::string>{"2", "1", "1", "3", "4"}));
  EXPECT_EQ(shown("N4"), "0.5");  // 2 of 4 with the missing value included
}

TEST_F(Behaviour, ChineseReport) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  entries("A1", "Row", {"a", "b"});
  entries("B1", "Col", {"x", "y"});
  entries("C1", "Var", {"1", "2"});
  run<frmTableDesc>("A1:C3", {{"chkOutputToNewSheet", "1"}, {"txtObseEquTo", "2"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  const std::pair<const char*, const char*> labels[] = {
      {"A1", "原始数据"},     {"C2", "关联变量"},       {"H1", "种类数"},         {"H3", "最大"},
      {"K2", "计算中包括缺失值"}, {"K3", "1、不包括"},   {"M1", "单因子表：一个类别变量"},
      {"Q2", "合计(不含缺失)"}, {"M20", "等于2"},        {"M35", "全部"},          {"N28", "% 行"},
      {"M40", "双因子表：关联变量"}, {"N44", "平均值"},  {"N52", "等于2"},
  };
  for (auto [cell, text] : labels) EXPECT_EQ(shown(cell), text) << cell;
  EXPECT_EQ(report().range("K3").validation().formula1(), "1、不包括,2、包括");
  // The switch is read by its first character in either language.
  retype("K3", "2、包括");
  EXPECT_EQ(shown("N4"), "0.5");
}

TEST_F(Behaviour, TallyListsValuesInOrderOfFirstAppearance) {
  entries("A1", "Size", {"5", "7", "5", "", "9", "5"});
  run<frmTableTallyIndiVariable>("A1:A7", {{"txtTargetRange", "$J$5"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  auto rowAt = [&](const char* first) {
    std::vector<std::string> out;
    for (int i = 0; i < 5; ++i) {
      platform::sheet::Range c = data->range(first).offset(0, i);
      platform::formula::Value v = c.value();
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.12g", v.isNumber() ? v.asNumber() : 0.0);
      out.push_back(v.isNumber() ? std::string(buf) : v.isText() ? v.asText() : "(empty)");
    }
    return out;
  };
  EXPECT_EQ(data->range("J5").text(), "Original Data");
  EXPECT_EQ(data->range("L5").text(), "Tally Individual Variables");
  EXPECT_EQ(rowAt("L7"), (std::vector<std::string>{"5", "3", "3", "0.6", "0.6"}));
  EXPECT_EQ(rowAt("L8"), (std::vector<std::string>{"7", "1", "4", "0.2", "0.8"}));
  EXPECT_EQ(rowAt("L9"), (std::vector<std::string>{"9", "1", "5", "0.2", "1"}));
  for (const char* empty : {"L10", "L11", "L12"}) EXPECT_EQ(rowAt(empty), std::vector<std::string>(5, "")) << empty;
  EXPECT_EQ(data->range("O7").text(), "60.00%");
  EXPECT_EQ(data->range("M7").formula(), "=IF(L7=\"\",\"\",SUM(--($J$7:$J$12<>\"\")*($J$7:$J$12=L7)))");
  // The cumulative count adds the row's count to the one above; the first row's above is the heading.
  EXPECT_EQ(data->range("N7").formula(), "=IF(L7=\"\",\"\",N(N6)+M7)");
  EXPECT_EQ(data->range("N8").formula(), "=IF(L8=\"\",\"\",N(N7)+M8)");
  EXPECT_EQ(data->range("P8").formula(), "=IF(L8=\"\",\"\",N8/COUNTA($J$7:$J$12))");
}

// An empty cell is no 0: with 0, 1, (empty), 0, 2 the count of 0 is 2 and the last cumulative
// share 100%. A column with no value at all is refused.
TEST_F(Behaviour, TallyCountsNoEmptyCellAsZero) {
  entries("A1", "Y", {"0", "1", "", "0", "2"});
  run<frmTableTallyIndiVariable>("A1:A6", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(column("C3", 4), (std::vector<std::string>{"0", "1", "2", ""}));
  EXPECT_EQ(column("D3", 3), (std::vector<std::string>{"2", "1", "1"}));
  EXPECT_EQ(column("G3", 3), (std::vector<std::string>{"0.5", "0.75", "1"}));

  data->activate();
  entries("H1", "Y", {"", ""});
  const int sheets = book->worksheets().count();
  auto form = run<frmTableTallyIndiVariable>("H1:H3", {{"chkOutputToNewSheet", "1"}});
  EXPECT_EQ(messages().back(), "The data range holds no value!");
  EXPECT_TRUE(form->isLoaded());
  EXPECT_EQ(book->worksheets().count(), sheets);
}

TEST_F(Behaviour, TallyComparesAsEqualityDoesAndTakesOneColumn) {
  entries("A1", "Code", {"a*", "ab", "Y", "<2", "1", "'1", "AB"});
  run<frmTableTallyIndiVariable>("A1:A8", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(column("C3", 7), (std::vector<std::string>{"a*", "ab", "Y", "<2", "1", "1", ""}));
  EXPECT_EQ(column("D3", 7), (std::vector<std::string>{"1", "2", "1", "1", "1", "1", ""}));

  const std::size_t before = messages().size();
  auto form = run<frmTableTallyIndiVariable>("A1:B8");
  ASSERT_EQ(messages().size(), before + 1);
  EXPECT_EQ(messages().back(), "Data range must only one column!");
  EXPECT_TRUE(form->isLoaded());
}

}  // namespace tables_behaviour_test
