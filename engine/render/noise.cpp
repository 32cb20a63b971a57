/*
 * Turns lattice cells into repeatable pseudo-random values and blends them into smooth noise. The
 * hash gives each cell corner a value, latticeNoise mixes the four corners around a point, and the
 * octave loops sum that at doubling frequency. No state is kept between calls.
 */
#include "engine/render/noise.h"

#include <cmath>

namespace mh {
namespace {

float smooth(float t) { return t * t * (3 - 2 * t); }

// The remainder takes the sign of v, so -1 with period 4 gives -1 and is lifted to 3.
int32_t wrap(int32_t v, int32_t period) {
  const int32_t m = v % period;
  return m < 0 ? m + period : m;
}

float latticeNoise(uint32_t seed, Vec2 p, int32_t period) {
  const float fx = std::floor(p.x), fy = std::floor(p.y);
  int32_t x0 = int32_t(fx), y0 = int32_t(fy), x1 = x0 + 1, y1 = y0 + 1;
  // Wrapping after the +1 joins the last cell to the first: with period 4, x0 = 3 gets x1 = 0. A
  // period of 0 leaves the lattice unbounded.
  if (period > 0) x0 = wrap(x0, period), y0 = wrap(y0, period), x1 = wrap(x1, period), y1 = wrap(y1, period);
  const float tx = smooth(p.x - fx), ty = smooth(p.y - fy);
  const float a = hashUnit(seed, x0, y0), b = hashUnit(seed, x1, y0);
  const float c = hashUnit(seed, x0, y1), d = hashUnit(seed, x1, y1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

}  // namespace

uint32_t hashCell(uint32_t seed, int32_t x, int32_t y) {
  uint32_t h = seed * 0x9E3779B9u ^ uint32_t(x) * 0x85EBCA6Bu ^ uint32_t(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// 24 bits fit a float exactly, so the result stays below 1; converting all 32 could round up to 1.
float hashUnit(uint32_t seed, int32_t x, int32_t y) { return float(hashCell(seed, x, y) >> 8) / float(1u << 24); }

float valueNoise(uint32_t seed, Vec2 p) { return latticeNoise(seed, p, 0); }

float fractalNoise(uint32_t seed, Vec2 p, int octaves) {
  float sum = 0, amplitude = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += latticeNoise(seed + uint32_t(i) * 101u, p, 0) * amplitude;
    total += amplitude;
    p *= 2.0f;
    amplitude *= 0.5f;
  }
  return total > 0 ? sum / total : 0;
}

float tilingNoise(uint32_t seed, Vec2 p, int period, int octaves) {
  float sum = 0, amplitude = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += latticeNoise(seed + uint32_t(i) * 101u, p, period) * amplitude;
    total += amplitude;
    p *= 2.0f;
    // Coordinates and period double together, so each octave still repeats over the caller's
    // original span.
    period *= 2;
    amplitude *= 0.5f;
  }
  return total > 0 ? sum / total : 0;
}

}  // namespace mh
