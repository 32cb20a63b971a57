#pragma once
// Pieces the drawing tests build their worlds from.
#include "engine/core/math.h"
#include "engine/render/png.h"

namespace mh {
class GlTarget;
class Renderer;
class SceneObject;
class World;
}  // namespace mh

namespace mh::test {

// A flat terrain of samples x samples heights, cellSize apart, centred on the origin (no collider).
SceneObject& addFlatGround(World& world, int samples, float cellSize);
// A box MeshRenderer of that size and colour centred at `at`.
SceneObject& addBox(World& world, Vec3 at, Vec3 size, Color color);
// The main camera at `at` looking at `target`, without the sky, over black: every pixel that is not
// black is the scene's.
SceneObject& addSkylessCamera(World& world, Vec3 at, Vec3 target);
// One frame of `world`, size x size, drawn into `target` and read back.
RgbaImage drawFrame(Renderer& renderer, GlTarget& target, World& world, int size);

}  // namespace mh::test
