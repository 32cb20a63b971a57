#pragma once
// The sky's cloud pattern, made once as a tiling picture so the sky shader takes one texture lookup
// per pixel instead of evaluating noise: three octaves of smooth value noise (weights 0.6, 0.3,
// 0.1) over `cells` lattice cells across the tile at the lowest octave.
#include <cstdint>
#include <vector>

namespace mh {

// size x size grey levels, row by row, tiling seamlessly both ways; size must be a multiple of
// 4 * cells.
std::vector<uint8_t> makeCloudNoise(int size = 256, int cells = 8);

}  // namespace mh
