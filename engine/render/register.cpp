/*
 * Adds the render component types to the one global TypeRegistry, each under a string equal to its
 * class name.
 */
#include "engine/render/register.h"

#include "engine/core/reflect.h"
#include "engine/render/bone_attachment.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/render/scene_environment.h"
#include "engine/render/scene_material.h"
#include "engine/render/terrain.h"
#include "engine/render/vegetation.h"

namespace mh {

void registerRenderTypes() {
  // The registry is shared by the whole program, so this needs no World, and nothing here takes a
  // type out again.
  TypeRegistry& types = TypeRegistry::global();
  types.add<Camera>("Camera");
  types.add<Light>("Light");
  types.add<SceneEnvironment>("SceneEnvironment");
  types.add<MeshRenderer>("MeshRenderer");
  types.add<ModelRenderer>("ModelRenderer");
  types.add<BoneAttachment>("BoneAttachment");
  types.add<Terrain>("Terrain");
  types.add<Vegetation>("Vegetation");
  types.add<SceneMaterial>("SceneMaterial");
}

}  // namespace mh
