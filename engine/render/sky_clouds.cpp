/*
 * Builds a tiling greyscale noise image by summing three octaves of smoothed lattice noise, each
 * octave's period doubling along with its frequency so that opposite edges meet.
 */
#include "engine/render/sky_clouds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mh {
namespace {

// A value in [0, 1) for each lattice point, wrapping at `period` so the pattern tiles.
float lattice(int x, int z, int period) {
  // The double modulo brings negatives into range: x = -1 with period 8 gives 7.
  uint32_t h =
      uint32_t((x % period + period) % period) * 73856093u ^ uint32_t((z % period + period) % period) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return float(h & 0xffffu) / 65536.0f;
}

float valueNoise(float x, float z, int period) {
  const int x0 = int(std::floor(x)), z0 = int(std::floor(z));
  float fx = x - float(x0), fz = z - float(z0);
  // Smoothstep flattens the slope at the lattice points, so neighbouring cells join without
  // creases.
  fx = fx * fx * (3 - 2 * fx);
  fz = fz * fz * (3 - 2 * fz);
  const float a = lattice(x0, z0, period) + (lattice(x0 + 1, z0, period) - lattice(x0, z0, period)) * fx;
  const float b = lattice(x0, z0 + 1, period) + (lattice(x0 + 1, z0 + 1, period) - lattice(x0, z0 + 1, period)) * fx;
  return a + (b - a) * fz;
}

}  // namespace

std::vector<uint8_t> makeCloudNoise(int size, int cells) {
  // The finest octave has 4 x cells lattice cells across: 256 texels at 8 cells leave 8 texels for
  // each.
  if (cells < 1 || size < 4 * cells || size % (4 * cells))
    throw std::invalid_argument("cloud noise needs a size that is a multiple of 4 x cells");
  std::vector<uint8_t> out(size_t(size) * size_t(size));
  const float perTexel = float(cells) / float(size);
  for (int z = 0; z < size; ++z)
    for (int x = 0; x < size; ++x) {
      const float u = float(x) * perTexel, v = float(z) * perTexel;
      // The weights sum to 1, which keeps c within the byte's range.
      const float c = valueNoise(u, v, cells) * 0.6f + valueNoise(u * 2, v * 2, cells * 2) * 0.3f +
                      valueNoise(u * 4, v * 4, cells * 4) * 0.1f;
      out[size_t(z) * size_t(size) + size_t(x)] = uint8_t(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
    }
  return out;
}

}  // namespace mh
