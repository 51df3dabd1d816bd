// The report protocol of the four single-gauge studies, one table of cases: an overlap and No
// to covering write nothing, "Include formula" cleared freezes the report, a second run on
// the same sheet asks before covering and leaves one set of charts, and the Chinese report.

#include <gtest/gtest.h>

#include <functional>

#include "analyses/msa/frmMSABias.h"
#include "analyses/msa/frmMSALinearity.h"
#include "analyses/msa/frmMSARange.h"
#include "analyses/msa/frmMSAStability.h"
#include "msa_fixture.h"
#include "platform/chart/chart_objects.h"
#include "platform/sheet/constants.h"

namespace msa_protocol_test {

using msa_testing::MSATest;
namespace sh = platform::sheet;
using platform::formula::Value;

struct Study {
  const char* name;
  std::function<std::unique_ptr<platform::forms::Form>()> make;
  std::vector<std::pair<std::string, std::string>> entries;
  const char* result;  // a formula cell of the report at target J1
  const char* titleZh;
  long charts;
};

class ProtocolTest : public MSATest {
 protected:
  // Data for every study in A1:E15: five columns of labels, numbers, labels, then numbers.
  void SetUp() override {
    for (int j = 0; j < 5; ++j) {
      data->cells(1, j + 1).setValue(Value("Part " + std::to_string(j + 1)));
      data->cells(2, j + 1).setValue(Value(2.0 * (j + 1)));
      data->cells(3, j + 1).setValue(Value("Trials"));
      for (int r = 4; r <= 15; ++r) data->cells(r, j + 1).setValue(Value(2.0 * (j + 1) + 0.01 * ((r * 7 + j * 3) % 11)));
    }
  }
  std::unique_ptr<platform::forms::Form> run(const Study& s, std::vector<std::pair<std::string, std::string>> more) {
    data->activate();
    data->range(std::string(s.name) == "Bias" ? "E3:E15" : "A3:E15").select();
    if (std::string(s.name) == "Linearity") data->range("A1:E15").select();
    auto form = s.make();
    form->show(platform::forms::ShowMode::Modeless);
    for (const auto& [c, v] : s.entries) form->userSetValue(c, v);
    for (const auto& [c, v] : more) form->userSetValue(c, v);
    form->userClick("cmdOK");
    return form;
  }
};

const Study kStudies[] = {
    {"Stability", [] { return platform::forms::Form::create<Dorn_MSA::frmMSAStability>(); }, {}, "K4", "MSA：稳定性", 2},
    {"Bias", [] { return platform::forms::Form::create<Dorn_MSA::frmMSABias>(); }, {{"txtRefValue", "10"}}, "K6",
     "MSA：偏倚", 1},
    {"Linearity", [] { return platform::forms::Form::create<Dorn_MSA::frmMSALinearity>(); }, {}, "K15", "MSA：线性", 1},
    {"Range", [] { return platform::forms::Form::create<Dorn_MSA::frmMSARange>(); }, {{"txtProcessStDev", "0.5"}}, "K6",
     "MSA：极差法", 0},
};

TEST_F(ProtocolTest, RefusalsWriteNothingAndFrozenReportsKeepTheirCharts) {
  for (const Study& s : kStudies) {
    SCOPED_TRACE(s.name);
    // The report would overlap the data.
    auto form = run(s, {{"txtTargetRange", "C2"}});
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(lastMessage(), "Overlap for data range and output range!");
    // No to covering a cell in the block.
    data->range("M3").setValue(Value("keep"));
    ui.addAnswer("No");
    form = run(s, {{"txtTargetRange", "J1"}});
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(lastMessage(), "Target range have data, are you sure to cover them?");
    EXPECT_EQ(shown("M3"), "keep");
    EXPECT_TRUE(data->range("J1").value().isEmpty());
    EXPECT_EQ(app.calculation(), sh::xlCalculationAutomatic);
    // Yes, with "Include formula" cleared (where the dialog has it): values only, charts drawn.
    ui.addAnswer("Yes");
    const bool freezes = std::string(s.name) != "Range";
    form = run(s, {{"txtTargetRange", "J1"}, {freezes ? "chkIncludeFormula" : "chkLabel", freezes ? "0" : "1"}});
    ASSERT_FALSE(form->isLoaded()) << lastMessage();
    EXPECT_EQ(data->range(s.result).hasFormula(), !freezes);
    EXPECT_TRUE(data->range(s.result).value().isNumber()) << shown(s.result);
    EXPECT_EQ(data->chartObjects().Count(), s.charts);
    // The same report again: one question, the same charts once.
    std::size_t before = messages().size();
    ui.addAnswer("Yes");
    form = run(s, {{"txtTargetRange", "J1"}});
    ASSERT_FALSE(form->isLoaded()) << lastMessage();
    EXPECT_EQ(messages().size(), before + 1);
    EXPECT_EQ(data->chartObjects().Count(), s.charts);
    data = &book->worksheets().add(nullptr, &book->worksheets().item(book->worksheets().count()));
    SetUp();
  }
}

TEST_F(ProtocolTest, TheChineseReportSpeaksChinese) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  for (const Study& s : kStudies) {
    SCOPED_TRACE(s.name);
    auto form = run(s, {{"chkOutputToNewSheet", "1"}});
    ASSERT_FALSE(form->isLoaded()) << lastMessage();
    sh::Worksheet& report = book->worksheets().item(book->worksheets().count());
    EXPECT_EQ(shown("A1", &report), s.titleZh);
    EXPECT_EQ(report.range("A1").font().name().value_or(""), "宋体");
  }
  // A refusal in Chinese.
  auto form = run(kStudies[0], {{"txtTargetRange", "C2"}});
  EXPECT_EQ(lastMessage(), "数据范围和输出范围重叠！");
}

// The range boxes at OK: an empty data box and a target that names nothing.
TEST_F(ProtocolTest, OkRefusesRangeTextsThatNameNothing) {
  for (const Study& s : kStudies) {
    SCOPED_TRACE(s.name);
    for (auto [box, message] : {std::pair{"txtDataRange", "Data range is error!"},
                                std::pair{"txtTargetRange", "Target range is error!"}}) {
      data->activate();
      data->range("A3:E15").select();
      auto form = s.make();
      form->show(platform::forms::ShowMode::Modeless);
      form->control("cmdOK").setFocus();
      form->get<platform::forms::TextBox>(box).setText(std::string(box) == "txtDataRange" ? "" : "Tagret");
      form->userClick("cmdOK");
      EXPECT_TRUE(form->isLoaded());
      EXPECT_EQ(lastMessage(), message);
      EXPECT_EQ(form->activeControl()->name(), box);
      EXPECT_TRUE(data->range("J1").value().isEmpty());
    }
  }
}

}  // namespace msa_protocol_test
