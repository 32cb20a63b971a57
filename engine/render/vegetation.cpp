#include "engine/render/vegetation.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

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

namespace {

// The items placed so far, by square cell at least as wide as the largest spacing asked for, so a
// new item is compared with the few in the 3 x 3 cells around it instead of with every one.
class PlacedGrid {
 public:
  PlacedGrid(Vec2 origin, float cell) : origin_(origin), cell_(cell) {}
  void add(Vec2 p, size_t index) { cells_[key(cellOf(p))].push_back(index); }
  // Every item within one cell of `p`: all that can lie closer than the cell's width.
  template <class Visit>
  bool anyNear(Vec2 p, Visit&& visit) const {
    const auto [cx, cy] = cellOf(p);
    for (int64_t x = cx - 1; x <= cx + 1; ++x)
      for (int64_t y = cy - 1; y <= cy + 1; ++y) {
        auto it = cells_.find(key({x, y}));
        if (it == cells_.end()) continue;
        for (size_t i : it->second)
          if (visit(i)) return true;
      }
    return false;
  }

 private:
  std::pair<int64_t, int64_t> cellOf(Vec2 p) const {
    return {int64_t(std::floor((p.x - origin_.x) / cell_)), int64_t(std::floor((p.y - origin_.y) / cell_))};
  }
  static uint64_t key(std::pair<int64_t, int64_t> c) { return uint64_t(c.first) << 32 ^ uint64_t(uint32_t(c.second)); }
  Vec2 origin_;
  float cell_;
  std::unordered_map<uint64_t, std::vector<size_t>> cells_;
};

}  // namespace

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
  // No two items need more than minSpacing between them; the cell is a little wider, so rounding at
  // a cell's edge cannot hide a neighbour. A cell never narrower than the area over 65,536 keeps the
  // cell numbers small whatever the spacing; a wider cell only finds more to check.
  const float cell = std::max({minSpacing * 1.01f, 2 * std::max(half.x, half.y) / 65536.0f, 1e-6f});
  PlacedGrid placedNear(Vec2(centre.x, centre.z) - half, cell);
  for (const Want& want : wants) {
    int placed = 0;
    // Dart throwing: a bounded number of tries per wanted item, so a crowded area just ends up
    // with fewer than asked for.
    // Bounded however large a count code sets (files are held to the declared range).
    const int64_t attempts = int64_t(std::clamp(want.count, 0, kMaxCount)) * 30;
    for (int64_t attempt = 0; placed < want.count && attempt < attempts; ++attempt) {
      const Vec2 p{centre.x + random.range(-half.x, half.x), centre.z + random.range(-half.y, half.y)};
      if (glm::length(p - Vec2(centre.x, centre.z)) < clearRadius) continue;
      const bool crowded = placedNear.anyNear(p, [&](size_t i) {
        const VegetationInstance& other = instances_[i];
        const float need = std::max(want.spacing, other.kind == VegetationInstance::Kind::Tree ? minSpacing : 0.0f);
        return glm::length(Vec2(other.position.x, other.position.z) - p) < need;
      });
      if (crowded) continue;
      VegetationInstance v;
      v.kind = want.kind;
      v.position = {p.x, land ? land->heightAt(p.x, p.y) : centre.y, p.y};
      v.yaw = random.range(0.0f, 360.0f);
      v.scale = random.range(0.75f, 1.3f);
      placedNear.add(p, instances_.size());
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
