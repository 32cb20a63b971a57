/*
 * Three components and a record for tests to read from and save to JSON, each listing its fields
 * and operations in a describe template. The string given to field() or op() is the name the JSON
 * uses, and the member pointer is where the value goes. registerSampleTypes has to run before a
 * type can be looked up by name.
 */
#pragma once
// Component types with a field of every kind, shared by the scene file tests, the fuzz target and
// the benchmark.
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"

namespace mh::sample {

enum class Side { Player, Enemy, Ally };

}  // namespace mh::sample

// Names go by position, so "Ally" reads as 2; keep them in the order of the enum.
MH_ENUM_NAMES(mh::sample::Side, "Player", "Enemy", "Ally");

namespace mh::sample {

struct SpawnPoint {
  Vec3 position{0};
  float delay = 0;
  template <class D>
  static void describe(D& d) {
    d.field("position", &SpawnPoint::position).field("delay", &SpawnPoint::delay);
  }
};

// Counts wake-ups, so tests can tell whether objects were woken.
class Probe : public Component {
 public:
  // Shared by all probes and not reset here, so a test must zero them or compare with an earlier
  // reading.
  static inline int created = 0;
  static inline int enabled = 0;
  void onCreated() override { ++created; }
  void onEnabled() override { ++enabled; }
  template <class D>
  static void describe(D&) {}
};

class Label : public Component {
 public:
  std::string text;
  // Left out of describe, so it is not a field of the type; Show is what changes it.
  bool shown = true;
  void Show(bool on) { shown = on; }
  void Clear() { text.clear(); }
  template <class D>
  static void describe(D& d) {
    d.field("text", &Label::text).op("Show", &Label::Show).op("Clear", &Label::Clear);
  }
};

class Everything : public Component {
 public:
  bool flag = false;
  int32_t count = 0;
  float speed = 0;
  std::string name;
  Vec2 size{0};
  Vec3 offset{0};
  Vec4 weights{0};
  Color tint;
  Side side = Side::Player;
  Handle<SceneObject> target;
  Handle<Label> label;
  TemplateRef spawn;
  TextureRef icon;
  std::vector<int32_t> targets;
  std::vector<Handle<SceneObject>> waypoints;
  SpawnPoint home;
  std::vector<SpawnPoint> points;
  Bindings onClick;
  template <class D>
  static void describe(D& d) {
    d.field("flag", &Everything::flag)
        .field("count", &Everything::count)
        .field("speed", &Everything::speed)
        .range(0, 100)
        .field("name", &Everything::name)
        .field("size", &Everything::size)
        .field("offset", &Everything::offset)
        .field("weights", &Everything::weights)
        .field("tint", &Everything::tint)
        .field("side", &Everything::side)
        .field("target", &Everything::target)
        .field("label", &Everything::label)
        .field("spawn", &Everything::spawn)
        .field("icon", &Everything::icon)
        .field("targets", &Everything::targets)
        .field("waypoints", &Everything::waypoints)
        .field("home", &Everything::home)
        .field("points", &Everything::points)
        .field("onClick", &Everything::onClick);
  }
};

// Tests call this many times in one process, so adding the same type again has to be harmless.
inline void registerSampleTypes() {
  TypeRegistry::global().add<Probe>("Probe");
  TypeRegistry::global().add<Label>("Label");
  TypeRegistry::global().add<Everything>("Everything");
}

}  // namespace mh::sample
