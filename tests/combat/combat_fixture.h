#pragma once
// Small combat scenes built in code: characters with a status and a collider, attack objects with
// a carrier and a trigger, templates for pop-ups, effects and death bodies, and probes that record
// named messages and what a follow camera or a companion would be told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "game/combat/bullet_status.h"
#include "game/combat/damage_popup.h"
#include "game/combat/enemy_health_display.h"
#include "game/combat/status.h"
#include "game/player/arpg_camera.h"
#include "tests/support/test_support.h"

namespace mh::test {

// Records the named messages its object receives.
class MessageProbe : public Component {
 public:
  std::vector<Vec3> flinches;
  int pings = 0;
  int* pingsOut = nullptr;  // counts on after the probe's object has gone
  void Flinch(Vec3 direction) { flinches.push_back(direction); }
  void Ping() {
    ++pings;
    if (pingsOut) ++*pingsOut;
  }
  template <class D>
  static void describe(D& d) {
    d.op("Flinch", &MessageProbe::Flinch).op("Ping", &MessageProbe::Ping);
  }
};

// Stand-ins registered under the names of the follow camera and the companion AI while the real
// ones are not built into the program; tests that only set fields reach either through reflection.

class StandInCompanion : public Component {
 public:
  Handle<SceneObject> master;
  template <class D>
  static void describe(D& d) {
    d.field("master", &StandInCompanion::master);
  }
};

// An attacker's enemy-health display, as carriers see it.
class HealthDisplayProbe : public Component, public game::EnemyHealthDisplay {
 public:
  struct Call {
    int maxHp;
    SceneObject* target;
    std::string name;
  };
  std::vector<Call> calls;
  void GetHP(int maxHp, SceneObject* target, const std::string& name) override {
    calls.push_back({maxHp, target, name});
  }
};

class CombatFixture : public ::testing::Test {
 protected:
  static constexpr const char* kPopup = "templates/popup.json";
  static constexpr const char* kSpark = "templates/spark.json";  // hit effect, tagged "Effect"
  static constexpr const char* kBoom = "templates/boom.json";    // explosion effect, tagged "Boom"
  static constexpr const char* kBody = "templates/body.json";    // death body, tagged "Body"
  static constexpr Color kTemplateColour{0.2f, 0.4f, 0.6f, 1};

  void SetUp() override;
  void TearDown() override;

  // A character of `tag` with a status and a unit box collider.
  game::StatusC& character(const std::string& name, const std::string& tag, Vec3 at = Vec3{0});
  // An attack object with a carrier on side `shooterTag`, a trigger sphere and the pop-up template.
  game::BulletStatusC& carrier(const std::string& shooterTag, Vec3 at = Vec3{0}, SceneObject* shooter = nullptr);
  // What physics would report when the target's collider enters the carrier's trigger.
  void touch(Component& receiver, SceneObject& other) {
    Contact c;
    c.other = &other;
    c.otherCollider = other.get<Collider>();
    c.ownCollider = receiver.object().get<Collider>();
    receiver.onTriggerEntered(c);
  }
  std::vector<game::DamagePopupC*> popups() const;
  size_t countTagged(const char* tag) const { return world.findAllWithTag(tag).size(); }
  // The main camera with the real follow camera on it.
  SceneObject& mainCamera(game::ARPGcameraC** follow = nullptr);
  void frames(int n, float dt = 1.0f / 60) { stepFrames(world, n, dt); }
  void seconds(float s, float dt = 1.0f / 60) { stepSeconds(world, s, dt); }

  World world;
  Prefs& prefs = world.system<Prefs>();
};

}  // namespace mh::test
