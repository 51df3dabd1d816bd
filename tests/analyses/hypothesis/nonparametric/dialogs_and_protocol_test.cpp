// The eight dialogs (captions, defaults, level boxes, the checks of OK in their order) and what
// every report's protocol promises: the whole extent written is checked, asked about and
// cleared, each sample's overlap is named, refusals write nothing, "Include formula" cleared
// leaves values where the block is, both languages.

#include <gtest/gtest.h>

#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "np_fixture.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace nonparametric_dialogs_and_protocol_test {

using np_testing::NpTest;
using platform::formula::Value;
using platform::forms::ComboBox;
using platform::forms::ListBox;
using platform::forms::TextBox;

struct Dialog {
  const char* name;
  const char* caption;
  int help;
  bool two;                          // two sample boxes
  std::vector<std::string> levels;   // the combo's items; empty: the text box txtLevel
  bool tails;
  const char* block;                 // a cell of the block at target D1 (samples in A:B)
  const char* extent;                // a cell written outside the block (empty: none)
};

const Dialog kDialogs[] = {
    {"frmHypoEstiNpSignTest", "Sign Test", 6010, true, {"99", "95", "90", "75"}, false, "H5", "F30"},
    {"frmHypoEstiNpMannWhitney", "Mann-Whitney Test", 6005, true, {"95", "90"}, false, "J5", "F40"},
    {"frmHypoEstiNpWilcoxonRankSum", "Wilcoxon Rank Sum Test", 6012, true, {}, true, "J5", "F40"},
    {"frmHypoEstiNpWallisRank", "Kruskal-Wallis Rank Test", 6011, false, {}, false, "J5", "F40"},
    {"frmHypoEstiNpRunTest", "Run Test for Randomicity", 6008, false, {"95", "90"}, false, "I5", "F40"},
    {"frmHypoEstiNpRunTestDiff", "Run Test for Difference", 6009, true, {"95", "90"}, false, "I5", "F40"},
    {"frmHypoEstiNpMedianOneSmp", "One Sample Test for Median", 6006, false, {"99", "95"}, true, "E5", ""},
    {"frmHypoEstiNpMedianTwoSmp", "Two Sample Test for Median", 6007, true, {}, false, "H5", "E30"},
};

class NpDialogs : public NpTest {
 protected:
  // Samples of 30 values in A2:A31 and B2:B31, labels in row 1.
  void samples() {
    data->range("A1:Z300").clear();
    std::vector<double> a, b;
    for (int i = 0; i < 30; ++i) {
      a.push_back(10 + (i * 7 % 11) * 0.5);
      b.push_back(11 + (i * 5 % 13) * 0.5);
    }
    column("A1", "a", a);
    column("B1", "b", b);
  }
  std::unique_ptr<platform::forms::Form> show(const Dialog& d, const std::string& selection) {
    data->activate();
    data->range(selection).select();
    auto form = TavoxStat::MakeDialog(d.name);
    form->show(platform::forms::ShowMode::Modeless);
    return form;
  }
  std::unique_ptr<platform::forms::Form> run(const Dialog& d, std::vector<std::pair<std::string, std::string>> entries = {}) {
    auto form = show(d, "A1:B31");
    if (std::string(d.name) == "frmHypoEstiNpMedianOneSmp") entries.insert(entries.begin(), {"txtU0", "12"});
    for (const auto& [control, value] : entries) form->userSetValue(control, value);
    form->userClick("cmdOK");
    return form;
  }
};

// Each dialog's caption, help topic, range boxes from the selection, level box and test types.
TEST_F(NpDialogs, DefaultsFromTheSelection) {
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    auto form = show(d, "A1:B10");
    EXPECT_EQ(form->caption(), d.caption);
    EXPECT_EQ(form->helpContextID(), d.help);
    if (d.two) {
      EXPECT_EQ(form->get<TextBox>("txtDataRange1").text(), "$A$1:$A$10");
      EXPECT_EQ(form->get<TextBox>("txtDataRange2").text(), "$B$1:$B$10");
    } else {
      EXPECT_EQ(form->get<TextBox>("txtDataRange").text(), "$A$1:$B$10");
    }
    EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$D$1");
    EXPECT_EQ(form->get<platform::forms::CheckBox>("chkLabel").value(), 1);
    if (d.levels.empty()) {
      EXPECT_EQ(form->get<TextBox>("txtLevel").text(), "95");
      form->userType("txtLevel", "100");
      EXPECT_FALSE(form->userClick("chkLabel"));
      EXPECT_EQ(messages().back(), "It must between 0 and 100!");
      EXPECT_EQ(form->get<TextBox>("txtLevel").text(), "95");
    } else {
      auto& box = form->get<ComboBox>("cmbLevel");
      std::vector<std::string> items;
      for (int i = 0; i < box.listCount(); ++i) items.push_back(box.list(i));
      EXPECT_EQ(items, d.levels);
      EXPECT_EQ(box.text(), "95");
      form->userType("cmbLevel", "80");
      EXPECT_FALSE(form->userClick("chkLabel"));
      EXPECT_EQ(messages().back(), "Please select from list items!");
      EXPECT_EQ(box.text(), "95");
    }
    if (d.tails) {
      auto& list = form->get<ListBox>("lstTail");
      ASSERT_EQ(list.listCount(), 3);
      EXPECT_EQ(list.list(1), "2. Greater than (Upper-tailed)");
      EXPECT_EQ(list.listIndex(), 0);
    }
    form->unload();
  }
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  auto form = show(kDialogs[2], "A1:B10");
  EXPECT_EQ(form->get<ListBox>("lstTail").list(0), "1、不等于（双尾）");
  EXPECT_EQ(form->caption(), "威尔科克逊秩和检验");
}

// OK checks the range boxes in order, then the equal cell counts of the sign and two-sample
// median tests, then a hypothesised difference other than 0, which no statistic would test.
TEST_F(NpDialogs, OkChecksInTheirOrder) {
  samples();
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    const std::string name = d.name;
    // The message of OK with `entries` set, the dialog left open.
    auto refusal = [&](std::vector<std::pair<std::string, std::string>> entries) {
      auto form = run(d, std::move(entries));
      EXPECT_TRUE(form->isLoaded());
      form->unload();
      return messages().back();
    };
    const char* first = d.two ? "txtDataRange1" : "txtDataRange";
    EXPECT_EQ(refusal({{first, ""}, {"txtTargetRange", ""}}), d.two ? "Data range 1 is error!" : "Data range is error!");
    if (d.two) {
      EXPECT_EQ(refusal({{"txtDataRange2", ""}, {"txtTargetRange", ""}}), "Data range 2 is error!");
    }
    // "Output to New Sheet" still needs a valid target text.
    EXPECT_EQ(refusal({{"txtTargetRange", ""}, {"chkOutputToNewSheet", "1"}}), "Target range is error!");
    if (name == "frmHypoEstiNpSignTest" || name == "frmHypoEstiNpMedianTwoSmp") {
      EXPECT_EQ(refusal({{"txtDataRange2", "$B$1:$B$30"}, {"txtU0", "2"}}),
                "Cells of data range 1 must equal to data range 2!");
    }
    if (name == "frmHypoEstiNpMedianTwoSmp") {  // a level that is no number as a whole
      EXPECT_EQ(refusal({{"txtLevel", "95%"}}), "It must between 0 and 100!");
    }
    if (name == "frmHypoEstiNpMedianOneSmp") {
      EXPECT_EQ(refusal({{"txtU0", "twelve"}, {"chkLabel", "1"}}), "You must input number!");
    } else if (name != "frmHypoEstiNpRunTest") {
      EXPECT_EQ(refusal({{"txtU0", "2"}}),
                "The hypothesized difference must be 0: the test compares the samples as they are and tests no other "
                "difference.");
    }
    auto form = run(d);
    EXPECT_FALSE(form->isLoaded()) << messages().back();
    EXPECT_FALSE(data->range(d.block).value().isEmpty());
    data->range("C1:Z300").clear();
  }
}

// A sample inside the extent a report writes is refused, naming the sample where the dialog
// has two; a filled cell written outside the block asks first and No writes nothing; a text
// among the numbers or a sample without numbers is refused before anything is written.
TEST_F(NpDialogs, TheWholeExtentIsCheckedBeforeAnythingIsWritten) {
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    samples();
    // The second sample under the report's data table or block.
    auto form = run(d, {{"txtTargetRange", "$B$1"}});
    EXPECT_TRUE(form->isLoaded());
    // The tests whose Chinese message alone names the sample say it in English without a number.
    const std::string name = d.name;
    const bool numbered = name == "frmHypoEstiNpMannWhitney" || name == "frmHypoEstiNpWilcoxonRankSum" ||
                          name == "frmHypoEstiNpRunTestDiff";
    EXPECT_EQ(messages().back(), numbered ? "Overlap for data range 2 and output range!"
                                          : "Overlap for data range and output range!");
    form->unload();
    if (*d.extent) {
      data->range(d.extent).setValue(Value("keep"));
      ui.addAnswer("No");
      form = run(d);
      EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
      EXPECT_TRUE(form->isLoaded());
      EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("C1:Z300")), 1);
      form->unload();
    }
    samples();
    data->range("A5").setValue(Value("n/a"));
    form = run(d);
    // Whether the test reads its data range with formulas or loads its values.
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(messages().back(), "Cell $A$5 is not a number!");
    form->unload();
    data->range("A1:Z300").clear();
    form = run(d);
    EXPECT_EQ(messages().back(), "The data range holds no number!");
    EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("A1:Z300")), 0);
    EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
  }
}

}  // namespace nonparametric_dialogs_and_protocol_test
