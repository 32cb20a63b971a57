#pragma once
// A height field cut into square chunks for drawing: each chunk is culled on its own and drawn at
// a level of detail chosen by its distance. At level L the inside of a chunk takes every 2^L-th
// sample, while its edges always keep every sample, so two neighbours meet on the same vertices
// whatever their levels and no crack opens between them.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace mh {

struct TerrainGrid {
  int columns = 0, rows = 0;  // samples
  Vec2 cell{1};
  const std::vector<float>* heights = nullptr;  // columns x rows, row by row
};

struct TerrainChunk {
  int x0 = 0, z0 = 0;          // first sample
  int cellsX = 0, cellsZ = 0;  // cells across
  Bounds bounds;               // in the terrain's own space
};

// Chunks of up to `chunkCells` cells a side covering the whole grid.
std::vector<TerrainChunk> splitTerrain(const TerrainGrid& grid, int chunkCells = 16);
// The chunk's triangles at `level`, in the terrain's own space (the first sample at the origin).
// The step inside is the largest power of two up to 2^level that divides the chunk's sides.
MeshData makeTerrainChunk(const TerrainGrid& grid, const TerrainChunk& chunk, int level, float uvTile = 4);

}  // namespace mh
