// The lion's head: a broad face (brow, cheeks, whisker pads, a nose pad, a chin on the jaw that
// opens, amber eyes set forward) framed by a shaggy mane of tufts, golden by the face and dark
// brown further out and back, with round ears standing in front of it. Worn hats sit on the mane's
// crest, found from the surface itself.
#include <cmath>

#include "game/art/creature_body.h"

namespace mh::art {
namespace {

constexpr float kPi = 3.14159265f;

const MaterialDefault kIris{"LionIris", {0.85f, 0.58f, 0.15f, 1}, ""};
const MaterialDefault kPupil{"Eye", {0.05f, 0.04f, 0.04f, 1}, ""};
const MaterialDefault kEyeShine{"EyeShine", {0.9f, 0.85f, 0.7f, 1}, ""};
const MaterialDefault kMouth{"Mouth", {0.35f, 0.08f, 0.08f, 1}, ""};
const MaterialDefault kEarBack{"LionEarBack", {0.25f, 0.16f, 0.1f, 1}, ""};

// A repeatable jitter in -1..1 for tuft `i` of a ring.
float jitter(int i, int ring) {
  return std::sin(float(i) * 12.9898f + float(ring) * 78.233f) * 0.5f + std::cos(float(i) * 4.1f) * 0.5f;
}

// Sizes are given for a head of 0.42 m and scale with the recipe's.
struct HeadSpace {
  Vec3 head;
  float k;
  Vec3 at(float x, float y, float z) const { return head + Vec3(x, y, z) * k; }
  float len(float v) const { return v * k; }
  Vec3 len(Vec3 v) const { return v * k; }
};

void face(Builder& b, const Proportions& p, const HeadSpace& h) {
  const std::string face = p.coat.name + "/head", jaw = p.coat.name + "/jaw";
  // The face, the mane and the tail take over much of the budget the body would have had.
  b.meshing(p.coat.name, {.cell = 0.025f, .share = 0.38f, .uv = {}});
  b.meshing(face, {.cell = 0.016f, .share = 0.18f, .uv = {}});
  b.meshing(jaw, {.cell = 0.016f, .share = 0.05f, .uv = {}});
  // Cranium, a heavy brow, cheeks, the long broad bridge of the nose and full whisker pads.
  b.ellipsoid(face, "Head", h.at(0, 0.03f, -0.01f), h.len(Vec3(0.15f, 0.135f, 0.17f)), 0.05f);
  b.ellipsoid(face, "Head", h.at(0, 0.085f, 0.11f), h.len(Vec3(0.14f, 0.06f, 0.075f)), 0.04f);
  for (float side : {-1.0f, 1.0f}) {
    b.ellipsoid(face, "Head", h.at(side * 0.085f, -0.03f, 0.11f), h.len(Vec3(0.095f, 0.09f, 0.1f)), 0.05f);
    b.ellipsoid(face, "Head", h.at(side * 0.055f, -0.065f, 0.29f), h.len(Vec3(0.068f, 0.062f, 0.07f)), 0.03f);
  }
  b.capsule(face, "Head", h.at(0, 0.06f, 0.13f), h.at(0, -0.005f, 0.33f), h.len(0.066f), h.len(0.055f), 0.04f);
  // The lower jaw and chin, a surface of their own so a bite parts them from the muzzle.
  const Vec3 j = b.at("Jaw");
  b.capsule(jaw, "Jaw", j + h.len(Vec3(0, 0, -0.03f)), j + h.len(Vec3(0, -0.03f, 0.21f)), h.len(0.075f), h.len(0.06f),
            0.03f);
  b.ellipsoid(jaw, "Jaw", j + h.len(Vec3(0, -0.035f, 0.2f)), h.len(Vec3(0.07f, 0.045f, 0.055f)), 0.03f);
  b.part("Head", MeshShape::Sphere, j - h.head + h.len(Vec3(0, 0.025f, 0.14f)), h.len(Vec3(0.13f, 0.07f, 0.2f)),
         kMouth.name);
  // The nose pad, broad on top, at the muzzle's tip.
  b.part("Head", MeshShape::Sphere, h.len(Vec3(0, 0.015f, 0.37f)), h.len(Vec3(0.1f, 0.06f, 0.06f)), p.accent.name,
         {-15, 0, 0});
  for (float side : {-1.0f, 1.0f}) {
    // Eyes forward on the face under the brow, high enough to be seen from behind and above.
    const Vec3 eye = h.len(Vec3(side * 0.08f, 0.065f, 0.175f));
    b.part("Head", MeshShape::Sphere, eye, Vec3(h.len(0.052f)), kIris.name);
    b.part("Head", MeshShape::Sphere, eye + h.len(Vec3(side * 0.003f, 0, 0.02f)), Vec3(h.len(0.026f)), kPupil.name);
    b.part("Head", MeshShape::Sphere, eye + h.len(Vec3(side * 0.006f, 0.012f, 0.026f)), Vec3(h.len(0.01f)),
           kEyeShine.name);
    // Round ears standing up in front of the mane, dark behind.
    b.part("Head", MeshShape::Sphere, h.len(Vec3(side * 0.135f, 0.2f, 0.05f)), h.len(Vec3(0.095f, 0.1f, 0.04f)),
           p.coat.name, {-10, 0, -side * 25});
    b.part("Head", MeshShape::Sphere, h.len(Vec3(side * 0.137f, 0.2f, 0.038f)), h.len(Vec3(0.085f, 0.09f, 0.028f)),
           kEarBack.name, {-10, 0, -side * 25});
  }
}

// Texture coordinates on the mane: round the face (u) and outward and back from it (v), so the
// texture's locks radiate from the face and shade from golden to dark brown.
Vec2 maneUv(Vec3 q, const HeadSpace& h) {
  const Vec3 d = (q - h.head) / h.k;
  const float out = std::sqrt(d.x * d.x + d.y * d.y), back = 0.02f - d.z;
  const float v = std::clamp((out - 0.17f) * 1.4f + back * 1.3f, 0.02f, 0.98f);  // clear of the wrap
  return {std::atan2(d.x, d.y) / (2 * kPi) + 0.5f, v};
}

void mane(Builder& b, const Proportions& p, const HeadSpace& h) {
  const std::string mane = p.extra.name;
  b.meshing(mane, {.cell = 0.02f, .share = 0.33f, .uv = [h](Vec3 q, Vec3) { return maneUv(q, h); }});
  const float rough = h.len(0.022f);
  // Rings of tufts round the face, longer under the chin, each further back sweeping further out.
  // The crown is left to a smooth dome (below), the crest a hat sits on.
  const struct {
    int count;
    float base, z, reach, back, radius, phase;
  } rings[] = {{16, 0.16f, -0.03f, 0.3f, -0.08f, 0.07f, 0},
               {14, 0.14f, -0.13f, 0.37f, -0.12f, 0.085f, 0.5f},
               {12, 0.12f, -0.24f, 0.34f, -0.14f, 0.09f, 0.25f}};
  for (int r = 0; r < 3; ++r) {
    const auto& ring = rings[r];
    for (int i = 0; i < ring.count; ++i) {
      const float angle = 2 * kPi * (float(i) + ring.phase + 0.25f * jitter(i, r)) / float(ring.count);
      const Vec3 dir{std::sin(angle), std::cos(angle), 0};
      const float up = dir.y;  // 1 over the crown, -1 under the chin
      if (up > 0.85f) continue;
      const float reach = ring.reach + 0.05f * jitter(i + 7, r) + 0.07f * std::max(-up, 0.0f);
      const Vec3 base = dir * ring.base + Vec3(0, 0.02f, ring.z);
      const Vec3 tip = dir * reach + Vec3(0, 0.02f - 0.06f * std::max(-up, 0.0f), ring.z + ring.back);
      b.capsule(mane, "Head", h.head + h.len(base), h.head + h.len(tip), h.len(ring.radius), h.len(0.024f), 0.03f,
                rough);
    }
  }
  // The back of the head and the crown filled in, then the ruff down the neck to the chest.
  b.ellipsoid(mane, "Head", h.at(0, 0.03f, -0.2f), h.len(Vec3(0.22f, 0.24f, 0.19f)), 0.08f, {-10, 0, 0}, rough);
  b.ellipsoid(mane, "Head", h.at(0, 0.15f, -0.12f), h.len(Vec3(0.2f, 0.14f, 0.2f)), 0.06f, Vec3(0), rough * 0.7f);
  const Vec3 neck = b.at("Neck");
  b.ellipsoid(mane, "Neck", (h.head + neck) * 0.5f + h.len(Vec3(0, 0.0f, -0.08f)), h.len(Vec3(0.26f, 0.3f, 0.22f)),
              0.1f, {30, 0, 0}, rough * 1.3f);
  b.ellipsoid(mane, "Neck", neck + Vec3(0, -0.05f, 0.05f), h.len(Vec3(0.24f, 0.28f, 0.2f)), 0.1f, {45, 0, 0},
              rough * 1.3f);
  for (int i = 0; i < 5; ++i) {  // locks standing up and back along the top of the neck
    const Vec3 root = glm::mix(h.head + h.len(Vec3(0, 0.1f, -0.3f)), neck + Vec3(0, 0.05f, -0.05f), float(i) / 4);
    const float side = i % 2 ? 1.0f : -1.0f;
    b.capsule(mane, "Neck", root, root + h.len(Vec3(side * 0.08f, 0.16f, -0.14f)), h.len(0.08f), h.len(0.024f), 0.03f,
              rough);
  }
  for (float side : {-1.0f, 1.0f})  // locks hanging from under the chin onto the chest
    b.capsule(mane, "Neck", h.at(side * 0.07f, -0.2f, -0.04f), h.at(side * 0.05f, -0.46f, -0.06f), h.len(0.09f),
              h.len(0.035f), 0.06f, rough);
}

// The height of the head's surfaces over a hat's footprint round (0, z) from the head, where a hat
// rests on the crest.
float crest(Builder& b, const Proportions& p, const HeadSpace& h, float z) {
  const ImplicitSurface* surfaces[] = {&b.surface(p.extra.name), &b.surface(p.coat.name + "/head")};
  auto top = [&](float x, float dz) {
    float y = h.head.y + 1.0f;
    for (int i = 0; i < 400 && y > h.head.y; ++i) {
      float d = 1e6f;
      for (const ImplicitSurface* s : surfaces) d = std::min(d, s->distance({h.head.x + x, y, h.head.z + z + dz}));
      if (d < 0.001f) break;
      y -= std::max(d, 0.002f);
    }
    return y;
  };
  // The mean of the middle and four points under the brim: the crest's locks hold the hat up a
  // little, so it neither floats on the highest nor sinks to the lowest.
  const float foot = h.len(0.08f);
  return (top(0, 0) + top(foot, 0) + top(-foot, 0) + top(0, foot) + top(0, -foot)) / 5 - h.head.y;
}

}  // namespace

void buildLionHead(Builder& b, const Proportions& p) {
  for (const MaterialDefault& m : {kIris, kPupil, kEyeShine, kMouth, kEarBack}) b.material(m);
  const HeadSpace h{b.at("Head"), p.headSize / 0.42f};
  face(b, p, h);
  mane(b, p, h);
  const float z = h.len(-0.1f);
  b.bone("HatMount", "Head", {0, crest(b, p, h, z), z});
  b.look().mount = "HatMount";
}

}  // namespace mh::art
