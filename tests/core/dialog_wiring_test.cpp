#include "core/dialog_wiring.h"

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "platform/forms/controls.h"
#include "test_dialog.h"

namespace {

using namespace Dorn_Func;
using platform::forms::TextBox;

class DialogWiring : public core_testing::CoreTest {
 protected:
  DialogWiring() {
    form = platform::forms::Form::create<core_testing::frmDescStat>();
    form->show(platform::forms::ShowMode::Modeless);
  }
  // The leave check of txtAlpha with `typed` in the box: whether it refused, the message
  // shown ("" for none) and the text left in the box.
  std::tuple<bool, std::string, std::string> leave(const LeaveCheck& check, const std::string& typed) {
    form->get<TextBox>("txtAlpha").setText(typed);
    std::size_t before = ui.records().size();
    bool cancel = false;
    ValidateOptionBox(*form, check.box, check.emptyPasses, check.refuses, check.message.zh, check.message.en,
                      check.reset, cancel, check.reading == Reading::LeadingNumber);
    std::string message = ui.records().size() > before ? ui.records().back().text : "";
    return {cancel, message, form->get<TextBox>("txtAlpha").text()};
  }
  std::unique_ptr<core_testing::frmDescStat> form;
};

// A box read by its leading number takes "95%" as 95 and "abc" as 0, which its range refuses
// with its own message; a check without a reset text leaves what was typed.
TEST_F(DialogWiring, LeaveChecksReadTheWholeTextOrTheLeadingNumber) {
  const LeaveCheck level{"txtAlpha", false, [](double v) { return v <= 0 || v >= 100; },
                         {"数值必须在0-100之间！", "It must between 0 and 100!"}, "95", Reading::LeadingNumber};
  const LeaveCheck size{"txtAlpha", true, [](double v) { return v <= 0; },
                        {"数值必须大于0！", "It must greater than 0!"}, std::nullopt, Reading::LeadingNumber};
  const LeaveCheck mean{"txtAlpha", true, [](double) { return false; }, {}, std::nullopt};
  struct Case {
    const LeaveCheck* check;
    const char* typed;
    bool refused;
    const char* message;
    const char* after;
  } const cases[] = {
      {&level, "95%", false, "", "95%"},
      {&level, "abc", true, "It must between 0 and 100!", "95"},
      {&level, "", true, "It must between 0 and 100!", "95"},
      {&level, "100", true, "It must between 0 and 100!", "95"},
      {&size, "12abc", false, "", "12abc"},
      {&size, "abc", true, "It must greater than 0!", "abc"},
      {&size, "", false, "", ""},
      {&mean, "1a", true, "You must input number!", "1a"},
      {&mean, "-1.5", false, "", "-1.5"},
  };
  for (const Case& c : cases) {
    auto [refused, message, after] = leave(*c.check, c.typed);
    EXPECT_EQ(refused, c.refused) << c.typed;
    EXPECT_EQ(message, c.message) << c.typed;
    EXPECT_EQ(after, c.after) << c.typed;
  }
}

}  // namespace

namespace {

using namespace Dorn_Func;

// A list whose items differ by language: filled and checked in the UI language, a text of
// the other language refused with the fallback of this one.
TEST_F(DialogWiring, ComboListsInTheUILanguage) {
  static constexpr Bilingual kChoices[] = {{"1. 自行输入", "1. Input by yourself"}, {"2. 平均值", "2. Average"}};
  const ComboList list{"cmbKind", {}, kChoices[1], kChoices[0], kChoices};
  UILanguage = kLangChinese;
  FillComboList(*form, list);
  auto& box = form->get<platform::forms::ComboBox>("cmbKind");
  ASSERT_EQ(box.listCount(), 2);
  EXPECT_EQ(box.list(0), "1. 自行输入");
  EXPECT_EQ(box.text(), "2. 平均值");
  bool cancel = false;
  ValidateComboList(*form, list, cancel);
  EXPECT_FALSE(cancel);
  box.setText("2. Average");
  ValidateComboList(*form, list, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(ui.records().back().text, "只能从列表项中选择！");
  EXPECT_EQ(box.text(), "1. 自行输入");
}

}  // namespace
