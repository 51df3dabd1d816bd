// The two-level design dialog and its first two stages: the lists fed by the catalogue, the
// checks of every box and command, the factor description block and the design sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "analyses/doe/Dorn_DOE.h"
#include "analyses/doe/doe2k_catalogue.h"
#include "analyses/doe/frmDOEFactorDesignLevel2.h"
#include "platform/sheet/calculator.h"
#include "support/family_fixture.h"

namespace doe_doe2k_design_test {

using Dorn_DOE::frmDOEFactorDesignLevel2;
using platform::forms::CheckBox;
using platform::forms::ComboBox;
using platform::forms::ListBox;
using platform::forms::TextBox;
using test_support::FamilyTest;
using test_support::LeaveCase;

class DesignTest : public FamilyTest {
 protected:
  DesignTest() : FamilyTest("doe2k_", true) {}

  std::string combo(platform::forms::Form& f, const char* box) { return f.get<ComboBox>(box).text(); }
  std::vector<std::string> items(platform::forms::Form& f, const char* box) {
    std::vector<std::string> out;
    auto& c = f.get<ComboBox>(box);
    for (int i = 0; i < c.listCount(); ++i) out.push_back(c.list(i));
    return out;
  }
  std::vector<std::string> terms(platform::forms::Form& f, bool selectedOnly = false) {
    std::vector<std::string> out;
    auto& l = f.get<ListBox>("lstTerm");
    for (int i = 0; i < l.listCount(); ++i)
      if (!selectedOnly || l.selected(i)) out.push_back(l.list(i));
    return out;
  }
  std::string caption(platform::forms::Form& f) { return f.control("lblFraction").caption(); }
  std::string run(platform::forms::Form& f, int k, int n) {
    for (const std::string& item : items(f, "cmbRun"))
      if (std::stoi(item) == n) return item;
    ADD_FAILURE() << "no run item " << n << " for " << k << " factors";
    return {};
  }
  // Opens the dialog at `at` and picks a design from its lists, as a person does.
  std::unique_ptr<frmDOEFactorDesignLevel2> design(const std::string& at, int k, int n, int replicates, int blocks,
                                                   int centre) {
    auto f = open<frmDOEFactorDesignLevel2>(at);
    f->userSelect("cmbFactor", std::to_string(k));
    f->userSelect("cmbRun", run(*f, k, n));
    f->userSelect("cmbReplicate", std::to_string(replicates));
    if (combo(*f, "cmbBlock") != std::to_string(blocks)) f->userSelect("cmbBlock", std::to_string(blocks));
    f->userSelect("cmbCenterPoint", std::to_string(centre));
    return f;
  }
  std::string formula(const std::string& a) { return data->range(a).formula(); }
  // A box's entry as a later showing of the dialog restores it ("Read previous enter").
  std::string restored(const char* box) {
    auto g = open<frmDOEFactorDesignLevel2>("A1");
    Dorn_Func::ReadFormSetting();
    std::string t = g->get<TextBox>(box).text();
    g->unload();
    return t;
  }
};

TEST_F(DesignTest, FreshDialogShowsDefaultsAndTheLargestDesign) {
  auto f = open<frmDOEFactorDesignLevel2>("C3");
  EXPECT_EQ(combo(*f, "cmbFactor"), "2");
  EXPECT_EQ(items(*f, "cmbRun"), std::vector<std::string>{"  4,  Full,Full"});
  EXPECT_EQ(combo(*f, "cmbRun"), "  4,  Full,Full");
  EXPECT_EQ(caption(*f), "Full, Full");
  EXPECT_EQ(terms(*f, true), (std::vector<std::string>{"A", "B", "AB"}));
  EXPECT_EQ(combo(*f, "cmbReplicate"), "1");
  EXPECT_EQ(combo(*f, "cmbBlock"), "1");
  EXPECT_TRUE(items(*f, "cmbBlock").empty());  // replicates read 0 during the first factor change
  EXPECT_EQ(combo(*f, "cmbCenterPoint"), "0");
  EXPECT_EQ(combo(*f, "cmbResidual"), "1. Regular");
  EXPECT_EQ(f->get<TextBox>("txtLevel").text(), "0.05");
  EXPECT_EQ(f->get<TextBox>("txtLambda").text(), "1");
  EXPECT_EQ(f->get<TextBox>("txtTargetRangeDesign").text(), "$C$3");
  EXPECT_EQ(f->get<TextBox>("txtFDescRange").text(), "$C$3:$C$13");
  EXPECT_EQ(f->get<TextBox>("txtDesignRange").text(), "$A$1:$K$17");
  EXPECT_EQ(f->get<TextBox>("txtTargetRange").text(), "$A$19");
  for (const char* box : {"chkEffePareto", "chkEffeNorm", "chkResiHistogram", "chkResiNorm", "chkResiFitVal",
                          "chkResiRank", "chkResiVari"})
    EXPECT_EQ(f->get<CheckBox>(box).value(), 1) << box;
  EXPECT_EQ(f->get<CheckBox>("chkHasStringFactor").value(), 0);
  for (const char* c : {"cmdFactorDescription", "cmdFDescRange", "txtFDescRange", "lblFDescRange"})
    EXPECT_FALSE(f->control(c).enabled()) << c;
  f->userClick("chkHasStringFactor");
  EXPECT_EQ(f->get<CheckBox>("chkHasStringFactor").value(), 1);
  for (const char* c : {"cmdFactorDescription", "cmdFDescRange", "txtFDescRange", "lblFDescRange"})
    EXPECT_TRUE(f->control(c).enabled()) << c;
}

TEST_F(DesignTest, ChineseDialogSpeaksChinese) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  auto f = open<frmDOEFactorDesignLevel2>("A1");
  EXPECT_EQ(caption(*f), "全因子，Full");
  EXPECT_EQ(combo(*f, "cmbResidual"), "1、正规");
  f->userSelect("cmbFactor", "4");
  f->userSelect("cmbRun", run(*f, 4, 16));
  f->userSelect("cmbReplicate", "2");
  f->userSelect("cmbBlock", "4");
  EXPECT_EQ(caption(*f), "全因子，含区组：Full");
}

TEST_F(DesignTest, BoxesRefuseWhatTheyCannotTake) {
  auto f = open<frmDOEFactorDesignLevel2>("A1");
  const LeaveCase cases[] = {
      {"txtLevel", "0", "The value must between 0 and 1!", "0.05"},
      {"txtLevel", "1", "The value must between 0 and 1!", "0.05"},
      {"txtLevel", "abc", "The value must between 0 and 1!", "0.05"},
      {"txtLevel", "0.5", "", "0.5"},
      {"txtLevel", "  ", "", "0.05"},
      {"txtLambda", "-5", "", "-5"},
      {"txtLambda", "5", "", "5"},
      {"txtLambda", "-5.1", "The value must between -5 and 5!", "1"},
      {"txtLambda", "6", "The value must between -5 and 5!", "1"},
      {"txtLambda", "abc", "", "abc"},
  };
  expectLeaving(*f, cases, "txtDesignRange");

  // A count typed outside its list goes back to the first item; the lists stay those of 2 factors.
  f->userSetValue("cmbFactor", "16");
  f->userClick("txtDesignRange");
  EXPECT_EQ(messages().back(), "Please select from list items!");
  EXPECT_EQ(combo(*f, "cmbFactor"), "2");
  EXPECT_EQ(f->activeControl()->name(), "cmbFactor");
  EXPECT_EQ(items(*f, "cmbRun").size(), 1u);
  f->userSetValue("cmbCenterPoint", "");
  f->userClick("txtDesignRange");
  EXPECT_EQ(messages().back(), "It can't be empty!");
  f->userSetValue("cmbCenterPoint", "0");
  // An empty block list takes any text; one with items does not.
  const std::size_t before = messages().size();
  f->userSetValue("cmbBlock", "");
  f->userClick("txtDesignRange");
  EXPECT_EQ(messages().size(), before);
  f->userSelect("cmbReplicate", "2");
  f->userSetValue("cmbBlock", "");
  f->userClick("txtDesignRange");
  EXPECT_EQ(messages().back(), "It can't be empty!");
}

TEST_F(DesignTest, ListsFollowTheCatalogue) {
  auto f = open<frmDOEFactorDesignLevel2>("A1");
  f->userSelect("cmbFactor", "3");
  EXPECT_EQ(items(*f, "cmbRun"), (std::vector<std::string>{"  4,   1/2, III", "  8,  Full,Full"}));
  EXPECT_EQ(caption(*f), "Full, Full");
  f->userSelect("cmbRun", "  4,   1/2, III");
  EXPECT_EQ(caption(*f), "1/2, III");
  EXPECT_EQ(terms(*f, true), (std::vector<std::string>{"A", "B", "C"}));

  // Block keys: blocks / gcd(blocks, replicates).
  struct Key {
    int blocks, replicates, key;
  };
  for (const Key& c : {Key{4, 2, 2}, Key{2, 2, 1}, Key{2, 1, 2}, Key{3, 2, 3}, Key{0, 2, 1}, Key{2, 4, 1}, Key{2, 3, 2}})
    EXPECT_EQ(Dorn_DOE::BasicBlocks(c.blocks, c.replicates), c.key) << c.blocks << " blocks, " << c.replicates;

  // Blocks of 2^4 with one replicate; a picked block count recomputes label and terms only.
  f->userSelect("cmbFactor", "4");
  f->userSelect("cmbRun", run(*f, 4, 16));
  const std::vector<std::string> blockList = items(*f, "cmbBlock");
  ASSERT_NE(std::find(blockList.begin(), blockList.end(), "2"), blockList.end());
  f->userSelect("cmbBlock", "2");
  EXPECT_EQ(caption(*f), "Full, With blocks: Full");
  EXPECT_EQ(items(*f, "cmbBlock"), blockList);
  EXPECT_EQ(terms(*f).size(), 14u);  // 16 runs, 2 blocks: the ABCD interaction goes to blocks
  // A replicate count that keeps the block count keeps it; a run change resets it to 1.
  f->userSelect("cmbReplicate", "2");
  EXPECT_EQ(combo(*f, "cmbBlock"), "2");
  f->userSelect("cmbRun", run(*f, 4, 8));
  EXPECT_EQ(combo(*f, "cmbBlock"), "1");
  EXPECT_EQ(caption(*f), "1/2, IV");  // 2 blocks of 2 replicates: basic block count 1

  // Texts of the catalogue's fields.
  EXPECT_EQ(Dorn_DOE::ResolutionText("B:IV", Dorn_Func::kLangEnglish), "With blocks: IV");
  EXPECT_EQ(Dorn_DOE::ResolutionText("", Dorn_Func::kLangEnglish), "Full");
  EXPECT_EQ(Dorn_DOE::NoticeText("7", Dorn_Func::kLangEnglish), "");
  EXPECT_EQ(Dorn_DOE::CommaTerms("A,B,AB,"), (std::vector<std::string>{"A", "B", "AB"}));
  EXPECT_EQ(Dorn_DOE::CommaTerms("A,B,AB"), (std::vector<std::string>{"A", "B"}));
}

TEST_F(DesignTest, FactorDescriptionBlock) {
  auto f = design("B2", 3, 8, 2, 1, 1);
  f->userSetValue("chkHasStringFactor", "1");
  f->userClick("cmdFactorDescription");
  EXPECT_EQ(Dorn_Func::CurrentForm, nullptr);
  EXPECT_EQ(restored("txtFDescRange"), "$B$2:$E$12");
  EXPECT_EQ(text("B2"), "DOE table");
  EXPECT_EQ(number("C5"), 8);
  EXPECT_EQ(number("C6"), 2);   // replicates in row 4
  EXPECT_EQ(number("C7"), 1);   // blocks in row 5
  EXPECT_EQ(number("C8"), 1);   // centre points
  EXPECT_EQ(text("E10"), "C");
  EXPECT_TRUE(data->range("C11").value().isEmpty());
  EXPECT_EQ(data->range("E12").interior().colorIndex(), 34);
  EXPECT_EQ(messages().back(), "Please input your testing data in cyan cells.\rSelect cells in red borders before analysis!");

  // Over data: No leaves the sheet and empties the box; the dialog stays open.
  data->range("C11").setValue(platform::formula::Value(std::string("cold")));
  auto g = design("B2", 3, 8, 2, 1, 1);
  g->userSetValue("chkHasStringFactor", "1");
  ui.addAnswer("No");
  g->userClick("cmdFactorDescription");
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_EQ(g->get<TextBox>("txtFDescRange").text(), "");
  EXPECT_EQ(text("C11"), "cold");
  EXPECT_EQ(Dorn_Func::CurrentForm, g.get());
}

// Row i of the table (1-based) as the sheet shows it, at anchor A1.
struct SheetRow {
  int block, centre, run;
  std::string levels;  // per factor: "-", "+", "0" or the level text
};

TEST_F(DesignTest, DesignSheetsAsTheCatalogueLaysThemOut) {
  struct Case {
    int k, n, replicates, blocks, centre;
    std::string address;
    bool sorted;  // more replicates than basic blocks: blocks gathered from all replicates
  };
  const Case cases[] = {
      {3, 8, 1, 1, 0, "$A$1:$L$21", false},
      {3, 8, 2, 2, 0, "$A$1:$L$29", false},   // each replicate one block
      {3, 8, 3, 2, 0, "$A$1:$L$37", true},    // basic blocks of 2, gathered
      {3, 8, 2, 4, 0, "$A$1:$L$29", false},   // basic block count 2, consecutive quarters
      {2, 4, 2, 2, 2, "$A$1:$K$25", false},   // two centre rows at the end of each block
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address + " blocks " + std::to_string(c.blocks) + " replicates " + std::to_string(c.replicates));
    data->range("A1:Z60").clear();
    auto f = design("A1", c.k, c.n, c.replicates, c.blocks, c.centre);
    f->userClick("cmdDesign");
    ASSERT_EQ(restored("txtDesignRange"), c.address);
    const int N = c.n * c.replicates + c.blocks * c.centre;
    const int b = Dorn_DOE::BasicBlocks(c.blocks, c.replicates);
    const std::vector<std::string> rows = Dorn_DOE::DesignRowsOf(c.k, c.n, b);
    // Factorial rows of one block: the catalogue's rows of one basic block (of every replicate when gathered).
    std::vector<std::string> expected;
    if (c.sorted) {
      for (int label = 1; label <= b; ++label)
        for (int rep = 0; rep < c.replicates; ++rep)
          for (const std::string& r : rows)
            if (std::stoi(r.substr(0, 2)) == label) expected.push_back(r.substr(2));
    } else {
      for (int rep = 0; rep < c.replicates; ++rep)
        for (const std::string& r : rows) expected.push_back(r.substr(2));
    }
    const int perBlock = c.n * c.replicates / c.blocks;
    std::size_t next = 0;
    std::set<double> ranks;
    for (int i = 1; i <= N; ++i) {
      const platform::sheet::Range line = data->range("A13").offset(i, 0);
      EXPECT_EQ(number(line), i);
      const bool centre = number(line.offset(0, 5)) == 1;
      const int block = static_cast<int>(number(line.offset(0, 6)));
      ranks.insert(number(line.offset(0, 1)));
      if (centre) {
        EXPECT_EQ(number(line.offset(0, 7)), 0);
        for (int j = 1; j <= c.k; ++j) EXPECT_EQ(number(line.offset(0, 7 + j)), 0);
        continue;
      }
      ASSERT_LT(next, expected.size());
      EXPECT_EQ(block, static_cast<int>(next) / perBlock + 1) << "row " << i;
      const std::string& letters = expected[next++];
      for (int j = 1; j <= c.k; ++j)
        EXPECT_EQ(number(line.offset(0, 7 + j)), letters[j - 1] == 'A' ? 1 : -1) << "row " << i << " factor " << j;
    }
    EXPECT_EQ(next, expected.size());
    EXPECT_EQ(ranks.size(), std::size_t(N));
    EXPECT_EQ(*ranks.begin(), 1);
    EXPECT_EQ(*ranks.rbegin(), N);
    // A recalculation leaves the run order alone.
    std::vector<double> before, after;
    for (int i = 1; i <= N; ++i) before.push_back(number(data->range("B13").offset(i, 0)));
    app.calculate();
    for (int i = 1; i <= N; ++i) after.push_back(number(data->range("B13").offset(i, 0)));
    EXPECT_EQ(before, after);
    EXPECT_EQ(data->range("A13").offset(N + 1, 0).value().isEmpty(), true);
  }
}

// Six or more factors: the level table's letter row reaches columns G and H, so the alias block
// stands a row higher (G1:H8, the term count in H8); every factor keeps its letter and heads its
// table column by formula, a description block's own names among them.
TEST_F(DesignTest, ManyFactorsKeepTheTermCellsAndEveryName) {
  for (int k : {5, 6, 7, 8, 15}) {
    SCOPED_TRACE(k);
    data->range("A1:Z200").clear();
    auto f = open<frmDOEFactorDesignLevel2>("A1");
    f->userSelect("cmbFactor", std::to_string(k));
    f->userClick("cmdDesign");
    ASSERT_FALSE(restored("txtDesignRange").empty());
    const platform::sheet::Range letters = data->range("A9"), heads = data->range("H13"), run = data->range("H14");
    const int top = k >= 6 ? 1 : 2;  // the alias block's first row
    EXPECT_EQ(data->range("G1").offset(top - 1, 0).text(), "Design");
    EXPECT_EQ(data->range("G8").offset(top - 1, 0).text(), "Terms");
    const std::string selected = data->range("H7").offset(top - 1, 0).text();
    EXPECT_EQ(number(data->range("H8").offset(top - 1, 0)), std::count(selected.begin(), selected.end(), ',') + 1);
    for (int j = 1; j <= k; ++j) {
      SCOPED_TRACE(j);
      const std::string letter(1, char('A' + j - 1));
      const std::string column = letters.offset(0, j).address(false, false);
      EXPECT_EQ(letters.offset(0, j).value().asText(), letter);
      EXPECT_EQ(heads.offset(0, j).formula(), "=" + column);
      const std::string lower = letters.offset(1, j).address(false, false), upper = letters.offset(2, j).address(false, false);
      const std::string level = run.offset(0, j).formula();
      EXPECT_TRUE(level == "=" + lower || level == "=" + upper) << level;
    }
  }
  // A description block's names of the sixth and seventh factors stay in its letter row and head
  // their columns, on the design's sheet or another.
  const Dorn_DOE::DesignChoiceCounts d{.factors = 7, .runs = 8};
  const std::string terms = "A,B,C,D,E,F,G";
  for (bool elsewhere : {false, true}) {
    SCOPED_TRACE(elsewhere);
    data->range("A1:Z200").clear();
    platform::sheet::Worksheet* levels = data;
    if (elsewhere) {
      levels = &book->worksheets().add();
      levels->setName("Levels");
    }
    ASSERT_FALSE(Dorn_DOE::WriteFactorDescription(levels->range("A1"), d, Dorn_Func::kLangEnglish).empty());
    for (int j = 1; j <= 7; ++j) {
      levels->range("A10").offset(0, j).setValue(platform::formula::Value(std::string("lo")));
      levels->range("A11").offset(0, j).setValue(platform::formula::Value(std::string("hi")));
    }
    levels->range("A10").offset(0, 2).setValue(platform::formula::Value(1.0));
    levels->range("G9").setValue(platform::formula::Value(std::string("Temp")));
    levels->range("H9").setValue(platform::formula::Value(std::string("Speed")));
    ASSERT_FALSE(Dorn_DOE::BuildFactorialDesign(data->range("A1"), levels->range("A1:H11"), d, true, terms,
                                                Dorn_Func::kLangEnglish).empty());
    EXPECT_EQ(text("G8"), "Terms");
    EXPECT_EQ(number("H8"), 7);
    EXPECT_EQ(levels->range("G9").text(), "Temp");
    EXPECT_EQ(formula("N13"), elsewhere ? "=Levels!G9" : "=G9");
    EXPECT_EQ(formula("O13"), elsewhere ? "=Levels!H9" : "=H9");
    EXPECT_EQ(text("N13"), "Temp");
    EXPECT_EQ(text("O13"), "Speed");
    EXPECT_EQ(formula("M13"), elsewhere ? "=Levels!F9" : "=F9");
  }
}

TEST_F(DesignTest, RunOrderKeepsBlocksTogether) {
  auto f = design("A1", 3, 8, 2, 2, 1);
  f->userClick("cmdDesign");
  // Rank formulas stay live over random numbers written once.
  EXPECT_EQ(formula("C14"), "=RANK(D14,D14:D15,1)");
  EXPECT_TRUE(data->range("D14").value().isNumber() && !data->range("D14").hasFormula());
  EXPECT_TRUE(data->range("D16").value().isEmpty());
  EXPECT_TRUE(formula("E14").ends_with("+OFFSET(C13,G14,,,)")) << formula("E14");
  EXPECT_EQ(formula("B14"), "=RANK(E14,E14:E31,1)");
  // Every run of the block ranked first comes before every run of the other.
  const int first = static_cast<int>(number("C14")) == 1 ? 1 : 2;
  for (int i = 14; i <= 31; ++i) {
    const bool inFirst = number("G" + std::to_string(i)) == first;
    EXPECT_EQ(number("B" + std::to_string(i)) <= 9, inFirst) << i;
  }
  EXPECT_EQ(formula("I14"), "=B10");
  EXPECT_EQ(formula("I15"), "=B11");
  EXPECT_EQ(formula("I22"), "=AVERAGE(B10:B11)");
  EXPECT_EQ(formula("I13"), "=B9");
  EXPECT_EQ(text("L13"), "Y");
  EXPECT_EQ(data->range("L31").interior().colorIndex(), 34);
  // The alias block.
  EXPECT_EQ(text("G2"), "Design");
  EXPECT_EQ(text("H2"), "Full");
  EXPECT_EQ(text("H7"), "A,B,C,AB,AC,BC,ABC");
  EXPECT_EQ(text("H8"), "A,B,C,AB,AC,BC,ABC");
  EXPECT_EQ(number("H9"), 7);
  EXPECT_EQ(number("E5"), 1);  // basic replicates
  EXPECT_EQ(number("E6"), 1);  // basic blocks
}

// The run order's random numbers come from the host's generator: a run started from the same
// seed lays out the same order, another seed another.
TEST_F(DesignTest, RunOrderFollowsTheHostsSeed) {
  auto runRandoms = [&](std::uint64_t seed) {
    app.calculator().seedRandom(seed);
    data->range("A1:Z60").clear();
    auto f = design("A1", 3, 8, 1, 2, 0);
    f->userClick("cmdDesign");
    return formula("D14") + "|" + std::to_string(number("D14")) + "|" + formula("E14") + "|" + formula("E21");
  };
  const std::string first = runRandoms(7);
  EXPECT_EQ(runRandoms(7), first);
  EXPECT_NE(runRandoms(8), first);
}

TEST_F(DesignTest, TextFactorsTakeTheirLevelsAndCentreRows) {
  auto f = design("A1", 3, 8, 1, 1, 2);
  f->userSetValue("chkHasStringFactor", "1");
  f->userClick("cmdFactorDescription");
  // Level texts for A (text) and numbers for B and C; a cell of the user's beside the design.
  data->range("B10").setValue(platform::formula::Value(std::string("cold")));
  data->range("B11").setValue(platform::formula::Value(std::string("hot")));
  for (const char* a : {"C10", "D10"}) data->range(a).setValue(platform::formula::Value(10.0));
  for (const char* a : {"C11", "D11"}) data->range(a).setValue(platform::formula::Value(20.0));
  data->range("N20").setValue(platform::formula::Value(std::string("note")));
  auto g = design("A1", 3, 8, 1, 1, 2);
  g->userSetValue("chkHasStringFactor", "1");
  g->userSetValue("txtFDescRange", "$A$1:$D$11");
  g->userClick("cmdDesign");
  ASSERT_EQ(restored("txtDesignRange"), "$A$1:$L$25");  // 8 + 2 x 2 centre rows
  EXPECT_EQ(text("N20"), "note");
  EXPECT_EQ(text("B10"), "cold");
  std::vector<std::string> centreA;
  for (int i = 22; i <= 25; ++i) {
    EXPECT_EQ(number("F" + std::to_string(i)), 1);
    EXPECT_EQ(number("J" + std::to_string(i)), 15);
    centreA.push_back(data->range("I" + std::to_string(i)).value().asText());
  }
  EXPECT_EQ(centreA, (std::vector<std::string>{"cold", "cold", "hot", "hot"}));
}

// A description block on another sheet: the table's letters and levels read that sheet's cells.
TEST_F(DesignTest, TextFactorsOfADescriptionOnAnotherSheet) {
  platform::sheet::Worksheet& levels = book->worksheets().add();
  levels.setName("Levels");
  const Dorn_DOE::DesignChoiceCounts d{.factors = 2, .runs = 4};
  ASSERT_EQ(Dorn_DOE::WriteFactorDescription(levels.range("A1"), d, Dorn_Func::kLangEnglish), "$A$1:$C$11");
  levels.range("B10").setValue(platform::formula::Value(std::string("cold")));
  levels.range("B11").setValue(platform::formula::Value(std::string("hot")));
  const std::string address = Dorn_DOE::BuildFactorialDesign(data->range("A1"), levels.range("A1:C11"), d, true,
                                                             "A,B,AB", Dorn_Func::kLangEnglish);
  ASSERT_EQ(address, "$A$1:$K$17");
  EXPECT_EQ(formula("I13"), "=Levels!B9");
  EXPECT_EQ(formula("I14"), "=Levels!B10");
  EXPECT_EQ(text("I15"), "hot");
}

TEST_F(DesignTest, CommandsRefuseWhatTheyCannotRun) {
  struct Refusal {
    const char* what;
    std::vector<std::pair<std::string, std::string>> sets;
    const char* click;
    const char* message;
  };
  const Refusal cases[] = {
      {"no design target", {{"txtTargetRangeDesign", ""}}, "cmdDesign", "Target range of design is error!"},
      {"no description target", {{"txtTargetRangeDesign", "nowhere"}, {"chkHasStringFactor", "1"}},
       "cmdFactorDescription", "Target range of design is error!"},
      {"block count not whole", {{"cmbBlock", "1.5"}}, "cmdDesign", "Please input a whole number!"},
      {"description missing", {{"chkHasStringFactor", "1"}, {"txtFDescRange", "zz"}}, "cmdDesign",
       "Range of factorial description is error!"},
      {"levels missing", {{"chkHasStringFactor", "1"}, {"txtFDescRange", "$A$1:$C$11"}}, "cmdDesign",
       "You must input all factorial descriptions, you have finished only 0 !"},
      {"design range", {{"txtDesignRange", "x"}}, "cmdOK", "Design table range is error!"},
      {"target range", {{"txtTargetRange", "x"}}, "cmdOK", "Please input a valid range!"},  // its own check
      {"design range 16 rows", {{"txtDesignRange", "A1:K16"}}, "cmdOK", "Rows/Columns of design table range is error!"},
      {"design range 10 columns", {{"txtDesignRange", "A1:J17"}}, "cmdOK", "Rows/Columns of design table range is error!"},
      {"responses missing", {}, "cmdOK", "You must input all test data in cyan cells!"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = open<frmDOEFactorDesignLevel2>("A1");
    for (const auto& [control, value] : c.sets) f->userSetValue(control, value);
    f->userClick(c.click);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_EQ(Dorn_Func::CurrentForm, f.get());
    EXPECT_TRUE(data->range("A1").value().isEmpty());  // nothing written
  }

  // Terms: none selected, or an interaction without its main effect.
  auto f = open<frmDOEFactorDesignLevel2>("A1");
  f->userSelect("lstTerm", "B");
  f->get<ListBox>("lstTerm").setSelected(1, false);
  f->userClick("cmdDesign");
  EXPECT_EQ(messages().back(), "Each factor of an interaction must be selected as a main effect!");
  for (int i = 0; i < 3; ++i) f->get<ListBox>("lstTerm").setSelected(i, false);
  f->userClick("cmdDesign");
  EXPECT_EQ(messages().back(), "You must select some items for regression!");
  EXPECT_EQ(f->activeControl()->name(), "lstTerm");
  EXPECT_TRUE(data->range("A1").value().isEmpty());

  // All factors text: told before anything is written.
  auto g = design("A1", 2, 4, 1, 1, 0);
  g->userSetValue("chkHasStringFactor", "1");
  g->userClick("cmdFactorDescription");
  for (const char* a : {"B10", "C10", "B11", "C11"}) data->range(a).setValue(platform::formula::Value(std::string("t")));
  auto h = design("A1", 2, 4, 1, 1, 0);
  h->userSetValue("chkHasStringFactor", "1");
  h->userSetValue("txtFDescRange", "$A$1:$C$11");
  h->userClick("cmdDesign");
  EXPECT_EQ(messages().back(), "All factorial are text!");
  EXPECT_TRUE(data->range("A13").value().isEmpty());
  EXPECT_TRUE(data->range("G2").value().isEmpty());
}

// A selected design sheet gives the dialog its design, terms and ranges; the report goes two
// rows below the design, never into it.
TEST_F(DesignTest, DialogDefaultsFromADesignSheet) {
  struct Case {
    const char* at;
    int k, n, replicates, blocks, centre;
    std::vector<std::string> keep;
    const char* selection;
    const char* design;
    const char* target;
  };
  const Case cases[] = {
      {"A1", 3, 8, 1, 1, 0, {"A", "B", "C", "AB"}, "A1:L21", "$A$1:$L$21", "$A$23"},
      // Only the corner selected; replicates, blocks and centre rows count in the runs.
      {"B2", 3, 8, 2, 2, 1, {"A", "B", "C"}, "B2", "$B$2:$M$32", "$B$34"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    data->range("A1:Z60").clear();
    auto f = design(c.at, c.k, c.n, c.replicates, c.blocks, c.centre);
    auto& list = f->get<ListBox>("lstTerm");
    for (int i = 0; i < list.listCount(); ++i)
      list.setSelected(i, std::find(c.keep.begin(), c.keep.end(), list.list(i)) != c.keep.end());
    f->userClick("cmdDesign");
    ASSERT_EQ(Dorn_Func::CurrentForm, nullptr);

    auto g = open<frmDOEFactorDesignLevel2>(c.selection);
    EXPECT_EQ(g->get<TextBox>("txtDesignRange").text(), c.design);
    EXPECT_EQ(g->get<TextBox>("txtTargetRange").text(), c.target);
    EXPECT_EQ(combo(*g, "cmbFactor"), std::to_string(c.k));
    EXPECT_EQ(std::stoi(combo(*g, "cmbRun")), c.n);
    EXPECT_EQ(combo(*g, "cmbReplicate"), std::to_string(c.replicates));
    EXPECT_EQ(combo(*g, "cmbBlock"), std::to_string(c.blocks));
    EXPECT_EQ(combo(*g, "cmbCenterPoint"), std::to_string(c.centre));
    EXPECT_EQ(terms(*g, true), c.keep);
    g->unload();
  }
  // A factor description block is no design sheet: the defaults stay.
  data->range("A1:Z60").clear();
  auto f = design("A1", 3, 8, 1, 1, 0);
  f->userClick("cmdFactorDescription");
  auto g = open<frmDOEFactorDesignLevel2>("A1");
  EXPECT_EQ(g->get<TextBox>("txtDesignRange").text(), "$A$1:$K$17");
  EXPECT_EQ(combo(*g, "cmbFactor"), "2");
}

// A factor count typed, or brought back by "Read previous enter", acts as a pick of it.
TEST_F(DesignTest, TypedOrRestoredCountActsAsAPick) {
  const std::vector<std::string> threeFactors{"A", "B", "C", "AB", "AC", "BC", "ABC"};
  auto f = open<frmDOEFactorDesignLevel2>("A1");
  f->userSetValue("cmbFactor", "3");
  EXPECT_EQ(items(*f, "cmbRun"), (std::vector<std::string>{"  4,   1/2, III", "  8,  Full,Full"}));
  EXPECT_EQ(terms(*f, true), threeFactors);
  f->userSetValue("cmbRun", "  4,   1/2, III");
  EXPECT_EQ(caption(*f), "1/2, III");
  EXPECT_EQ(terms(*f, true), (std::vector<std::string>{"A", "B", "C"}));
  f->userSetValue("cmbRun", "  8,  Full,Full");
  f->userClick("cmdDesign");
  ASSERT_EQ(Dorn_Func::CurrentForm, nullptr);

  auto g = open<frmDOEFactorDesignLevel2>("Z1");
  EXPECT_EQ(terms(*g, true), (std::vector<std::string>{"A", "B", "AB"}));
  Dorn_Func::ReadFormSetting();
  EXPECT_EQ(combo(*g, "cmbFactor"), "3");
  EXPECT_EQ(std::stoi(combo(*g, "cmbRun")), 8);
  EXPECT_EQ(terms(*g, true), threeFactors);
}

// A target inside the design is refused in the user's language before anything is written.
TEST_F(DesignTest, TargetInsideTheDesignIsRefused) {
  auto f = design("A1", 3, 8, 1, 1, 0);
  f->userClick("cmdDesign");
  for (int i = 0; i < 8; ++i) data->range("L14").offset(i, 0).setValue(platform::formula::Value(double(i)));
  const int sheets = book->worksheets().count();
  for (const auto& [language, message] :
       {std::pair{Dorn_Func::kLangEnglish, "Overlap for data range and output range!"},
        std::pair{Dorn_Func::kLangChinese, "数据范围和输出范围重叠！"}}) {
    Dorn_Func::UILanguage = language;
    auto g = open<frmDOEFactorDesignLevel2>("A1:L21");
    g->userSetValue("txtTargetRange", "$C$10");
    g->userClick("cmdOK");
    EXPECT_EQ(messages().back(), message);
    EXPECT_EQ(Dorn_Func::CurrentForm, g.get());
    EXPECT_EQ(book->worksheets().count(), sheets);
    EXPECT_EQ(number("L15"), 1);
    EXPECT_EQ(text("A1"), "DOE table");
    EXPECT_TRUE(data->range("A23").value().isEmpty());
    g->unload();
  }
}

}  // namespace doe_doe2k_design_test
