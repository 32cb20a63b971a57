#include "game/art/game_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/render/noise.h"
#include "engine/render/procedural_textures.h"

namespace mh::art {
namespace {

// The kinds' portraits: a head drawn face on in a round frame, with what tells the kind apart at a
// glance (antlers, stripes, tusks, horns, round ears and spots, a mane, pointed ears).
enum class Head { Deer, Zebra, Boar, Buffalo, Hyena, Lion, Wolf };

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

bool inEllipse(Vec2 p, Vec2 centre, Vec2 radii) {
  const Vec2 d = (p - centre) / radii;
  return glm::dot(d, d) <= 1;
}

// Inside the triangle abc (either winding).
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  auto side = [](Vec2 p1, Vec2 p2, Vec2 p3) { return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y); };
  const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

TextureImage portrait(Head head, Color coat, Color mark) {
  const Color sky{0.93f, 0.9f, 0.78f, 1}, dark{0.08f, 0.07f, 0.06f, 1}, ivory{0.96f, 0.94f, 0.86f, 1};
  TextureImage out = paint::image(
      [=](float u, float v) -> Color {
        const Vec2 p(u, v);
        const float d = glm::length(p - Vec2(0.5f)) * 2;
        if (d > 1) return {0, 0, 0, 0};
        if (d > 0.86f) return paint::shade(coat, 0.4f);
        const float mx = std::abs(u - 0.5f);  // the faces are symmetric
        const Vec2 m(0.5f + mx, v);
        // What stands out behind or around the head.
        switch (head) {
          case Head::Deer:
            if (segmentDistance(m, {0.58f, 0.34f}, {0.72f, 0.1f}) < 0.025f ||
                segmentDistance(m, {0.66f, 0.22f}, {0.8f, 0.2f}) < 0.022f)
              return paint::shade(mark, 0.55f);
            if (inEllipse(m, {0.74f, 0.36f}, {0.1f, 0.05f})) return coat;
            break;
          case Head::Buffalo:
            if (v < 0.42f && mx > 0.12f && std::abs(glm::length(p - Vec2(0.5f, 0.5f)) - 0.3f) < 0.05f)
              return paint::mix(mark, dark, 0.3f);  // the horns
            break;
          case Head::Hyena:
            if (glm::length(m - Vec2(0.68f, 0.28f)) < 0.09f) return paint::shade(coat, 0.7f);
            break;
          case Head::Wolf:
            if (inTriangle(m, {0.58f, 0.36f}, {0.72f, 0.1f}, {0.74f, 0.4f})) return paint::shade(coat, 0.75f);
            break;
          case Head::Lion:
            if (glm::length(p - Vec2(0.5f, 0.5f)) < 0.37f && !inEllipse(p, {0.5f, 0.55f}, {0.2f, 0.24f}))
              return paint::mix(mark, dark, 0.25f * std::sin(std::atan2(v - 0.5f, u - 0.5f) * 9.0f) + 0.25f);
            break;
          default: break;
        }
        const Vec2 headSize = head == Head::Boar || head == Head::Buffalo ? Vec2(0.25f, 0.24f) : Vec2(0.19f, 0.25f);
        if (!inEllipse(p, {0.5f, 0.55f}, headSize)) {
          if (head == Head::Zebra && mx < 0.05f && v > 0.14f && v < 0.4f) return dark;  // the mane
          return sky;
        }
        // The face.
        if (glm::length(m - Vec2(0.58f, 0.5f)) < 0.03f) return dark;  // eyes
        if (head == Head::Boar) {
          if (inEllipse(p, {0.5f, 0.7f}, {0.13f, 0.08f}))
            return glm::length(m - Vec2(0.54f, 0.7f)) < 0.025f ? dark : paint::mix(coat, {0.9f, 0.65f, 0.6f, 1}, 0.6f);
          if (inTriangle(m, {0.62f, 0.72f}, {0.68f, 0.6f}, {0.66f, 0.74f})) return ivory;  // tusks
        }
        if (inEllipse(p, {0.5f, 0.72f}, {0.09f, 0.08f})) return head == Head::Boar ? coat : mark;  // muzzle
        if (head == Head::Zebra && std::sin(v * 46.0f) > 0.2f) return dark;
        if (head == Head::Hyena && std::sin(u * 40.0f) * std::sin(v * 40.0f) > 0.55f) return paint::shade(coat, 0.45f);
        return coat;
      },
      64);
  out.repeat = false;
  return out;
}

// The snow map's ground: drifts of blue-white snow, wind-swept hollows in a colder shade, and
// grey rock showing through where the snow lies thin.
TextureImage snowTerrain(uint32_t seed) {
  return paint::image([=](float u, float v) {
    const float drift = tilingNoise(seed, {u * 6, v * 6}, 6, 4);
    const float rock = tilingNoise(seed + 7, {u * 3, v * 3}, 3, 4);
    const float grain = tilingNoise(seed + 11, {u * 48, v * 48}, 48, 1);
    Color c = paint::mix(Color{0.78f, 0.84f, 0.93f, 1}, Color{0.96f, 0.97f, 1.0f, 1}, drift);
    c = paint::shade(c, 0.96f + 0.08f * grain);
    if (rock > 0.7f) {
      const Color stone = paint::shade(Color{0.56f, 0.57f, 0.62f, 1}, 0.85f + 0.3f * grain);
      c = paint::mix(c, stone, std::min(0.8f, (rock - 0.7f) * 5));
    }
    return c;
  });
}

// Lake ice: pale blue-green with long white cracks and a faint sheen.
TextureImage ice(uint32_t seed) {
  return paint::image([=](float u, float v) {
    const float depth = tilingNoise(seed, {u * 4, v * 4}, 4, 3);
    const float crack = std::abs(tilingNoise(seed + 5, {u * 8, v * 8}, 8, 2) - 0.5f);
    Color c = paint::mix(Color{0.55f, 0.74f, 0.82f, 1}, Color{0.78f, 0.9f, 0.95f, 1}, depth);
    if (crack < 0.015f) c = paint::mix(c, Color{1, 1, 1, 1}, 0.8f);
    return c;
  });
}

// A falling flake: a soft white dot that fades to its edge.
TextureImage snowflake() {
  TextureImage out = paint::image(
      [](float u, float v) {
        const float d = std::min(1.0f, glm::length(Vec2(u - 0.5f, v - 0.5f)) * 2);
        return Color{1, 1, 1, (1 - d) * (1 - d)};
      },
      16);
  out.repeat = false;
  return out;
}

// A coat laid round a body from the back (top row) to the belly (bottom row): darker along the
// spine, lighter underneath, as most animals are.
TextureImage countershaded(TextureImage t, float back = 0.72f, float belly = 1.22f) {
  for (int y = 0; y < t.height; ++y) {
    const float v = (float(y) + 0.5f) / float(t.height);
    const float f = back + (belly - back) * v * v * (3 - 2 * v);
    for (int x = 0; x < t.width; ++x) {
      Color c = t.at(x, y);
      t.set(x, y, {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a});
    }
  }
  return t;
}

// A mane's long locks: streaks of light and dark running along v.
TextureImage maneGrain(uint32_t seed) {
  return paint::image([=](float u, float v) {
    const float lock = tilingNoise(seed, {u * 24, v * 3}, 24, 3);
    const float fine = tilingNoise(seed + 3, {u * 64, v * 8}, 64, 1);
    const float f = 0.7f + 0.45f * lock + 0.15f * fine;
    // Golden by the face (v = 0), dark brown at the outside and back (v = 1).
    const Color golden{0.8f, 0.52f, 0.2f, 1}, brown{0.5f, 0.27f, 0.1f, 1}, dark{0.22f, 0.11f, 0.05f, 1};
    const Color c = v < 0.5f ? paint::mix(golden, brown, v * 2) : paint::mix(brown, dark, v * 2 - 1);
    return Color{c.r * f, c.g * f, c.b * f, 1};
  });
}

}  // namespace

Textures::Set makeGameTextures() {
  using namespace paint;
  Textures::Set t;
  const Color tawny{0.80f, 0.58f, 0.30f, 1};
  // The skins are laid round the body: a darker back, a lighter belly.
  t.emplace_back("LionFur0", countershaded(fur(11, tawny)));
  t.emplace_back("LionFur1",
                 countershaded(stripedFur(12, {0.88f, 0.52f, 0.16f, 1}, {0.15f, 0.08f, 0.04f, 1}, 6), 0.8f, 1.15f));
  t.emplace_back("LionFur2", countershaded(fur(13, {0.93f, 0.92f, 0.88f, 1}), 0.82f, 1.1f));
  t.emplace_back("LionFur3", countershaded(fur(14, {0.22f, 0.17f, 0.14f, 1}), 0.8f, 1.5f));
  t.emplace_back("LionFur4",
                 countershaded(spottedFur(15, {0.86f, 0.66f, 0.32f, 1}, {0.18f, 0.11f, 0.05f, 1}, 8, 0.32f, true)));
  t.emplace_back("LionFur5", countershaded(fur(16, {0.95f, 0.78f, 0.25f, 1})));

  // Shirt and pants 0 are bare fur, the same as skin 0.
  t.emplace_back("LionShirt0", countershaded(fur(11, tawny)));
  t.emplace_back("LionShirt1", stripes({0.85f, 0.12f, 0.12f, 1}, {0.95f, 0.95f, 0.95f, 1}, 8, false));
  t.emplace_back("LionShirt2", checks({0.12f, 0.25f, 0.65f, 1}, {0.85f, 0.88f, 0.95f, 1}, 8));
  t.emplace_back("LionShirt3", dots({0.15f, 0.55f, 0.25f, 1}, {0.95f, 0.9f, 0.3f, 1}, 6));
  t.emplace_back("LionShirt4", stripes({0.95f, 0.78f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 1}, 6, true));

  t.emplace_back("LionPants0", countershaded(fur(11, tawny)));
  t.emplace_back("LionPants1", denim(21, {0.18f, 0.3f, 0.55f, 1}));
  t.emplace_back("LionPants2", camo(22, {0.25f, 0.33f, 0.16f, 1}, {0.42f, 0.38f, 0.22f, 1}, {0.14f, 0.16f, 0.1f, 1}));
  t.emplace_back("LionPants3", checks({0.55f, 0.1f, 0.1f, 1}, {0.12f, 0.12f, 0.12f, 1}, 6));
  t.emplace_back("LionPants4", denim(24, {0.62f, 0.55f, 0.38f, 1}));

  t.emplace_back("FurGrain", fur(31, {1, 1, 1, 1}));
  // The animals' coats, laid round their bodies like the lion's skins.
  t.emplace_back("CoatGrain", countershaded(fur(31, {0.92f, 0.92f, 0.92f, 1}), 0.75f, 1.25f));
  t.emplace_back("ManeGrain", maneGrain(35));
  t.emplace_back("ZebraCoat",
                 countershaded(stripedFur(32, {0.95f, 0.95f, 0.93f, 1}, {0.06f, 0.06f, 0.06f, 1}, 7), 0.9f, 1.05f));
  t.emplace_back("HyenaCoat",
                 countershaded(spottedFur(33, {0.72f, 0.6f, 0.42f, 1}, {0.28f, 0.2f, 0.13f, 1}, 8, 0.22f, false)));
  t.emplace_back(
      "DeerCoat",
      countershaded(spottedFur(34, {0.62f, 0.4f, 0.22f, 1}, {0.9f, 0.85f, 0.75f, 1}, 10, 0.12f, false), 0.8f, 1.35f));

  t.emplace_back("JungleGround",
                 ground(41, {0.36f, 0.55f, 0.2f, 1}, {0.2f, 0.36f, 0.12f, 1}, {0.45f, 0.35f, 0.22f, 1}));
  t.emplace_back("SnowGround", speckled(42, {0.92f, 0.95f, 1.0f, 1}, 0.06f, 16));
  t.emplace_back("Bark", bark(43));
  t.emplace_back("Leaves", speckled(44, {0.25f, 0.5f, 0.18f, 1}, 0.25f, 16));
  t.emplace_back("Rock", speckled(45, {0.5f, 0.49f, 0.47f, 1}, 0.2f, 8));
  t.emplace_back("SnowTerrain", snowTerrain(46));
  t.emplace_back("Ice", ice(47));
  t.emplace_back("Snowflake", snowflake());
  // Kind portraits: "<Kind>Icon", shown on the HUD's target row and on the minimap.
  const struct {
    const char* name;
    Head head;
    Color coat, mark;
  } portraits[] = {
      {"DeerIcon", Head::Deer, {0.62f, 0.4f, 0.22f, 1}, {0.92f, 0.86f, 0.74f, 1}},
      {"ZebraIcon", Head::Zebra, {0.95f, 0.95f, 0.93f, 1}, {0.2f, 0.2f, 0.2f, 1}},
      {"BoarIcon", Head::Boar, {0.38f, 0.27f, 0.2f, 1}, {0.85f, 0.8f, 0.7f, 1}},
      {"BuffaloIcon", Head::Buffalo, {0.22f, 0.17f, 0.14f, 1}, {0.4f, 0.33f, 0.27f, 1}},
      {"HyenaIcon", Head::Hyena, {0.72f, 0.6f, 0.42f, 1}, {0.28f, 0.2f, 0.13f, 1}},
      {"LionIcon", Head::Lion, {0.86f, 0.6f, 0.25f, 1}, {0.45f, 0.25f, 0.1f, 1}},
      {"WolfIcon", Head::Wolf, {0.55f, 0.55f, 0.58f, 1}, {0.9f, 0.9f, 0.92f, 1}},
      {"ReindeerIcon", Head::Deer, {0.5f, 0.42f, 0.36f, 1}, {0.55f, 0.42f, 0.3f, 1}},
      {"ArcticHareIcon", Head::Hyena, {0.97f, 0.97f, 0.99f, 1}, {0.1f, 0.1f, 0.1f, 1}},
      {"ArcticFoxIcon", Head::Wolf, {0.95f, 0.96f, 0.98f, 1}, {0.35f, 0.45f, 0.6f, 1}},
      {"YakIcon", Head::Buffalo, {0.2f, 0.16f, 0.14f, 1}, {0.85f, 0.8f, 0.7f, 1}},
      {"SnowWolfIcon", Head::Wolf, {0.86f, 0.88f, 0.92f, 1}, {0.3f, 0.32f, 0.38f, 1}},
      {"PolarBearIcon", Head::Hyena, {0.94f, 0.93f, 0.88f, 1}, {0.12f, 0.1f, 0.09f, 1}},
  };
  for (const auto& k : portraits) t.emplace_back(k.name, portrait(k.head, k.coat, k.mark));
  return t;
}

}  // namespace mh::art
