/*
 * Tests the damage carrier: how Setting rolls its damage, how contact with a target applies it,
 * and what follows from a hit. Most tests make a carrier and characters through the combat
 * fixture, set the carrier's fields by hand and deliver the contact with touch, so results don't
 * depend on the physics step; the last test goes through real trigger contact. Health, pop-ups and
 * messages are then read back. A carrier carries state from one hit to the next, so the order of
 * the touches matters wherever it penetrates.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "game/level-play/game_cntroller.h"
#include "tests/combat/combat_fixture.h"

namespace mh::test {
namespace {

using game::AtkType;
using game::StatusC;

class CarrierTest : public CombatFixture {};

// The ends come from (10 + 30) x 85 / 100 = 34 and (19 + 30) x 114 / 100 = 55.86, cut to 55. With
// 5000 rolls both ends should turn up.
TEST_F(CarrierTest, DamageRollCoversExactlyItsRangeForEitherAttackType) {
  // damage 10..19 plus attack 30, times 85..114 percent: 34 .. 55.
  for (AtkType type : {AtkType::Physic, AtkType::Magic}) {
    // Both types roll from the same seed, so they are compared on equal draws.
    world.random().reseed(7);
    auto& c = carrier("Player");
    c.AttackType = type;
    int lowest = 1000, highest = 0;
    // Calling Setting again on one carrier must work the damage out afresh; a total that built up
    // would soon leave the range.
    for (int i = 0; i < 5000; ++i) {
      // The attack value of the other type must play no part.
      if (type == AtkType::Physic)
        c.Setting(30, 500, "Player", nullptr);
      else
        c.Setting(500, 30, "Player", nullptr);
      lowest = std::min(lowest, c.totalDamage);
      highest = std::max(highest, c.totalDamage);
    }
    EXPECT_EQ(lowest, 34);
    EXPECT_EQ(highest, 55);
    // playerAttack holds the attack value of the type in use, whichever argument it came from.
    EXPECT_EQ(c.playerAttack, 30);
  }
}

TEST_F(CarrierTest, SettingTakesTheSideAndAttackerAndVarianceZeroRollsNoSpread) {
  SceneObject& hyena = world.create("Hyena");
  auto& c = carrier("Player");
  // Set with no frame run before Setting, since the carrier's start would raise a variance of 0 to
  // 1. The total is then just 12 + 30.
  c.variance = 0;
  c.damage = c.damageMax = 12;
  c.Setting(30, 0, "Enemy", &hyena);
  EXPECT_EQ(c.totalDamage, 42);
  EXPECT_EQ(c.shooterTag, "Enemy");
  EXPECT_EQ(c.shooter.get(), &hyena);
}

TEST_F(CarrierTest, StartClampsVariance) {
  const std::pair<int, int> cases[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {99, 99}, {100, 100}, {150, 100}};
  for (auto [given, kept] : cases) {
    auto& c = carrier("Player");
    c.variance = given;
    // The clamp to 1..100 happens when the carrier starts, so the value is set first and read
    // after one frame.
    frames(1);
    EXPECT_EQ(c.variance, kept) << given;
  }
}

TEST_F(CarrierTest, CriticalRuleDoublesWhenTheDrawIsAtMostTheChance) {
  StatusC& deer = character("Deer", "Enemy");
  for (int chance : {0, 1, 50, 100, 150}) {
    int criticals = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
      // Refilled for each seed, as 300 hits of 30 or 60 would use up any fixed amount.
      deer.health = 1000;
      auto& c = carrier("Player");
      c.criticalChance = chance;
      c.totalDamage = 30;
      // Reseeded right before the contact so that the critical draw is the first one taken, the
      // same draw that the mirror generator makes below. A new random call earlier in the hit
      // would put the two out of step.
      world.random().reseed(seed);
      Random mirror(seed);
      // A chance of 0 needs its own test: a draw of 0 is at most 0 and would otherwise count as
      // critical.
      const bool expected = chance >= 1 && mirror.range(0, 100) <= std::min(chance, 100);
      touch(c, deer.object());
      EXPECT_EQ(c.totalDamage, expected ? 60 : 30);
      EXPECT_EQ(deer.health, 1000 - c.totalDamage);
      ASSERT_FALSE(popups().empty());
      EXPECT_EQ(popups().back()->critical, expected);
      // A chance above 100 is cut to 100 on the carrier itself, so 150 reads back as 100.
      EXPECT_EQ(c.criticalChance, std::min(chance, 100));
      criticals += expected;
      frames(1);  // the spent carrier goes
    }
    if (chance == 0) {
      EXPECT_EQ(criticals, 0);
    } else if (chance == 1) {
      EXPECT_GT(criticals, 0);  // r in {0, 1}: about one hit in fifty
      EXPECT_LT(criticals, 20);
    } else if (chance >= 100) {
      EXPECT_EQ(criticals, 300);
    }
  }
}

TEST_F(CarrierTest, ContactTableDecidesWhoIsHurtAndWhetherTheCarrierGoes) {
  struct Case {
    const char* side;
    const char* target;
    bool hurts;
    bool removed;
  } cases[] = {
      {"Player", "Enemy", true, true},      {"Enemy", "Player", true, true},  {"Enemy", "Ally", true, true},
      {"Player", "Civilian", false, true},  {"Player", "Ally", false, false}, {"Player", "Player", false, false},
      {"Player", "Untagged", false, false}, {"Enemy", "Enemy", false, false}, {"Enemy", "Civilian", false, false},
      {"Ally", "Enemy", false, false},
  };
  // A carrier can vanish without hurting, as on a civilian struck from the player's side, so the
  // two outcomes are checked separately.
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.side) + " -> " + k.target);
    StatusC& target = character("Target", k.target);
    auto& c = carrier(k.side);
    c.totalDamage = 25;
    // Pop-ups from earlier rows may still be in the world, so only the difference is compared.
    const size_t popupsBefore = popups().size();
    touch(c, target.object());
    EXPECT_EQ(target.health, k.hurts ? 75 : 100);
    EXPECT_EQ(c.object().removing(), k.removed);
    EXPECT_EQ(popups().size() - popupsBefore, k.hurts ? 1u : 0u);
  }
}

TEST_F(CarrierTest, PlayerHitShowsReportsFlinchesAndDrainsInOrder) {
  auto& controller = world.create("GameController").add<game::GameCntroller>();
  // The lion stands behind the carrier and off the line to the deer, which lets the flinch
  // direction below show where it is measured from.
  StatusC& lion = character("Lion", "Player", {0, 0, -4});
  lion.health = 50;
  auto& display = lion.object().add<HealthDisplayProbe>();
  StatusC& deer = character("Deer", "Enemy", {3, 0, 4});
  // The fraction shows that the display receives whole numbers: 120.9 is reported as 120.
  deer.maxHealth = 120.9f;
  deer.health = 120;
  auto& probe = deer.object().add<MessageProbe>();

  auto& c = carrier("Player", {0, 0, 0}, &lion.object());
  c.totalDamage = 25;
  c.flinch = true;
  c.hitEffect = {kSpark};
  c.drainHp = 10;
  touch(c, deer.object());

  EXPECT_EQ(deer.health, 95);
  EXPECT_EQ(c.popDamage, "25");
  auto shown = popups();
  ASSERT_EQ(shown.size(), 2u);
  // The hit's number stands at the target, in the template's colour.
  EXPECT_EQ(shown[0]->damage, "25");
  EXPECT_EQ(shown[0]->transform().position(), (Vec3{3, 0, 4}));
  EXPECT_EQ(shown[0]->fontStyle.textColor, kTemplateColour);
  // 25 x 10 % = 2.5: the drain heals 2 and shows it green above the lion.
  EXPECT_EQ(shown[1]->damage, "+ 2");
  EXPECT_EQ(shown[1]->fontStyle.textColor, game::DamagePopupC::kGreen);
  EXPECT_EQ(shown[1]->transform().position(), (Vec3{0, 0.75f, -4}));
  EXPECT_EQ(lion.health, 52);

  ASSERT_EQ(display.calls.size(), 1u);
  EXPECT_EQ(display.calls[0].maxHp, 120);
  EXPECT_EQ(display.calls[0].target, &deer.object());
  EXPECT_EQ(display.calls[0].name, "Deer");

  ASSERT_EQ(probe.flinches.size(), 1u);
  // The direction is the unit vector from the carrier to the target: (3, 0, 4) / 5. Measured from
  // the lion it would be (3, 0, 8) scaled down instead.
  EXPECT_NEAR(probe.flinches[0].x, 0.6f, 1e-5);
  EXPECT_NEAR(probe.flinches[0].z, 0.8f, 1e-5);
  ASSERT_EQ(countTagged("Effect"), 1u);
  EXPECT_EQ(world.findWithTag("Effect")->transform().position(), (Vec3{0, 0, 0}));

  // The level controller remembers the animal last hit from the player's side.
  EXPECT_EQ(controller.MyEnemy.get(), &deer.object());
  EXPECT_TRUE(c.object().removing());
}

TEST_F(CarrierTest, EnemyHitShowsRedAtTheCarrierAndNeverReports) {
  auto& controller = world.create("GameController").add<game::GameCntroller>();
  StatusC& hyena = character("Hyena", "Enemy", {0, 0, -3});
  hyena.health = 10;
  StatusC& lion = character("Lion", "Player", {0, 0, 2});
  // Defence comes off first, so 25 - 5 = 20 is dealt and 10 % of that, 2, goes back to the hyena.
  lion.def = 5;
  auto& c = carrier("Enemy", {0, 1, 1}, &hyena.object());
  c.totalDamage = 25;
  c.drainHp = 10;
  // Set to certain on purpose, so a critical roll on the enemy side could not go unnoticed.
  c.criticalChance = 100;
  touch(c, lion.object());

  EXPECT_EQ(lion.health, 80);
  auto shown = popups();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->damage, "20");
  EXPECT_FALSE(shown[0]->critical);  // enemies never strike critically
  EXPECT_EQ(shown[0]->transform().position(), (Vec3{0, 1, 1}));
  EXPECT_EQ(shown[0]->fontStyle.textColor, game::DamagePopupC::kRed);
  EXPECT_EQ(shown[1]->damage, "2");  // no "+ " for the enemy side
  EXPECT_EQ(hyena.health, 12);
  EXPECT_FALSE(controller.MyEnemy);
  EXPECT_TRUE(c.object().removing());
}

// The drain is a whole-number percentage of the damage after defence: 25 x 10 / 100 = 2. Results
// below 1 are raised to 1, even when the damage is zero or negative, but a drainHp of 0 switches
// the drain off altogether.
TEST_F(CarrierTest, DrainGivesAtLeastOneForEveryDamageNumber) {
  struct Case {
    int drainHp;
    int amount;  // against the target's defence of 5
    int healed;
  } cases[] = {
      {10, 10, 1},                // 5 dealt: 50 / 100 rounds to nothing, but a drain is at least 1
      {10, 30, 2},                // 25 dealt
      {10, 5, 1},                 // 0 dealt
      {10, 2, 1},                 // -3 dealt
      {100, 30, 25}, {0, 30, 0},  // off
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.amount);
    StatusC& lion = character("Lion", "Player");
    // Starts low to leave room for the largest heal in the table, 25.
    lion.health = 10;
    StatusC& deer = character("Deer", "Enemy");
    deer.def = 5;
    auto& c = carrier("Player", {0, 0, 0}, &lion.object());
    c.drainHp = k.drainHp;
    c.totalDamage = k.amount;
    touch(c, deer.object());
    EXPECT_EQ(lion.health, 10 + k.healed);
  }
}

TEST_F(CarrierTest, ExplosionHitsEveryOpposingColliderInItsRadiusOnce) {
  StatusC& hit = character("Hit", "Enemy", {1, 0, 0});
  StatusC& near = character("Near", "Enemy", {0, 0, 15});
  StatusC& far = character("Far", "Enemy", {0, 0, 25});
  StatusC& wolf = character("Wolf", "Ally", {2, 0, 0});
  StatusC& lion = character("Lion", "Player", {-2, 0, 0});
  // High health lets repeated hits show as exact differences, with nobody dying on the way.
  for (StatusC* s : {&hit, &near, &far, &wolf, &lion}) s->health = 500;
  auto& c = carrier("Player");
  c.totalDamage = 30;
  c.penetrate = true;
  c.bombHitSetting.enable = true;
  c.bombHitSetting.bombEffect = {kBoom};
  touch(c, hit.object());

  // 500 - 30 - 30. The target of the contact is not left out of the blast it sets off.
  EXPECT_EQ(hit.health, 440);  // the direct hit and the blast
  EXPECT_EQ(near.health, 470);
  EXPECT_EQ(far.health, 500);
  EXPECT_EQ(wolf.health, 500);
  EXPECT_EQ(lion.health, 500);
  // Two numbers for the struck target and one for the near one; targets outside the radius or on
  // the same side show none.
  EXPECT_EQ(popups().size(), 3u);
  EXPECT_EQ(countTagged("Boom"), 1u);
  // The flag is cleared by the blast, which is what keeps a penetrating carrier from exploding on
  // its next target.
  EXPECT_FALSE(c.bombHitSetting.enable);

  // The carrier goes on (it penetrates) but explodes only once.
  touch(c, near.object());
  EXPECT_EQ(near.health, 440);
  EXPECT_EQ(hit.health, 440);
  EXPECT_EQ(countTagged("Boom"), 1u);
}

TEST_F(CarrierTest, EnemyExplosionHurtsTheLionAndItsAlliesInRed) {
  StatusC& lion = character("Lion", "Player", {0, 0, 3});
  StatusC& wolf = character("Wolf", "Ally", {3, 0, 0});
  StatusC& boar = character("Boar", "Enemy", {-3, 0, 0});
  auto& c = carrier("Enemy");
  c.totalDamage = 10;
  c.bombHitSetting.enable = true;
  touch(c, lion.object());
  // The lion takes the contact and the blast, 10 each, while the wolf takes the blast alone.
  EXPECT_EQ(lion.health, 80);
  EXPECT_EQ(wolf.health, 90);
  EXPECT_EQ(boar.health, 100);
  for (auto* p : popups()) EXPECT_EQ(p->fontStyle.textColor, game::DamagePopupC::kRed);
  EXPECT_EQ(popups().size(), 3u);
}

TEST_F(CarrierTest, CriticalDoublingStaysForLaterHitsAndShakesTheFollowCamera) {
  game::ARPGcameraC* follow = nullptr;
  // Hands back the camera's follow component, whose shaking state is read further down.
  mainCamera(&follow);
  StatusC& a = character("A", "Enemy");
  StatusC& b = character("B", "Enemy");
  a.health = b.health = 500;
  auto& c = carrier("Player");
  c.totalDamage = 30;
  c.penetrate = true;
  c.criticalChance = 100;
  touch(c, a.object());
  touch(c, b.object());
  // The doubled total is written back to the carrier: 30 becomes 60 for the first target and 120
  // for the second, so 500 - 120 = 380.
  EXPECT_EQ(a.health, 440);
  EXPECT_EQ(b.health, 380);  // 60 doubled again
  // The first critical hit shakes the camera; the second, while it still shakes, is dropped.
  EXPECT_TRUE(follow->onShaking);
  EXPECT_FLOAT_EQ(follow->shakingv, 0.5f);
  // The shake is still on after 0.3 s and over by 0.4 s, so the two waits bracket its end.
  seconds(0.3f);
  EXPECT_TRUE(follow->onShaking);
  seconds(0.1f);
  EXPECT_FALSE(follow->onShaking);
  EXPECT_FALSE(c.object().removing());
}

TEST_F(CarrierTest, MagicCarrierHurtsNobodyButStillShowsFlinchesExplodesAndReports) {
  auto& controller = world.create("GameController").add<game::GameCntroller>();
  StatusC& deer = character("Deer", "Enemy");
  auto& probe = deer.object().add<MessageProbe>();
  auto& c = carrier("Player");
  c.AttackType = AtkType::Magic;
  c.totalDamage = 40;
  c.flinch = true;
  c.bombHitSetting.enable = true;
  c.drainHp = 50;
  touch(c, deer.object());
  EXPECT_EQ(deer.health, 100);
  ASSERT_EQ(popups().size(), 2u);  // the hit and the blast; no drain without a damage number
  // Magic leaves the damage text empty, but the pop-up is still made.
  EXPECT_EQ(popups()[0]->damage, "");
  // One flinch comes from the contact and one from the blast.
  EXPECT_EQ(probe.flinches.size(), 2u);
  EXPECT_FALSE(c.bombHitSetting.enable);
  EXPECT_EQ(controller.MyEnemy.get(), &deer.object());
}

TEST_F(CarrierTest, MissingPiecesAreSkippedNotFatal) {
  // No pop-up template, no level controller, a shooter that has gone, a target without a status.
  SceneObject& gone = world.create("Gone");
  StatusC& deer = character("Deer", "Enemy");
  auto& c = carrier("Player", {0, 0, 0}, &gone);
  c.Popup = {};
  c.drainHp = 50;
  c.penetrate = true;
  c.totalDamage = 20;
  // Removal takes effect with the frame below, so by the time of the hit the shooter handle is
  // empty and the drain has nobody to heal.
  world.remove(gone);
  frames(1);
  touch(c, deer.object());
  EXPECT_EQ(deer.health, 80);
  EXPECT_TRUE(popups().empty());

  // The tag makes it a valid target while it has no status to take damage. Penetration kept the
  // carrier alive after the deer, so it can be used again here.
  SceneObject& rock = world.create("Rock");
  rock.tag = "Enemy";
  touch(c, rock);
  EXPECT_EQ(c.popDamage, "20");  // the last real hit's text stays
}

TEST_F(CarrierTest, TriggerContactThroughPhysicsHitsOnce) {
  StatusC& deer = character("Deer", "Enemy", {0, 0, 5});
  auto& c = carrier("Player", {0, 0, 0});
  c.totalDamage = 30;
  // Penetration keeps the carrier in the world; otherwise its removal after the first hit would
  // hide a repeated one.
  c.penetrate = true;
  // The carrier first spends two frames away from the deer, so the later move counts as entering.
  // It then overlaps for several frames, and 100 - 30 = 70 shows that staying inside adds no hits.
  frames(2);
  c.object().transform().setPosition({0, 0, 5});
  frames(5);
  EXPECT_EQ(deer.health, 70);
}

}  // namespace
}  // namespace mh::test
