#pragma once
// Height-field ground. Either `heights` lists columns x rows samples (row by row, columns along +X,
// rows along +Z) or, when it is empty, a seeded generator makes rolling hills `heightScale` high.
// The first sample sits at the object's position; samples are `cellSize` apart. `flatCentre`
// flattens a round area in the middle (a meadow to start a level in). With `collider` set, the
// terrain gets a matching body when it is created, from whoever installed SceneryBodies (the
// scenery physics module gives it a height-field collider).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reflect.h"
#include "engine/core/refs.h"

namespace mh {

class Terrain : public Component {
 public:
  static constexpr int32_t kMaxGridSide = 1025;
  int32_t seed = 1;
  int32_t columns = 65;
  int32_t rows = 65;
  float cellSize = 2;
  float heightScale = 6;
  float noiseScale = 0.04f;  // lattice cells per world unit of the generator
  float flatCentre = 0;      // radius of the flattened middle, world units
  std::vector<float> heights;
  MaterialRef material;
  bool collider = true;

  // The samples in use (generated on first call when `heights` is empty); a list of the wrong
  // length is refused once with a log line and replaced by a flat grid.
  const std::vector<float>& samples() const;
  int32_t revision() const { return revision_; }
  // Height of the surface under world (x, z), interpolated; outside the grid, the nearest edge.
  float heightAt(float x, float z) const;
  Vec3 size() const { return {float(gridColumns() - 1) * cellSize, 0, float(gridRows() - 1) * cellSize}; }
  // The grid in use: at least 2 x 2 and at most kMaxGridSide a side, whatever the fields say.
  int32_t gridColumns() const { return std::clamp(columns, 2, kMaxGridSide); }
  int32_t gridRows() const { return std::clamp(rows, 2, kMaxGridSide); }
  // Call after changing the fields so the next use makes the ground (and its body) again.
  void rebuild();

  void onCreated() override;

  template <class D>
  static void describe(D& d) {
    // A 1025 x 1025 grid (a million samples, some 50 MB of mesh) is far past any map the game
    // ships and still builds; the other bounds keep the ground finite.
    d.field("seed", &Terrain::seed)
        .field("columns", &Terrain::columns)
        .range(2, kMaxGridSide)
        .field("rows", &Terrain::rows)
        .range(2, kMaxGridSide)
        .field("cellSize", &Terrain::cellSize)
        .range(0.01, 1000)
        .field("heightScale", &Terrain::heightScale)
        .range(-1000, 1000)
        .field("noiseScale", &Terrain::noiseScale)
        .range(0, 100)
        .field("flatCentre", &Terrain::flatCentre)
        .range(0, 1e6)
        .field("heights", &Terrain::heights)
        .range(-1e5, 1e5)
        .field("material", &Terrain::material)
        .field("collider", &Terrain::collider);
  }

 private:
  void build() const;
  mutable bool built_ = false;
  Handle<Component> body_;  // the one made for this terrain, kept in step by rebuild()
  mutable std::vector<float> samples_;
  int32_t revision_ = 0;
};

// The generator on its own: columns x rows heights from the seed.
std::vector<float> generateHeights(int32_t seed, int32_t columns, int32_t rows, float cellSize, float heightScale,
                                   float noiseScale, float flatCentre);

}  // namespace mh
