#include "game/art/reward_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace mh::art {

namespace {

constexpr float kPi = 3.14159265f;
const Color kClear{0, 0, 0, 0};
const Color kGold{0.98f, 0.78f, 0.2f, 1};
const Color kGoldDark{0.72f, 0.48f, 0.08f, 1};

// A picture painted point by point over u, v in 0..1 (v down), smoothed by 2 x 2 samples a pixel.
TextureImage paint(const std::function<Color(float u, float v)>& colourAt, int size) {
  TextureImage image(size, size);
  image.repeat = false;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Vec4 sum{0};
      for (float dy : {0.25f, 0.75f})
        for (float dx : {0.25f, 0.75f}) {
          const Color c = colourAt((float(x) + dx) / float(size), (float(y) + dy) / float(size));
          sum += Vec4(c.r * c.a, c.g * c.a, c.b * c.a, c.a);  // premultiplied: edges fade, not darken
        }
      sum /= 4.0f;
      image.set(x, y, sum.w > 0 ? Color{sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w} : kClear);
    }
  return image;
}

Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// One coin seen a little from above, centred at (cx, cy), `r` across half its width.
Color coin(float u, float v, float cx, float cy, float r) {
  const float dx = (u - cx) / r, dy = (v - cy) / (r * 0.55f);
  const float d = dx * dx + dy * dy;
  if (d > 1) {
    // The coin's edge below its face.
    const float ey = (v - cy - r * 0.12f) / (r * 0.55f);
    return dx * dx + ey * ey <= 1 ? kGoldDark : kClear;
  }
  if (d > 0.72f) return shade(kGold, 0.85f);
  return dx < -0.2f && dy < -0.1f ? Color{1, 0.93f, 0.6f, 1} : kGold;
}

Color over(Color top, Color below) { return top.a > 0 ? top : below; }

Color coins(float u, float v) {
  Color c = coin(u, v, 0.34f, 0.66f, 0.26f);
  c = over(coin(u, v, 0.66f, 0.62f, 0.26f), c);
  return over(coin(u, v, 0.5f, 0.4f, 0.3f), c);
}

Color coinBag(float u, float v) {
  const Color sack{0.62f, 0.42f, 0.24f, 1};
  const float dx = (u - 0.5f) / 0.38f, dy = (v - 0.62f) / 0.34f;
  if (dx * dx + dy * dy <= 1) {
    const float mx = (u - 0.5f) / 0.13f, my = (v - 0.64f) / 0.13f;
    if (mx * mx + my * my <= 1) return mx * mx + my * my > 0.6f ? kGoldDark : kGold;  // the coin mark
    return u < 0.38f && v < 0.6f ? shade(sack, 1.15f) : sack;
  }
  if (std::abs(v - 0.28f) < 0.05f && std::abs(u - 0.5f) < 0.16f) return Color{0.85f, 0.2f, 0.15f, 1};  // the tie
  if (v > 0.12f && v < 0.3f && std::abs(u - 0.5f) < 0.12f + (0.3f - v) * 0.6f) return shade(sack, 0.9f);
  return kClear;
}

Color chest(float u, float v) {
  const Color wood{0.55f, 0.3f, 0.12f, 1}, band{0.9f, 0.68f, 0.18f, 1};
  if (u < 0.1f || u > 0.9f || v < 0.22f || v > 0.86f) return kClear;
  // The lid: rounded top.
  if (v < 0.46f) {
    const float dx = (u - 0.5f) / 0.4f, dy = (v - 0.46f) / 0.24f;
    if (dx * dx + dy * dy > 1) return kClear;
  }
  if (std::abs(v - 0.47f) < 0.03f) return shade(band, 0.8f);
  if (std::abs(u - 0.5f) < 0.07f && v > 0.42f && v < 0.6f) return Color{0.95f, 0.9f, 0.5f, 1};  // the lock
  if (std::abs(u - 0.22f) < 0.04f || std::abs(u - 0.78f) < 0.04f) return band;
  return v < 0.46f ? shade(wood, 1.2f) : wood;
}

Color claimedTick(float u, float v) {
  const float d = std::hypot(u - 0.5f, v - 0.5f);
  if (d > 0.48f) return kClear;
  if (d > 0.42f) return Color{1, 1, 1, 1};
  // Two strokes of a tick.
  auto nearSegment = [&](Vec2 a, Vec2 b) {
    const Vec2 p{u, v}, ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) < 0.065f;
  };
  if (nearSegment({0.27f, 0.52f}, {0.44f, 0.68f}) || nearSegment({0.44f, 0.68f}, {0.74f, 0.34f}))
    return Color{1, 1, 1, 1};
  return Color{0.18f, 0.66f, 0.28f, 1};
}

Color wheelFace(float u, float v) {
  static const Color segments[] = {{0.93f, 0.26f, 0.22f, 1}, {0.98f, 0.62f, 0.12f, 1}, {0.98f, 0.86f, 0.2f, 1},
                                   {0.36f, 0.74f, 0.28f, 1}, {0.2f, 0.66f, 0.78f, 1},  {0.26f, 0.42f, 0.86f, 1},
                                   {0.56f, 0.32f, 0.8f, 1},  {0.88f, 0.32f, 0.62f, 1}};
  const float x = u - 0.5f, y = v - 0.5f, d = std::hypot(x, y) * 2;
  if (d > 1) return kClear;
  if (d > 0.9f) {
    // The rim with a ring of lights.
    const float a = std::atan2(x, -y);
    const float light = std::fmod(a / (2 * kPi) * 24 + 24.5f, 1.0f);
    const bool lit = d > 0.925f && d < 0.975f && std::abs(light - 0.5f) < 0.18f;
    return lit ? Color{1, 0.97f, 0.8f, 1} : Color{0.45f, 0.2f, 0.1f, 1};
  }
  if (d < 0.16f) return d < 0.12f ? kGold : kGoldDark;  // the hub
  // Clockwise from the top, segment i centred at i x 45 degrees.
  const float fromTop = std::fmod(std::atan2(x, -y) * 180 / kPi + 360 + 22.5f, 360.0f);
  const int i = int(fromTop / 45) % 8;
  const float edge = std::fmod(fromTop, 45.0f);
  if (edge < 0.8f || edge > 44.2f) return Color{1, 1, 1, 1};  // white lines between segments
  return d > 0.84f ? shade(segments[i], 0.85f) : segments[i];
}

Color wheelPointer(float u, float v) {
  // A triangle pointing down, white-edged.
  const float halfWidth = (1 - v) * 0.42f;
  const float dx = std::abs(u - 0.5f);
  if (v < 0.05f || v > 0.95f || dx > halfWidth) return kClear;
  return dx > halfWidth - 0.07f || v < 0.12f ? Color{1, 1, 1, 1} : Color{0.86f, 0.12f, 0.12f, 1};
}

}  // namespace

Textures::Set makeRewardPictures() {
  // Painted once per process: every world's texture set starts with a copy.
  static const Textures::Set painted = [] {
    Textures::Set t;
    t.emplace_back("RewardCoins", paint(coins, 96));
    t.emplace_back("RewardCoinBag", paint(coinBag, 96));
    t.emplace_back("RewardChest", paint(chest, 96));
    t.emplace_back("RewardClaimed", paint(claimedTick, 64));
    t.emplace_back("WheelFace", paint(wheelFace, 512));
    t.emplace_back("WheelPointer", paint(wheelPointer, 64));
    return t;
  }();
  return painted;
}

}  // namespace mh::art
