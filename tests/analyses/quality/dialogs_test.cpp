// The three dialogs as a person meets them: the boxes filled from the selection, the
// checks on leaving a box and at OK, in order, and the layouts of the generator.

#include <gtest/gtest.h>

#include <string>

#include "analyses/quality/frmQToolGantt.h"
#include "analyses/quality/frmQToolPareto.h"
#include "analyses/quality/frmQToolParetoGenStat.h"
#include "quality_fixture.h"

namespace quality_testing {
namespace quality_dialogs_test {

using Dorn_QTools::frmQToolGantt, Dorn_QTools::frmQToolPareto, Dorn_QTools::frmQToolParetoGenStat;
using platform::forms::CheckBox, platform::forms::TextBox, platform::forms::CommandButton;

class DialogTest : public QualityTest {
 protected:
  template <class F>
  static std::string box(F& form, const char* name) {
    return Dorn_Func::BoxText(form, name);
  }
  template <class F>
  static bool enabled(F& form, const char* name) {
    return form.control(name).enabled();
  }
};

TEST_F(DialogTest, ParetoDialogTakesColumnsOfTheSelection) {
  struct Case {
    const char* selection;
    const char* defects;
    const char* freq;
    const char* target;
  };
  // Defects in B2:B20 under their header, their counts beside them.
  texts("B2", "Defect", std::vector<std::string>(18, "Scratch"));
  column("C2", "Count", std::vector<double>(18, 3));
  for (const Case& c : {Case{"B2:B20", "$B$2:$B$20", "$C$2:$C$20", "$D$2"}, Case{"B2:B7", "$B$2:$B$7", "$C$2:$C$7", "$D$2"},
                        Case{"B2:C20", "$B$2:$B$20", "$C$2:$C$20", "$E$2"}}) {
    SCOPED_TRACE(c.selection);
    auto form = open<frmQToolPareto>(c.selection);
    EXPECT_EQ(box(*form, "txtDefectRange"), c.defects);
    EXPECT_EQ(box(*form, "txtFreqRange"), c.freq);
    EXPECT_EQ(box(*form, "txtTargetRange"), c.target);
    EXPECT_EQ(box(*form, "txtPercent"), "95");
    EXPECT_EQ(box(*form, "txtMainProb"), "80");
    EXPECT_EQ(form->get<CheckBox>("chkPareto").value(), 1);
    EXPECT_EQ(form->get<CheckBox>("chkPie").value(), 0);
    EXPECT_EQ(form->get<CheckBox>("chkLabel").value(), 1);
    EXPECT_EQ(form->get<CheckBox>("chkIncludeFormula").value(), 1);
    form->unload();
  }
}

// A one-column selection of defects takes the column beside it as their frequencies only where
// it holds their counts: numbers of 0 or more beside every defect, under a header or no longer
// than the defects. Two columns selected are the defects and their frequencies as chosen.
TEST_F(DialogTest, ParetoDialogTakesTheColumnBesideTheDefectsOnlyWhereItHoldsTheirCounts) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, platform::formula::Value>> cells;
    const char* selection;
    const char* freq;
  };
  using platform::formula::Value;
  const Value scratch("Scratch"), dent("Dent");
  const Case cases[] = {
      {"counts under a header", {{"A1", Value("Defect")}, {"B1", Value("Count")}, {"A2", scratch}, {"B2", Value(4.0)},
                                 {"A3", dent}, {"B3", Value(2.0)}}, "A1:A3", "$B$1:$B$3"},
      {"counts as long as the defects", {{"A2", scratch}, {"B2", Value(4.0)}, {"A3", dent}, {"B3", Value(0.0)}},
       "A2:A3", "$B$2:$B$3"},
      {"one defect and its count", {{"A2", scratch}, {"B2", Value(4.0)}}, "A2", "$B$2"},
      {"the header over a longer column", {{"A1", Value("Defect")}, {"B1", Value("Count")}, {"A2", scratch},
                                           {"B2", Value(4.0)}, {"B3", Value(7.0)}}, "A1:A2", "$B$1:$B$2"},
      {"measurements going on below", {{"A2", scratch}, {"B2", Value(4.1)}, {"A3", dent}, {"B3", Value(5.2)},
                                       {"B4", Value(6.3)}}, "A2:A3", ""},
      {"measurements going on above", {{"B1", Value(3.0)}, {"A2", scratch}, {"B2", Value(4.1)}}, "A2", ""},
      {"texts beside", {{"A1", Value("Defect")}, {"B1", Value("Shift")}, {"A2", scratch}, {"B2", Value("night")}},
       "A1:A2", ""},
      {"negative numbers", {{"A2", scratch}, {"B2", Value(-1.0)}}, "A2", ""},
      {"a defect without its count", {{"A2", scratch}, {"B2", Value(4.0)}, {"A3", dent}}, "A2:A3", ""},
      {"nothing beside", {{"A2", scratch}, {"A3", dent}}, "A2:A3", ""},
      {"two columns chosen", {{"A2", scratch}, {"B2", Value("night")}}, "A2:B2", "$B$2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data->range("A1:D10").clear();
    for (const auto& [cell, value] : c.cells) data->range(cell).setValue(value);
    auto form = open<frmQToolPareto>(c.selection);
    EXPECT_EQ(box(*form, "txtDefectRange"), data->range(c.selection).columns(1).address());
    EXPECT_EQ(box(*form, "txtFreqRange"), c.freq);
    form->unload();
  }
}

// The generator's layouts with frequencies take the selection's column after the defects, or,
// where the selection ends with the defects, the column beside them only where it holds their
// counts, as the Pareto dialog does.
TEST_F(DialogTest, GeneratorTakesTheColumnBesideTheDefectsOnlyWhereItHoldsTheirCounts) {
  using platform::formula::Value;
  struct Case {
    const char* what;
    const char* item;
    const char* beside;  // the column right of the defects
    std::vector<Value> cells;
    const char* selection;
    const char* freq;
  };
  const std::vector<Value> counts{Value("Count"), Value(4.0), Value(2.0)}, shifts{Value("Shift"), Value("day"), Value("night")};
  const Case cases[] = {
      {"counts beside the defects", "2. Raw Data With Frequency", "B1", counts, "A1:A3", "$B$1:$B$3"},
      {"texts beside the defects", "2. Raw Data With Frequency", "B1", shifts, "A1:A3", ""},
      {"the column chosen", "2. Raw Data With Frequency", "B1", shifts, "A1:B3", "$B$1:$B$3"},
      {"counts beside grouped defects", "4. Group Raw Data With Frequency", "C1", counts, "A1:B3", "$C$1:$C$3"},
      {"texts beside grouped defects", "4. Group Raw Data With Frequency", "C1", shifts, "A1:B3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data->range("A1:D10").clear();
    texts("A1", "Line", {"L1", "L2"});
    if (std::string(c.item).starts_with("4")) texts("B1", "Defect", {"Scratch", "Dent"});
    else texts("A1", "Defect", {"Scratch", "Dent"});
    for (std::size_t i = 0; i < c.cells.size(); ++i) data->range(c.beside).offset(static_cast<std::int32_t>(i), 0).setValue(c.cells[i]);
    auto form = open<frmQToolParetoGenStat>(c.selection);
    form->userSelect("cmbType", c.item);
    EXPECT_EQ(box(*form, "txtFreqRange"), c.freq);
    form->unload();
  }
}

TEST_F(DialogTest, ParetoPercentagesStayBetween70And100) {
  auto form = open<frmQToolPareto>("B2:C5");
  const test_support::LeaveCase cases[] = {
      {"txtPercent", "70", "", "70"},
      {"txtPercent", "100", "", "100"},
      {"txtPercent", "69.9", "70 < Its value < 100!", "95"},
      {"txtMainProb", "100.5", "70 < Its value < 100!", "80"},
      {"txtMainProb", "", "You must input number!", "80"},
      {"txtPercent", "many", "You must input number!", "95"},
  };
  expectLeaving(*form, cases, "chkPie");
}

// OK checks the boxes in order and names the first that names no range; the target box is
// checked also when the report goes to a new sheet.
TEST_F(DialogTest, OkNamesTheFirstBadBoxInOrder) {
  struct Case {
    const char* box;
    const char* message;
  };
  {
    auto form = open<frmQToolPareto>("B2:C5");
    for (const Case& c : {Case{"txtDefectRange", "Defects data range is error!"},
                          Case{"txtFreqRange", "Frequency data range is error!"},
                          Case{"txtTargetRange", "Target range is error!"}}) {
      form->get<TextBox>(c.box).setText("");
      form->userClick("cmdOK");
      EXPECT_EQ(messages().back(), c.message);
      EXPECT_EQ(form->activeControl()->name(), c.box);
      form->get<TextBox>(c.box).setText("$Z$1");
    }
  }
  {
    auto form = open<frmQToolGantt>("A2:F5");
    const Case cases[] = {{"txtTaskRange", "Task data range is error!"},
                          {"txtStartRange", "Plan start date range is error!"},
                          {"txtEndRange", "Plan end date range is error!"},
                          {"txtActStartRange", "Actual start date range is error!"},
                          {"txtActEndRange", "Actual end date range is error!"},
                          {"txtHolidayRange", "Holiday range is error!"},
                          {"txtTargetRange", "Target range is error!"}};
    for (const Case& c : cases) form->get<TextBox>(c.box).setText("");
    for (const Case& c : cases) {
      form->userClick("cmdOK");
      EXPECT_EQ(messages().back(), c.message);
      form->get<TextBox>(c.box).setText("$Z$1");
    }
  }
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  auto form = open<frmQToolGantt>("A2:F5");
  form->get<TextBox>("txtHolidayRange").setText("");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "假期日期范围选择错误！");
}

TEST_F(DialogTest, GanttDialogTakesSixColumns) {
  auto form = open<frmQToolGantt>("A2:F20");
  const char* boxes[] = {"txtTaskRange", "txtStartRange", "txtEndRange", "txtActStartRange", "txtActEndRange",
                         "txtHolidayRange"};
  const char* columns = "ABCDEF";
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(box(*form, boxes[k]), std::string("$") + columns[k] + "$2:$" + columns[k] + "$20");
  EXPECT_EQ(box(*form, "txtTargetRange"), "$H$2");
  EXPECT_EQ(form->get<CheckBox>("chkLabel").value(), 0);
  EXPECT_EQ(form->get<CheckBox>("chkIncludeFormula").value(), 1);
  form->unload();
  // One column selected: the boxes take A to F; the engine refuses the overlap with the target.
  auto narrow = open<frmQToolGantt>("A2:A20");
  EXPECT_EQ(box(*narrow, "txtHolidayRange"), "$F$2:$F$20");
  EXPECT_EQ(box(*narrow, "txtTargetRange"), "$C$2");
  narrow->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Overlap for plan end date range and output range!");
  EXPECT_TRUE(narrow->isLoaded());
}

TEST_F(DialogTest, GeneratorLayoutChoosesItsBoxes) {
  auto form = open<frmQToolParetoGenStat>("A2:C50");
  EXPECT_EQ(box(*form, "cmbType"), "1. Raw Data");
  EXPECT_EQ(box(*form, "txtDefectRange"), "$A$2:$A$50");
  EXPECT_EQ(box(*form, "txtTargetRange"), "$E$2");
  EXPECT_FALSE(enabled(*form, "txtGrpRange"));
  EXPECT_FALSE(enabled(*form, "txtFreqRange"));
  struct Case {
    const char* item;
    const char* group;
    const char* defects;
    const char* freq;
  };
  for (const Case& c : {Case{"3. Group Raw Data", "$A$2:$A$50", "$B$2:$B$50", ""},
                        Case{"4. Group Raw Data With Frequency", "$A$2:$A$50", "$B$2:$B$50", "$C$2:$C$50"},
                        Case{"2. Raw Data With Frequency", "", "$A$2:$A$50", "$B$2:$B$50"},
                        Case{"1. Raw Data", "", "$A$2:$A$50", ""}}) {
    SCOPED_TRACE(c.item);
    form->userSelect("cmbType", c.item);
    EXPECT_EQ(box(*form, "txtGrpRange"), c.group);
    EXPECT_EQ(box(*form, "txtDefectRange"), c.defects);
    EXPECT_EQ(box(*form, "txtFreqRange"), c.freq);
    EXPECT_EQ(enabled(*form, "txtGrpRange"), *c.group != 0);
    EXPECT_EQ(enabled(*form, "cmdGrpRange"), *c.group != 0);
    EXPECT_EQ(enabled(*form, "txtFreqRange"), *c.freq != 0);
    EXPECT_EQ(enabled(*form, "cmdFreqRange"), *c.freq != 0);
  }
  const test_support::LeaveCase cases[] = {
      {"cmbType", "5. Other Data", "Please select from list items!", "1. Raw Data"},
      {"cmbType", "1、原始数据", "Please select from list items!", "1. Raw Data"},
      {"cmbType", "", "It can't be empty!", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::size_t before = messages().size();
    form->userSetValue(c.box, c.typed);
    form->userClick("chkLabel");
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_EQ(box(*form, "cmbType"), c.after);
  }
}

// A box the layout does not use is neither checked nor read; a layout with frequencies
// reports its frequency box before its group box.
TEST_F(DialogTest, GeneratorOkChecksTheBoxesOfItsLayout) {
  texts("A1", "Defect", {"a", "b", "a"});
  auto form = open<frmQToolParetoGenStat>("A1:A4");
  form->get<TextBox>("txtFreqRange").setText("no range");
  form->userSetValue("txtTargetRange", "$H$1");
  form->userClick("cmdOK");
  EXPECT_FALSE(form->isLoaded());
  EXPECT_EQ(data->range("J3").text(), "a");
  EXPECT_EQ(data->range("K3").value().asNumber(), 2);

  auto second = open<frmQToolParetoGenStat>("A1:A4");
  second->userSelect("cmbType", "4. Group Raw Data With Frequency");
  second->get<TextBox>("txtFreqRange").setText("");
  second->get<TextBox>("txtGrpRange").setText("");
  second->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Frequency data range is error!");
  EXPECT_EQ(second->activeControl()->name(), "txtFreqRange");
  second->get<TextBox>("txtFreqRange").setText("$B$1:$B$4");
  second->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Groups data range is error!");
}

}  // namespace quality_dialogs_test
}  // namespace quality_testing
