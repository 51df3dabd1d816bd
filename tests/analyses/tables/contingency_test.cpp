// The contingency table: the worked example's formula texts and percentages (closed forms:
// count / total x 100, rounded to two decimals), the labels repeated in all four blocks, and
// the inputs refused.

#include <gtest/gtest.h>

#include <string>

#include "analyses/tables/chisq_dialogs.h"
#include "platform/forms/controls.h"
#include "tables_fixture.h"

namespace tables_contingency_test {

using namespace tables_testing;
using Dorn_Table::frmTableContingency;

class Contingency : public TablesTest {};

TEST_F(Contingency, WorkedExample) {
  entries("A1", "", {"10", "30", "50"});
  entries("B1", "", {"20", "40", "50"});
  run<frmTableContingency>("A2:B4", {{"chkLabel", "0"}, {"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  const std::pair<const char*, const char*> formulas[] = {
      {"D3", "=SUM(B3:C3)"},
      {"B6", "=SUM(B3:B5)"},
      {"D6", "=SUM(D3:D5)"},
      {"B10", "=ROUND(B3/$D$6*100,2)"},
      {"B17", "=ROUND(B3/$D$3*100,2)"},
      {"C18", "=ROUND(C4/$D$4*100,2)"},
      {"B20", "=ROUND(B6/$D$6*100,2)"},
      {"D20", "=ROUND(D6/$D$6*100,2)"},
      {"D19", "=SUM(B19:C19)"},
      {"B24", "=ROUND(B3/$B$6*100,2)"},
      {"D24", "=ROUND(D3/$D$6*100,2)"},
  };
  for (auto [cell, formula] : formulas) EXPECT_EQ(formulaAt(cell), formula) << cell;
  EXPECT_EQ(row("A2", 4), (std::vector<std::string>{"(empty)", "Column 1", "Column 2", "Total"}));
  EXPECT_EQ(row("A6", 4), (std::vector<std::string>{"Total", "90", "110", "200"}));
  EXPECT_EQ(row("B10", 3), (std::vector<std::string>{"5", "10", "15"}));
  EXPECT_EQ(row("B17", 2), (std::vector<std::string>{"33.33", "66.67"}));
  EXPECT_EQ(row("B20", 3), (std::vector<std::string>{"45", "55", "100"}));
  EXPECT_EQ(row("B24", 3), (std::vector<std::string>{"11.11", "18.18", "15"}));
  EXPECT_EQ(shown("A8"), "Contingency Table Based on Overall Total");
  EXPECT_EQ(shown("A22"), "Contingency Table Based on Columns");
}

// With labels the corner caption, the column and row labels come along into every block.
TEST_F(Contingency, LabelsAndRefusals) {
  entries("A1", "Supplier", {"North", "South"});
  entries("B1", "Good", {"40", "30"});
  entries("C1", "Bad", {"", "10"});
  run<frmTableContingency>("A1:C3", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(row("A2", 4), (std::vector<std::string>{"Supplier", "Good", "Bad", "Total"}));
  EXPECT_EQ(column("A3", 2), (std::vector<std::string>{"North", "South"}));
  EXPECT_EQ(row("A20", 4), (std::vector<std::string>{"Supplier", "Good", "Bad", "Total"}));
  EXPECT_EQ(row("B21", 3), (std::vector<std::string>{"57.14", "0", "50"}));  // an empty cell counts 0

  struct Case {
    const char* selection;
    const char* message;
  } cases[] = {
      {"A1:A3", "The data range holds no counts besides its labels!"},
      {"A1:C1", "The data range holds no counts besides its labels!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    run<frmTableContingency>(c.selection, {{"chkOutputToNewSheet", "1"}});
    EXPECT_EQ(messages().back(), c.message);
  }
  entries("C1", "Bad", {"'n/a", "10"});
  run<frmTableContingency>("A1:C3", {{"chkOutputToNewSheet", "1"}});
  EXPECT_EQ(messages().back(), "Cell $C$2 must hold a number not below 0, or nothing!");
  // The label row is an input too: a target on it is refused before anything is written.
  data->range("C2").clearContents();
  auto form = open<frmTableContingency>("A1:C3");
  form->get<platform::forms::TextBox>("txtTargetRange").setText("$B$1");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Overlap for data range and output range!");
  EXPECT_EQ(text("B1"), "Good");
}

}  // namespace tables_contingency_test
