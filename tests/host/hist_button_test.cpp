/*
 * Builds and removes the history button directly and checks its place, look, handler and tooltip.
 * The fixture connects without completing the start-up, so no button exists until a test builds
 * one. Caption and tooltip are worked out at build time from the current language and the stored
 * HistOperTips, so a test changes these first and then builds again.
 */
#include "core/Dorn_Class.h"
#include "host/hist_button.h"
#include "host_fixture.h"

namespace host_test {
namespace host_hist_button_test {

using platform::cmdbars::ButtonStyle;

class HistButtonTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    connect();
    Dorn_Func::AddinPath = dir_.string();
  }
};

TEST_F(HistButtonTest, TheButtonIsACaptionOnlyButtonAtTheEndOfAShownStandardBar) {
  auto& standard = bars_.item("Standard");
  standard.setVisible(false);  // hidden by the user
  TavoxStat::BuildHistButton();
  // Built twice on purpose: the second build must replace the first, leaving one control and one
  // handler.
  TavoxStat::BuildHistButton();
  EXPECT_TRUE(standard.visible());
  auto button = histButton();
  ASSERT_TRUE(button);
  // The index counts from 1, so the last control's index equals the count.
  EXPECT_EQ(button->index(), standard.controls().count());
  EXPECT_EQ(standard.findControls({.tag = "HistOperTavox"}).size(), 1u);
  EXPECT_EQ(button->style(), ButtonStyle::Caption);
  EXPECT_EQ(button->faceId(), 0);
  EXPECT_EQ(button->onAction(), "!<TavoxStat.Connect>");
  EXPECT_TRUE(button->temporary());
  EXPECT_EQ(Dorn_Func::HistButtonHandlers.size(), 1u);
  // The handler must hold the button now on the bar, not the one that was replaced.
  EXPECT_EQ(Dorn_Func::HistButtonHandlers[0]->cHistButton(), button);
}

TEST_F(HistButtonTest, TheTooltipNamesTheLastDialogOrElseRepeatsTheCaption) {
  Dorn_Func::UILanguage = 2052;
  TavoxStat::BuildHistButton();
  EXPECT_EQ(histButton()->caption(), "Tavo历史操作");
  EXPECT_EQ(histButton()->tooltipText(), "Tavo历史操作");

  writeConfig("HistOperTips", "Descriptive Statistics");
  Dorn_Func::UILanguage = 1033;
  // The tooltip comes from the setting now that there is one; before, it repeated the caption.
  TavoxStat::BuildHistButton();
  EXPECT_EQ(histButton()->caption(), "Tavo Historical Operation");
  EXPECT_EQ(histButton()->tooltipText(), "Descriptive Statistics");

  TavoxStat::DeleteHistButton();
  TavoxStat::DeleteHistButton();  // already gone: nothing happens
  EXPECT_FALSE(histButton());
}

}  // namespace host_hist_button_test
}  // namespace host_test
