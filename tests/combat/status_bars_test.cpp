/*
 * Tests two GUI displays through the rectangles, textures and texts they put in the draw list: the
 * player's own status panel and the bar shown for an enemy that was hit. The small fixture holds a
 * bare world with its GUI, and drawn() runs one frame and returns what it produced. Health changes
 * made between two calls therefore show up in the next list. The enemy tests add a display to a
 * lion and feed it through GetHP, or through a carrier that hits on the lion's behalf.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/physics/collider.h"
#include "game/combat/bullet_status.h"
#include "game/combat/health_bar.h"
#include "game/combat/show_enemy_health.h"
#include "game/combat/status.h"
#include "game/register.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

using game::HealthBarC;
using game::ShowEnemyHealthC;
using game::StatusC;

class StatusBarsTest : public ::testing::Test {
 protected:
  void SetUp() override { game::registerGameTypes(); }

  StatusC& character(const char* name, const char* tag) {
    SceneObject& o = world.create(name);
    o.tag = tag;
    o.add<BoxCollider>();
    return o.add<StatusC>();
  }
  // The draw list of one frame.
  std::vector<GuiDrawItem> drawn() {
    world.step(1.0f / 60);
    return gui.drawList();
  }

  // Must be declared before gui, whose initializer asks this world for the system.
  World world;
  Gui& gui = world.system<Gui>();
};

TEST_F(StatusBarsTest, PanelDrawsFrameBarsLevelAndNumbersOfThePlayer) {
  StatusC& lion = character("Lion", "Player");
  lion.health = 80;
  lion.mana = 50;
  lion.exp = 30;
  lion.level = 4;
  auto& panel = world.create("HUD").add<HealthBarC>();
  panel.maxHpBar = {"frame"};
  panel.hpBar = {"hp"};
  panel.mpBar = {"mp"};
  panel.expBar = {"exp"};
  panel.hpTextStyle.fontSize = 11;
  // Found as soon as the panel is added, because the lion already exists.
  EXPECT_EQ(panel.player.get(), &lion.object());
  // 100 percent x 1.6 pixels; the two number texts below have this same width.
  EXPECT_FLOAT_EQ(panel.hptext, 160);

  const auto items = drawn();
  // The order is frame, health, mana, experience, level, then the two numbers. It is fatal because
  // fixed indexes follow.
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[0].rect, (GuiRect{20, 20, 310, 115}));
  EXPECT_EQ(items[0].texture.name, "frame");
  EXPECT_EQ(items[1].rect, (GuiRect{152, 48, 128, 19}));  // 1.6 pixels per percent
  EXPECT_EQ(items[1].texture.name, "hp");
  // 50 percent x 1.6 = 80, and the experience bar below is 30 x 1.6 = 48.
  EXPECT_EQ(items[2].rect, (GuiRect{152, 71, 80, 19}));
  EXPECT_EQ(items[3].rect, (GuiRect{152, 94, 48, 8}));
  EXPECT_EQ(items[4].rect, (GuiRect{24, 86, 50, 50}));
  EXPECT_EQ(items[4].text, "4");
  EXPECT_EQ(items[5].rect, (GuiRect{152, 48, 160, 19}));
  EXPECT_EQ(items[5].text, "80/100");
  EXPECT_EQ(items[5].style.fontSize, 11);
  EXPECT_EQ(items[6].rect, (GuiRect{152, 71, 160, 19}));
  EXPECT_EQ(items[6].text, "50/100");
}

TEST_F(StatusBarsTest, PanelBarsAreNotClampedButAnEmptyMaximumShowsNone) {
  StatusC& lion = character("Lion", "Player");
  world.create("HUD").add<HealthBarC>();
  world.step(1.0f / 60);  // the status clamps health once, when it starts
  // 120 of 100 gives 120 x 1.6 = 192, wider than the full 160, and -10 gives -16. A maximum of 0
  // gives width 0 rather than a division by zero.
  struct Case {
    int health, total;
    float width;
  } cases[] = {{120, 100, 192}, {-10, 100, -16}, {0, 100, 0}, {50, 0, 0}};
  for (const Case& c : cases) {
    lion.health = c.health;
    lion.totalMaxHealth = c.total;
    EXPECT_FLOAT_EQ(drawn()[1].rect.width, c.width) << c.health << "/" << c.total;
  }
}

TEST_F(StatusBarsTest, PanelWithoutPlayerDrawsNothingUntilOneAppears) {
  world.create("HUD").add<HealthBarC>();
  EXPECT_TRUE(drawn().empty());
  StatusC& lion = character("Lion", "Player");
  // The panel was added before any player existed, so it has to keep looking while it has none.
  EXPECT_EQ(drawn().size(), 7u);
  world.remove(lion.object());
  world.step(1.0f / 60);
  EXPECT_TRUE(drawn().empty());
}

// Adds a lion with the enemy display and runs one frame, so the component has started before a
// test reports a hit.
class EnemyHealthTest : public StatusBarsTest {
 protected:
  void SetUp() override {
    StatusBarsTest::SetUp();
    SceneObject& lion = world.create("Lion");
    display = &lion.add<ShowEnemyHealthC>();
    display->border = {"border"};
    display->hpBar = {"bar"};
    world.step(1.0f / 60);
  }
  ShowEnemyHealthC* display = nullptr;
};

TEST_F(EnemyHealthTest, HitTargetsBarAndNameShowAtTheTopCentre) {
  StatusC& buffalo = character("Buffalo", "Enemy");
  buffalo.maxHealth = 300;
  buffalo.health = 150;
  display->GetHP(300, &buffalo.object(), "Buffalo");
  const auto items = drawn();
  ASSERT_EQ(items.size(), 3u);
  // (1280 - 200) / 2 = 540. The bar and the name both begin 10 further right.
  EXPECT_EQ(items[0].rect, (GuiRect{540, 25, 200, 26}));  // centred on 1280 / 2
  EXPECT_EQ(items[0].texture.name, "border");
  EXPECT_EQ(items[1].rect, (GuiRect{550, 28, 90, 20}));  // 1.8 x 50 percent
  EXPECT_EQ(items[2].rect, (GuiRect{550, 28, 180, 20}));
  EXPECT_EQ(items[2].text, "Buffalo");

  buffalo.health = 100;  // the bar follows the target's health every frame
  // 100 of 300 is 33.3 percent, truncated to 33 before it is multiplied by 1.8.
  EXPECT_FLOAT_EQ(drawn()[1].rect.width, 1.8f * 33);
}

TEST_F(EnemyHealthTest, DisplayLastsSevenSecondsFromTheLatestHit) {
  StatusC& buffalo = character("Buffalo", "Enemy");
  display->GetHP(100, &buffalo.object(), "Buffalo");
  stepSeconds(world, 5);
  display->GetHP(100, &buffalo.object(), "Buffalo");  // a new hit starts the time again
  // 11.9 s after the first hit but only 6.9 s after the second, so the display remains only
  // because the time was restarted.
  stepSeconds(world, 6.9f);
  EXPECT_TRUE(display->show);
  EXPECT_EQ(drawn().size(), 3u);
  // With the frame that drawn() ran, this makes about 7.12 s since the second hit.
  stepSeconds(world, 0.2f);
  EXPECT_FALSE(display->show);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(EnemyHealthTest, RemovedTargetOrNoMaximumShowsTheNameOverAnEmptyBar) {
  StatusC& buffalo = character("Buffalo", "Enemy");
  // A maximum of 0 must not be divided by; the bar is empty although the target has health.
  display->GetHP(0, &buffalo.object(), "Buffalo");
  auto items = drawn();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].rect.width, 0);
  EXPECT_EQ(items[2].text, "Buffalo");

  display->GetHP(100, &buffalo.object(), "Buffalo");
  // The name comes from the GetHP call and not from the target, so it outlives the object while
  // the health falls to 0.
  world.remove(buffalo.object());
  world.step(1.0f / 60);
  items = drawn();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(display->hp, 0);
  EXPECT_EQ(items[1].rect.width, 0);
  EXPECT_EQ(items[2].text, "Buffalo");
}

TEST_F(EnemyHealthTest, CarrierHittingForTheAttackerFeedsItsDisplay) {
  StatusC& zebra = character("Zebra", "Enemy");
  // A fractional maximum, to show that the display receives the whole number 250.
  zebra.maxHealth = 250.5f;
  SceneObject& bite = world.create("Bite");
  bite.add<SphereCollider>().isTrigger = true;
  auto& carrier = bite.add<game::BulletStatusC>();
  // Names the display's owner as the shooter, which is how the hit finds the display to feed.
  carrier.Setting(10, 0, "Player", &display->object());
  // The contact is built by hand and passed in directly, so no physics step is needed.
  Contact contact;
  contact.other = &zebra.object();
  carrier.onTriggerEntered(contact);
  EXPECT_TRUE(display->show);
  EXPECT_EQ(display->maxHp, 250);
  EXPECT_EQ(display->target.get(), &zebra.object());
  EXPECT_EQ(display->enemyName, "Zebra");
}

}  // namespace
}  // namespace mh::test
