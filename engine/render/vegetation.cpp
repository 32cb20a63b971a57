#include "engine/render/vegetation.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/terrain.h"

namespace mh {

const std::vector<VegetationPart>& Vegetation::partsOf(VegetationInstance::Kind kind, VegetationStyle style) {
  using K = VegetationInstance::Kind;
  static const std::vector<VegetationPart> jungleTree = {
      {MeshShape::Cylinder, {0, kTrunkHeight * 0.5f, 0}, {kTrunkRadius * 2, kTrunkHeight, kTrunkRadius * 2}, "Bark"},
      {MeshShape::Sphere, {0, kTrunkHeight + 0.6f, 0}, {3.6f, 2.6f, 3.6f}, "Leaves"},
      {MeshShape::Sphere, {0.9f, kTrunkHeight + 0.1f, 0.4f}, {2.4f, 1.8f, 2.4f}, "Leaves"},
      {MeshShape::Sphere, {-0.7f, kTrunkHeight + 1.4f, -0.5f}, {2.2f, 1.8f, 2.2f}, "Leaves"}};
  static const std::vector<VegetationPart> snowTree = {
      {MeshShape::Cylinder, {0, kTrunkHeight * 0.35f, 0}, {kTrunkRadius * 2, kTrunkHeight * 0.7f, kTrunkRadius * 2}, "Bark"},
      {MeshShape::Cone, {0, kTrunkHeight * 0.7f, 0}, {3.4f, 2.6f, 3.4f}, "PineLeaves"},
      {MeshShape::Cone, {0, kTrunkHeight * 0.7f + 1.4f, 0}, {2.6f, 2.2f, 2.6f}, "PineLeaves"},
      {MeshShape::Cone, {0, kTrunkHeight * 0.7f + 2.6f, 0}, {1.6f, 1.8f, 1.6f}, "SnowCap"}};
  static const std::vector<VegetationPart> jungleBush = {
      {MeshShape::Sphere, {0, 0.45f, 0}, {1.6f, 1.1f, 1.6f}, "Bush"},
      {MeshShape::Sphere, {0.6f, 0.35f, 0.2f}, {1.0f, 0.8f, 1.0f}, "Bush"}};
  static const std::vector<VegetationPart> snowBush = {
      {MeshShape::Sphere, {0, 0.4f, 0}, {1.4f, 0.9f, 1.4f}, "SnowBush"}};
  static const std::vector<VegetationPart> rock = {
      {MeshShape::Sphere, {0, 0.25f, 0}, {1.6f, 1.0f, 1.3f}, "Rock"},
      {MeshShape::Box, {0.5f, 0.2f, 0.3f}, {0.7f, 0.6f, 0.6f}, "Rock"}};
  switch (kind) {
    case K::Tree: return style == VegetationStyle::Snow ? snowTree : jungleTree;
    case K::Bush: return style == VegetationStyle::Snow ? snowBush : jungleBush;
    case K::Rock: return rock;
  }
  return rock;
}

const Terrain* Vegetation::ground() const {
  if (SceneObject* t = terrain.get()) return t->get<Terrain>();
  return object().getInParents<Terrain>();
}

void Vegetation::scatter() {
  instances_.clear();
  Random random(uint64_t(uint32_t(seed)) + 1);
  const Terrain* land = ground();
  const Vec3 centre = transform().position();
  const Vec2 half = glm::max(area, Vec2(0)) * 0.5f;
  struct Want {
    VegetationInstance::Kind kind;
    int32_t count;
    float spacing;  // trees need the full spacing, smaller things less
  };
  const Want wants[] = {{VegetationInstance::Kind::Tree, trees, minSpacing},
                        {VegetationInstance::Kind::Rock, rocks, minSpacing * 0.6f},
                        {VegetationInstance::Kind::Bush, bushes, minSpacing * 0.5f}};
  for (const Want& want : wants) {
    int placed = 0;
    // Dart throwing: a bounded number of tries per wanted item, so a crowded area just ends up
    // with fewer than asked for.
    for (int attempt = 0; placed < want.count && attempt < want.count * 30; ++attempt) {
      const Vec2 p{centre.x + random.range(-half.x, half.x), centre.z + random.range(-half.y, half.y)};
      if (glm::length(p - Vec2(centre.x, centre.z)) < clearRadius) continue;
      bool free = true;
      for (const VegetationInstance& other : instances_) {
        const float need = std::max(want.spacing, other.kind == VegetationInstance::Kind::Tree ? minSpacing : 0.0f);
        if (glm::length(Vec2(other.position.x, other.position.z) - p) < need) {
          free = false;
          break;
        }
      }
      if (!free) continue;
      VegetationInstance v;
      v.kind = want.kind;
      v.position = {p.x, land ? land->heightAt(p.x, p.y) : centre.y, p.y};
      v.yaw = random.range(0.0f, 360.0f);
      v.scale = random.range(0.75f, 1.3f);
      instances_.push_back(v);
      ++placed;
    }
  }
}

void Vegetation::addTrunkColliders() {
  World& w = world();
  int n = 0;
  for (const VegetationInstance& v : instances_) {
    if (v.kind != VegetationInstance::Kind::Tree) continue;
    SceneObject& trunk = w.create("Tree Trunk " + std::to_string(n++), &object());
    trunk.tag = "Wall";
    trunk.transform().setPosition(v.position);
    auto& c = trunk.add<CapsuleCollider>();
    c.radius = kTrunkRadius * v.scale;
    c.height = kTrunkHeight * v.scale;
    c.center = {0, c.height * 0.5f, 0};
  }
}

void Vegetation::onCreated() {
  scatter();
  if (trunkColliders) addTrunkColliders();
}

}  // namespace mh
