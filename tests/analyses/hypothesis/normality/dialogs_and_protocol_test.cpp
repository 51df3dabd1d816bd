// The seven dialogs and what every normality report shares: the level box, the defaults and
// saved entries, the refusals of a sample before anything is written, the covering question
// over the whole extent a report writes, freezing to values and the language.

#include <gtest/gtest.h>

#include "analyses/hypothesis/normality/frmNormal.h"
#include "core/form_setting.h"
#include "host/dialogs.h"
#include "normality_fixture.h"
#include "platform/forms/controls.h"
#include "platform/sheet/workbook.h"

namespace normality_dialogs_and_protocol_test {

using normality_testing::kS1;
using normality_testing::NormalityTest;
using platform::forms::ComboBox;
using platform::forms::TextBox;

struct Dialog {
  const char* name;
  std::vector<std::string> levels;
  const char* fallback;  // the text of the level box after a text that is no item
  int rows, cols;        // the least extent of the report; the data column adds rows
  int verdictRow, verdictCol;
  const char* chineseTitle;
  int titleCol;
};

const Dialog kDialogs[] = {
    {"frmNormalAD", {"0.05", "0.01"}, "0.05", 16, 7, 15, 5, "安德森-达令检验", 5},
    {"frmNormalKS", {"0.2", "0.15", "0.1", "0.05", "0.01"}, "0.2", 15, 11, 14, 9, "柯尔莫哥洛夫-斯米诺夫检验", 9},
    {"frmNormalJB", {"0.05", "0.01"}, "0.05", 21, 5, 16, 2, "雅克-贝拉检验", 2},
    {"frmNormalSkewQ", {"0.05", "0.01"}, "0.05", 14, 4, 13, 2, "偏度检验", 2},
    {"frmNormalKurtQ", {"0.05", "0.01"}, "0.05", 14, 4, 13, 2, "峰度检验", 2},
    {"frmNormalEppsPulleyQ", {"0.05", "0.025", "0.01"}, "0.05", 15, 4, 14, 2, "爱泼斯-普利(Epps-Pulley)检验", 2},
    {"frmNormalShapiroWilkQ", {"0.1", "0.05", "0.01"}, "0.1", 15, 7, 14, 5, "夏皮洛-威尔克检验", 5},
};

class NormalityDialogs : public NormalityTest {
 protected:
  std::unique_ptr<platform::forms::Form> show(const Dialog& d, const std::string& selection) {
    data->activate();
    data->range(selection).select();
    auto form = TavoxStat::MakeDialog(d.name);
    EXPECT_TRUE(form) << d.name;
    form->show(platform::forms::ShowMode::Modeless);
    return form;
  }
  std::unique_ptr<platform::forms::Form> run(const Dialog& d, const std::string& selection,
                                             const std::vector<std::pair<std::string, std::string>>& entries = {}) {
    auto form = show(d, selection);
    for (const auto& [control, value] : entries) form->userSetValue(control, value);
    form->userClick("cmdOK");
    return form;
  }
  // Whether any cell of the block holds anything.
  bool holdsAnything(const platform::sheet::Range& block) { return Dorn_Func::WorksheetCountA(block) != 0; }
};

// Each dialog opens with its levels, "0.05" whatever its place, the label box ticked,
// grouping by column and the selection in the range boxes; a level that is no item falls
// back to the list's first item, an empty one is refused.
TEST_F(NormalityDialogs, TheLevelBoxTakesOnlyItsItems) {
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    EXPECT_TRUE(TavoxStat::HasDialogFactory(d.name));
    auto form = show(d, "B2:C10");
    auto& level = form->get<ComboBox>("cmbLevel");
    std::vector<std::string> items;
    for (int i = 0; i < level.listCount(); ++i) items.push_back(level.list(i));
    EXPECT_EQ(items, d.levels);
    EXPECT_EQ(level.text(), "0.05");
    EXPECT_EQ(form->get<platform::forms::CheckBox>("chkLabel").value(), 1);
    EXPECT_TRUE(form->get<platform::forms::OptionButton>("opbGrpByColumn").value());
    EXPECT_EQ(form->get<TextBox>("txtDataRange").text(), "$B$2:$C$10");
    EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$E$2");
    EXPECT_EQ(form->helpContextID(), 3001 + static_cast<int>(&d - kDialogs));
    for (const char* typed : {"0.050", "0.05 ", ".05"}) {
      form->userType("cmbLevel", typed);
      EXPECT_FALSE(form->userClick("chkLabel"));
      EXPECT_EQ(messages().back(), "Please select from list items!");
      EXPECT_EQ(level.text(), d.fallback);
    }
    form->userType("cmbLevel", "");
    EXPECT_FALSE(form->userClick("chkLabel"));
    EXPECT_EQ(messages().back(), "It can't be empty!");
    form->userType("cmbLevel", "0.01");
    EXPECT_TRUE(form->userClick("chkLabel"));
    form->unload();
  }
}

// A successful run saves the entries; the next showing has the defaults again, and "Read
// previous enter" brings back all but the level.
TEST_F(NormalityDialogs, EntriesAreSavedAndRecalledButTheLevel) {
  column("A1", "x", kS1);
  const Dialog& d = kDialogs[6];
  auto form = run(d, "A1:A21", {{"cmbLevel", "0.01"}, {"txtTargetRange", "$F$3"}, {"chkIncludeFormula", "0"}});
  ASSERT_FALSE(form->isLoaded());
  EXPECT_EQ(data->range("F3").text(), "Data");
  form = show(d, "A1:A21");
  EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$C$1");
  form->userClick("lblReadSettings");
  EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$F$3");
  EXPECT_EQ(form->get<platform::forms::CheckBox>("chkIncludeFormula").value(), 0);
  EXPECT_EQ(form->get<ComboBox>("cmbLevel").text(), "0.05");
}

// Samples that a test cannot take are refused with a message before anything is written: no
// question, no new sheet, the dialog open.
TEST_F(NormalityDialogs, SamplesThatATestCannotTakeAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    int dialog;
    std::vector<double> sample;
    const char* message;
  };
  std::vector<double> many(101), fiftyOne(51), seven(7);
  for (int i = 0; i < 101; ++i) many[i] = std::sin(i * 0.7);
  for (int i = 0; i < 51; ++i) fiftyOne[i] = std::cos(i * 0.3);
  for (int i = 0; i < 7; ++i) seven[i] = i * i;
  const char* constant = "The data range holds 1 distinct number; the analysis needs at least 2!";
  const Case cases[] = {
      // A constant sample has no standard deviation to standardise by: every test refuses it.
      {0, {2.5, 2.5, 2.5}, constant},
      {1, {4, 4, 4, 4, 4}, constant},
      {2, {4, 4, 4, 4, 4}, constant},
      {3, std::vector<double>(8, 1.0), constant},
      {4, std::vector<double>(8, 1.0), constant},
      {5, std::vector<double>(8, 1.0), constant},
      {6, {2, 2, 2, 2}, constant},
      // Fewer numbers than the statistic or the test's table needs.
      {0, {2.5}, "The data range holds 1 number; the analysis needs at least 2!"},
      // Lilliefors' critical values are made for five values and more.
      {1, {1.5, 2.5, 3.5, 4.5}, "The data range holds 4 numbers; the analysis needs at least 5!"},
      {2, {1.5, 2.5, 3.5}, "The data range holds 3 numbers; the analysis needs at least 4!"},
      {5, many, "Data amount must less than or equal to 100!"},
      {5, seven, "The data range holds 7 numbers; the analysis needs at least 8!"},
      {6, fiftyOne, "Data amount must less than or equal to 50!"},
      {6, {1.0, 2.0}, "The data range holds 2 numbers; the analysis needs at least 3!"},
      {3, seven, "The data range holds 7 numbers; the analysis needs at least 8!"},
      {4, seven, "The data range holds 7 numbers; the analysis needs at least 8!"},
  };
  for (const Case& c : cases) {
    const Dialog& d = kDialogs[c.dialog];
    SCOPED_TRACE(std::string(d.name) + " " + std::to_string(c.sample.size()));
    data->range("A1:Z200").clear();
    column("A1", "x", c.sample);
    data->range("C5").setValue(platform::formula::Value("in the way"));
    const std::size_t sheets = book->worksheets().count();
    const std::size_t asked = messages().size();
    for (bool newSheet : {false, true}) {
      auto form = run(d, "A1:A" + std::to_string(c.sample.size() + 1), {{"chkOutputToNewSheet", newSheet ? "1" : "0"}});
      EXPECT_TRUE(form->isLoaded());
    }
    ASSERT_EQ(messages().size(), asked + 2);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_EQ(book->worksheets().count(), sheets);
    EXPECT_EQ(data->range("C5").text(), "in the way");
    EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("B1:Z200")), 1);
  }
  // A text among the numbers, and a range without numbers, for every test.
  for (const Dialog& d : kDialogs) {
    data->range("A1:Z200").clear();
    column("A1", "x", kS1);
    data->range("A5").setValue(platform::formula::Value("n/a"));
    run(d, "A1:A21");
    EXPECT_EQ(messages().back(), "Cell $A$5 is not a number!") << d.name;
    run(d, "E1:E5");
    EXPECT_EQ(messages().back(), "The data range holds no number!") << d.name;
    EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("B1:Z200")), 0) << d.name;
  }
}

// A report whose extent would lie over the sample is refused, whichever test.
TEST_F(NormalityDialogs, AReportOverTheSampleIsRefused) {
  column("A1", "x", kS1);
  for (const Dialog& d : kDialogs) {
    auto form = run(d, "A1:A21", {{"txtTargetRange", "$A$12"}});
    EXPECT_EQ(messages().back(), "Overlap for data range and output range!") << d.name;
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("B1:Z200")), 0) << d.name;
    EXPECT_EQ(data->range("A12").value().asNumber(), kS1[10]);
  }
}

// The covering question covers every cell the report writes or clears: here a cell in the
// rows of the data column below the test's own table. No writes nothing; Yes writes the report
// over it.
TEST_F(NormalityDialogs, TheCoveringQuestionCoversTheWholeExtent) {
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    data->range("A1:Z200").clear();
    column("A1", "x", kS1);
    const int rows = std::max(21, d.rows);
    platform::sheet::Range corner = data->range("C1").offset(rows - 1, d.cols - 1);
    corner.setValue(platform::formula::Value(99.0));
    ui.addAnswer("No");
    auto form = run(d, "A1:A21");
    EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("C1").resize(rows + 5, d.cols + 2)), 1);
    ui.addAnswer("Yes");
    form->userClick("cmdOK");
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(data->range("C2").value().asNumber(), d.name == std::string("frmNormalKS") ? 9.78 : 9.87);
    EXPECT_TRUE(corner.value().isEmpty() || corner.hasFormula()) << corner.text();
    // The cell below the extent was never the report's.
    EXPECT_TRUE(data->range("C1").offset(rows, 0).value().isEmpty());
  }
}

// Without "Include formula" every cell of the extent is a value, the verdict included; in
// Chinese the labels and verdicts are the Chinese ones.
TEST_F(NormalityDialogs, FrozenReportsAndChineseReports) {
  column("A1", "x", kS1);
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    for (int lang : {Dorn_Func::kLangEnglish, Dorn_Func::kLangChinese}) {
      Dorn_Func::UILanguage = lang;
      run(d, "A1:A21", {{"chkOutputToNewSheet", "1"}, {"chkIncludeFormula", lang == 2052 ? "1" : "0"}});
      platform::sheet::Worksheet& rep = *app.activeSheet();
      ASSERT_NE(&rep, data);
      platform::sheet::Range extent = rep.range("A1").resize(std::max(21, d.rows), d.cols);
      bool anyFormula = false;
      for (std::int32_t r = 1; r <= extent.rows().count(); ++r)
        for (std::int32_t c = 1; c <= d.cols; ++c) anyFormula |= extent.cells(r, c).hasFormula();
      EXPECT_EQ(anyFormula, lang == 2052);
      EXPECT_EQ(rep.range("A1").offset(d.verdictRow, d.verdictCol).text(),
                lang == 2052 ? "接受零假设" : "Accept the null hypothesis");
      if (lang == 2052) { EXPECT_EQ(rep.range("A1").offset(0, d.titleCol).text(), d.chineseTitle); }
      data->activate();
    }
  }
}

}  // namespace normality_dialogs_and_protocol_test
