#pragma once
// Bodies for the scenery. Render draws terrains and plants but knows nothing of physics; the module
// that joins the two installs these hooks, so a terrain can be stood on and tree trunks block. With
// no hooks installed the scenery is only drawn. Process-wide, main thread.
#include <functional>

namespace mh {

class Component;
class Terrain;
class Vegetation;

struct SceneryBodies {
  // Gives the terrain a body on its object and returns it, or null when the object has one already.
  std::function<Component*(Terrain&)> addTerrainBody;
  // Brings a body made by addTerrainBody in step with the terrain after Terrain::rebuild().
  std::function<void(Terrain&, Component& body)> refitTerrainBody;
  // Gives every tree trunk of the scatter a body.
  std::function<void(Vegetation&)> addTrunkBodies;

  static SceneryBodies& global();
};

}  // namespace mh
