/*
 * Fills three hooks in the global SceneryBodies with functions that build colliders from terrain
 * samples and tree instances. Creating and refitting a terrain collider share one fill step, so
 * both give it the same grid.
 */
#include "engine/scenery_physics/scenery_colliders.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/render/scenery_bodies.h"
#include "engine/render/terrain.h"
#include "engine/render/vegetation.h"

namespace mh {
namespace {

void fill(const Terrain& t, HeightFieldCollider& c) {
  c.columns = t.gridColumns();
  c.rows = t.gridRows();
  c.cellSize = {t.cellSize, t.cellSize};
  c.heights = t.samples();
}

Component* addTerrainCollider(Terrain& t) {
  // Null says nothing was added; the collider already there is left as it is.
  if (t.object().get<HeightFieldCollider>()) return nullptr;
  auto& c = t.object().add<HeightFieldCollider>();
  fill(t, c);
  return &c;
}

void refitTerrainCollider(Terrain& t, Component& body) {
  auto* c = dynamic_cast<HeightFieldCollider*>(&body);
  if (!c) return;
  fill(t, *c);
  // Follows the fill, since it takes no arguments and the new grid reaches it through the
  // collider's fields.
  c->rebuild();
}

void addTrunkColliders(Vegetation& v) {
  World& w = v.world();
  int n = 0;
  for (const VegetationInstance& tree : v.instances()) {
    if (tree.kind != VegetationInstance::Kind::Tree) continue;
    // n counts trees only, so a skipped instance leaves no gap in the names.
    SceneObject& trunk = w.create("Tree Trunk " + std::to_string(n++), &v.object());
    trunk.tag = "Wall";
    trunk.transform().setPosition(tree.position);
    auto& c = trunk.add<CapsuleCollider>();
    c.radius = Vegetation::kTrunkRadius * tree.scale;
    c.height = Vegetation::kTrunkHeight * tree.scale;
    // Raised by half the height: a height of 3 puts the centre 1.5 above the trunk object's
    // origin.
    c.center = {0, c.height * 0.5f, 0};
  }
}

}  // namespace

void installSceneryColliders() {
  SceneryBodies& bodies = SceneryBodies::global();
  bodies.addTerrainBody = addTerrainCollider;
  bodies.refitTerrainBody = refitTerrainCollider;
  bodies.addTrunkBodies = addTrunkColliders;
}

}  // namespace mh
