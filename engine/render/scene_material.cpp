/*
 * Writes a scene's colour and texture into a named material shared through the world's Materials.
 */
#include "engine/render/scene_material.h"

#include "engine/core/world.h"
#include "engine/render/materials.h"

namespace mh {

void SceneMaterial::onCreated() {
  if (material.empty()) return;
  Material& m = world().system<Materials>().get(material.name);
  m.color = color;
  // An empty mainTexture leaves the material's texture alone, even with replaceTexture on.
  if (!mainTexture.empty() && (replaceTexture || m.mainTexture.empty())) m.mainTexture = mainTexture;
}

}  // namespace mh
