/*
 * Covers how creatures enter, move between and return to scenes, and what befalls them there:
 * player spawning, teleporting, pets, monster respawn, experience, falls and the interaction
 * button. SetUp registers templates that build small objects in code under the paths the
 * components ask for, so no asset files are read. Components do their work over the following
 * steps, and tests then look objects up by tag, name or handle. Some state is static, such as the
 * main camera, the main player, the freeze flag and the load flag; several tests set or reset it
 * between phases.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "game/combat/attack_trigger.h"
#include "game/combat/fall_damage.h"
#include "game/combat/gain_exp.h"
#include "game/combat/mount.h"
#include "game/combat/registered_peers.h"
#include "game/combat/respawn_monster.h"
#include "game/combat/spawn_pet.h"
#include "game/combat/spawn_player.h"
#include "game/combat/teleporter.h"
#include "game/events/global_condition.h"
#include "tests/combat/combat_fixture.h"

namespace mh::test {
namespace {

using game::AttackTriggerC;
using game::BulletStatusC;
using game::StatusC;

class SpawnTest : public CombatFixture {
 protected:
  static constexpr const char* kLion = "templates/lion.json";
  static constexpr const char* kPet = "templates/pet.json";
  static constexpr const char* kDeer = "templates/deer.json";

  void SetUp() override {
    CombatFixture::SetUp();
    // Only the tag and a status: enough for the spawn marker to place a lion and for tests to find
    // it by tag.
    world.templates().add(kLion, [](World& w, std::string&) {
      SceneObject& o = w.create("Lion");
      o.tag = "Player";
      o.add<StatusC>();
      return &o;
    });
    // Captures the fixture because the death message has to be counted outside the pet, which is
    // gone when the count is read.
    world.templates().add(kPet, [this](World& w, std::string&) {
      SceneObject& o = w.create("Wolf");
      o.tag = "Ally";
      auto& s = o.add<StatusC>();
      s.characterName = "Wolf";
      s.sendMsgWhenDead = "Ping";
      s.deathBody = {kBody};
      o.add<MessageProbe>().pingsOut = &petDeathMessages;
      // The companion is known here by its type name only, so the registry creates it.
      o.add(TypeRegistry::global().find(game::kCompanionType)->create());
      return &o;
    });
    // Has no status: the respawn tests look only at its tag, name and position.
    world.templates().add(kDeer, [](World& w, std::string&) {
      SceneObject& o = w.create("Deer");
      o.tag = "Enemy";
      return &o;
    });
  }

  // Reads back the position saved in the preferences, which spawning and teleporting are both
  // expected to update.
  Vec3 storedPosition() { return {prefs.getFloat("PlayerX"), prefs.getFloat("PlayerY"), prefs.getFloat("PlayerZ")}; }
  void steps(int n) { frames(n, FrameTime::kPhysicsStep); }
  int petDeathMessages = 0;
};

TEST_F(SpawnTest, FirstEntryCreatesTheLionAtTheMarkerAndHandsItToTheCamera) {
  game::ARPGcameraC* follow = nullptr;
  SceneObject& camera = mainCamera(&follow);
  SceneObject& marker = world.create("PlayerSpawn");
  marker.transform().setPosition({5, 1, 7});
  marker.transform().setEulerAngles({0, 90, 0});
  auto& spawn = marker.add<game::SpawnPlayerC>();
  spawn.player = {kLion};
  steps(1);

  SceneObject* lion = world.findWithTag("Player");
  ASSERT_NE(lion, nullptr);
  EXPECT_EQ(lion->transform().position(), (Vec3{5, 1, 7}));
  // The marker's yaw of 90 turns forward to +x, so this shows that the rotation is taken over
  // along with the position.
  EXPECT_NEAR(lion->transform().forward().x, 1, 1e-5);
  EXPECT_EQ(spawn.mainCam.get(), &camera);
  EXPECT_EQ(follow->target.get(), lion);
  EXPECT_EQ(storedPosition(), (Vec3{5, 1, 7}));
  const Screen& screen = world.system<Platform>().screen();
  EXPECT_TRUE(screen.cursorLocked());
  EXPECT_FALSE(screen.cursorVisible());
}

TEST_F(SpawnTest, TeleportCarriesTheLionAndItsCameraToTheNamedSpawnPoint) {
  for (bool loadingSavedGame : {false, true}) {
    SCOPED_TRACE(loadingSavedGame);
    // The new scene brings its own camera and a spawn marker with a lion template. The arriving
    // lion and its camera must win over both, which the tag checks below confirm.
    world.scenes().add("Snow", [](World& w, std::string&) {
      SceneObject& point = w.create("PlayerSpawn1");
      point.transform().setPosition({20, 0, 30});
      point.transform().setEulerAngles({0, 180, 0});
      w.create("Main Camera").tag = "MainCamera";
      w.create("Marker").add<game::SpawnPlayerC>().player = {kLion};
      return true;
    });
    // The lion hangs under a rig, so it stands at (2, 0, 2) + (0, 1, 0) = (2, 1, 2) in the world.
    SceneObject& rig = world.create("LionRig");
    rig.transform().setPosition({2, 0, 2});
    SceneObject& lion = world.create("Lion", &rig);
    lion.tag = "Player";
    lion.transform().setLocalPosition({0, 1, 0});
    auto& status = lion.add<StatusC>();
    lion.add<BoxCollider>();
    lion.add<AttackTriggerC>();
    SceneObject& camera = mainCamera();
    // Nothing carries the horse or the gate across, so both must disappear with the old scene.
    SceneObject& horse = world.create("Horse");
    horse.tag = "Mount";
    horse.add<game::MountC>();
    SceneObject& gate = world.create("Gate");
    gate.add<BoxCollider>().isTrigger = true;
    auto& teleporter = gate.add<game::TeleporterC>();
    teleporter.teleportToMap = "Snow";
    steps(1);
    // The later check that this same camera survives means something only if the controller has
    // taken it as its own.
    ASSERT_EQ(AttackTriggerC::Maincam.get(), &camera);

    touch(teleporter, lion);
    EXPECT_EQ(status.spawnPointName, "PlayerSpawn1");
    // Set between the touch and the steps that load the scene. It has to be false again
    // afterwards, or the next scene entry would count as a loaded game too.
    game::SpawnPlayerC::onLoadGame = loadingSavedGame;
    steps(2);

    EXPECT_EQ(world.sceneName(), "Snow");
    ASSERT_EQ(world.findWithTag("Player"), &lion);
    EXPECT_EQ(world.findAllWithTag("Player").size(), 1u);  // no second lion from the marker
    EXPECT_EQ(world.findAllWithTag("MainCamera"), std::vector<SceneObject*>{&camera});
    EXPECT_FALSE(world.find("Horse"));
    EXPECT_FALSE(world.find("Gate"));
    // A loaded game keeps the lion where it was. Otherwise it goes to the point, (20, 0, 30), with
    // its local height of 1 kept on top.
    const Vec3 expected = loadingSavedGame ? Vec3{2, 1, 2} : Vec3{20, 1, 30};
    EXPECT_NEAR(glm::distance(lion.transform().position(), expected), 0, 1e-4);
    EXPECT_NEAR(glm::distance(storedPosition(), expected), 0, 1e-4);
    EXPECT_FALSE(game::SpawnPlayerC::onLoadGame);

    for (SceneObject* o : world.roots()) world.remove(*o);
    steps(1);
    // Static, so it is cleared before the next pass creates a camera of its own.
    AttackTriggerC::Maincam.reset();
  }
}

TEST_F(SpawnTest, TeleporterIgnoresOthersAndAFrozenLionWhenMountsMayNotEnter) {
  SceneObject& gate = world.create("Gate");
  auto& teleporter = gate.add<game::TeleporterC>();
  // No scene of this name is registered here; the log check below relies on a load attempt
  // mentioning the name.
  teleporter.teleportToMap = "Nowhere";
  teleporter.allowMountEnter = false;
  StatusC& deer = character("Deer", "Enemy");
  StatusC& lion = character("Lion", "Player");
  // The freeze flag together with allowMountEnter = false is what holds the lion back; once the
  // flag is cleared, the same touch works.
  game::GlobalConditionC::freezePlayer = true;
  touch(teleporter, deer.object());
  touch(teleporter, lion.object());
  EXPECT_EQ(lion.spawnPointName, "");
  // Capture has to begin before the step, in which a requested load would be carried out.
  LogCapture log;
  steps(1);
  EXPECT_FALSE(log.contains("Nowhere"));  // no load was asked for
  game::GlobalConditionC::freezePlayer = false;
  touch(teleporter, lion.object());
  EXPECT_EQ(lion.spawnPointName, "PlayerSpawn1");
}

TEST_F(SpawnTest, SummonReplacesThePetAndScalesItToTheSummonersLevel) {
  StatusC& lion = character("Lion", "Player");
  lion.level = 50;
  lion.transform().setEulerAngles({0, 90, 0});
  auto& controller = lion.object().add<AttackTriggerC>();
  // Builds a carrier shot by the lion and returns a handle, since the carrier removes itself once
  // the pet exists.
  auto summon = [&](Vec3 at) {
    BulletStatusC& c = carrier("Player", at, &lion.object());
    auto& pet = c.object().add<game::SpawnPetC>();
    pet.petPrefab = {kPet};
    pet.autoSetLvStatus = true;
    pet.maxStatus.atk = 205;
    return Handle<SceneObject>(c.object());
  };
  Handle<SceneObject> first = summon({1, 0, 1});
  steps(1);
  EXPECT_FALSE(first);
  SceneObject* wolf = controller.pet.get();
  ASSERT_NE(wolf, nullptr);
  // The pet appears 0.3 above the carrier's position but faces the way the summoner does.
  EXPECT_NEAR(glm::distance(wolf->transform().position(), Vec3{1, 0.3f, 1}), 0, 1e-5);
  EXPECT_NEAR(wolf->transform().forward().x, 1, 1e-5);
  // The companion's type is not included here, so its master is read by field name through
  // reflection.
  Value master;
  ASSERT_TRUE(getField(*game::findComponentNamed(*wolf, game::kCompanionType), "master", master));
  EXPECT_EQ(master.toObject(), &lion.object());
  // Level 50 gives 2 from the minimum and 101 from the maximum; the interpolation test below shows
  // the division.
  EXPECT_EQ(wolf->get<StatusC>()->atk, 103);

  // The second summon removes this wolf. From then on the raw pointer serves only for comparing
  // addresses.
  Handle<SceneObject> oldPet(wolf);
  summon({4, 0, 4});
  steps(1);
  // The old pet goes through an ordinary death: it sends its message and leaves a body, and is not
  // just deleted.
  EXPECT_EQ(petDeathMessages, 1);
  EXPECT_FALSE(oldPet);
  ASSERT_TRUE(controller.pet);
  EXPECT_NE(controller.pet.get(), wolf);
  EXPECT_EQ(countTagged("Body"), 1u);
  EXPECT_EQ(prefs.getInt("Wolf"), 0);  // an ally's death is never counted
}

TEST_F(SpawnTest, PetStatisticsInterpolateInIntegerSteps) {
  struct Case {
    // low and high are the two truncated parts of atk. At level 50 of 100 they are 50 x 5 / 99 = 2
    // and 49 x 205 / 99 = 101, together 103. A maximum level of 1 would make the divisor 0, and
    // the statistics are then expected to be 0.
    int maxLevel, level, atk, low, high;
  } cases[] = {
      {100, 1, 5, 5, 0}, {100, 100, 205, 0, 205}, {100, 50, 103, 2, 101}, {1, 1, 0, 0, 0}, {1, 40, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    SceneObject& pet = world.create("Pet");
    auto& status = pet.add<StatusC>();
    auto& spawner = world.create("Summon").add<game::SpawnPetC>();
    spawner.maxLevel = k.maxLevel;
    spawner.currentLv = k.level;
    spawner.minStatus = {5, 5, 5, 5, 100, 50};
    spawner.maxStatus = {205, 5, 5, 5, 1000, 500};
    spawner.CalculateStatLv(&pet);
    EXPECT_EQ(status.atk, k.atk);
    EXPECT_EQ(spawner.max, k.maxLevel == 1 ? 0 : (k.level - 1) * 500 / 99);  // mana, the last one
    // At level 50: 50 x 100 / 99 = 50 and 49 x 1000 / 99 = 494, so 544. Both divisions truncate
    // before the sum, as in the code under test.
    const int health = k.maxLevel == 1 ? 0 : (100 - k.level) * 100 / 99 + (k.level - 1) * 1000 / 99;
    EXPECT_FLOAT_EQ(status.maxHealth, float(health));
    EXPECT_EQ(status.health, health);
    EXPECT_EQ(status.mana, status.maxMana);
    spawner.minStatus.maxMana = 5;  // the last statistic now has atk's low and high parts
    spawner.maxStatus.maxMana = 205;
    spawner.CalculateStatLv(&pet);
    EXPECT_EQ(spawner.min, k.low);
    EXPECT_EQ(spawner.max, k.high);
  }
}

TEST_F(SpawnTest, SummonWithoutASummonerRemovesItselfAndSaysWhy) {
  LogCapture log;
  SceneObject& o = world.create("Summon");
  o.add<game::SpawnPetC>().petPrefab = {kPet};
  Handle<SceneObject> summon(o);
  steps(1);
  EXPECT_FALSE(summon);
  // The pet template is valid, so the missing summoner alone explains why there is no pet.
  EXPECT_EQ(countTagged("Ally"), 0u);
  EXPECT_TRUE(log.contains("no summoner"));
}

TEST_F(SpawnTest, RespawnWaitsThenPlacesTheKindInTheSquareTowardPlusXAndZOfAPoint) {
  // 40 apart in x, so the two 10 by 10 squares cannot overlap and a position belongs to one point
  // at most.
  const Vec3 points[] = {{10, 2, 10}, {-30, 5, 0}};
  for (Vec3 p : points) {
    SceneObject& o = world.create("Point");
    o.tag = "SpawnPoint";
    o.transform().setPosition(p);
  }
  bool used[2] = {false, false};
  // Fixed seeds make the choices repeatable, and twelve of them give both points a chance to be
  // picked.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    world.random().reseed(seed);
    SceneObject& body = world.create("Body");
    body.add<game::RespawnMonsterC>().enemy = {kDeer};
    Handle<SceneObject> bodyHandle(body);
    steps(145);  // 2.9 s
    EXPECT_EQ(countTagged("Enemy"), 0u);
    // 155 steps, or 3.1 s, so the animal arrives between 2.9 s and here.
    steps(10);
    ASSERT_EQ(countTagged("Enemy"), 1u);
    SceneObject* deer = world.findWithTag("Enemy");
    EXPECT_EQ(deer->name, "Deer");
    const Vec3 at = deer->transform().position();
    int from = -1;
    for (int i = 0; i < 2; ++i) {
      // The offset must lie in 0 to 10 on x and z, with the point's exact height.
      const Vec3 d = at - points[i];
      if (d.x >= 0 && d.x <= 10 && d.z >= 0 && d.z <= 10 && d.y == 0) from = i;
    }
    ASSERT_NE(from, -1) << at.x << " " << at.y << " " << at.z;
    used[from] = true;
    // 210 steps, or 4.2 s: the body outlasts the arrival by about a second.
    steps(55);
    EXPECT_FALSE(bodyHandle);  // a second after the animal came
    world.remove(*deer);
    steps(1);
  }
  EXPECT_TRUE(used[0] && used[1]);
}

TEST_F(SpawnTest, RespawnWithoutPointsCreatesNothingAndGoesAfterDelayPlusOne) {
  SceneObject& body = world.create("Body");
  body.add<game::RespawnMonsterC>().enemy = {kDeer};
  Handle<SceneObject> bodyHandle(body);
  // Same lifetime as when an animal is created: present at 3.9 s and gone by 4.1 s.
  steps(195);  // 3.9 s
  EXPECT_TRUE(bodyHandle);
  steps(10);
  EXPECT_FALSE(bodyHandle);
  EXPECT_EQ(countTagged("Enemy"), 0u);
}

TEST_F(SpawnTest, RespawnAtAPointRemovedDuringTheWaitUsesWhereItStood) {
  SceneObject& point = world.create("Point");
  point.tag = "SpawnPoint";
  point.transform().setPosition({-40, 1, -40});
  SceneObject& body = world.create("Body");
  body.add<game::RespawnMonsterC>().enemy = {kDeer};
  // Gives the respawn time to pick the point and note its position before the point is removed.
  steps(10);
  world.remove(point);
  steps(150);
  SceneObject* deer = world.findWithTag("Enemy");
  ASSERT_NE(deer, nullptr);
  // The square from (-40, -40) to (-30, -30), at the removed point's height of 1.
  const Vec3 at = deer->transform().position();
  EXPECT_TRUE(at.x >= -40 && at.x <= -30 && at.z >= -40 && at.z <= -30 && at.y == 1);
}

TEST_F(SpawnTest, ExperienceGoesToTheLionWhenThereIsOne) {
  world.create("Body").add<game::GainEXPC>();
  steps(1);  // no lion: nothing to do
  StatusC& lion = character("Lion", "Player");
  // Close to the next level, so the grant crosses it and the carried remainder is checked as well.
  lion.exp = 90;
  auto& grant = world.create("Body").add<game::GainEXPC>();
  steps(1);
  EXPECT_EQ(grant.player.get(), &lion.object());
  EXPECT_EQ(lion.level, 2);
  EXPECT_EQ(lion.exp, 10);
}

TEST_F(SpawnTest, LongDeepFallsCostAPercentageOfBaseHealth) {
  // The depth is 10 - landing: 9.75 leaves 0.25, which is harmless, and 9.6 leaves 0.4. That one
  // costs the same 38 as a fall to 0, because the loss depends on the time in the air and not on
  // the depth.
  struct Case {
    bool enable;
    float airborne, landing;  // falls start at height 10
    int health;
  } cases[] = {
      {true, 1.5f, 0, 62},       // (1.5 - 0.225) x 30 = 38 %
      {false, 1.5f, 0, 100},     // off
      {true, 0.45f, 0, 100},     // not longer than the harmless time
      {true, 1.5f, 9.75f, 100},  // not deeper than the harmless height
      {true, 1.5f, 9.6f, 62},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.airborne);
    LogCapture log;
    StatusC& lion = character("Lion", "Player");
    game::FallDamage fall;
    fall.enable = k.enable;
    fall.hitEffect = {kSpark};
    // Sparks from earlier passes stay in the world, so only the difference counts.
    const size_t effects = countTagged("Effect");
    const bool hurt = fall.Landed(lion, k.airborne, 10, k.landing);
    EXPECT_EQ(hurt, k.health < 100);
    EXPECT_EQ(lion.health, k.health);
    EXPECT_EQ(log.contains("Falling 38"), hurt);
    EXPECT_EQ(countTagged("Effect") - effects, hurt ? 1u : 0u);
  }
}

TEST_F(SpawnTest, AttackControllerOffersOneInteractionOnItsButton) {
  SceneObject& camera = mainCamera();
  SceneObject& button = world.create("Interact");
  auto& label = world.create("Label", &button).add<Text>();
  label.text = "old";
  StatusC& lion = character("Lion", "Player");
  auto& controller = lion.object().add<AttackTriggerC>();
  controller.activatorButton = &button;
  // Holds before any step has run: adding the controller is enough to announce the lion.
  EXPECT_EQ(game::GlobalConditionC::mainPlayer.get(), &lion.object());
  steps(1);
  EXPECT_EQ(AttackTriggerC::Maincam.get(), &camera);
  // The first step hides the button, since nothing is on offer yet.
  EXPECT_FALSE(button.activeSelf());

  SceneObject& npc = world.create("Npc");
  auto& probe = npc.add<MessageProbe>();
  SceneObject& other = world.create("Other");
  // Puts the object, the message to send and the label on the button; Activator later sends that
  // message to that object.
  controller.GetActivator(&npc, "Ping", "Talk");
  EXPECT_TRUE(button.activeSelf());
  EXPECT_EQ(label.text, "Talk");
  controller.Activator();
  EXPECT_EQ(probe.pings, 1);
  controller.RemoveActivator(&other);  // not the one on the button
  EXPECT_TRUE(button.activeSelf());
  controller.RemoveActivator(&npc);
  EXPECT_FALSE(button.activeSelf());
  EXPECT_EQ(label.text, "");
  // After the removal a press must reach nobody, so the count stays at 1.
  controller.Activator();
  EXPECT_EQ(probe.pings, 1);

  controller.GetActivator(&npc, "", "Look");
  controller.Activator();
  EXPECT_EQ(probe.pings, 1);  // nothing to send
}

}  // namespace
}  // namespace mh::test
