// The chi-square test of a two-way table: the worked example with its formula texts (closed
// forms: expected = row total x column total / N, p = exp(-chi/2) for two degrees of
// freedom), cells that are no counts refused by name, the dialog's order of checks.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/tables/chisq_dialogs.h"
#include "platform/forms/controls.h"
#include "tables_fixture.h"

namespace tables_chisq_test {

using namespace tables_testing;
using Dorn_Table::frmTableChiSqTest;
using platform::forms::TextBox;

class ChiSqTest : public TablesTest {
 protected:
  // Row names in A, counts in B:D, no label line.
  void table(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    entries("A1", "", {"North", "South"});
    const char* columns[] = {"B1", "C1", "D1"};
    for (int j = 0; j < 3; ++j) entries(columns[j], "", {first[j], second[j]});
  }
  void expectNear(const std::string& address, double expected) {
    const platform::formula::Value v = report().range(address).value();
    ASSERT_TRUE(v.isNumber()) << address << " shows " << shown(address);
    EXPECT_NEAR(v.asNumber(), expected, 1e-9 * std::max(1.0, std::abs(expected))) << address;
  }
};

TEST_F(ChiSqTest, WorkedExample) {
  table({"10", "20", "30"}, {"20", "20", "20"});
  run<frmTableChiSqTest>("A2:D3", {{"chkLabel", "0"}, {"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(formulaAt("G4"), "=SUM($B3:$D3)*SUM(B$3:B$4)/SUM($B$3:$D$4)");
  EXPECT_EQ(formulaAt("I5"), "=SUM($B4:$D4)*SUM(D$3:D$4)/SUM($B$3:$D$4)");
  EXPECT_EQ(formulaAt("G9"), "=(B3-G4)^2/G4");
  EXPECT_EQ(formulaAt("L4"), "=SUM($G$9:$I$10)");
  EXPECT_EQ(formulaAt("L5"), "=CHIDIST($L$4,$L$3)");
  EXPECT_EQ(row("F3", 4), (std::vector<std::string>{"Row/Column", "Column 1", "Column 2", "Column 3"}));
  EXPECT_EQ(row("G4", 3), (std::vector<std::string>{"15", "20", "25"}));
  EXPECT_EQ(shown("F7"), "Contribution to Chi-Sq");
  expectNear("G9", 5.0 / 3);
  EXPECT_EQ(column("L2", 2), (std::vector<std::string>{"120", "2"}));
  expectNear("L4", 16.0 / 3);
  expectNear("L5", std::exp(-8.0 / 3));
  EXPECT_EQ(shown("L6"), "0.05");
  EXPECT_EQ(shown("L7"), "-");
  EXPECT_EQ(shown("L8"), "0");
  expectNear("L9", std::sqrt((16.0 / 3) / (16.0 / 3 + 120)));
  retype("L6", "0.1");
  EXPECT_EQ(shown("L7"), "*");
}

// Empty cells count 0; a text, a negative number or an error value is refused by its cell.
TEST_F(ChiSqTest, CellsThatAreNoCountsAreRefused) {
  struct Case {
    const char* entry;
    const char* message;
  } cases[] = {
      {"'12", "Cell $C$3 must hold a number not below 0, or nothing!"},
      {"-1", "Cell $C$3 must hold a number not below 0, or nothing!"},
      {"=1/0", "Cell $C$3 must hold a number not below 0, or nothing!"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    table({"10", "20", "30"}, {"20", c.entry, "20"});
    if (!*c.entry) data->range("C3").clearContents();
    const std::size_t before = messages().size();
    run<frmTableChiSqTest>("A2:D3", {{"chkLabel", "0"}, {"chkOutputToNewSheet", "1"}});
    if (*c.message) {
      ASSERT_EQ(messages().size(), before + 1);
      EXPECT_EQ(messages().back(), c.message);
    } else {
      EXPECT_EQ(messages().size(), before);
      EXPECT_EQ(shown("L2"), "100");
    }
  }
}

// A table the test has no statistic for is refused by the line that lacks its counts: an empty
// row or column would make expected counts of 0 and a chi-square of #DIV/0!; one column of
// counts leaves no degrees of freedom.
TEST_F(ChiSqTest, ATableWithoutDegreesOfFreedomOrWithAnEmptyLineIsRefused) {
  struct Case {
    std::vector<std::string> first, second;
    const char* selection;
    const char* message;
  } cases[] = {
      {{"0", "", "0"}, {"20", "20", "20"}, "A2:D3", "The row $B$2:$D$2 of the table holds no count: its expected counts would be 0!"},
      {{"10", "", "30"}, {"20", "0", "20"}, "A2:D3", "The column $C$2:$C$3 of the table holds no count: its expected counts would be 0!"},
      {{"10", "20", "30"}, {"20", "20", "20"}, "A2:B3", "The table needs at least two rows and two columns of counts!"},
  };
  const int sheets = book->worksheets().count();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    table(c.first, c.second);
    if (c.first[1].empty()) data->range("C2").clearContents();
    auto form = run<frmTableChiSqTest>(c.selection, {{"chkLabel", "0"}, {"chkOutputToNewSheet", "1"}});
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(book->worksheets().count(), sheets);
  }
}

TEST_F(ChiSqTest, DialogChecksInOrder) {
  table({"10", "20", "30"}, {"20", "20", "20"});
  struct Case {
    const char* box;
    const char* text;
    const char* message;
  } cases[] = {
      {"txtDataRange", "", "Data range is error!"},
      {"txtTargetRange", "nowhere", "Target range is error!"},
      {"txtLevel", "0,05", "Level of significance is error!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    auto form = open<frmTableChiSqTest>("A2:D3");
    EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$F$2");
    form->get<TextBox>(c.box).setText(c.text);
    form->userClick("cmdOK");
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isLoaded());
    form->unload();
  }
}

}  // namespace tables_chisq_test
