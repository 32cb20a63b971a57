#pragma once
// Small scenes for the physics tests.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain_collider.h"
#include "tests/support/test_support.h"

namespace mh::test {

// Writes every contact its object receives as "<kind> <other object>".
class ContactLog : public Component {
 public:
  std::vector<std::string>* out = nullptr;
  explicit ContactLog(std::vector<std::string>* o = nullptr) : out(o) {}
  void onTriggerEntered(const Contact& c) override { note("enter", c); }
  void onTriggerLeft(const Contact& c) override { note("leave", c); }
  void onCollisionEntered(const Contact& c) override { note("collide", c); }
  std::vector<Contact> contacts;

 private:
  void note(const char* kind, const Contact& c) {
    contacts.push_back(c);
    if (out) out->push_back(object().name + " " + kind + " " + c.other->name);
  }
};

inline SceneObject& box(World& w, const std::string& name, Vec3 at, Vec3 size, bool trigger = false) {
  SceneObject& o = w.create(name);
  o.transform().setPosition(at);
  auto& b = o.add<BoxCollider>();
  b.size = size;
  b.isTrigger = trigger;
  return o;
}

inline SceneObject& ball(World& w, const std::string& name, Vec3 at, float radius, bool trigger = false) {
  SceneObject& o = w.create(name);
  o.transform().setPosition(at);
  auto& s = o.add<SphereCollider>();
  s.radius = radius;
  s.isTrigger = trigger;
  return o;
}

// A wide flat floor whose top is at y = 0.
inline SceneObject& floorBox(World& w, float halfWidth = 50) {
  return box(w, "Floor", {0, -0.5f, 0}, {2 * halfWidth, 1, 2 * halfWidth});
}

// A mover whose capsule (radius 0.5, height 2) stands with its feet at `feet`.
inline CharacterMover& mover(World& w, const std::string& name, Vec3 feet) {
  SceneObject& o = w.create(name);
  o.transform().setPosition(feet);
  auto& m = o.add<CharacterMover>();
  m.center = {0, 1, 0};
  return m;
}

inline float feetY(const CharacterMover& m) { return m.object().transform().position().y; }

}  // namespace mh::test
