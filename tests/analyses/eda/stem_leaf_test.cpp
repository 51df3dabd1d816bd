// The stem-and-leaf dialog and report: the worked example, carries and a Chinese run, a typed
// unit, a report taller than the 21 rows the display needs (the cover question asked over the
// whole extent), and the refusals of a bad unit and of text among the numbers.

#include <gtest/gtest.h>

#include "analyses/eda/frmEDAStemLeaf.h"
#include "eda_fixture.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/sheet/format.h"

namespace eda_stem_leaf_test {

using Dorn_EDA::frmEDAStemLeaf;
using platform::formula::Value;
using platform::forms::CheckBox;
using platform::forms::TextBox;

// Drives the stem-and-leaf dialog as a user would and reads the finished report back from the
// sheet. Each test fills column A under a label, then opens the dialog to work its controls, or
// runs it to the end with a list of entries. By default the report starts at C1: the sorted values
// with their stems and leaves stand in C to E from row 5, the display in G and H from row 6. A run
// that succeeds unloads the form, while a refusal leaves it loaded with a message, so the tests
// check both.
class StemLeafTest : public eda_testing::EdaTest {
 protected:
  bool redBold(const std::string& address) {
    const auto cell = data->range(address);
    return cell.font().bold() && cell.font().color() == platform::sheet::rgb(255, 0, 0);
  }
};

TEST_F(StemLeafTest, OpensWithItsDefaultsAndTheUnitFollowsItsBox) {
  column("A1", "y", {12, 15});
  auto form = open<frmEDAStemLeaf>("A1:A3");
  EXPECT_EQ(form->caption(), "Stem-and -leaf display");
  // 12 and 15 give the automatic unit 10, which the box shows although it is still disabled.
  EXPECT_EQ(form->get<TextBox>("txtUnit").text(), "10");
  EXPECT_FALSE(form->get<TextBox>("txtUnit").enabled());
  EXPECT_EQ(form->get<CheckBox>("chkSetUnitByMyself").value(), 0);
  EXPECT_EQ(form->get<CheckBox>("chkLabel").value(), 1);
  // No formula option is offered, in keeping with a report made of values and texts only.
  EXPECT_EQ(form->findControl("chkIncludeFormula"), nullptr);
  form->userClick("chkSetUnitByMyself");
  EXPECT_TRUE(form->get<TextBox>("txtUnit").enabled());
  // Ticking the check box also moves the focus, so a unit can be typed at once.
  EXPECT_EQ(form->activeControl()->name(), "txtUnit");
  form->userClick("chkSetUnitByMyself");
  EXPECT_FALSE(form->get<TextBox>("txtUnit").enabled());
  EXPECT_TRUE(TavoxStat::HasDialogFactory("frmEDAStemLeaf"));
}

TEST_F(StemLeafTest, TheUnitBoxRefusesWhatMakesNoStems) {
  column("A1", "y", {12, 15});
  auto form = open<frmEDAStemLeaf>("A1:A3");
  // The unit box starts disabled, so it has to be ticked open before the cases type into it.
  form->userClick("chkSetUnitByMyself");
  // Each case gives the box, the typed text, the message and the text left afterwards. A refused
  // entry falls back to the automatic 10; an accepted one stays as typed, the blanks around 2.5
  // included.
  const test_support::LeaveCase cases[] = {
      {"txtUnit", "0", "The stem unit must be greater than 0!", "10"},
      {"txtUnit", "-5", "The stem unit must be greater than 0!", "10"},
      {"txtUnit", "abc", "You must input number!", "10"},
      {"txtUnit", "", "You must input number!", "10"},
      {"txtUnit", " 2.5 ", "", " 2.5 "},
  };
  expectLeaving(*form, cases, "chkLabel");
}

// The example of the display: six values, unit 10, three lines of which stem 2 is longest.
TEST_F(StemLeafTest, TheWorkedExample) {
  // The values go in unsorted and with 23 twice, so the listing has to sort them and keep a row
  // for each duplicate.
  column("A1", "y", {23, 15, 37, 12, 23, 21});
  auto form = run<frmEDAStemLeaf>("A1:A7");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_FALSE(form->isLoaded());
  EXPECT_EQ(shown("C1"), "Stem-and-leaf Display");
  EXPECT_TRUE(data->range("C1").font().bold());
  EXPECT_TRUE(data->range("C2").value().isEmpty());
  EXPECT_EQ(shown("C3"), "Datasheet");
  EXPECT_EQ(shown("C4"), "Ordered Data");
  EXPECT_EQ(shown("D4"), "Stem");
  EXPECT_EQ(shown("E4"), "Leaf");
  const double sorted[] = {12, 15, 21, 23, 23, 37};
  const char* stems[] = {"1", "1", "2", "2", "2", "3"};
  const char* leaves[] = {"2", "5", "1", "3", "3", "7"};
  for (int i = 0; i < 6; ++i) {
    // Values are compared as numbers, stems and leaves as texts. A number could not keep the stem
    // "-0" apart from "0".
    EXPECT_EQ(data->cells(5 + i, 3).value(), Value(sorted[i]));
    EXPECT_EQ(data->cells(5 + i, 4).value(), Value(stems[i]));
    EXPECT_EQ(data->cells(5 + i, 5).value(), Value(leaves[i]));
  }
  EXPECT_EQ(shown("G3"), "Display");
  EXPECT_EQ(shown("G4"), "Stem unit:");
  EXPECT_EQ(data->range("H4").value(), Value(10.0));
  EXPECT_EQ(data->range("H4").interior().colorIndex(), 34);
  EXPECT_EQ(shown("G5"), "Stem");
  EXPECT_TRUE(data->range("H5").font().bold());
  EXPECT_EQ(data->range("G6").value(), Value("1"));
  EXPECT_EQ(data->range("H6").value(), Value("2 5 "));
  // Stem 2 has three leaves against two and one, so its line is the longest: parentheses go round
  // the stem, besides the red bold type. Each leaf is followed by a blank, so the one at the end
  // belongs to the expected text.
  EXPECT_EQ(data->range("G7").value(), Value("(2)"));
  EXPECT_EQ(data->range("H7").value(), Value("1 3 3 "));
  EXPECT_EQ(data->range("G8").value(), Value("3"));
  EXPECT_EQ(data->range("H8").value(), Value("7 "));
  EXPECT_TRUE(redBold("G7"));
  EXPECT_FALSE(redBold("G6"));
  // Three stems fill rows 6 to 8, and the yellow ground must stop with them.
  EXPECT_TRUE(data->range("G9").value().isEmpty());
  EXPECT_EQ(data->range("G5").interior().color(), platform::sheet::rgb(255, 255, 0));
  EXPECT_EQ(data->range("H8").interior().color(), platform::sheet::rgb(255, 255, 0));
  EXPECT_NE(data->range("G9").interior().color(), platform::sheet::rgb(255, 255, 0));
  EXPECT_EQ(data->range("F1").columnWidth(), 1);
  // Values and texts only.
  for (const char* cell : {"C5", "D5", "E5", "G6", "H6", "H4"}) EXPECT_FALSE(data->range(cell).hasFormula()) << cell;
  EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
}

// Remainders that round up to the unit carry into the next stem, "-0" stays a text of its own,
// every line of equal length is marked; the labels in Chinese.
TEST_F(StemLeafTest, CarriesInAChineseRun) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  // With unit 10 the leaf unit is 1: -9.6 rounds to -10 (stem -1), -0.3 to 0 but keeps its sign
  // (stem -0), 9.6 to 10 (stem 1) and 19.6 to 20 (stem 2). Every line then has the single leaf 0,
  // so all four tie as longest.
  column("A1", "y", {9.6, -0.3, 19.6, -9.6});
  run<frmEDAStemLeaf>("A1:A5");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(shown("C1"), "茎叶图（枝叶图）");
  EXPECT_EQ(shown("G4"), "枝的单位：");
  EXPECT_EQ(data->range("H4").value(), Value(10.0));
  const char* stems[] = {"(-1)", "(-0)", "(1)", "(2)"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(data->cells(6 + i, 7).value(), Value(stems[i]));
    EXPECT_EQ(data->cells(6 + i, 8).value(), Value("0 "));
  }
  // Row 6 lists the second smallest value, -0.3. The parentheses belong to the display, so the
  // stem is bare here.
  EXPECT_EQ(data->range("D6").value(), Value("-0"));
}

TEST_F(StemLeafTest, ATypedUnitIsUsedOnlyWhileItsBoxIsTicked) {
  column("A1", "y", {12, 37, 4.6});
  // The order of the entries matters: the tick opens the box before the unit is typed. With unit 5
  // a leaf is worth 0.5, so 4.6 is 9.2 leaves, rounded to stem 0 and leaf 9, and 37 is 74 leaves,
  // stem 7 and leaf 4.
  run<frmEDAStemLeaf>("A1:A4", {{"chkSetUnitByMyself", "1"}, {"txtUnit", "5"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(data->range("H4").value(), Value(5.0));
  EXPECT_EQ(data->range("G6").value(), Value("(0)"));
  EXPECT_EQ(data->range("H6").value(), Value("9 "));
  EXPECT_EQ(data->range("G8").value(), Value("(7)"));
  EXPECT_EQ(data->range("H8").value(), Value("4 "));

  // The text stays in the box but the cleared box gives the automatic unit.
  ui.addAnswer("Yes");
  // This run covers the first report, hence the answer queued before it.
  run<frmEDAStemLeaf>("A1:A4", {{"chkSetUnitByMyself", "1"}, {"txtUnit", "5"}, {"chkSetUnitByMyself", "0"}});
  EXPECT_EQ(data->range("H4").value(), Value(10.0));
}

// Forty values need 44 rows: the question is asked over all of them, and No leaves the sheet
// as it was.
TEST_F(StemLeafTest, ATallReportAsksBeforeCoveringCellsBelowTheDisplay) {
  std::vector<double> xs;
  // 7 and 40 share no factor, so the remainders take each value from 0 to 39 once: the column
  // holds 10 to 49, shuffled and without duplicates.
  for (int i = 1; i <= 40; ++i) xs.push_back(10 + (i * 7) % 40);
  column("A1", "y", xs);
  // D30 lies below the display's 21 rows but inside the 44 rows of the listing, so a check of the
  // display's rows alone would miss it.
  data->range("D30").setValue(Value("mine"));
  ui.addAnswer("No");
  auto form = run<frmEDAStemLeaf>("A1:A41");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  // Answering No keeps the dialog open, which lets the same form press OK again below.
  EXPECT_TRUE(form->isLoaded());
  EXPECT_EQ(shown("D30"), "mine");
  EXPECT_TRUE(data->range("C1").value().isEmpty());
  EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);

  ui.addAnswer("Yes");
  form->userClick("cmdOK");
  EXPECT_FALSE(form->isLoaded());
  // Four heading rows and forty values end the listing at row 44 with the largest value, 49.
  EXPECT_EQ(number("C44"), 49);
  EXPECT_TRUE(data->range("C45").value().isEmpty());
  // Row 30 holds the 26th sorted value, 35, so its stem 3 replaces the text that stood there.
  EXPECT_EQ(data->range("D30").value(), Value("3"));
}

TEST_F(StemLeafTest, RefusalsLeaveTheSheetUntouched) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> entries;
    const char* message;
  };
  column("A1", "y", {1, 2, 3});
  // Column B has a label and one good number above its text, so the message must name B3 and not
  // the first cell of the column.
  data->range("B1").setValue(Value("z"));
  data->range("B2").setValue(Value(4.0));
  data->range("B3").setValue(Value("five"));
  const Case cases[] = {
      {"text among the numbers", {{"txtDataRange", "A1:B4"}, {"txtTargetRange", "D1"}},
       "Cell $B$3 is not a number!"},
      {"unit 0", {{"chkSetUnitByMyself", "1"}, {"txtUnit", "1"}}, "The stem unit must be greater than 0!"},
      {"overlap", {{"txtTargetRange", "A3"}}, "Overlap for data range and output range!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto form = open<frmEDAStemLeaf>("A1:A4");
    // The unit case types a valid 1 first, so the check made on leaving the box has nothing to
    // refuse.
    for (const auto& [control, value] : c.entries) form->userSetValue(control, value);
    // Put straight into the box, as a restored entry would be: only OK looks at it.
    if (std::string(c.name) == "unit 0") form->get<TextBox>("txtUnit").setText("0");
    // Messages pile up over the cases, so each case counts from where the last one stopped.
    const std::size_t before = messages().size();
    form->userClick("cmdOK");
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isLoaded());
    for (const char* cell : {"C1", "D1", "D5", "E1"}) EXPECT_TRUE(data->range(cell).value().isEmpty()) << cell;
    // A refused form is still loaded; it is unloaded before the next case opens its own.
    form->unload();
  }
}

}  // namespace eda_stem_leaf_test
