// The exponential-smoothing dialogs as a person uses them: the defaults, each member's
// differences, the coefficient and n checks on leaving a box and at OK, and the
// initial-value pair.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analyses/timeseries/frmTsES.h"
#include "core/Dorn_Func.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "ts_fixture.h"

namespace timeseries_smoothing_dialog_test {

using namespace ts_testing;
using namespace Dorn_TimeSeries;
using platform::forms::CheckBox;
using platform::forms::OptionButton;
using platform::forms::TextBox;

using SmoothingDialogTest = TsTest;

// The target cell is derived from the selection: two columns past its last one, so A1:A20 gives C
// and A1:C20 gives E, with one column between. The period and data ranges are A and B in both
// cases, even where the selection stops at A. Holt's dialog is used for the defaults because it
// has both coefficient boxes.
TEST_F(SmoothingDialogTest, DefaultsAndEachMembersDifferences) {
  struct Case {
    const char* selection;
    const char* target;
  } const cases[] = {{"A1:A20", "$C$1"}, {"A1:C20", "$E$1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    auto f = open<frmTsHoltEs2>(c.selection);
    EXPECT_EQ(Dorn_Func::BoxText(*f, "txtTimeSeriesRange"), "$A$1:$A$20");
    EXPECT_EQ(Dorn_Func::BoxText(*f, "txtDataRange"), "$B$1:$B$20");
    EXPECT_EQ(Dorn_Func::BoxText(*f, "txtTargetRange"), c.target);
    EXPECT_TRUE(f->get<OptionButton>("opbGrpByColumn").value());
    EXPECT_EQ(f->get<CheckBox>("chkChart").value(), 1);
    EXPECT_EQ(f->get<CheckBox>("chkFirstData").value(), 1);
    EXPECT_EQ(f->get<CheckBox>("chkAvgTopN").value(), 0);
    EXPECT_FALSE(f->control("txtN").enabled());
    EXPECT_EQ(f->get<CheckBox>("chkIncludeFormula").value(), 1);
    EXPECT_EQ(f->get<CheckBox>("chkOutputToNewSheet").value(), 0);
    EXPECT_EQ(Dorn_Func::BoxText(*f, "txtSmoothCoef"), "");
    EXPECT_EQ(Dorn_Func::BoxText(*f, "txtModifyCoef"), "");
  }
  // Each row owns its open dialog, so all four forms are alive together while the loop compares
  // them. The last field says whether the dialog has the γ box.
  struct Member {
    std::unique_ptr<platform::forms::Form> form;
    const char* caption;
    int topic;
    int label;
    bool holt;
  };
  Member members[] = {
      {open<frmTsEs1>("A1:B20"), "Time Series: Simple Exponential Smoothing", 10003, 1, false},
      {open<frmTsBrownEs2>("A1:B20"), "Time Series: Brown Quadratic  Exponential Smoothing", 10004, 0, false},
      {open<frmTsHoltEs2>("A1:B20"), "Time Series: Holt Quadratic  Exponential Smoothing", 10005, 1, true},
      {open<frmTsBrownEs3>("A1:B20"), "Time Series: Brown Cubic Exponential Smoothing", 10006, 1, false},
  };
  for (const Member& m : members) {
    SCOPED_TRACE(m.caption);
    EXPECT_EQ(m.form->caption(), m.caption);
    EXPECT_EQ(m.form->helpContextID(), m.topic);
    EXPECT_EQ(m.form->get<CheckBox>("chkLabel").value(), m.label);
    // Presence of the γ box is probed by looking it up: control() throws for a name the form
    // lacks, so the flag stays true only when the lookup succeeds.
    bool holt = true;
    try {
      m.form->control("txtModifyCoef");
    } catch (const std::exception&) {
      holt = false;
    }
    EXPECT_EQ(holt, m.holt);
  }
}

TEST_F(SmoothingDialogTest, CoefficientsAndNOnLeaving) {
  // Both limits are excluded: 0 and 1 draw the message, while 0.001 and 0.999 pass. An empty
  // coefficient passes on leaving the box, so a person can move on and fill it later; OK is where
  // an empty one is refused.
  const test_support::LeaveCase cases[] = {
      {"txtSmoothCoef", "0", "It must between 0 and 1!", "0"},
      {"txtSmoothCoef", "1", "It must between 0 and 1!", "1"},
      {"txtSmoothCoef", "-0.2", "It must between 0 and 1!", "-0.2"},
      {"txtSmoothCoef", "abc", "It must between 0 and 1!", "abc"},
      {"txtSmoothCoef", "0.001", "", "0.001"},
      {"txtSmoothCoef", "0.999", "", "0.999"},
      {"txtSmoothCoef", "", "", ""},
      {"txtModifyCoef", "1", "It must between 0 and 1!", "1"},
      {"txtModifyCoef", "0.5", "", "0.5"},
  };
  auto f = open<frmTsHoltEs2>("A1:B21");
  expectLeaving(*f, cases, "chkLabel");
  // n is checked once the average opens it.
  f->userClick("chkAvgTopN");
  // Leaving the box tests only that n is positive, so 2.5 and 100 pass without a message.
  const test_support::LeaveCase n[] = {
      {"txtN", "0", "It must greater than 0!", "0"},
      {"txtN", "-1", "It must greater than 0!", "-1"},
      {"txtN", "2.5", "", "2.5"},
      {"txtN", "100", "", "100"},
  };
  expectLeaving(*f, n, "chkLabel");
}

// Either box of the pair switches the other; n is open exactly with the average and keeps its text.
TEST_F(SmoothingDialogTest, InitialValuePair) {
  auto f = open<frmTsEs1>("A1:B21");
  // Both are references to the live controls, so every value() below reads the state after the
  // latest click.
  CheckBox& first = f->get<CheckBox>("chkFirstData");
  CheckBox& average = f->get<CheckBox>("chkAvgTopN");
  f->userClick("chkFirstData");
  EXPECT_EQ(first.value(), 0);
  EXPECT_EQ(average.value(), 1);
  EXPECT_TRUE(f->control("txtN").enabled());
  // The text is typed while the box is open, because the next click closes it again. The last
  // check then finds the same 4 in the disabled box.
  f->userSetValue("txtN", "4");
  f->userClick("chkAvgTopN");
  EXPECT_EQ(first.value(), 1);
  EXPECT_EQ(average.value(), 0);
  EXPECT_FALSE(f->control("txtN").enabled());
  EXPECT_EQ(Dorn_Func::BoxText(*f, "txtN"), "4");
}

// OK: the ranges, then α, γ and (with the average) n, each with its message; an empty or
// partly numeric coefficient never reaches the engine.
TEST_F(SmoothingDialogTest, OkChecksInOrder) {
  series(kSeries);
  struct Case {
    std::vector<std::pair<std::string, std::string>> entries;
    // The first three rows leave α empty as well, yet they expect a range message, which shows
    // that the ranges are checked before the coefficients. Each later row fills in what the row
    // before it lacked, so the next check in line is reached.
    const char* message;
  } const cases[] = {
      {{{"txtTimeSeriesRange", ""}}, "Time series is error!"},
      {{{"txtDataRange", ""}}, "Data range is error!"},
      {{{"txtTargetRange", ""}}, "Target range is error!"},
      {{}, "It must between 0 and 1!"},  // α empty
      {{{"txtSmoothCoef", "0.5x"}}, "It must between 0 and 1!"},
      {{{"txtSmoothCoef", "0.5"}}, "It must between 0 and 1!"},  // γ empty
      {{{"txtSmoothCoef", "0.5"}, {"txtModifyCoef", "0.3"}, {"chkAvgTopN", "1"}}, "It must greater than 0!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto f = open<frmTsHoltEs2>("A1:B21");
    // Messages pile up over the cases, so the count is taken before each click. Exactly one more
    // afterwards means OK stops at the first failed check and does not report the rest.
    const std::size_t before = messages().size();
    const auto sheets = book->worksheets().count();
    for (const auto& [box, text] : c.entries) f->userSetValue(box, text);
    f->userClick("cmdOK");
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    // A refused OK must leave everything as it was: the dialog open for correction, no sheet
    // added, and D1, the default target for A1:B21, still empty.
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(book->worksheets().count(), sheets);
    EXPECT_TRUE(data->range("D1").value().isEmpty());
  }
  // With the first observation n is not read; the engine writes the numbers.
  auto f = open<frmTsHoltEs2>("A1:B21");
  f->userSetValue("txtSmoothCoef", "0.5");
  f->userSetValue("txtModifyCoef", "0.25");
  f->userSetValue("txtTargetRange", "D1");
  f->userClick("cmdOK");
  EXPECT_FALSE(f->isVisible());
  // The report starts at D1, so its labels are in D and its parameters in E: α in row 2, γ in row
  // 3. Row 5 holds n, which stays blank under the first-observation method.
  EXPECT_EQ(data->range("E2").value(), Value(0.5));
  EXPECT_EQ(data->range("E3").value(), Value(0.25));
  EXPECT_TRUE(data->range("E5").value().isEmpty());
}

}  // namespace timeseries_smoothing_dialog_test
