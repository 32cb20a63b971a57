#pragma once
// Levels of detail chosen by distance from the camera. The primitive shapes come in a few
// tessellations, finest first; terrain chunks in a few grid steps. What is far away, and so small
// on screen, is drawn with fewer vertices; what is near always gets the finest level, so nothing
// close to the player changes shape as it moves.
#include "engine/render/mesh.h"

namespace mh {

constexpr int kShapeLevels = 3;
constexpr int kTerrainLevels = 3;

// The level of a shape whose bounding sphere of `radius` has its centre `distance` from the camera:
// 0 while it spans a good part of the screen, coarser as it shrinks.
int shapeLevel(float distance, float radius);
// The primitive at that level (0: the full shape of makeShape(); levels past the last clamp).
MeshData makeShape(MeshShape shape, int level);
// The level of a terrain chunk whose nearest point is `distance` from the camera.
int terrainLevel(float distance);

}  // namespace mh
