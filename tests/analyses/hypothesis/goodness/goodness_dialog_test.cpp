// The four goodness-of-fit dialogs: defaults, the proposal of the number of classes while the
// data box changes, the checks of the level and the classes, the refusals at OK.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/hypothesis/goodness/frmHypoEstiGoodness.h"
#include "goodness_fixture.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"

namespace goodness_goodness_dialog_test {

using namespace Dorn_HypoEsti;
using namespace goodness_testing;
using namespace platform::forms;

// Exercises the normal, Poisson, uniform and binomial goodness-of-fit dialogs from opening to OK.
// The fixture puts a label and fifty numbers in A1:A51, and the class count of 7 expected in
// several tests follows from those fifty. A change of the data box proposes a new class count,
// leaving a box checks its entry, and OK checks the ranges before a report is written. The tests
// follow these stages in that order.
class GoodnessDialogs : public GoodnessTest {
 protected:
  GoodnessDialogs() {
    std::vector<double> fifty;
    // Thirteen distinct values, 10 to 11.2, repeat through the column.
    for (int i = 0; i < 50; ++i) fifty.push_back(10 + 0.1 * (i % 13));
    column("A1", "x", fifty);
  }
};

TEST_F(GoodnessDialogs, ProposedClassCountIsSturgesRuleByLog10) {
  // The rule is 1 + log2 n, rounded to the nearest whole number: 30 gives 5.9, so 6, and 100 gives
  // 7.6, so 8. Small counts are raised to 4, as 2 would give only 2 classes.
  const std::pair<std::int64_t, std::int32_t> cases[] = {{0, 4}, {2, 4}, {10, 4}, {30, 6}, {50, 7}, {100, 8},
                                                         {1000, 11}, {1000000000000LL, 41}};
  for (auto [n, k] : cases) EXPECT_EQ(ProposedClassCount(n), k) << n;
  // The rule alone would give 63 here; a proposal stops at 50.
  EXPECT_EQ(ProposedClassCount(std::int64_t{1} << 62), 50);
}

TEST_F(GoodnessDialogs, ActivationSetsTheDefaultsAndProposesTheClasses) {
  for (const char* name : {"frmHypoEstiGoodnessNormal", "frmHypoEstiGoodnessPoisson", "frmHypoEstiGoodnessUniform",
                           "frmHypoEstiGoodnessBino"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(TavoxStat::HasDialogFactory(name));
    // The selection made before the dialog is shown becomes its data range, and the target is
    // proposed with one free column between, at C1.
    data->range("A1:A51").select();
    auto form = TavoxStat::MakeDialog(name);
    form->show(ShowMode::Modeless);
    EXPECT_EQ(form->get<TextBox>("txtLevel").text(), "0.05");
    EXPECT_EQ(form->get<TextBox>("txtDataRange").text(), "$A$1:$A$51");
    EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$C$1");
    EXPECT_EQ(form->get<CheckBox>("chkLabel").value(), 1);
    const bool normal = std::string(name) == "frmHypoEstiGoodnessNormal";
    // The normal fit alone lets the user choose the number of classes.
    EXPECT_EQ(form->findControl("txtIntervals") != nullptr, normal);
    if (normal) { EXPECT_EQ(form->get<TextBox>("txtIntervals").text(), "7"); }  // 50 numbers
    form->userClick("cmdCancel");
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(GoodnessDialogs, TheDataBoxProposesOnEveryChange) {
  auto form = open<frmHypoEstiGoodnessNormal>("A1:A51");
  form->userSetValue("txtIntervals", "9");
  // An "A" alone names no range: the user is told so, and the 9 typed for the classes survives.
  // The complete address below holds ten numbers under its label, so the proposal 4 replaces that
  // 9.
  form->userType("txtDataRange", "A");
  EXPECT_EQ(lastMessage(), "Your select range is error!");
  EXPECT_EQ(form->get<TextBox>("txtIntervals").text(), "9");
  form->userType("txtDataRange", "A1:A11");
  EXPECT_EQ(form->get<TextBox>("txtIntervals").text(), "4");
}

TEST_F(GoodnessDialogs, LevelAndClassesAreCheckedWhenTheFocusLeavesThem) {
  struct Case {
    const char* box;
    const char* typed;
    const char* message;
    const char* after;
  };
  // A refused entry is put back to its default. "0.1abc" passes because a number at the start of
  // the text is enough, and it stays as typed. 75 passes too: the limit of 50 binds the proposal,
  // not the user.
  const Case cases[] = {
      {"txtLevel", "0", "It must between 0 and 1!", "0.05"},
      {"txtLevel", "1", "It must between 0 and 1!", "0.05"},
      {"txtLevel", "-0.05", "It must between 0 and 1!", "0.05"},
      {"txtLevel", "abc", "It must between 0 and 1!", "0.05"},
      {"txtLevel", "0.1abc", "", "0.1abc"},
      {"txtIntervals", "0", "It must greater than 0!", "7"},
      {"txtIntervals", "x", "It must greater than 0!", "7"},
      // 0.4 would reach the test as 0 classes: refused too.
      {"txtIntervals", "0.4", "It must greater than 0!", "7"},
      {"txtIntervals", "0.6", "", "0.6"},
      {"txtIntervals", "75", "", "75"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    auto form = open<frmHypoEstiGoodnessNormal>("A1:A51");
    const std::size_t before = messages().size();
    form->userSetValue(c.box, c.typed);
    // The click tries to move the focus away; it reports false when the check holds the focus in
    // the box.
    const bool moved = form->userClick("chkIncludeFormula");
    // Without a new message the last one would be left over from an earlier case, so the count
    // decides whether it is read.
    EXPECT_EQ(messages().size() > before ? lastMessage() : "", c.message);
    EXPECT_EQ(form->get<TextBox>(c.box).text(), c.after);
    EXPECT_EQ(moved, std::string(c.message).empty());
    form->unload();
  }
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  auto form = open<frmHypoEstiGoodnessPoisson>("A1:A51");
  form->userSetValue("txtLevel", "2");
  form->userClick("chkIncludeFormula");
  EXPECT_EQ(lastMessage(), "数值必须在0-1之间！");
}

TEST_F(GoodnessDialogs, ClassesReachTheTestAsWholeNumbersHalvesToEven) {
  // 2.5 goes down to 2 and 3.5 up to 4, both to the even neighbour, and 60 shows that a typed
  // count may exceed the proposal's limit.
  for (auto [typed, classes] : {std::pair{"2.5", 2}, std::pair{"3.5", 4}, std::pair{"60", 60}}) {
    data->range("C1:Z100").clear();
    auto form = run<frmHypoEstiGoodnessNormal>("A1:A51", {{"txtIntervals", typed}});
    ASSERT_FALSE(form->isLoaded()) << lastMessage();
    EXPECT_EQ(number("F8"), classes);
    // Column H has one formula row per class from row 3, so the last class must have one and the
    // row below it none.
    EXPECT_TRUE(data->range("H3").offset(classes - 1, 0).hasFormula());
    EXPECT_FALSE(data->range("H3").offset(classes, 0).hasFormula());
  }
}

TEST_F(GoodnessDialogs, OkRefusesRangesThatNameNothing) {
  auto form = open<frmHypoEstiGoodnessUniform>("A1:A51");
  form->userSetValue("txtDataRange", "");
  form->userClick("cmdOK");
  EXPECT_EQ(lastMessage(), "Data range is error!");
  // The refusal also takes the user back to the box at fault.
  EXPECT_EQ(form->activeControl()->name(), "txtDataRange");
  form->userSetValue("txtDataRange", "$A$1:$A$51");
  form->userClick("chkOutputToNewSheet");
  EXPECT_FALSE(form->control("txtTargetRange").enabled());
  // The box is disabled by now, so the text is set directly instead of typed. An empty target is
  // refused even with the output going to a new sheet.
  form->get<TextBox>("txtTargetRange").setText("");
  form->userClick("cmdOK");
  EXPECT_EQ(lastMessage(), "Target range is error!");
  EXPECT_TRUE(form->isLoaded());
}

}  // namespace goodness_goodness_dialog_test
