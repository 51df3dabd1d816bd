#include <algorithm>
#include <string>
#include <vector>

#include "core/Dorn_Class.h"
#include "host/dialogs.h"
#include "host/dispatch.h"
#include "host/menu.h"
#include "host_fixture.h"

namespace host_test {
namespace host_menu_test {

using namespace platform::cmdbars;
using platform::ui::FormStep;

class MenuTest : public HostTest {};

// Every button of the menu reaches its command: a dialog its family has registered shows, one
// that no family registered (the families are not linked here) shows nothing (the front ends
// say the command reaches nothing), and the other tags are the dispatcher's actions.
TEST_F(MenuTest, EveryButtonReachesItsCommand) {
  start();
  app_.workbooks().add();
  auto buttons = bars_.item("Worksheet Menu Bar").findControls({.type = ControlType::Button, .recursive = true});
  int built = 0, notBuilt = 0;
  for (const auto& button : buttons) {
    if (button->builtIn()) continue;
    const std::string tag = button->tag();
    SCOPED_TRACE(tag);
    ASSERT_TRUE(TavoxStat::IsCommandTag(tag));
    if (!tag.starts_with("Show") || !TavoxStat::FindDialog(tag.substr(4))) continue;  // actions: tested on their own
    const std::size_t before = ui_.records().size();
    if (TavoxStat::IsBuiltCommand(tag)) {
      ++built;
      ui_.addFormScript({"", {{FormStep::Kind::Close}}});
      button->execute();
      // The dialog shows, or its failure is told.
      ASSERT_GT(ui_.records().size(), before);
    } else {
      ++notBuilt;
      button->execute();
      EXPECT_EQ(ui_.records().size(), before);
    }
  }
  EXPECT_GE(built, 2) << "the template manager and the about box";
  EXPECT_GT(notBuilt, 0);
  EXPECT_TRUE(ui_.problems().empty());
}

TEST_F(MenuTest, EveryControlIsTemporaryAndEveryButtonCarriesTheActionTextAndItsOwnHandler) {
  connect();
  TavoxStat::BuildMenu();
  auto root = menuRoot();
  EXPECT_TRUE(root->temporary());
  EXPECT_EQ(root->tag(), "");
  EXPECT_EQ(root->onAction(), "");
  auto buttons = bars_.item("Worksheet Menu Bar").findControls({.type = ControlType::Button, .recursive = true});
  std::vector<ControlPtr> ours;
  for (const auto& b : buttons)
    if (!b->builtIn()) ours.push_back(b);
  ASSERT_EQ(ours.size(), 154u);
  for (std::size_t i = 0; i < ours.size(); ++i) {
    EXPECT_TRUE(ours[i]->temporary());
    EXPECT_EQ(ours[i]->onAction(), "!<TavoxStat.Connect>");
    EXPECT_EQ(ours[i]->style(), ButtonStyle::Automatic);
    EXPECT_EQ(Dorn_Func::MenuHandlers[i]->cbBtn(), ours[i]);  // in the order made
  }
}

TEST_F(MenuTest, TheMenuStandsBeforeTheWindowMenuOrAtTheEndOfTheBar) {
  connect();
  auto& bar = bars_.item("Worksheet Menu Bar");
  TavoxStat::BuildMenu();
  auto window = bar.findControl({.id = TavoxStat::kWindowMenuId});
  ASSERT_TRUE(window);
  EXPECT_EQ(menuRoot()->index() + 1, window->index());

  window->remove();
  TavoxStat::BuildMenu();
  EXPECT_EQ(menuRoot()->index(), bar.controls().count());
}

TEST_F(MenuTest, RebuildingLeavesOneMenuAndRemovesAMenuOfEitherCaption) {
  connect();
  auto& bar = bars_.item("Worksheet Menu Bar");
  int before = bar.controls().count();
  // A control of the add-in's Chinese caption left by someone else goes too.
  bar.controls().add(ControlType::Popup, 0, {}, 0, true)->setCaption("Tavo统计(&S)");
  TavoxStat::BuildMenu();
  TavoxStat::BuildMenu();
  EXPECT_EQ(bar.controls().count(), before + 1);
  EXPECT_EQ(Dorn_Func::MenuHandlers.size(), 154u);

  TavoxStat::DeleteChineseMenu();  // not there: nothing happens
  TavoxStat::DeleteEnglishMenu();
  EXPECT_EQ(bar.controls().count(), before);
  EXPECT_FALSE(menuRoot());
}

TEST_F(MenuTest, EveryButtonTagIsACommandOfTheDispatcher) {
  std::vector<std::string> tags;
  for (const auto& item : TavoxStat::MenuTable())
    if (item.kind == TavoxStat::MenuKind::Button) tags.push_back(item.tag);
  EXPECT_EQ(tags.size(), 154u);
  for (const auto& t : tags) EXPECT_TRUE(TavoxStat::IsCommandTag(t)) << t;
  std::sort(tags.begin(), tags.end());
  EXPECT_EQ(std::adjacent_find(tags.begin(), tags.end()), tags.end()) << "tags are unique";
}

}  // namespace host_menu_test
}  // namespace host_test
