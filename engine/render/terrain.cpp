/*
 * Makes, keeps and reads the ground's height samples. build() fills samples_ on the first call of
 * samples() and then returns at once until rebuild() clears built_, so changed fields take effect
 * only after rebuild(). heightAt() goes through samples() too, so asking for a height can trigger
 * the generation. The physics side is reached only through the hooks in SceneryBodies, each tested
 * before use, so the terrain also works with none installed.
 */
#include "engine/render/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/noise.h"
#include "engine/render/scenery_bodies.h"

namespace mh {

std::vector<float> generateHeights(int32_t seed, int32_t columns, int32_t rows, float cellSize, float heightScale,
                                   float noiseScale, float flatCentre) {
  // A negative side counts as zero, giving an empty list instead of a huge size from the unsigned
  // conversion.
  std::vector<float> h(size_t(std::max(columns, 0)) * size_t(std::max(rows, 0)));
  const Vec2 centre{float(columns - 1) * cellSize * 0.5f, float(rows - 1) * cellSize * 0.5f};
  for (int32_t z = 0; z < rows; ++z)
    for (int32_t x = 0; x < columns; ++x) {
      const Vec2 p{float(x) * cellSize, float(z) * cellSize};
      float height = fractalNoise(uint32_t(seed), p * noiseScale, 4) * heightScale;
      if (flatCentre > 0) {
        // Ease from the flat middle into the hills over another radius.
        const float d = glm::length(p - centre) / flatCentre;
        // With flatCentre 10, t is 0 up to 10 units from the middle, 0.5 at 15 (half height after
        // the smoothstep below) and 1 from 20 on.
        const float t = std::clamp(d - 1, 0.0f, 1.0f);
        height *= t * t * (3 - 2 * t);
      }
      h[size_t(z) * size_t(columns) + size_t(x)] = height;
    }
  return h;
}

void Terrain::build() const {
  if (built_) return;
  // Set before the work, so the log lines below appear once per build and not on every look.
  built_ = true;
  if (columns != gridColumns() || rows != gridRows())
    Log::line("Terrain on \"" + object().path() + "\" needs 2 to " + std::to_string(kMaxGridSide) +
              " samples a side; using " + std::to_string(gridColumns()) + " x " + std::to_string(gridRows()));
  const size_t want = size_t(gridColumns()) * size_t(gridRows());
  if (heights.empty()) {
    samples_ = generateHeights(seed, gridColumns(), gridRows(), cellSize, heightScale, noiseScale, flatCentre);
  } else if (heights.size() != want) {
    Log::line("Terrain on \"" + object().path() + "\" lists " + std::to_string(heights.size()) + " heights for " +
              std::to_string(gridColumns()) + " x " + std::to_string(gridRows()) + " samples; using flat ground");
    samples_.assign(want, 0.0f);
  } else {
    samples_ = heights;
  }
}

const std::vector<float>& Terrain::samples() const {
  build();
  return samples_;
}

float Terrain::heightAt(float wx, float wz) const {
  const std::vector<float>& h = samples();
  const Vec3 origin = transform().position();
  const int32_t columns = gridColumns(), rows = gridRows();
  const float gx = std::clamp((wx - origin.x) / cellSize, 0.0f, float(columns - 1));
  const float gz = std::clamp((wz - origin.z) / cellSize, 0.0f, float(rows - 1));
  // The cell stops one short of the last sample so that x0 + 1 and z0 + 1 exist. On the far edge
  // of 65 columns gx is 64, x0 is 63 and tx is 1, which gives the last sample exactly.
  const int x0 = std::min(int(gx), columns - 2), z0 = std::min(int(gz), rows - 2);
  const float tx = gx - float(x0), tz = gz - float(z0);
  auto at = [&](int x, int z) { return h[size_t(z) * size_t(columns) + size_t(x)]; };
  const float a = at(x0, z0) + (at(x0 + 1, z0) - at(x0, z0)) * tx;
  const float b = at(x0, z0 + 1) + (at(x0 + 1, z0 + 1) - at(x0, z0 + 1)) * tx;
  return origin.y + a + (b - a) * tz;
}

void Terrain::rebuild() {
  // Cleared before the refit hook runs, so a hook that asks for samples() gets the new ground.
  built_ = false;
  ++revision_;
  const SceneryBodies& bodies = SceneryBodies::global();
  if (Component* body = body_.get(); body && bodies.refitTerrainBody) bodies.refitTerrainBody(*this, *body);
}

void Terrain::onCreated() {
  const SceneryBodies& bodies = SceneryBodies::global();
  if (collider && bodies.addTerrainBody) body_ = bodies.addTerrainBody(*this);
}

}  // namespace mh
