#include "core/dialog_wiring.h"

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "platform/forms/controls.h"
#include "test_dialog.h"

namespace core_dialog_wiring_test {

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

// A combo list of words shows them in the UI language at every activation, and a text that
// is none of them falls back to the item of that language.
constexpr std::string_view kKindsEn[] = {"1. Range", "2. Standard deviation"};
constexpr std::string_view kKindsZh[] = {"1、极差", "2、标准偏差"};
constexpr ComboList kKindBox[] = {{"cmbKind", kKindsEn, {"2、标准偏差", "2. Standard deviation"},
                                   {"1、极差", "1. Range"}, kKindsZh}};

class frmKinds : public RangeDialogForm {
 public:
  frmKinds() : RangeDialogForm("frmKinds", &core_testing::kCoreTestLayout) {
    WireRangeDialog({.combos = kKindBox}, [](const Range&, const OutputOptions&) { return true; });
  }
};

TEST_F(DialogWiring, ComboListsOfWordsFollowTheLanguage) {
  for (std::int32_t lang : {kLangEnglish, kLangChinese}) {
    UILanguage = lang;
    auto f = platform::forms::Form::create<frmKinds>();
    f->show(platform::forms::ShowMode::Modeless);
    auto& box = f->get<platform::forms::ComboBox>("cmbKind");
    const auto& items = lang == kLangChinese ? kKindsZh : kKindsEn;
    ASSERT_EQ(box.listCount(), 2);
    EXPECT_EQ(box.list(0), items[0]);
    EXPECT_EQ(box.text(), items[1]);
    f->userType("cmbKind", "3");
    EXPECT_FALSE(f->userClick("chkLabel"));
    EXPECT_EQ(box.text(), items[0]);
    f->unload();
  }
}

}  // namespace core_dialog_wiring_test
