// The shop screen's helpers: the category tabs and the marks on the items the lion has on.
#include "engine/core/scene_object.h"
#include "game/shop/shop_back.h"
#include "game/shop/shop_item_marks.h"
#include "game/shop/shop_tabs.h"
#include "tests/shop/shop_fixture.h"

namespace mh::test {
namespace {

using ShopScreenTest = ShopFixture;

// The tab bar stays inactive until its lists and first page are set. No frame runs after it is
// activated, so the page must be applied by the activation itself, and ShowPage must likewise act
// at once.
TEST_F(ShopScreenTest, ATabShowsOnlyItsPageAndLightsOnlyItsTab) {
  World& w = world();
  SceneObject& bar = w.create("Tabs");
  bar.setActive(false);
  auto& tabs = bar.add<game::ShopTabs>();
  for (int i = 0; i < 3; ++i) {
    tabs.pages.emplace_back(&w.create("Page" + std::to_string(i)));
    tabs.tabs.emplace_back(&w.create("Tab" + std::to_string(i)).add<Image>());
  }
  tabs.page = 1;
  bar.setActive(true);
  // One digit per page, so "010" means that only page 1 is active.
  auto shownPages = [&] {
    std::string s;
    for (auto& p : tabs.pages) s += p->activeSelf() ? "1" : "0";
    return s;
  };
  EXPECT_EQ(shownPages(), "010");
  EXPECT_EQ(tabs.tabs[1]->color, tabs.litColor);
  EXPECT_EQ(tabs.tabs[0]->color, tabs.dimColor);

  ASSERT_TRUE(bar.send("ShowPage", 2));
  EXPECT_EQ(shownPages(), "001");
  EXPECT_EQ(tabs.tabs[2]->color, tabs.litColor);
  EXPECT_EQ(tabs.tabs[1]->color, tabs.dimColor);
  bar.send("ShowPage", 5);  // no such page: stays
  EXPECT_EQ(shownPages(), "001");
}

TEST_F(ShopScreenTest, MarksFollowTheItemsOnShowInEveryCategory) {
  build();
  auto& marks = world().create("Marks").add<game::ShopItemMarks>();
  marks.shop = &shop();
  // Mark i belongs to item i, so each list is as long as its category.
  for (size_t i = 0; i < kHats.size(); ++i) marks.hatMarks.emplace_back(&world().create("HatMark"));
  for (size_t i = 0; i < kSkins.size(); ++i) marks.skinMarks.emplace_back(&world().create("SkinMark"));
  auto marked = [](const std::vector<Handle<SceneObject>>& list) {
    std::string s;
    for (auto& m : list) s += m->activeSelf() ? "1" : "0";
    return s;
  };
  open();
  // With an empty store the lion has item 0 on.
  EXPECT_EQ(marked(marks.hatMarks), "1000");
  press("ButtonHats", 2);
  press("ButtonSkins", 3);
  frame();
  EXPECT_EQ(marked(marks.hatMarks), "0010");
  EXPECT_EQ(marked(marks.skinMarks), "0001");
}

TEST_F(ShopScreenTest, GoingBackTakesOffEverythingOnlyTriedOnAndLoadsTheMenu) {
  own("Crown");
  own("Fur2");
  // The shirt's ownership key carries a suffix, while the hat and skin keys are the bare item
  // names.
  own("Tee1 Shirts");
  prefs().setInt("HatsPlayer", 2);
  prefs().setInt(kSkinKey, 2);
  prefs().setInt(kShirtKey, 1);
  build();
  auto& back = world().create("Back").add<game::ShopBack>();
  back.shop = &shop();
  open();
  // None of these four items is owned, so they are only tried on: Halo, Fur1, Tee2 and Jeans1.
  press("ButtonHats", 3);
  press("ButtonSkins", 1);
  press("ButtonShirt", 2);
  press("ButtonPant", 1);
  // Shows that trying on really changed the outfit; otherwise the checks after GoBack could pass
  // with nothing undone.
  ASSERT_EQ(textureOn("LionShirt"), "Tee2");

  world().scenes().add("MainMenu", [](World&, std::string&) { return true; });
  ASSERT_TRUE(back.object().send("GoBack"));
  EXPECT_EQ(hatWorn(), "Crown");
  EXPECT_EQ(textureOn("LionFur"), "Fur2");
  EXPECT_EQ(textureOn("LionShirt"), "Tee1");
  EXPECT_EQ(textureOn("LionPants"), "Fur2");  // pants 0: bare fur of the saved skin
  // The outfit is read before this frame because hatWorn() needs the shop's objects, and by the
  // end of the frame the menu is the current scene.
  frame();
  EXPECT_EQ(world().sceneName(), "MainMenu");
}

}  // namespace
}  // namespace mh::test
