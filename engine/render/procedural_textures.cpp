/*
 * Paints textures by evaluating a colour function at each texel. A painter captures its arguments
 * in a lambda, image() calls that lambda across the grid, and mix() and shade() combine the
 * colours it picks. Variation comes from seeded noise and hashes, so no random state is carried
 * from one texture to the next. makeBaseTextures() gathers the engine's own named pictures and
 * turns repeating off for them.
 */
#include "engine/render/procedural_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/noise.h"

namespace mh::paint {
namespace {

constexpr float kTau = 6.2831853f;

// Fine fur grain: streaks along v with a little noise across.
float furGrain(uint32_t seed, float u, float v) {
  // Maps noise of 0..1 to a brightness of 0.7..1. On a 128-texel picture a noise cell is 4 texels
  // wide in u and 16 long in v, which draws the grain out into streaks.
  return 0.85f + 0.3f * (tilingNoise(seed, {u * 32, v * 8}, 32, 2) - 0.5f);
}

}  // namespace

// Alpha is blended too, and t is not clamped, so callers keep it within 0..1.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Samples texel centres: size 4 gives u = 0.125, 0.375, 0.625 and 0.875. As u and v never reach 1,
// int(u * count) in a painter stays below count.
TextureImage image(const std::function<Color(float u, float v)>& fn, int size) {
  TextureImage out(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) out.set(x, y, fn((float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size)));
  return out;
}

TextureImage flat(Color c, int size) {
  return image([c](float, float) { return c; }, size);
}

TextureImage fur(uint32_t seed, Color base) {
  return image([=](float u, float v) { return shade(base, furGrain(seed, u, v)); });
}

TextureImage stripedFur(uint32_t seed, Color base, Color stripe, float count) {
  return image([=](float u, float v) {
    const float wobble = tilingNoise(seed, {u * 4, v * 4}, 4, 2) * 0.6f;
    // The wobble shifts u by up to 0.15, bending the stripes. The sine exceeds 0.55 for about 31%
    // of its period, so stripes come out narrower than the gaps. A whole `count` is needed for the
    // sine to meet itself at the edges.
    const float s = std::sin((u + wobble * 0.25f) * kTau * count);
    return shade(s > 0.55f ? stripe : base, furGrain(seed, u, v));
  });
}

TextureImage spottedFur(uint32_t seed, Color base, Color spot, float cells, float radius, bool rings) {
  return image([=](float u, float v) {
    // n is a divisor below, so `cells` must be at least 1, and it must be whole for spots to match
    // across the edges.
    const int n = int(cells);
    float nearest = 10;
    const float cx = u * cells, cy = v * cells;
    // A spot can reach over from a neighbouring cell. Centres keep 0.2 away from their cell's
    // borders, so one two cells off is at least 1.2 units away, and this 3x3 search is enough for
    // any radius up to that.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int ix = int(std::floor(cx)) + dx, iy = int(std::floor(cy)) + dy;
        // Only the hash uses the wrapped cell; the position keeps the unwrapped one. With 8 cells,
        // ix = -1 borrows the offsets of cell 7 but stays left of the edge, so a spot cut by one
        // side continues on the other.
        const int wx = ((ix % n) + n) % n, wy = ((iy % n) + n) % n;
        const Vec2 centre{float(ix) + 0.2f + 0.6f * hashUnit(seed, wx, wy),
                          float(iy) + 0.2f + 0.6f * hashUnit(seed + 7, wx, wy)};
        nearest = std::min(nearest, glm::length(centre - Vec2(cx, cy)));
      }
    // With radius 0.4, a ring covers distances from 0.22 to 0.4.
    const bool inSpot = rings ? (nearest < radius && nearest > radius * 0.55f) : nearest < radius;
    return shade(inSpot ? spot : base, furGrain(seed, u, v));
  });
}

TextureImage stripes(Color a, Color b, float count, bool diagonal) {
  return image([=](float u, float v) {
    const float t = diagonal ? u + v : v;
    // One unit of t * count holds a band of each colour, so a whole count ends on a full pair and
    // repeats cleanly.
    return std::fmod(t * count, 1.0f) < 0.5f ? a : b;
  });
}

TextureImage checks(Color a, Color b, int count) {
  // Neighbouring squares differ by one in the sum, which flips its parity. An even count keeps the
  // colours alternating across the seam; an odd one puts equal colours side by side there.
  return image([=](float u, float v) { return ((int(u * count) + int(v * count)) % 2) ? a : b; });
}

TextureImage dots(Color base, Color dot, float count) {
  return image([=](float u, float v) {
    // Offset from the middle of the dot's own cell; the 0.25 below makes a dot half a cell wide.
    const Vec2 f{std::fmod(u * count, 1.0f) - 0.5f, std::fmod(v * count, 1.0f) - 0.5f};
    return glm::length(f) < 0.25f ? dot : base;
  });
}

TextureImage camo(uint32_t seed, Color a, Color b, Color c) {
  return image([=](float u, float v) {
    // Four units with a period of 4 give u = 0 and u = 1 the same noise, so blotches carry on
    // across the edges.
    const float n = tilingNoise(seed, {u * 4, v * 4}, 4, 3);
    return n < 0.42f ? a : n < 0.58f ? b : c;
  });
}

TextureImage denim(uint32_t seed, Color base) {
  return image([=](float u, float v) {
    // At 128 texels, (u + v) * 64 advances by half a unit per texel, so light and dark threads
    // alternate texel by texel along the diagonal.
    const float weave = std::fmod((u + v) * 64, 1.0f) < 0.5f ? 0.92f : 1.05f;
    return shade(base, weave * (0.9f + 0.2f * tilingNoise(seed, {u * 16, v * 16}, 16, 2)));
  });
}

TextureImage ground(uint32_t seed, Color grass, Color dark, Color dirt) {
  return image([=](float u, float v) {
    const float blades = tilingNoise(seed, {u * 64, v * 64}, 64, 1);
    const float patches = tilingNoise(seed + 3, {u * 4, v * 4}, 4, 3);
    Color c = mix(dark, grass, blades);
    // Dirt fades in over 0.125 of noise: 0.68 gives none, 0.74 about half, and from 0.805 on it
    // covers the grass fully.
    if (patches > 0.68f) c = mix(c, dirt, std::min(1.0f, (patches - 0.68f) * 8));
    return c;
  });
}

TextureImage bark(uint32_t seed) {
  return image([=](float u, float v) {
    const float ridges = tilingNoise(seed, {u * 16, v * 2}, 16, 3);
    return shade(Color{0.42f, 0.29f, 0.18f, 1}, 0.6f + 0.6f * ridges);
  });
}

TextureImage speckled(uint32_t seed, Color base, float amount, float scale) {
  return image([=](float u, float v) {
    const float n = tilingNoise(seed, {u * scale, v * scale}, int(scale), 3);
    // Noise of 0.5 leaves the base unchanged; an amount of 0.2 spans factors from 0.8 to 1.2.
    return shade(base, 1 - amount + 2 * amount * n);
  });
}

TextureImage badge(Color coat, Color mark) {
  TextureImage out = image(
      [=](float u, float v) {
        // Doubling the distance makes d 1 where the disc touches the picture's sides; the rim
        // takes the outer 0.18 of that radius.
        const float d = glm::length(Vec2(u - 0.5f, v - 0.5f)) * 2;
        if (d > 1) return Color{0, 0, 0, 0};
        if (d > 0.82f) return shade(coat, 0.45f);
        const float face = glm::length(Vec2(u - 0.5f, v - 0.42f)) * 2;
        return face < 0.38f ? mark : coat;
      },
      64);
  out.repeat = false;
  return out;
}

}  // namespace mh::paint

namespace mh {

std::vector<std::pair<std::string, TextureImage>> makeBaseTextures() {
  std::vector<std::pair<std::string, TextureImage>> t;
  t.emplace_back("White", TextureImage(4, 4));
  // Flat colours for bars and frames drawn in the immediate-mode GUI, which draws textures untinted.
  const struct {
    const char* name;
    Color color;
  } flats[] = {{"BarFrame", {0.05f, 0.07f, 0.05f, 0.7f}},
               {"BarRed", {0.85f, 0.18f, 0.14f, 1}},
               {"BarBlue", {0.2f, 0.45f, 0.95f, 1}},
               {"BarGreen", {0.35f, 0.85f, 0.3f, 1}}};
  for (const auto& f : flats) t.emplace_back(f.name, paint::flat(f.color));
  // The minimap's ground: dark, see-through, with a faint rim.
  t.emplace_back("MinimapBack",
                 paint::image(
                     [](float u, float v) {
                       // Distance to the nearest side. At 64 texels the first centres lie at about
                       // 0.008, 0.023 and 0.039, so the rim is two texels wide.
                       const float edge = std::min(std::min(u, v), std::min(1 - u, 1 - v));
                       return edge < 0.03f ? Color{0.85f, 0.8f, 0.55f, 0.8f} : Color{0.08f, 0.16f, 0.07f, 0.6f};
                     },
                     64));
  for (auto& [name, image] : t) image.repeat = false;
  return t;
}

}  // namespace mh
