#include "game/art/creature_models.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/anim/model.h"
#include "engine/core/world.h"
#include "engine/render/bone_attachment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_look.h"

namespace mh::art {
namespace {

constexpr float kPi = 3.14159265f;

// A bone's motion at one moment, on top of its rest transform.
struct Motion {
  Vec3 move{0};
  Vec3 euler{0};  // degrees, the engine's Euler convention
};
using MotionFn = std::function<Motion(float phase)>;  // phase 0..1 over the clip

float wave(float phase, float offset = 0) { return std::sin(2 * kPi * (phase + offset)); }
float bump(float phase) { return std::sin(kPi * std::clamp(phase, 0.0f, 1.0f)); }  // 0 → 1 → 0
// 0 → 1 over [a, b], 1 until c, back to 0 at d.
float plateau(float p, float a, float b, float c, float d) {
  if (p <= a || p >= d) return 0;
  if (p < b) return (p - a) / (b - a);
  if (p <= c) return 1;
  return (d - p) / (d - c);
}

enum class Crown { None, Mane, Ridge, Antlers, Horns, Tusks, LongEars };

struct Proportions {
  std::string name;
  float legLength = 0.6f, legRadius = 0.08f;
  float bodyLength = 1.2f, bodyHeight = 0.5f, bodyWidth = 0.45f;
  float neckLength = 0.35f, neckRise = 0.7f;  // how much of the neck climbs rather than reaches forward
  float headSize = 0.35f, snout = 0.2f;
  float tailLength = 0.5f, tailRadius = 0.05f;
  float earSize = 0.1f;
  Crown crown = Crown::None;
  bool clothes = false;  // the lion's shirt and pants
  MaterialDefault coat, accent;
  MaterialDefault extra;  // mane or ridge, when the crown needs its own colour
};

class Builder {
 public:
  explicit Builder(const Proportions& p) { model_.name = look_.name = p.name; }

  int bone(const std::string& name, const std::string& parent, Vec3 position) {
    return model_.skeleton.addBone(name, parent, {position, Quat(1, 0, 0, 0)});
  }
  // A part `extent` across (world units along the bone's axes) at `offset` from the bone.
  void part(int bone, MeshShape shape, Vec3 offset, Vec3 extent, const std::string& material, Vec3 euler = Vec3(0)) {
    Vec3 size = extent;
    if (shape == MeshShape::Capsule) size.x /= 0.5f, size.z /= 0.5f;  // the unit capsule is half a unit wide
    look_.parts.push_back({bone, shape, offset, quatFromEuler(euler), size, material});
  }
  void material(MaterialDefault m) {
    for (auto& known : look_.materials)
      if (known.name == m.name) return;
    look_.materials.push_back(std::move(m));
  }

  // A clip in which every bone listed in `motions` moves on top of its rest pose.
  void clip(const std::string& name, float length, WrapMode wrap, const std::map<std::string, MotionFn>& motions) {
    Clip& c = model_.addClip(name, length, wrap);
    for (const Bone& b : model_.skeleton.bones()) {
      auto it = motions.find(b.name);
      const BoneTransform rest = b.rest;
      const int index = model_.skeleton.find(b.name);
      if (it == motions.end()) {
        c.animate(index, [rest](float) { return rest; });
        continue;
      }
      MotionFn fn = it->second;
      c.animate(index, [rest, fn, length](float t) {
        const Motion m = fn(t / length);
        return BoneTransform{rest.position + m.move, rest.rotation * quatFromEuler(m.euler)};
      });
    }
  }

  Model& model() { return model_; }
  ModelLook& look() { return look_; }

 private:
  Model model_;
  ModelLook look_;
};

const MaterialDefault kEye{"Eye", {0.05f, 0.04f, 0.04f, 1}, ""};

void buildSkeletonAndParts(Builder& b, const Proportions& p) {
  const std::string coat = p.coat.name, accent = p.accent.name;
  const float shoulder = p.legLength + p.bodyHeight * 0.5f;
  b.material(p.coat);
  b.material(p.accent);
  b.material(kEye);
  if (!p.extra.name.empty()) b.material(p.extra);

  const int root = b.bone("Root", "", Vec3(0));
  (void)root;
  const int body = b.bone("Body", "Root", {0, shoulder, 0});
  const int neck = b.bone("Neck", "Body", {0, p.bodyHeight * 0.2f, p.bodyLength * 0.42f});
  const Vec3 neckTip{0, p.neckLength * p.neckRise, p.neckLength * (1 - p.neckRise * 0.5f)};
  const int head = b.bone("Head", "Neck", neckTip);
  const int jaw = b.bone("Jaw", "Head", {0, -p.headSize * 0.22f, p.headSize * 0.35f});
  const int tail = b.bone("Tail", "Body", {0, p.bodyHeight * 0.3f, -p.bodyLength * 0.5f});
  const float legTop = -p.bodyHeight * 0.3f;
  const float legX = p.bodyWidth * 0.3f, legZ = p.bodyLength * 0.36f;
  const int legs[4] = {b.bone("LegFL", "Body", {-legX, legTop, legZ}), b.bone("LegFR", "Body", {legX, legTop, legZ}),
                       b.bone("LegBL", "Body", {-legX, legTop, -legZ}), b.bone("LegBR", "Body", {legX, legTop, -legZ})};

  // Body and belly.
  b.part(body, MeshShape::Capsule, Vec3(0), {p.bodyWidth, p.bodyLength + p.bodyHeight * 0.4f, p.bodyHeight}, coat,
         {90, 0, 0});
  // Legs: upper and lower halves, hooves or paws at the bottom.
  const float legSpan = shoulder + legTop;  // from the leg bone to the ground
  for (int leg : legs) {
    b.part(leg, MeshShape::Capsule, {0, -legSpan * 0.5f, 0}, {p.legRadius * 2, legSpan, p.legRadius * 2}, coat);
    b.part(leg, MeshShape::Cylinder, {0, -legSpan + p.legRadius * 0.5f, p.legRadius * 0.2f},
           {p.legRadius * 2.3f, p.legRadius, p.legRadius * 2.6f}, accent);
  }
  // Neck, head, snout, jaw, eyes and ears.
  b.part(neck, MeshShape::Capsule, neckTip * 0.5f,
         {p.headSize * 0.55f, glm::length(neckTip) + p.headSize * 0.4f, p.headSize * 0.55f}, coat,
         {std::atan2(neckTip.z, neckTip.y) * 180 / kPi, 0, 0});
  b.part(head, MeshShape::Sphere, Vec3(0), Vec3(p.headSize), coat);
  b.part(head, MeshShape::Box, {0, -p.headSize * 0.08f, p.headSize * 0.35f + p.snout * 0.5f},
         {p.headSize * 0.5f, p.headSize * 0.4f, p.snout + p.headSize * 0.2f}, coat);
  b.part(head, MeshShape::Sphere, {0, -p.headSize * 0.02f, p.headSize * 0.45f + p.snout}, Vec3(p.headSize * 0.16f),
         accent);
  b.part(jaw, MeshShape::Box, {0, -p.headSize * 0.05f, p.snout * 0.5f},
         {p.headSize * 0.42f, p.headSize * 0.12f, p.snout}, coat);
  for (float side : {-1.0f, 1.0f}) {
    b.part(head, MeshShape::Sphere, {side * p.headSize * 0.25f, p.headSize * 0.15f, p.headSize * 0.38f},
           Vec3(p.headSize * 0.12f), kEye.name);
    b.part(head, MeshShape::Cone, {side * p.headSize * 0.3f, p.headSize * 0.48f, -p.headSize * 0.05f},
           {p.earSize, p.earSize * 1.4f, p.earSize * 0.6f}, coat, {0, 0, -side * 20});
  }
  // Tail: a slim capsule hanging back, with a tuft.
  b.part(tail, MeshShape::Capsule, {0, -p.tailLength * 0.35f, -p.tailLength * 0.3f},
         {p.tailRadius * 2, p.tailLength, p.tailRadius * 2}, coat, {40, 0, 0});
  b.part(tail, MeshShape::Sphere, {0, -p.tailLength * 0.72f, -p.tailLength * 0.62f}, Vec3(p.tailRadius * 3.2f),
         p.crown == Crown::Mane ? p.extra.name : coat);

  switch (p.crown) {
    case Crown::Mane:
      b.part(head, MeshShape::Sphere, {0, 0.02f, -p.headSize * 0.2f},
             {p.headSize * 1.75f, p.headSize * 1.7f, p.headSize * 1.2f}, p.extra.name);
      b.part(neck, MeshShape::Sphere, neckTip * 0.45f, {p.headSize * 1.5f, p.headSize * 1.5f, p.headSize * 1.3f},
             p.extra.name);
      break;
    case Crown::Ridge:
      b.part(neck, MeshShape::Box, neckTip * 0.5f + Vec3(0, p.headSize * 0.2f, -p.headSize * 0.15f),
             {p.headSize * 0.12f, glm::length(neckTip) + p.headSize * 0.3f, p.headSize * 0.3f}, p.extra.name,
             {std::atan2(neckTip.z, neckTip.y) * 180 / kPi, 0, 0});
      break;
    case Crown::Antlers:
      for (float side : {-1.0f, 1.0f}) {
        b.part(head, MeshShape::Cylinder, {side * p.headSize * 0.25f, p.headSize * 0.75f, -p.headSize * 0.05f},
               {0.04f, p.headSize * 1.0f, 0.04f}, accent, {0, 0, -side * 25});
        b.part(head, MeshShape::Cylinder, {side * p.headSize * 0.5f, p.headSize * 1.05f, p.headSize * 0.08f},
               {0.035f, p.headSize * 0.6f, 0.035f}, accent, {-30, 0, -side * 50});
      }
      break;
    case Crown::Horns:
      for (float side : {-1.0f, 1.0f})
        b.part(head, MeshShape::Cone, {side * p.headSize * 0.6f, p.headSize * 0.35f, 0},
               {p.headSize * 0.22f, p.headSize * 0.8f, p.headSize * 0.22f}, accent, {0, 0, -side * 70});
      break;
    case Crown::Tusks:
      for (float side : {-1.0f, 1.0f})
        b.part(jaw, MeshShape::Cone, {side * p.headSize * 0.22f, p.headSize * 0.12f, p.snout * 0.7f},
               {p.headSize * 0.1f, p.headSize * 0.35f, p.headSize * 0.1f}, accent, {-20, 0, side * 15});
      break;
    case Crown::LongEars:
      // Tall ears laid back a little, in the coat's colour with dark tips.
      for (float side : {-1.0f, 1.0f}) {
        b.part(head, MeshShape::Cylinder, {side * p.headSize * 0.2f, p.headSize * 0.85f, -p.headSize * 0.15f},
               {p.headSize * 0.2f, p.headSize * 1.1f, p.headSize * 0.1f}, coat, {-15, 0, -side * 8});
        b.part(head, MeshShape::Cone, {side * p.headSize * 0.23f, p.headSize * 1.45f, -p.headSize * 0.24f},
               {p.headSize * 0.2f, p.headSize * 0.25f, p.headSize * 0.1f}, accent, {-15, 0, -side * 8});
      }
      break;
    case Crown::None: break;
  }

  if (p.clothes) {
    // Shirt 0 and pants 0 are bare fur: both start with the first skin's texture.
    b.material({"LionShirt", {1, 1, 1, 1}, "LionFur0"});
    b.material({"LionPants", {1, 1, 1, 1}, "LionFur0"});
    // The shirt wraps the chest and front legs' tops, the pants the hips and the back legs' tops.
    b.part(body, MeshShape::Capsule, {0, 0.01f, p.bodyLength * 0.22f},
           {p.bodyWidth * 1.08f, p.bodyLength * 0.62f, p.bodyHeight * 1.08f}, "LionShirt", {90, 0, 0});
    b.part(body, MeshShape::Capsule, {0, 0.01f, -p.bodyLength * 0.32f},
           {p.bodyWidth * 1.1f, p.bodyLength * 0.72f, p.bodyHeight * 1.1f}, "LionPants", {90, 0, 0});
    for (int i = 2; i < 4; ++i)
      b.part(legs[i], MeshShape::Capsule, {0, -legSpan * 0.25f, 0},
             {p.legRadius * 2.5f, legSpan * 0.55f, p.legRadius * 2.5f}, "LionPants");
    for (int i = 0; i < 2; ++i)
      b.part(legs[i], MeshShape::Capsule, {0, -legSpan * 0.15f, 0},
             {p.legRadius * 2.4f, legSpan * 0.35f, p.legRadius * 2.4f}, "LionShirt");
    b.bone("HatMount", "Head", {0, p.headSize * 0.5f, -p.headSize * 0.05f});
    b.look().mount = "HatMount";
  }

  b.look().boundingRadius = std::max(p.bodyLength, shoulder + p.neckLength + p.headSize) + p.tailLength * 0.5f;
}

void buildClips(Builder& b, const Proportions& p) {
  const float shoulder = p.legLength + p.bodyHeight * 0.5f;
  auto legSwing = [](float amp, float offset) {
    return [amp, offset](float ph) { return Motion{Vec3(0), {amp * wave(ph, offset), 0, 0}}; };
  };
  auto tailSway = [](float amp, float cycles) {
    return [amp, cycles](float ph) { return Motion{Vec3(0), {0, amp * wave(ph * cycles), 0}}; };
  };

  b.clip("idle", 2.0f, WrapMode::Loop,
         {{"Body",
           [](float ph) {
             return Motion{{0, 0.012f * wave(ph), 0}, {0.8f * wave(ph), 0, 0}};
           }},
          {"Head",
           [](float ph) {
             return Motion{Vec3(0), {3 * wave(ph, 0.25f), 6 * wave(ph * 0.5f), 0}};
           }},
          {"Tail", tailSway(15, 1)}});

  auto walk = [&](float direction) {
    return std::map<std::string, MotionFn>{{"LegFL", legSwing(-25 * direction, 0)},
                                           {"LegBR", legSwing(-25 * direction, 0.05f)},
                                           {"LegFR", legSwing(-25 * direction, 0.5f)},
                                           {"LegBL", legSwing(-25 * direction, 0.55f)},
                                           {"Body",
                                            [](float ph) {
                                              return Motion{{0, 0.025f * std::abs(wave(ph)), 0}, {0, 0, 2 * wave(ph)}};
                                            }},
                                           {"Head",
                                            [](float ph) {
                                              return Motion{Vec3(0), {4 * wave(ph * 2), 0, 0}};
                                            }},
                                           {"Tail", tailSway(12, 1)}};
  };
  b.clip("Walk", 1.0f, WrapMode::Loop, walk(1));
  b.clip("WalkBack", 1.2f, WrapMode::Loop, walk(-1));

  b.clip("Run", 0.55f, WrapMode::Loop,
         {{"LegFL", legSwing(-45, 0)},
          {"LegFR", legSwing(-45, 0.08f)},
          {"LegBL", legSwing(-45, 0.5f)},
          {"LegBR", legSwing(-45, 0.58f)},
          {"Body",
           [](float ph) {
             return Motion{{0, 0.06f * wave(ph, 0.25f), 0}, {7 * wave(ph), 0, 0}};
           }},
          {"Neck",
           [](float ph) {
             return Motion{Vec3(0), {-6 * wave(ph), 0, 0}};
           }},
          {"Tail", [](float ph) {
             return Motion{Vec3(0), {-25 + 10 * wave(ph), 0, 0}};
           }}});

  // Crouch, spring with the legs stretched out, land.
  auto airborne = [](float ph) { return plateau(ph, 0.15f, 0.3f, 0.7f, 0.9f); };
  b.clip("JumpAnim", 1.0f, WrapMode::Once,
         {{"Body",
           [shoulder, airborne](float ph) {
             const float crouch = plateau(ph, 0, 0.1f, 0.12f, 0.2f) + plateau(ph, 0.85f, 0.9f, 0.92f, 1.0f);
             return Motion{{0, -0.12f * shoulder * crouch, 0}, {-10 * airborne(ph), 0, 0}};
           }},
          {"LegFL",
           [airborne](float ph) {
             return Motion{Vec3(0), {-55 * airborne(ph), 0, 0}};
           }},
          {"LegFR",
           [airborne](float ph) {
             return Motion{Vec3(0), {-50 * airborne(ph), 0, 0}};
           }},
          {"LegBL",
           [airborne](float ph) {
             return Motion{Vec3(0), {50 * airborne(ph), 0, 0}};
           }},
          {"LegBR",
           [airborne](float ph) {
             return Motion{Vec3(0), {55 * airborne(ph), 0, 0}};
           }},
          {"Tail", [airborne](float ph) {
             return Motion{Vec3(0), {-35 * airborne(ph), 0, 0}};
           }}});

  // A bite: lunge, jaws open then snap shut.
  b.clip("Attack1", 0.8f, WrapMode::Once,
         {{"Body",
           [p](float ph) {
             return Motion{{0, -0.03f * bump(ph), 0.2f * p.bodyLength * bump(ph)}, {6 * bump(ph), 0, 0}};
           }},
          {"Neck",
           [](float ph) {
             return Motion{Vec3(0), {25 * bump(ph), 0, 0}};
           }},
          {"Jaw",
           [](float ph) {
             return Motion{Vec3(0), {35 * plateau(ph, 0.1f, 0.35f, 0.5f, 0.6f), 0, 0}};
           }},
          {"LegBL",
           [](float ph) {
             return Motion{Vec3(0), {20 * bump(ph), 0, 0}};
           }},
          {"LegBR",
           [](float ph) {
             return Motion{Vec3(0), {20 * bump(ph), 0, 0}};
           }},
          {"Tail", tailSway(20, 2)}});

  // A swipe: rear up on the hind legs and strike with the right fore paw.
  b.clip("Attack2", 0.9f, WrapMode::Once,
         {{"Body",
           [shoulder](float ph) {
             return Motion{{0, 0.12f * shoulder * bump(ph), 0}, {-18 * bump(ph), 0, 0}};
           }},
          {"LegFR",
           [](float ph) {
             const float raise = plateau(ph, 0, 0.3f, 0.45f, 0.8f);
             const float strike = plateau(ph, 0.3f, 0.45f, 0.5f, 0.8f);
             return Motion{Vec3(0), {-110 * raise + 50 * strike, 0, 25 * strike}};
           }},
          {"LegFL",
           [](float ph) {
             return Motion{Vec3(0), {-30 * bump(ph), 0, 0}};
           }},
          {"LegBL",
           [](float ph) {
             return Motion{Vec3(0), {18 * bump(ph), 0, 0}};
           }},
          {"LegBR",
           [](float ph) {
             return Motion{Vec3(0), {18 * bump(ph), 0, 0}};
           }},
          {"Jaw", [](float ph) {
             return Motion{Vec3(0), {20 * bump(ph), 0, 0}};
           }}});

  // Sit back and raise the head, jaws apart, a tremble in the voice.
  auto up = [](float ph) { return plateau(ph, 0, 0.25f, 0.8f, 1.0f); };
  b.clip("Howling", 1.6f, WrapMode::Once,
         {{"Body",
           [up, shoulder](float ph) {
             return Motion{{0, -0.15f * shoulder * up(ph), -0.05f * up(ph)}, {-25 * up(ph), 0, 0}};
           }},
          {"LegBL",
           [up](float ph) {
             return Motion{Vec3(0), {-45 * up(ph), 0, 0}};
           }},
          {"LegBR",
           [up](float ph) {
             return Motion{Vec3(0), {-45 * up(ph), 0, 0}};
           }},
          {"LegFL",
           [up](float ph) {
             return Motion{Vec3(0), {25 * up(ph), 0, 0}};
           }},
          {"LegFR",
           [up](float ph) {
             return Motion{Vec3(0), {25 * up(ph), 0, 0}};
           }},
          {"Neck",
           [up](float ph) {
             return Motion{Vec3(0), {-40 * up(ph), 0, 0}};
           }},
          {"Head",
           [up](float ph) {
             return Motion{Vec3(0), {-25 * up(ph) + 3 * wave(ph * 8) * up(ph), 0, 0}};
           }},
          {"Jaw", [up](float ph) {
             return Motion{Vec3(0), {25 * up(ph), 0, 0}};
           }}});

  b.clip("Hurt", 0.4f, WrapMode::Once,
         {{"Body",
           [p](float ph) {
             return Motion{{0, 0, -0.1f * p.bodyLength * bump(ph)}, {-8 * bump(ph), 0, 4 * bump(ph)}};
           }},
          {"Neck",
           [](float ph) {
             return Motion{Vec3(0), {-18 * bump(ph), 0, 0}};
           }},
          {"Jaw", [](float ph) {
             return Motion{Vec3(0), {20 * bump(ph), 0, 0}};
           }}});

  // Fall onto the side and lie still.
  b.clip("Dead", 1.2f, WrapMode::Clamp,
         {{"Root",
           [shoulder, p](float ph) {
             const float fall = std::min(1.0f, ph / 0.6f);
             const float drop = (shoulder - p.bodyWidth * 0.5f) * fall * fall;
             return Motion{{0, -drop, 0}, {0, 0, 90 * fall * fall}};
           }},
          {"Neck",
           [](float ph) {
             return Motion{Vec3(0), {20 * std::min(1.0f, ph / 0.8f), 0, 0}};
           }},
          {"LegFL",
           [](float ph) {
             return Motion{Vec3(0), {-15 * std::min(1.0f, ph), 0, 0}};
           }},
          {"LegBR", [](float ph) {
             return Motion{Vec3(0), {15 * std::min(1.0f, ph), 0, 0}};
           }}});
}

MaterialDefault coatOf(const std::string& model, Color c, const std::string& texture = "FurGrain") {
  return {model + "Coat", c, texture};
}
MaterialDefault accentOf(const std::string& model, Color c) { return {model + "Accent", c, ""}; }

std::vector<Proportions> allProportions() {
  std::vector<Proportions> all;
  Proportions lion;
  lion.name = "Lion";
  lion.legLength = 0.5f, lion.legRadius = 0.1f;
  lion.bodyLength = 1.25f, lion.bodyHeight = 0.58f, lion.bodyWidth = 0.52f;
  lion.neckLength = 0.32f, lion.neckRise = 0.6f;
  lion.headSize = 0.44f, lion.snout = 0.16f, lion.tailLength = 0.8f, lion.tailRadius = 0.04f, lion.earSize = 0.12f;
  lion.crown = Crown::Mane;
  lion.clothes = true;
  lion.coat = {"LionFur", {1, 1, 1, 1}, "LionFur0"};
  lion.accent = {"LionAccent", {0.25f, 0.16f, 0.1f, 1}, ""};
  lion.extra = {"LionMane", {0.45f, 0.25f, 0.1f, 1}, "FurGrain"};
  all.push_back(lion);

  auto animal = [&](const std::string& name, float leg, float legR, Vec3 body, float neck, float rise, float head,
                    float snout, float tail, Crown crown, MaterialDefault coat, Color accent) {
    Proportions p;
    p.name = name;
    p.legLength = leg, p.legRadius = legR;
    p.bodyWidth = body.x, p.bodyHeight = body.y, p.bodyLength = body.z;
    p.neckLength = neck, p.neckRise = rise, p.headSize = head, p.snout = snout, p.tailLength = tail;
    p.earSize = head * 0.3f;
    p.crown = crown;
    p.coat = std::move(coat);
    p.accent = accentOf(name, accent);
    if (crown == Crown::Ridge) p.extra = {name + "Ridge", {0.08f, 0.08f, 0.08f, 1}, ""};
    all.push_back(p);
  };
  const Color hoof{0.12f, 0.1f, 0.09f, 1}, horn{0.85f, 0.8f, 0.7f, 1}, antler{0.55f, 0.42f, 0.3f, 1};
  animal("Deer", 0.72f, 0.055f, {0.34f, 0.42f, 1.05f}, 0.5f, 0.8f, 0.27f, 0.2f, 0.15f, Crown::Antlers,
         coatOf("Deer", {1, 1, 1, 1}, "DeerCoat"), antler);
  animal("Zebra", 0.7f, 0.075f, {0.44f, 0.58f, 1.4f}, 0.5f, 0.75f, 0.34f, 0.32f, 0.5f, Crown::Ridge,
         coatOf("Zebra", {1, 1, 1, 1}, "ZebraCoat"), hoof);
  animal("Boar", 0.3f, 0.075f, {0.46f, 0.55f, 1.0f}, 0.15f, 0.3f, 0.4f, 0.26f, 0.2f, Crown::Tusks,
         coatOf("Boar", {0.38f, 0.27f, 0.2f, 1}), horn);
  animal("Buffalo", 0.6f, 0.13f, {0.8f, 0.9f, 1.8f}, 0.25f, 0.3f, 0.52f, 0.3f, 0.5f, Crown::Horns,
         coatOf("Buffalo", {0.22f, 0.19f, 0.18f, 1}), {0.3f, 0.28f, 0.25f, 1});
  animal("Hyena", 0.55f, 0.08f, {0.4f, 0.5f, 1.0f}, 0.35f, 0.65f, 0.34f, 0.22f, 0.35f, Crown::Ridge,
         coatOf("Hyena", {1, 1, 1, 1}, "HyenaCoat"), hoof);
  animal("Wolf", 0.55f, 0.07f, {0.36f, 0.45f, 1.0f}, 0.3f, 0.65f, 0.3f, 0.26f, 0.55f, Crown::None,
         coatOf("Wolf", {0.55f, 0.57f, 0.62f, 1}), hoof);
  animal("Reindeer", 0.7f, 0.07f, {0.42f, 0.5f, 1.15f}, 0.45f, 0.75f, 0.3f, 0.22f, 0.15f, Crown::Antlers,
         coatOf("Reindeer", {0.5f, 0.42f, 0.36f, 1}), antler);
  animal("ArcticFox", 0.28f, 0.05f, {0.26f, 0.3f, 0.6f}, 0.18f, 0.6f, 0.24f, 0.16f, 0.5f, Crown::None,
         coatOf("ArcticFox", {0.95f, 0.96f, 0.98f, 1}), hoof);
  animal("Yak", 0.55f, 0.14f, {0.8f, 0.95f, 1.7f}, 0.2f, 0.3f, 0.5f, 0.26f, 0.55f, Crown::Horns,
         coatOf("Yak", {0.2f, 0.16f, 0.14f, 1}), horn);
  animal("PolarBear", 0.55f, 0.16f, {0.8f, 0.85f, 1.6f}, 0.35f, 0.45f, 0.5f, 0.22f, 0.15f, Crown::None,
         coatOf("PolarBear", {0.94f, 0.93f, 0.88f, 1}), hoof);
  animal("SnowWolf", 0.55f, 0.07f, {0.36f, 0.45f, 1.0f}, 0.3f, 0.65f, 0.3f, 0.26f, 0.55f, Crown::None,
         coatOf("SnowWolf", {0.86f, 0.88f, 0.92f, 1}), hoof);
  animal("ArcticHare", 0.22f, 0.045f, {0.26f, 0.3f, 0.46f}, 0.12f, 0.7f, 0.22f, 0.1f, 0.08f, Crown::LongEars,
         coatOf("ArcticHare", {0.97f, 0.97f, 0.99f, 1}), {0.1f, 0.1f, 0.1f, 1});
  return all;
}

}  // namespace

const std::vector<std::string>& creatureModelNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Proportions& p : allProportions()) out.push_back(p.name);
    return out;
  }();
  return names;
}

const std::vector<std::string>& creatureClipNames() {
  static const std::vector<std::string> names = {"idle",    "Walk",    "Run",     "WalkBack", "JumpAnim",
                                                 "Attack1", "Attack2", "Howling", "Hurt",     "Dead"};
  return names;
}

void registerCreatureModels() {
  for (const Proportions& p : allProportions()) {
    Builder b(p);
    buildSkeletonAndParts(b, p);
    buildClips(b, p);
    ModelLooks::global().add(std::move(b.look()));
    ModelRegistry::global().add(std::move(b.model()));
  }
}

std::vector<SceneObject*> makeLionHats(World& world, SceneObject& model) {
  struct HatPart {
    MeshShape shape;
    Vec3 offset, size;
    Color color;
  };
  const Color red{0.8f, 0.1f, 0.1f, 1}, black{0.08f, 0.08f, 0.08f, 1}, gold{0.95f, 0.75f, 0.15f, 1},
      green{0.15f, 0.5f, 0.2f, 1}, blue{0.15f, 0.3f, 0.75f, 1}, white{0.95f, 0.95f, 0.95f, 1};
  const std::vector<std::pair<std::string, std::vector<HatPart>>> hats = {
      {"Cap",
       {{MeshShape::Sphere, {0, 0.02f, 0}, {0.3f, 0.18f, 0.3f}, red},
        {MeshShape::Box, {0, 0, 0.16f}, {0.22f, 0.02f, 0.16f}, red}}},
      {"TopHat",
       {{MeshShape::Cylinder, {0, 0, 0}, {0.4f, 0.02f, 0.4f}, black},
        {MeshShape::Cylinder, {0, 0.15f, 0}, {0.25f, 0.3f, 0.25f}, black}}},
      {"Crown",
       {{MeshShape::Cylinder, {0, 0.07f, 0}, {0.28f, 0.14f, 0.28f}, gold},
        {MeshShape::Cone, {0, 0.18f, 0.1f}, {0.07f, 0.1f, 0.07f}, gold}}},
      {"Party",
       {{MeshShape::Cone, {0, 0.17f, 0}, {0.22f, 0.36f, 0.22f}, blue},
        {MeshShape::Sphere, {0, 0.37f, 0}, Vec3(0.07f), white}}},
      {"Cowboy",
       {{MeshShape::Cylinder, {0, 0, 0}, {0.5f, 0.02f, 0.5f}, {0.5f, 0.33f, 0.17f, 1}},
        {MeshShape::Sphere, {0, 0.06f, 0}, {0.26f, 0.2f, 0.3f}, {0.5f, 0.33f, 0.17f, 1}}}},
      {"Beanie",
       {{MeshShape::Sphere, {0, 0.03f, 0}, {0.32f, 0.24f, 0.32f}, green},
        {MeshShape::Sphere, {0, 0.16f, 0}, Vec3(0.09f), white}}},
  };
  std::vector<SceneObject*> out;
  for (const auto& [name, parts] : hats) {
    SceneObject& hat = world.create(name, &model);
    hat.add<BoneAttachment>().bone = "HatMount";
    for (const HatPart& part : parts) {
      SceneObject& piece = world.create(name + " part", &hat);
      piece.transform().setLocalPosition(part.offset);
      piece.transform().setLocalScale(part.size);
      auto& r = piece.add<MeshRenderer>();
      r.shape = part.shape;
      r.color = part.color;
    }
    hat.setActive(false);
    out.push_back(&hat);
  }
  return out;
}

}  // namespace mh::art
