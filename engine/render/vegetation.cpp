#include "engine/render/vegetation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/render/scenery_bodies.h"
#include "engine/render/terrain.h"

namespace mh {

const std::vector<VegetationPart>& Vegetation::partsOf(VegetationInstance::Kind kind) const {
  static const std::vector<VegetationPart> none;
  const VegetationPalette* palette = VegetationPalettes::global().find(style);
  if (!palette) {
    if (!unknownStyleReported_)
      Log::line("Vegetation on \"" + object().path() + "\" has no palette named \"" + style + "\"; drawing nothing");
    unknownStyleReported_ = true;
    return none;
  }
  switch (kind) {
    case VegetationInstance::Kind::Tree: return palette->tree;
    case VegetationInstance::Kind::Bush: return palette->bush;
    case VegetationInstance::Kind::Rock: return palette->rock;
  }
  return none;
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
    // Bounded however large a count code sets (files are held to the declared range).
    const int64_t attempts = int64_t(std::clamp(want.count, 0, kMaxCount)) * 30;
    for (int64_t attempt = 0; placed < want.count && attempt < attempts; ++attempt) {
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

void Vegetation::onCreated() {
  scatter();
  const SceneryBodies& bodies = SceneryBodies::global();
  if (trunkColliders && bodies.addTrunkBodies) bodies.addTrunkBodies(*this);
}

}  // namespace mh
