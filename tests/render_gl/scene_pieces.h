#pragma once
// Pieces the drawing tests build their worlds from.
#include "engine/core/math.h"

namespace mh {
class SceneObject;
class World;
}  // namespace mh

namespace mh::test {

// A flat terrain of samples x samples heights, cellSize apart, centred on the origin (no collider).
SceneObject& addFlatGround(World& world, int samples, float cellSize);
// A box MeshRenderer of that size and colour centred at `at`.
SceneObject& addBox(World& world, Vec3 at, Vec3 size, Color color);

}  // namespace mh::test
