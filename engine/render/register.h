#pragma once

namespace mh {

// Registers the render components (Camera, Light, SceneEnvironment, MeshRenderer, ModelRenderer,
// BoneAttachment, Terrain, Vegetation, SceneMaterial).
void registerRenderTypes();

}  // namespace mh
