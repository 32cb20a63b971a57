// The shared skeleton and the bodies on it: torso, neck, head with muzzle and jaw, legs with paws
// or hooves, tail, and what sets a kind apart (mane, horns, antlers, tusks, hump, long ears).
#include <algorithm>
#include <cmath>

#include "game/art/creature_body.h"

namespace mh::art {
namespace {

const char* const kLegs[4] = {"FL", "FR", "BL", "BR"};

const MaterialDefault kEye{"Eye", {0.05f, 0.04f, 0.04f, 1}, ""};
const MaterialDefault kEyeShine{"EyeShine", {0.9f, 0.85f, 0.7f, 1}, ""};
const MaterialDefault kMouth{"Mouth", {0.35f, 0.08f, 0.08f, 1}, ""};

void skeleton(Builder& b, const Proportions& p, const Frame& f) {
  b.bone("Root", "", Vec3(0));
  b.bone("Body", "Root", {0, f.shoulder, 0});
  b.bone("Neck", "Body", {0, p.bodyHeight * 0.2f, p.bodyLength * 0.42f});
  b.bone("Head", "Neck", f.neckTip);
  b.bone("Jaw", "Head", {0, -p.headSize * 0.2f, p.headSize * 0.12f});
  b.bone("Tail", "Body", {0, p.bodyHeight * 0.28f, -p.bodyLength * 0.5f});
  b.bone("TailTip", "Tail", {0, -p.tailLength * 0.45f, -p.tailLength * 0.5f});
  for (int i = 0; i < 4; ++i) {
    const std::string leg = kLegs[i];
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * f.legX, z = i < 2 ? f.legZ : -f.legZ;
    b.bone("Leg" + leg, "Body", {x, f.legTop, z});
    b.bone("Knee" + leg, "Leg" + leg, {0, -f.thigh, 0});
    b.bone("Paw" + leg, "Knee" + leg, {0, -f.shin, 0});
  }
}

void torso(Builder& b, const Proportions& p, const Frame& f) {
  const std::string coat = p.coat.name;
  const Vec3 body = b.at("Body");
  const float w = p.bodyWidth * 0.5f, h = p.bodyHeight * 0.5f, l = p.bodyLength * 0.5f;
  // Deep chest, a narrower waist, round haunches.
  b.ellipsoid(coat, "Body", body + Vec3(0, 0.02f * h, 0.45f * l), {w, h * 1.02f, l * 0.6f}, 0.1f);
  b.capsule(coat, "Body", body + Vec3(0, 0.05f * h, 0.2f * l), body + Vec3(0, 0.08f * h, -0.45f * l), h * 0.85f,
            h * 0.8f, 0.12f);
  b.ellipsoid(coat, "Body", body + Vec3(0, 0.1f * h, -0.62f * l), {w * 0.92f, h * 0.9f, l * 0.45f}, 0.1f);
  if (p.hump > 0)
    b.ellipsoid(coat, "Body", body + Vec3(0, h * (0.7f + p.hump), 0.45f * l),
                {w * 0.7f, h * (0.35f + p.hump), l * 0.45f}, 0.15f);
  // The neck, thick where it leaves the shoulders, then the head.
  const Vec3 neck = b.at("Neck"), head = b.at("Head");
  const float neckR = p.bodyHeight * p.neckWidth * 0.5f;
  b.capsule(coat, "Neck", neck + Vec3(0, -0.15f * h, -0.1f * l), head + Vec3(0, -p.headSize * 0.05f, 0), neckR,
            p.headSize * 0.32f, 0.12f);
  (void)f;
}

void head(Builder& b, const Proportions& p) {
  const std::string coat = p.coat.name, accent = p.accent.name;
  const Vec3 head = b.at("Head"), jaw = b.at("Jaw");
  const float s = p.headSize;
  // Cranium, cheeks, the muzzle reaching forward and a lower jaw on its own bone.
  b.ellipsoid(coat, "Head", head + Vec3(0, 0.05f * s, -0.02f * s), {0.42f * s, 0.4f * s, 0.46f * s}, 0.06f);
  b.ellipsoid(coat, "Head", head + Vec3(0, -0.1f * s, 0.12f * s), {0.44f * s, 0.3f * s, 0.34f * s}, 0.06f);
  const Vec3 muzzleTip = head + Vec3(0, -0.12f * s, 0.38f * s + p.snout);
  b.capsule(coat, "Head", head + Vec3(0, -0.04f * s, 0.25f * s), muzzleTip, 0.3f * s, 0.2f * s, 0.05f);
  // The lower jaw is a surface of its own, so a bite parts it from the muzzle to show the mouth.
  b.capsule(coat + "/jaw", "Jaw", jaw + Vec3(0, -0.02f * s, 0), jaw + Vec3(0, -0.06f * s, 0.26f * s + p.snout * 0.9f),
            0.2f * s, 0.12f * s, 0.03f);
  b.part("Head", MeshShape::Sphere, jaw - head + Vec3(0, 0.02f * s, 0.2f * s + p.snout * 0.5f),
         {0.34f * s, 0.2f * s, 0.36f * s + p.snout * 0.6f}, kMouth.name);
  // Nose, eyes with a glint, ears.
  b.part("Head", MeshShape::Sphere, muzzleTip - head + Vec3(0, 0.08f * s, 0.14f * s), {0.2f * s, 0.13f * s, 0.14f * s},
         accent);
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 eye{side * 0.26f * s, 0.14f * s, 0.33f * s};
    b.part("Head", MeshShape::Sphere, eye, Vec3(0.12f * s), kEye.name);
    b.part("Head", MeshShape::Sphere, eye + Vec3(side * 0.01f * s, 0.03f * s, 0.045f * s), Vec3(0.035f * s),
           kEyeShine.name);
    if (p.crown == Crown::LongEars) {
      b.part("Head", MeshShape::Sphere, {side * 0.2f * s, 0.85f * s, -0.15f * s}, {0.2f * s, 1.1f * s, 0.08f * s}, coat,
             {-15, 0, -side * 8});
      b.part("Head", MeshShape::Sphere, {side * 0.22f * s, 1.3f * s, -0.22f * s}, {0.14f * s, 0.22f * s, 0.09f * s},
             accent, {-15, 0, -side * 8});
      continue;
    }
    const bool round = p.paws;
    b.part("Head", round ? MeshShape::Sphere : MeshShape::Cone, {side * 0.3f * s, 0.4f * s, -0.08f * s},
           {p.earSize, p.earSize * (round ? 1.0f : 1.7f), p.earSize * 0.35f}, coat, {10, 0, -side * 25});
  }
}

void legs(Builder& b, const Proportions& p, const Frame& f) {
  const std::string coat = p.coat.name;
  const float r = p.legRadius;
  for (int i = 0; i < 4; ++i) {
    const std::string leg = kLegs[i];
    const bool front = i < 2;
    const Vec3 top = b.at("Leg" + leg), knee = b.at("Knee" + leg), ankle = b.at("Paw" + leg);
    // A muscled upper leg that melts into the shoulder or haunch, a slim lower leg.
    b.ellipsoid(coat, "Leg" + leg, top + Vec3(0, -f.thigh * 0.3f, front ? 0.02f : -0.02f),
                {r * 1.6f, f.thigh * 0.55f, r * (front ? 1.7f : 2.1f)}, 0.08f);
    b.capsule(coat, "Leg" + leg, top + Vec3(0, -f.thigh * 0.3f, 0), knee, r * 1.3f, r, 0.05f);
    b.capsule(coat, "Knee" + leg, knee, ankle, r, r * 0.8f, 0.03f);
    const Vec3 ground = ankle - Vec3(0, f.foot, 0);
    if (p.paws) {
      // A round paw with its toes forward.
      b.ellipsoid(coat, "Paw" + leg, ground + Vec3(0, f.foot * 0.5f + r * 0.2f, r * 0.45f),
                  {r * 1.05f, std::max(f.foot * 0.5f, r * 0.6f), r * 1.4f}, 0.04f);
      b.capsule(coat, "Paw" + leg, ankle, ground + Vec3(0, f.foot * 0.6f, 0), r * 0.8f, r * 0.85f, 0.03f);
    } else {
      b.capsule(coat, "Paw" + leg, ankle, ground + Vec3(0, f.foot * 0.7f, 0.01f), r * 0.8f, r * 0.7f, 0.02f);
      b.part("Paw" + leg, MeshShape::Cylinder, {0, -f.foot * 0.72f, 0.01f}, {r * 1.5f, f.foot * 0.55f, r * 1.7f},
             p.accent.name);
    }
  }
}

void tail(Builder& b, const Proportions& p) {
  // The lion's body shares its triangles with the face and mane, too coarse a grid for a slim tail:
  // the tail is meshed apart.
  const bool apart = p.crown == Crown::Mane;
  const std::string coat = apart ? p.coat.name + "/tail" : p.coat.name;
  if (apart) b.meshing(coat, {.cell = 0.014f, .share = 0.04f, .uv = {}, .slim = true});
  const Vec3 root = b.at("Tail"), tip = b.at("TailTip");
  // The tip curls back up a little.
  const Vec3 end = tip + Vec3(0, p.tailLength * 0.05f, -p.tailLength * 0.4f);
  (void)root;
  b.capsule(coat, "Tail", root + Vec3(0, 0, 0.05f), tip, p.tailRadius * 1.5f, p.tailRadius, 0.05f);
  b.capsule(coat, "TailTip", tip, end, p.tailRadius, p.tailRadius * 0.7f, 0.02f);
  if (p.crown == Crown::Mane)  // a dark tuft
    b.ellipsoid(p.extra.name, "TailTip", end, Vec3(p.tailRadius * 2.6f), 0.02f, Vec3(0), p.tailRadius * 1.2f);
}

void crown(Builder& b, const Proportions& p) {
  const Vec3 head = b.at("Head"), neck = b.at("Neck");
  const float s = p.headSize;
  const std::string accent = p.accent.name, extra = p.extra.name;
  switch (p.crown) {
    case Crown::Ridge:
      // A stiff crest along the neck.
      b.capsule(extra, "Neck", neck + Vec3(0, p.bodyHeight * 0.32f, -0.05f), head + Vec3(0, 0.42f * s, -0.25f * s),
                0.035f, 0.03f, 0.02f, 0.015f);
      break;
    case Crown::Antlers:
      // Curved beams with tines, rising from the crown.
      for (float side : {-1.0f, 1.0f}) {
        const Vec3 base = head + Vec3(side * 0.18f * s, 0.38f * s, -0.05f * s);
        const Vec3 mid = base + Vec3(side * 0.35f * s, 0.6f * s, -0.2f * s);
        const Vec3 top = mid + Vec3(side * 0.2f * s, 0.6f * s, 0.15f * s);
        b.capsule(accent, "Head", base, mid, 0.05f * s + 0.01f, 0.04f * s + 0.01f, 0.02f);
        b.capsule(accent, "Head", mid, top, 0.04f * s + 0.01f, 0.02f * s + 0.008f, 0.02f);
        b.capsule(accent, "Head", mid, mid + Vec3(side * 0.05f * s, 0.35f * s, 0.35f * s), 0.03f * s + 0.008f, 0.008f,
                  0.015f);
        b.capsule(accent, "Head", (base + mid) * 0.5f, (base + mid) * 0.5f + Vec3(0, 0.3f * s, 0.35f * s),
                  0.03f * s + 0.008f, 0.008f, 0.015f);
      }
      break;
    case Crown::Horns:
      // Heavy bosses sweeping out, down and up to points.
      for (float side : {-1.0f, 1.0f}) {
        const Vec3 base = head + Vec3(side * 0.22f * s, 0.36f * s, -0.05f * s);
        const Vec3 out = base + Vec3(side * 0.6f * s, -0.18f * s, -0.05f * s);
        const Vec3 tip = out + Vec3(side * 0.3f * s, 0.5f * s, 0.08f * s);
        b.capsule(accent, "Head", base - Vec3(side * 0.2f * s, 0, 0), out, 0.18f * s, 0.12f * s, 0.04f);
        b.capsule(accent, "Head", out, tip, 0.12f * s, 0.02f, 0.03f);
      }
      break;
    case Crown::Tusks:
      // Too slim for the surface's grid: rigid cones curving up out of the jaw.
      for (float side : {-1.0f, 1.0f})
        b.part("Jaw", MeshShape::Cone, {side * 0.2f * s, 0.1f * s, 0.22f * s + p.snout * 0.7f},
               {0.09f * s, 0.42f * s, 0.09f * s}, accent, {-25, 0, side * 25});
      break;
    case Crown::Mane:  // the lion's head builds its own
    case Crown::LongEars:
    case Crown::None: break;
  }
}

void clothes(Builder& b, const Proportions& p, const Frame& f) {
  // Shirt 0 and pants 0 are bare fur: both start with the first skin's texture.
  b.material({"LionShirt", {1, 1, 1, 1}, "LionFur0"});
  b.material({"LionPants", {1, 1, 1, 1}, "LionFur0"});
  const float bottom = f.shoulder + f.legTop, l = p.bodyLength;
  // Each edge is a smooth line round the body: the shirt's hem slants back from the chest to the
  // waist and its sleeves end level above the elbows; the pants' waistband slants the other way and
  // their legs end above the knees. The neck, the belly's middle and the lower legs stay fur.
  b.region(p.coat.name, "LionShirt", [=](Vec3 q) {
    const float hem = q.z - (l * 0.05f - (q.y - bottom) * 0.25f);
    const float collar = (l * 0.52f + (q.y - f.shoulder) * 0.35f) - q.z;
    const float sleeves = q.y - (bottom - f.thigh * 0.55f);
    return std::min({hem, collar, sleeves});
  });
  b.region(p.coat.name, "LionPants", [=](Vec3 q) {
    const float waist = (-l * 0.14f + (q.y - bottom) * 0.2f) - q.z;
    const float seat = q.z + l * 0.74f;
    const float cuffs = q.y - (bottom - f.thigh * 0.75f);
    return std::min({waist, seat, cuffs});
  });
}

}  // namespace

void buildBody(Builder& b, const Proportions& p) {
  const Frame f(p);
  b.material(p.coat);
  b.material(p.accent);
  b.material(kEye);
  b.material(kEyeShine);
  b.material(kMouth);
  if (!p.extra.name.empty()) b.material(p.extra);
  skeleton(b, p, f);
  torso(b, p, f);
  if (p.crown == Crown::Mane)
    buildLionHead(b, p);
  else
    head(b, p);
  legs(b, p, f);
  tail(b, p);
  crown(b, p);
  if (p.clothes) clothes(b, p, f);
  b.look().boundingRadius = std::max(p.bodyLength, f.shoulder + p.neckLength + p.headSize) + p.tailLength * 0.5f;
}

}  // namespace mh::art
