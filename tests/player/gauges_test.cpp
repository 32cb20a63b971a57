// The lion's per-lion numbers: health and stamina gauges, the carrier's damage range, the worn hat
// and the attribute panel.
#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "game/combat/bullet_status.h"
#include "game/player/active_helemt.h"
#include "game/player/my_player.h"
#include "game/player/player_attributes.h"
#include "game/player/player_health_bar.h"
#include "game/player/player_melee.h"
#include "tests/player/lion_fixture.h"

namespace mh::test {
namespace {

using game::PlayerHealthBar;

class GaugesTest : public LionFixture {
 protected:
  // The health bar on the lion, with three lions' values.
  PlayerHealthBar& addHealthBar() {
    SceneObject& hud = *world.find("HUD");
    bar = &lion->add<PlayerHealthBar>();
    bar->HealthBar = &world.create("Health", &hud).add<Image>();
    bar->StaminaBar = &world.create("Stamina", &hud).add<Image>();
    // The labels must exist under the HUD before the lookups below, which dereference what find
    // returns.
    for (const char* label : {"HealthNumber", "MaxHealthNumber", "StaminaNumber", "MaxStaminaNumber"})
      world.create(label, &hud).add<Text>();
    bar->_healthNumber = world.find("HUD/HealthNumber")->get<Text>();
    bar->_maxHealthNumber = world.find("HUD/MaxHealthNumber")->get<Text>();
    bar->_StaminaNumber = world.find("HUD/StaminaNumber")->get<Text>();
    bar->_maxstaminaNumber = world.find("HUD/MaxStaminaNumber")->get<Text>();
    // Matches none of the three lions' maxima, so a test can tell whether the gauge still divides
    // by this value or by the lion's own maximum.
    bar->MaxHealth = 400;
    bar->StaminaConsume = 0.5f;
    bar->PlayerMaxHealth = {200, 300, 500};
    bar->PlayerCurrentHealth = {50, 250, 480};
    bar->PlayerStamina = {100, 80, 70};
    bar->PlayerMaxStamina = {100, 90, 70};
    return *bar;
  }
  std::string label(const char* name) const { return world.find(std::string("HUD/") + name)->get<Text>()->text; }
  float fill(const char* name) const { return world.find(std::string("HUD/") + name)->get<Image>()->fill; }

  PlayerHealthBar* bar = nullptr;
};

// One stored choice and what the bar should show for it. The expected numbers repeat the lists in
// addHealthBar and have to change with them.
struct LoadCase {
  const char* name;
  int storedIndex;  // -1: nothing stored
  int index, health, maxHealth;
  float stamina, maxStamina;
};
// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class HealthBarLoadTest : public GaugesTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(HealthBarLoadTest, LoadsTheStoredLionAndTakesTheStatusMaximumAfterTwoAndAHalfSeconds) {
  const LoadCase& c = GetParam();
  // Stored before the first frame, in which the bar picks its lion. With -1 the key stays absent
  // and the bar must fall back to lion 0.
  if (c.storedIndex >= 0) prefs.setInt("PlayerIndex", c.storedIndex);
  buildLion();
  addHealthBar();
  frames(1);
  EXPECT_EQ(bar->myPlayer, c.index);
  EXPECT_EQ(status->health, c.health);
  EXPECT_EQ(status->maxHealth, float(c.maxHealth));
  EXPECT_EQ(status->totalMaxHealth, c.maxHealth);  // healing reaches the lion's own maximum
  EXPECT_FLOAT_EQ(bar->Stamina, c.stamina);
  EXPECT_FLOAT_EQ(bar->MaxStamina, c.maxStamina);
  EXPECT_EQ(label("HealthNumber"), std::to_string(c.health));
  // For the first lion 50 / 400 = 0.125. The third gives 480 / 400 = 1.2, so a fill above 1 is
  // expected here and must not be clamped.
  EXPECT_FLOAT_EQ(fill("Health"), c.health / 400.0f);  // the configured maximum, for now
  EXPECT_EQ(label("MaxHealthNumber"), "");
  seconds(2.5f);
  EXPECT_FLOAT_EQ(bar->MaxHealth, float(c.maxHealth));
  EXPECT_EQ(label("MaxHealthNumber"), std::to_string(c.maxHealth));
  EXPECT_EQ(label("MaxStaminaNumber"), std::to_string(int(c.maxStamina)));
  // The new maximum reaches the image a frame after it is set: the first lion's fill goes from
  // 0.125 to 50 / 200 = 0.25.
  frames(1);
  EXPECT_FLOAT_EQ(fill("Health"), float(c.health) / float(c.maxHealth));
}

INSTANTIATE_TEST_SUITE_P(Player, HealthBarLoadTest,
                         testing::Values(LoadCase{"nothingStored", -1, 0, 50, 200, 100, 100},
                                         LoadCase{"thirdLion", 2, 2, 480, 500, 70, 70}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GaugesTest, SprintDrainsStaminaPerFrameUntilTheGaugeIsEmptyThenSwitchesTheBoostOffAndRefills) {
  buildLion();
  addHealthBar();
  frames(1);
  controller->BoostUp();
  // At 0.5 a frame, 100 points last 200 frames. After 199 of them 0.5 is left, which the label
  // already rounds down to 0 while the sprint goes on.
  frames(199);
  EXPECT_TRUE(controller->isSpeedUp);
  EXPECT_FLOAT_EQ(bar->Stamina, 0.5f);
  EXPECT_EQ(label("StaminaNumber"), "0");
  // Frame 200 takes the last 0.5. Reaching exactly 0 is enough to end the sprint; the gauge
  // needn't go below it.
  frames(1);
  EXPECT_FALSE(controller->isSpeedUp);
  EXPECT_FLOAT_EQ(fill("Stamina"), 0);
  EXPECT_FLOAT_EQ(bar->Stamina, 0);

  frames(1);  // the first frame off the sprint refills
  EXPECT_FLOAT_EQ(bar->Stamina, 0.2f);
  EXPECT_FLOAT_EQ(fill("Stamina"), 0.002f);

  controller->BoostUp();  // nearly empty: on again, off again after one frame
  // Draining comes before the check for empty, so 0.2 - 0.5 leaves about -0.3. Rounding down shows
  // -1, where cutting off the fraction would show 0.
  frames(1);
  EXPECT_FALSE(controller->isSpeedUp);
  EXPECT_LT(bar->Stamina, 0);
  EXPECT_EQ(label("StaminaNumber"), "-1");  // rounded down

  // From -0.3 at 0.2 a frame, 502 frames pass 100 and end near 100.1; the remaining eight must add
  // nothing.
  frames(510);
  EXPECT_GE(bar->Stamina, 100);
  EXPECT_LT(bar->Stamina, 100.2f);
  // Compared exactly after 20 more frames, so even one extra refill step of 0.2 would show.
  const float full = bar->Stamina;
  frames(20);
  EXPECT_EQ(bar->Stamina, full);
  EXPECT_EQ(label("StaminaNumber"), "100");
}

TEST_F(GaugesTest, RefillOvershootsByLessThanOneStepAndThenStops) {
  buildLion();
  addHealthBar();
  frames(1);
  // One step short of full: the first frame gives 99.9 + 0.2 = 100.1, and the other two leave it
  // there. The value isn't cut back to the maximum of 100.
  bar->Stamina = 99.9f;
  frames(3);
  EXPECT_NEAR(bar->Stamina, 100.1f, 1e-4);
}

TEST_F(GaugesTest, MeleeLoadsTheStoredLionsDamageRangeAndDrainIntoItsCarrier) {
  prefs.setInt("PlayerIndex", 1);
  SceneObject& carrier = world.create("Melee");
  auto& bullet = carrier.add<game::BulletStatusC>();
  auto& melee = carrier.add<game::PlayerMelee>();
  // Nine different values, so reading the wrong list or the wrong lion's entry can't produce the
  // expected 25, 35 and 10.
  melee.damageMin = {10, 25, 40};
  melee.damageMax = {20, 35, 50};
  melee.drainHp = {0, 10, 20};
  frames(1);
  EXPECT_EQ(melee.myPlayer, 1);
  EXPECT_EQ(bullet.damage, 25);
  EXPECT_EQ(bullet.damageMax, 35);
  EXPECT_EQ(bullet.drainHp, 10);
}

TEST_F(GaugesTest, PerLionListsTooShortForTheStoredLionAreLoggedAndLeaveTheValues) {
  prefs.setInt("PlayerIndex", 2);
  SceneObject& carrier = world.create("Melee");
  auto& bullet = carrier.add<game::BulletStatusC>();
  auto& melee = carrier.add<game::PlayerMelee>();
  melee.damageMin = {10, 25, 40};
  // Two entries reach lion 1, and drainHp is left empty, so index 2 misses in both. damageMin is
  // complete and still delivers 40: a short list doesn't hold back the others.
  melee.damageMax = {20, 35};
  // In place before the frame, because the lists are read, and the misses logged, while it runs.
  LogCapture log;
  frames(1);
  EXPECT_EQ(bullet.damage, 40);
  EXPECT_EQ(bullet.damageMax, 20);
  EXPECT_EQ(bullet.drainHp, 0);
  EXPECT_TRUE(log.contains("damageMax has no entry for lion 2"));
  EXPECT_TRUE(log.contains("drainHp has no entry for lion 2"));
}

TEST_F(GaugesTest, HatStoredInTheShopIsPutOnAndTheOthersKeepTheirState) {
  prefs.setInt("HatsPlayer", 2);
  SceneObject& head = world.create("Head");
  auto& hats = head.add<game::ActiveHelemtC>();
  for (int i = 0; i < 4; ++i) {
    SceneObject& hat = world.create("Hat" + std::to_string(i), &head);
    // Hat 0 starts out worn. It must still be on beside hat 2 afterwards, as putting on the stored
    // hat takes no other one off.
    hat.setActive(i == 0);
    hats.HatsArry.emplace_back(&hat);
  }
  frames(1);
  EXPECT_TRUE(hats.HatsArry[0]->activeSelf());
  EXPECT_FALSE(hats.HatsArry[1]->activeSelf());
  EXPECT_TRUE(hats.HatsArry[2]->activeSelf());
  EXPECT_FALSE(hats.HatsArry[3]->activeSelf());

  // Changed before the new component is made, since it reads the index in its first frame. Its
  // list is empty, so 9 has no hat and the miss is logged rather than used as an index.
  prefs.setInt("HatsPlayer", 9);
  LogCapture log;
  world.create("Bare").add<game::ActiveHelemtC>();
  frames(1);
  EXPECT_TRUE(log.contains("no hat at index 9"));
}

TEST_F(GaugesTest, AttributePanelCopiesItsValuesToTheRecordTheStoreAndTheSliders) {
  SceneObject& panel = world.create("Attributes");
  auto& record = world.create("Lion0").add<game::MyPlayer>();
  auto& attributes = panel.add<game::PlayerAttributes>();
  Slider* sliders[3];
  // A reference to the array's pointer, so the assignment fills sliders itself and not a copy of
  // the entry.
  for (Slider*& s : sliders) {
    s = &world.create("Slider", &panel).add<Slider>();
    // The range has to take in the largest value copied below, 320.
    s->setRange(0, 500);
  }
  attributes.mPlayer = &record;
  attributes.AtkSlider = sliders[0];
  attributes.defSlider = sliders[1];
  attributes.HealthSlider = sliders[2];
  attributes.Attk = 40;
  attributes.df = 15;
  attributes.health = 320;
  // Names the key for the defence value, while attack and health go under the fixed keys "AtkC"
  // and "HealthC".
  attributes.dfstr = "Lion0Def";
  // No frame is run: the copying has to be finished when send returns, and a false result would
  // mean that nothing took the message.
  ASSERT_TRUE(panel.send("OnMyFunc"));
  EXPECT_EQ(record.AttackPoint, 40);
  EXPECT_EQ(record.DefencePoint, 15);
  EXPECT_EQ(record.TotalHealth, 320);
  EXPECT_EQ(prefs.getInt("AtkC"), 40);
  EXPECT_EQ(prefs.getInt("Lion0Def"), 15);
  EXPECT_EQ(prefs.getInt("HealthC"), 320);
  // The default of -1 can't be mistaken for a stored value, so this shows that "DefC" was not
  // written when another key was named.
  EXPECT_EQ(prefs.getInt("DefC", -1), -1);
  EXPECT_EQ(sliders[0]->value(), 40);
  EXPECT_EQ(sliders[1]->value(), 15);
  EXPECT_EQ(sliders[2]->value(), 320);
}

}  // namespace
}  // namespace mh::test
