#pragma once

namespace mh {

// Registers the render components (Camera, Light, SceneEnvironment, MeshRenderer, ModelRenderer,
// BoneAttachment, Terrain, Vegetation) and the procedural models.
void registerRenderTypes();

}  // namespace mh
