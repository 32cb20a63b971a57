#include "engine/render/level_of_detail.h"

#include <algorithm>

namespace mh {
namespace {

// Whatever its size, a thing this near the camera keeps its finest level.
constexpr float kAlwaysFine = 12;
// Distance over radius past which a shape drops to the next level: at 1280 x 720 and a 60 degree
// view, 12 radii away it is some 50 pixels across, 36 away under 20.
constexpr float kShapeSteps[kShapeLevels - 1] = {12, 36};
// Distances of a terrain chunk's nearest point past which it drops a level.
constexpr float kTerrainSteps[kTerrainLevels - 1] = {40, 90};

struct Tessellation {
  int slices, stacks;
};
constexpr Tessellation kSphere[kShapeLevels] = {{16, 10}, {10, 7}, {7, 5}};
constexpr Tessellation kCapsule[kShapeLevels] = {{16, 4}, {10, 3}, {7, 2}};
constexpr int kRound[kShapeLevels] = {16, 10, 7};  // slices of cylinders and cones

}  // namespace

int shapeLevel(float distance, float radius) {
  if (distance < kAlwaysFine) return 0;
  const float ratio = distance / std::max(radius, 1e-3f);
  int level = 0;
  while (level < kShapeLevels - 1 && ratio > kShapeSteps[level]) ++level;
  return level;
}

MeshData makeShape(MeshShape shape, int level) {
  const size_t l = size_t(std::clamp(level, 0, kShapeLevels - 1));
  switch (shape) {
    case MeshShape::Sphere: return makeSphere(kSphere[l].slices, kSphere[l].stacks);
    case MeshShape::Capsule: return makeCapsule(0.25f, kCapsule[l].slices, kCapsule[l].stacks);
    case MeshShape::Cylinder: return makeCylinder(kRound[l]);
    case MeshShape::Cone: return makeCone(kRound[l]);
    case MeshShape::Box:
    case MeshShape::Plane: break;
  }
  return makeShape(shape);
}

int terrainLevel(float distance) {
  int level = 0;
  while (level < kTerrainLevels - 1 && distance > kTerrainSteps[level]) ++level;
  return level;
}

}  // namespace mh
