#include "platform/cmdbars/command_bars.h"

#include <gtest/gtest.h>

namespace platform::cmdbars {
namespace cmdbars_command_bars_test {

std::vector<std::string> captions(const CommandBarControls& controls) {
  std::vector<std::string> out;
  for (const auto& c : controls) out.push_back(c->caption());
  return out;
}

TEST(CommandBars, HostBarsHoldTheBuiltInControls) {
  CommandBars bars;
  auto& menu = bars.item("worksheet menu bar");
  EXPECT_EQ(menu.name(), "Worksheet Menu Bar");
  FindCriteria window;
  window.id = 30009;
  auto found = menu.findControl(window);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->caption(), "&Window");
  EXPECT_EQ(found->index(), 8);
  EXPECT_TRUE(bars.item("Standard").visible());
  EXPECT_THROW(bars.item("No Such Bar"), CommandBarError);
}

TEST(CommandBars, AddHonoursBeforePositions) {
  CommandBars bars;
  auto& menu = bars.item("Worksheet Menu Bar");
  FindCriteria window;
  window.id = 30009;
  int before = menu.findControl(window)->index();

  auto root = menu.controls().add(ControlType::Popup, 0, {}, before, true);
  root->setCaption("Tavo &Stat");
  EXPECT_EQ(root->index(), 8);
  EXPECT_EQ(menu.findControl(window)->index(), 9);
  EXPECT_TRUE(root->temporary());
  EXPECT_EQ(root->id(), kCustomControlId);

  auto first = root->controls().add(ControlType::Button, 0, {}, 0, true);
  first->setCaption("b");
  auto atFront = root->controls().add(ControlType::Button, 0, {}, 1, true);
  atFront->setCaption("a");
  auto atEnd = root->controls().add(ControlType::Button, 0, {}, 3, true);
  atEnd->setCaption("c");
  EXPECT_EQ(captions(root->controls()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_THROW(root->controls().add(ControlType::Button, 0, {}, 5), CommandBarError);
  EXPECT_THROW(root->controls().add(ControlType::Button, 0, {}, -1), CommandBarError);
  EXPECT_THROW(first->controls(), CommandBarError);
}

TEST(CommandBars, FindAndDeleteByTag) {
  CommandBars bars;
  auto& standard = bars.item("Standard");
  int before = standard.controls().count();
  auto hist = standard.controls().add(ControlType::Button, 0, {}, 0, true);
  hist->setStyle(ButtonStyle::Caption);
  hist->setTag("HistOperTavox");
  hist->setCaption("Tavo Historical Operation");

  FindCriteria byTag;
  byTag.type = ControlType::Button;
  byTag.tag = "HistOperTavox";
  EXPECT_EQ(standard.findControl(byTag), hist);
  EXPECT_EQ(hist->index(), before + 1);

  // The type must match as well, and the tag is compared exactly.
  FindCriteria popupTag = byTag;
  popupTag.type = ControlType::Popup;
  EXPECT_EQ(standard.findControl(popupTag), nullptr);
  FindCriteria otherCase = byTag;
  otherCase.tag = "histopertavox";
  EXPECT_EQ(standard.findControl(otherCase), nullptr);

  hist->remove();
  EXPECT_TRUE(hist->deleted());
  EXPECT_EQ(standard.findControl(byTag), nullptr);
  EXPECT_EQ(standard.controls().count(), before);
  EXPECT_THROW(hist->remove(), CommandBarError);
  EXPECT_THROW(hist->setCaption("x"), CommandBarError);
  EXPECT_FALSE(hist->execute());
}

TEST(CommandBars, FindsInsidePopupsOnlyWhenRecursive) {
  CommandBars bars;
  auto& menu = bars.item("Worksheet Menu Bar");
  auto root = menu.controls().add(ControlType::Popup, 0, {}, 0, true);
  auto sub = root->controls().add(ControlType::Popup, 0, {}, 0, true);
  auto button = sub->controls().add(ControlType::Button, 0, {}, 0, true);
  button->setTag("ShowfrmDescStat");

  FindCriteria f;
  f.tag = "ShowfrmDescStat";
  EXPECT_EQ(menu.findControl(f), nullptr);
  f.recursive = true;
  EXPECT_EQ(menu.findControl(f), button);
  EXPECT_EQ(bars.findControl(FindCriteria{.tag = "ShowfrmDescStat"}), button);
  EXPECT_EQ(&button->bar(), &menu);
  EXPECT_EQ(button->parent(), sub.get());

  sub->setVisible(false);
  f.visibleOnly = true;
  EXPECT_EQ(menu.findControl(f), nullptr);

  // Deleting a popup takes its contents with it.
  root->remove();
  EXPECT_TRUE(button->deleted());
  EXPECT_TRUE(bars.findControls(FindCriteria{.tag = "ShowfrmDescStat"}).empty());
}

TEST(CommandBars, ControlsFoundByCaption) {
  CommandBars bars;
  auto& menu = bars.item("Worksheet Menu Bar");
  auto a = menu.controls().add(ControlType::Popup, 0, {}, 0, true);
  a->setCaption("Tavo &Stat");
  auto b = menu.controls().add(ControlType::Popup, 0, {}, 0, true);
  b->setCaption("Tavo &Stat");
  EXPECT_EQ(menu.controls().item("Tavo &Stat"), a);
  EXPECT_EQ(menu.controls().item("tavo stat"), a);
  a->remove();
  EXPECT_EQ(menu.controls().item("Tavo &Stat"), b);
  b->remove();
  EXPECT_THROW(menu.controls().item("Tavo &Stat"), CommandBarError);
  EXPECT_EQ(captionWithoutAccessKeys("Histogram && &Polygons"), "Histogram & Polygons");
}

TEST(CommandBars, ClicksReachSubscribersThenTheAction) {
  CommandBars bars;
  std::vector<std::string> log;
  bars.setActionRunner([&](CommandBarControl& c) { log.push_back("action " + c.onAction()); });
  auto& standard = bars.item("Standard");
  auto button = standard.controls().add(ControlType::Button, 0, {}, 0, true);
  button->setTag("ShowfrmDescStat");
  button->setOnAction("!<TavoxStat.Connect>");

  auto first = button->subscribeClick([&](CommandBarControl& c, bool&) { log.push_back("first " + c.tag()); });
  {
    auto second = button->subscribeClick([&](CommandBarControl&, bool&) { log.push_back("second"); });
    EXPECT_TRUE(button->execute());
  }
  EXPECT_EQ(log, (std::vector<std::string>{"first ShowfrmDescStat", "second", "action !<TavoxStat.Connect>"}));

  log.clear();
  auto canceller = button->subscribeClick([&](CommandBarControl&, bool& cancel) { cancel = true; });
  button->execute();
  EXPECT_EQ(log, (std::vector<std::string>{"first ShowfrmDescStat"}));

  log.clear();
  button->setEnabled(false);
  EXPECT_FALSE(button->execute());
  EXPECT_TRUE(log.empty());

  // The host's own buttons run its command without an OnAction; the help button names
  // this program.
  auto copy = standard.findControl({.id = 19});
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->execute());
  EXPECT_EQ(log, (std::vector<std::string>{"action "}));
  EXPECT_EQ(standard.findControl({.id = 984})->tooltipText(), "TavoStat Help");
}

TEST(CommandBars, AHandlerMayRebuildTheMenuThatHoldsItsButton) {
  CommandBars bars;
  auto& menu = bars.item("Worksheet Menu Bar");
  auto root = menu.controls().add(ControlType::Popup, 0, {}, 0, true);
  auto lang = root->controls().add(ControlType::Button, 0, {}, 0, true);
  lang->setTag("ChangeLang");
  Subscription handler;
  bool ran = false;
  handler = lang->subscribeClick([&](CommandBarControl& c, bool& cancel) {
    root->remove();
    handler.reset();  // the handler's own instance goes with the old menu
    ran = true;
    cancel = true;
    EXPECT_EQ(c.tag(), "ChangeLang");  // still readable while the click is handled
  });
  EXPECT_TRUE(lang->execute());
  EXPECT_TRUE(ran);
  EXPECT_TRUE(lang->deleted());
}

TEST(CommandBars, ObserversSeeEveryChange) {
  CommandBars bars;
  std::vector<std::string> seen;
  auto sub = bars.subscribeChanges([&](const ModelChange& m) {
    seen.push_back(std::string(m.what) + (m.control ? ":" + m.control->caption() : ""));
  });
  auto& standard = bars.item("Standard");
  auto b = standard.controls().add(ControlType::Button);
  b->setCaption("x");
  b->setCaption("x");  // unchanged: no notice
  b->setTooltipText("tip");
  standard.setVisible(false);
  b->remove();
  EXPECT_EQ(seen, (std::vector<std::string>{"Controls", "Caption:x", "TooltipText:x", "Visible", "Controls"}));
}

}  // namespace cmdbars_command_bars_test
}  // namespace platform::cmdbars
