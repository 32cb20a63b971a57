/*
 * Puts a StatusC through damage, death, experience, falls, healing and saving, then checks its
 * fields, the preferences and the log. The fixture gives each test its own world, with the game
 * types registered and the global state reset before the test body runs. Characters are set up
 * field by field and their methods called directly; a frame is stepped only where a result waits
 * for one, as removal and the first frame do.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/combat/inventory.h"
#include "game/combat/skill_window.h"
#include "game/combat/status.h"
#include "game/events/global_condition.h"
#include "game/level-play/game_cntroller.h"
#include "game/register.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

using game::StatusC;

class StatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::registerGameTypes();
    // Static values such as freezeAll outlive a test's world, so a new world alone would not clear
    // them.
    game::GlobalConditionC::resetGlobals();
    // The tag lets a test count the copies made from this template.
    world.templates().add("templates/body.json", [](World& w, std::string&) {
      SceneObject& o = w.create("Body");
      o.tag = "Body";
      return &o;
    });
  }

  // The kind serves as both the object's name and characterName, and it is the preference key
  // under which an enemy's death is counted.
  StatusC& character(const std::string& tag, const std::string& kind = "Deer") {
    SceneObject& o = world.create(kind);
    o.tag = tag;
    auto& s = o.add<StatusC>();
    s.characterName = kind;
    return s;
  }

  World world;
  // Declared after world because members are initialised in declaration order and this one is
  // fetched from it.
  Prefs& prefs = world.system<Prefs>();
};

TEST_F(StatusTest, DamageGoesThroughEveryDefenceIncludingNegativeDamage) {
  struct Case {
    int amount;
    const char* text;
    int health;
  } cases[] = {
      {30, "20", 80},  // 30 - (5 + 3 + 2)
      {10, "0", 100},  // equal to the total defence
      {2, "-8", 108},  // below it: health rises above the total
  };
  for (const Case& c : cases) {
    // A new character for each case starts again at 100 health, so nothing carries over from the
    // case before.
    auto& s = character("Enemy");
    s.def = 5;
    s.addDef = 3;
    s.buffDef = 2;
    EXPECT_EQ(s.OnDamage(c.amount, 0), c.text);
    EXPECT_EQ(s.health, c.health);
    EXPECT_FALSE(s.dead);
  }
}

TEST_F(StatusTest, EnemyDeathCountsItsKindOnceRemovesItAndLeavesItsBody) {
  auto& s = character("Enemy", "Zebra");
  s.health = 10;
  s.deathBody = {"templates/body.json"};
  // Taken before the hit because the reference s dangles once the removal has happened, while a
  // handle then reads empty.
  Handle<SceneObject> zebra(s.object());
  // Starting from 4 shows that a death adds one to the stored count instead of overwriting it.
  prefs.setInt("Zebra", 4);
  EXPECT_EQ(s.OnDamage(10, 0), "10");
  EXPECT_EQ(s.health, 0);
  EXPECT_TRUE(s.dead);
  EXPECT_FALSE(s.isEnabled());
  // A second hit in the same frame, before the removal takes effect, counts nothing more.
  s.OnDamage(50, 0);
  EXPECT_EQ(prefs.getInt("Zebra"), 5);
  EXPECT_TRUE(zebra);  // removal waits for the end of the frame
  world.step(1.0f / 60);
  EXPECT_FALSE(zebra);
  // Two hits landed, yet the body was left once.
  EXPECT_EQ(world.findAllWithTag("Body").size(), 1u);
}

TEST_F(StatusTest, DeathsAreCountedPerKindAndOnlyForEnemies) {
  LogCapture log;
  character("Enemy", "Boar").OnDamage(1000, 0);
  character("Enemy", "Boar").OnDamage(1000, 0);
  character("Ally", "Wolf").OnDamage(1000, 0);
  character("Enemy", "").OnDamage(1000, 0);
  EXPECT_EQ(prefs.getInt("Boar"), 2);
  EXPECT_EQ(prefs.getInt("Wolf"), 0);
  EXPECT_EQ(prefs.getInt(""), 1);  // an unnamed kind counts under the empty key
  // None of the four has a deathBody, and the log line does not depend on the tag: the ally's
  // death writes it too.
  EXPECT_EQ(log.count("This Object didn't assign the Death Body"), 4);
}

TEST_F(StatusTest, PlayerDeathFailsTheLevelOrOnlyLogsWithoutAController) {
  {
    // The inner block ends this capture before a controller exists.
    LogCapture log;
    character("Player", "Lion").OnDamage(1000, 0);
    EXPECT_TRUE(log.contains("no level controller"));
  }
  auto& controller = world.create("Controller").add<game::GameCntroller>();
  // The controller must be registered in ins as soon as it is added, since no frame is stepped
  // before the next death.
  ASSERT_EQ(game::GameCntroller::ins.get(), &controller);
  character("Player", "Lion").OnDamage(1000, 0);
  EXPECT_TRUE(controller.levelCompleted);

  // A controller that is gone hears no more deaths: the next one only logs.
  world.remove(controller.object());
  // Removal takes effect at the end of this step, so the controller reference must not be used
  // after it.
  world.step(0.1f);
  LogCapture log;
  character("Player", "Lion").OnDamage(1000, 0);
  EXPECT_TRUE(log.contains("no level controller"));
}

TEST_F(StatusTest, MessageWhenDeadReachesTheCharactersOwnComponents) {
  auto& s = character("Enemy");
  s.sendMsgWhenDead = "CalculateStatus";  // any declared operation of its own components
  // CalculateStatus derives the total from maxHealth, so a total of 50 shows that the message
  // arrived.
  s.maxHealth = 50;
  s.OnDamage(1000, 0);
  EXPECT_EQ(s.totalMaxHealth, 50);
}

TEST_F(StatusTest, ExperienceLevelsUpAsOftenAsTheTotalAllows) {
  auto& s = character("Player", "Lion");
  auto& skills = s.object().add<game::SkillWindowC>();
  // 90 + 150 = 240. Level 2 costs 100 and leaves 140, level 3 costs 125 and leaves 15, which is
  // short of the next 156.
  s.exp = 90;
  s.health = 10;
  s.gainEXP(150);
  EXPECT_EQ(s.level, 3);
  EXPECT_EQ(s.maxExp, 156);
  EXPECT_EQ(s.exp, 15);
  EXPECT_FLOAT_EQ(s.maxHealth, 140.0f);
  EXPECT_EQ(s.maxMana, 120);
  EXPECT_EQ(s.statusPoint, 10);
  EXPECT_EQ(s.skillPoint, 2);
  EXPECT_EQ(s.health, s.totalMaxHealth);
  EXPECT_EQ(s.mana, s.totalMaxMana);
  EXPECT_EQ(skills.learntUpToLevel, 3);

  std::vector<int> maxExps;
  auto& fresh = character("Player", "Lion");
  for (int i = 0; i < 5; ++i) {
    maxExps.push_back(fresh.maxExp);
    // Gains exactly what is missing: reaching maxExp is enough to level up.
    fresh.gainEXP(fresh.maxExp - fresh.exp);
  }
  // Each maximum is the one before times 1.25 with the fraction dropped, and the cut value is
  // carried on: 125 gives 156.25, so 156, then 195, then 243.75, so 243.
  EXPECT_EQ(maxExps, (std::vector<int>{100, 125, 156, 195, 243}));
}

TEST_F(StatusTest, FallingDamageIsAPercentageOfBaseHealthRoundedDown) {
  LogCapture log;
  auto& a = character("Player", "Lion");
  a.FallingDamage(25);
  EXPECT_EQ(a.health, 75);
  EXPECT_TRUE(log.contains("Falling 25"));
  auto& b = character("Player", "Lion");
  // 25% of 99.9 is 24.975, cut to 24, and 100 - 24 = 76.
  b.maxHealth = 99.9f;
  b.FallingDamage(25);
  EXPECT_EQ(b.health, 76);
  EXPECT_TRUE(log.contains("Falling 24"));
  EXPECT_FALSE(b.dead);  // a fall does not mark the status dead, even when it kills

  game::GlobalConditionC::freezeAll = true;
  // Drops the two earlier falls, which would otherwise fail the check for an empty log.
  log.clear();
  auto& c = character("Player", "Lion");
  c.FallingDamage(50);
  EXPECT_EQ(c.health, 100);
  EXPECT_TRUE(log.lines().empty());
  game::GlobalConditionC::freezeAll = false;
}

TEST_F(StatusTest, HealAndCalculateStatusClampToTheTotals) {
  auto& s = character("Player", "Lion");
  s.health = 80;
  s.Heal(50, 0);
  EXPECT_EQ(s.health, 100);
  // 60.7 + 5 is cut to 65, and the health of 100 comes down to that total.
  s.maxHealth = 60.7f;
  s.addHP = 5;
  s.atk = 7;
  s.buffAtk = 3;
  s.CalculateStatus();
  EXPECT_EQ(s.totalMaxHealth, 65);
  EXPECT_EQ(s.health, 65);
  EXPECT_EQ(s.addAtk, 10);
}

TEST_F(StatusTest, StartTakesTheKindsNameAndComputesTotals) {
  // Built without the helper so that the object's name differs from characterName and the renaming
  // shows.
  SceneObject& o = world.create("Model");
  auto& s = o.add<StatusC>();
  s.characterName = "Buffalo";
  s.health = 500;
  world.step(1.0f / 60);
  EXPECT_EQ(o.name, "Buffalo");
  EXPECT_EQ(s.health, 100);
}

TEST_F(StatusTest, SaveDataWritesTheStatusAndTheRecordsThatArePresent) {
  auto& s = character("Player", "Lion");
  s.level = 4;
  s.maxHealth = 120.5f;
  auto& inv = s.object().add<game::InventoryC>();
  inv.cash = 77;
  inv.itemSlot = {3, 0};
  inv.itemQuantity = {2, 0};
  LogCapture log;
  s.SaveData();
  EXPECT_EQ(prefs.getInt("PreviousSave"), 10);
  EXPECT_EQ(prefs.getString("TempName"), "Lion");
  EXPECT_EQ(prefs.getInt("TempPlayerLevel"), 4);
  EXPECT_FLOAT_EQ(prefs.getFloat("TempPlayerMaxHP"), 120.5f);
  EXPECT_EQ(prefs.getInt("TempCash"), 77);
  EXPECT_EQ(prefs.getInt("TempItem0"), 3);
  EXPECT_EQ(prefs.getInt("TempItemQty0"), 2);
  // The default of -1 tells an absent key from a stored size of 0.
  EXPECT_EQ(prefs.getInt("TempQuestSize", -1), -1);  // no quest list: no quest keys
  EXPECT_TRUE(log.contains("Saved"));
}

}  // namespace
}  // namespace mh::test
