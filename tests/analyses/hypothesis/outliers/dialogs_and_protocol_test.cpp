// The five dialogs (level lists, the checks of OK in their order, the texts they restore) and
// what every outlier report shares: the refusals of a count before anything is written, the
// covering question over the sorted sample's column, freezing to values and the language.

#include <gtest/gtest.h>

#include "analyses/hypothesis/outliers/frmOutlying.h"
#include "host/dialogs.h"
#include "outlier_fixture.h"
#include "platform/forms/controls.h"
#include "platform/sheet/workbook.h"

namespace outliers_dialogs_and_protocol_test {

using namespace outlier_testing;
using platform::forms::ComboBox;
using platform::forms::TextBox;

struct Dialog {
  const char* name;
  std::vector<std::string> levels1, levels2;
  bool maxTests, stDev;
  int fewest, most;
  const std::vector<double>* sample;
  const char* verdict;  // a verdict cell of the report at C1 that accepts in the sample
};

const std::vector<std::string> kFive = {"0.1", "0.05", "0.025", "0.01", "0.005"};
const Dialog kDialogs[] = {
    {"frmOutlyingNairQ", kFive, kFive, true, true, 3, 100, &kLength, "F27"},
    {"frmOutlyingGrubbsQ", {"0.1", "0.05", "0.01"}, {"0.1", "0.05", "0.01"}, false, false, 3, 100, &kHardness, "E21"},
    {"frmOutlyingDixonQ", {"0.1", "0.05", "0.01", "0.005"}, {"0.1", "0.05", "0.01", "0.005"}, true, false, 3, 30,
     &kMass, "E16"},
    {"frmOutlyingSkewQ", {"0.01"}, {"0.05"}, true, false, 8, 100, &kVoltage, "E34"},
    {"frmOutlyingKurtQ", {"0.01"}, {"0.05"}, true, false, 8, 100, &kRod, "E34"},
};

class OutlierDialogs : public OutlierTest {
 protected:
  std::unique_ptr<platform::forms::Form> show(const Dialog& d, const std::string& selection) {
    data->activate();
    data->range(selection).select();
    auto form = TavoxStat::MakeDialog(d.name);
    form->show(platform::forms::ShowMode::Modeless);
    return form;
  }
  std::unique_ptr<platform::forms::Form> run(const Dialog& d, const std::string& selection,
                                             std::vector<std::pair<std::string, std::string>> entries = {}) {
    auto form = show(d, selection);
    if (d.maxTests) entries.insert(entries.begin(), {"txtMaxTesing", "5"});
    if (d.stDev) entries.insert(entries.begin(), {"txtStDev", "0.65"});
    for (const auto& [control, value] : entries) form->userSetValue(control, value);
    form->userClick("cmdOK");
    return form;
  }
  static std::vector<std::string> itemsOf(platform::forms::Form& form, const char* box) {
    auto& b = form.get<ComboBox>(box);
    std::vector<std::string> items;
    for (int i = 0; i < b.listCount(); ++i) items.push_back(b.list(i));
    return items;
  }
};

// Each dialog's lists, defaults and own boxes; a level that is no item returns to the box's
// default, an empty one is refused; leaving a number box not above 0 keeps the focus there.
TEST_F(OutlierDialogs, LevelsAndNumberBoxes) {
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    auto form = show(d, "A1:B10");
    EXPECT_EQ(form->helpContextID(), 4001 + static_cast<int>(&d - kDialogs));
    EXPECT_EQ(itemsOf(*form, "cmbLevel1"), d.levels1);
    EXPECT_EQ(itemsOf(*form, "cmbLevel2"), d.levels2);
    EXPECT_EQ(form->get<ComboBox>("cmbLevel1").text(), "0.01");
    EXPECT_EQ(form->get<ComboBox>("cmbLevel2").text(), "0.05");
    EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$D$1");
    EXPECT_EQ(form->findControl("txtMaxTesing") != nullptr, d.maxTests);
    EXPECT_EQ(form->findControl("txtStDev") != nullptr, d.stDev);
    form->userType("cmbLevel2", ".05");
    EXPECT_FALSE(form->userClick("chkLabel"));
    EXPECT_EQ(messages().back(), "Please select from list items!");
    EXPECT_EQ(form->get<ComboBox>("cmbLevel2").text(), "0.05");
    form->userType("cmbLevel1", "");
    EXPECT_FALSE(form->userClick("chkLabel"));
    EXPECT_EQ(messages().back(), "It can't be empty!");
    form->userType("cmbLevel1", "0.01");
    if (d.maxTests) {
      form->userType("txtMaxTesing", "0");
      EXPECT_FALSE(form->userClick("chkLabel"));
      EXPECT_EQ(messages().back(), "It must greater than 0!");
      EXPECT_EQ(form->get<TextBox>("txtMaxTesing").text(), "0");
      form->userType("txtMaxTesing", "2");
    }
    EXPECT_TRUE(form->userClick("chkLabel"));
    form->unload();
  }
}

// OK checks the levels' order, then the number of tests, then the standard deviation, each
// with its message and the text it restores; the third OK of an empty Nair dialog runs.
TEST_F(OutlierDialogs, OkChecksInTheirOrder) {
  column("A1", "x", kLength);
  auto form = show(kDialogs[0], "A1:A21");
  form->userSetValue("cmbLevel1", "0.05");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Level of Remove must less than Level of Detection!");
  form->userSetValue("cmbLevel1", "0.1");
  form->userSetValue("cmbLevel2", "0.005");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Level of Remove must less than Level of Detection!");
  form->userSetValue("cmbLevel1", "0.005");
  form->userSetValue("cmbLevel2", "0.1");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Maximum detections times can't less than 1!");
  EXPECT_EQ(form->get<TextBox>("txtMaxTesing").text(), "3");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Known standard deviation must greater than 0!");
  EXPECT_EQ(form->get<TextBox>("txtStDev").text(), "0.65");
  const std::size_t asked = messages().size();
  form->userClick("cmdOK");
  EXPECT_EQ(messages().size(), asked);
  EXPECT_FALSE(form->isLoaded());
  EXPECT_EQ(data->range("F5").text(), "0.1");    // detection
  EXPECT_EQ(data->range("F6").text(), "0.005");  // removal
}

// The number of tests is the nearest whole number, a half to the even one: with σ = 0.01 every
// Nair test removes, so the series runs to its largest number.
TEST_F(OutlierDialogs, TheNumberOfTestsIsTheNearestWholeNumber) {
  column("A1", "x", kLength);
  const std::pair<const char*, int> cases[] = {{"2.5", 2}, {"3.5", 4}, {"5 times", 5}};
  for (auto [typed, tests] : cases) {
    SCOPED_TRACE(typed);
    auto form = run(kDialogs[0], "A1:A21",
                    {{"txtMaxTesing", typed}, {"txtStDev", "0.01"}, {"chkOutputToNewSheet", "1"}});
    platform::sheet::Worksheet& rep = *app.activeSheet();
    EXPECT_EQ(rep.range("D" + std::to_string(10 * tests + 7)).text(), "Removable");
    EXPECT_TRUE(rep.range("C" + std::to_string(10 * tests + 9)).value().isEmpty());
  }
}

// Counts outside a test's range are refused before anything is written (no question, no
// sheet), whatever the target holds.
TEST_F(OutlierDialogs, CountsOutsideTheTablesAreRefusedBeforeAnythingIsWritten) {
  for (const Dialog& d : kDialogs) {
    for (int n : {d.fewest - 1, d.most + 1}) {
      SCOPED_TRACE(std::string(d.name) + " " + std::to_string(n));
      data->range("A1:Z200").clear();
      std::vector<double> x(n);
      for (int i = 0; i < n; ++i) x[i] = std::sin(i * 0.9);
      column("A1", "x", x);
      data->range("C5").setValue(platform::formula::Value("in the way"));
      const std::size_t sheets = book->worksheets().count();
      for (const char* newSheet : {"0", "1"}) {
        auto form = run(d, "A1:A" + std::to_string(n + 1), {{"chkOutputToNewSheet", newSheet}});
        EXPECT_TRUE(form->isLoaded());
        // Too few is the data rule's refusal, too many the table's.
        EXPECT_EQ(messages().back(), n < d.fewest ? "The data range holds " + std::to_string(n) +
                                                        " numbers; the analysis needs at least " +
                                                        std::to_string(d.fewest) + "!"
                                                  : "Data amount must between " + std::to_string(d.fewest) +
                                                        " and " + std::to_string(d.most) + "!");
      }
      EXPECT_EQ(book->worksheets().count(), sheets);
      EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("B1:Z200")), 1);
    }
    // A text among the numbers.
    data->range("A1:Z200").clear();
    column("A1", "x", *d.sample);
    data->range("A3").setValue(platform::formula::Value("n/a"));
    run(d, "A1:A" + std::to_string(d.sample->size() + 1));
    EXPECT_EQ(messages().back(), "Cell $A$3 is not a number!") << d.name;
  }
}

// A filled cell in the column where the sorted sample goes is covered only after the
// question; No writes nothing.
TEST_F(OutlierDialogs, TheSortedSamplesColumnIsCoveredOnlyAfterTheQuestion) {
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    data->range("A1:Z200").clear();
    column("A1", "x", *d.sample);
    data->range("C5").setValue(platform::formula::Value(1.0));
    ui.addAnswer("No");
    auto form = run(d, "A1:A" + std::to_string(d.sample->size() + 1));
    EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("B1:Z200")), 1);
  }
}

// Without "Include formula" every cell written is a value; in Chinese the labels and texts are
// the Chinese ones and a series also ends on "不拒绝零假设".
TEST_F(OutlierDialogs, FrozenAndChineseReports) {
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    for (int lang : {Dorn_Func::kLangEnglish, Dorn_Func::kLangChinese}) {
      Dorn_Func::UILanguage = lang;
      data->range("A1:Z200").clear();
      column("A1", "x", *d.sample);
      auto form = run(d, "A1:A" + std::to_string(d.sample->size() + 1),
                      {{"chkIncludeFormula", lang == 2052 ? "1" : "0"}});
      ASSERT_FALSE(form->isLoaded()) << messages().back();
      bool anyFormula = false;
      for (std::int32_t r = 1; r <= 80; ++r)
        for (std::int32_t c = 3; c <= 6; ++c) anyFormula |= data->cells(r, c).hasFormula();
      EXPECT_EQ(anyFormula, lang == 2052);
      EXPECT_EQ(data->range(d.verdict).text(), lang == 2052 ? "不拒绝零假设" : "Accept the null hypothesis");
      EXPECT_EQ(data->range("E4").text(), lang == 2052 ? "零假设" : "Null Hypothesis");
    }
  }
}

}  // namespace outliers_dialogs_and_protocol_test
