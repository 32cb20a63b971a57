#pragma once
// Seeded value noise: the same seed and point always give the same value on every machine, so
// generated terrain, scatter and textures repeat exactly from run to run.
#include <cstdint>

#include "engine/core/math.h"

namespace mh {

// A well-mixed 32-bit hash of a seed and two integers.
uint32_t hashCell(uint32_t seed, int32_t x, int32_t y);
// 0..1 from the hash.
float hashUnit(uint32_t seed, int32_t x, int32_t y);
// Smoothly interpolated noise in 0..1, one lattice cell per unit.
float valueNoise(uint32_t seed, Vec2 p);
// Octaves of value noise, each twice the frequency and half the amplitude; 0..1.
float fractalNoise(uint32_t seed, Vec2 p, int octaves);
// Noise that tiles every `period` units (for textures that repeat without seams).
float tilingNoise(uint32_t seed, Vec2 p, int period, int octaves);

}  // namespace mh
