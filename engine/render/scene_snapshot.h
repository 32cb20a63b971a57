#pragma once
// Everything the renderer needs of one frame, read out of the world without touching the GPU: the
// main camera's view, the sun, the environment, and every visible thing as a primitive or terrain
// mesh with a material and a world matrix. Tests read it to check what would be drawn.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"

namespace mh {

class World;
class SceneObject;
class Terrain;
class ModelRenderer;

// One model's skins bent to the pose it has now, made the first time any of them is asked for:
// a body that neither the camera nor the sun's shadow pass draws is never posed. Ask before the
// world moves on; the pose is read when it is made.
class SkinPoses {
 public:
  SkinPoses(ModelRenderer& model, bool far) : model_(&model), far_(far) {}
  const std::shared_ptr<const MeshData>& get(size_t index);

 private:
  ModelRenderer* model_;
  bool far_;
  bool posed_ = false;
  std::vector<std::shared_ptr<const MeshData>> meshes_;
};

// A posed skin as a draw item holds it: set or not without posing anything, and posed when read.
class SkinRef {
 public:
  SkinRef() = default;
  SkinRef(std::shared_ptr<SkinPoses> poses, size_t index) : poses_(std::move(poses)), index_(index) {}
  explicit operator bool() const { return poses_ != nullptr; }
  const MeshData* get() const { return poses_ ? poses_->get(index_).get() : nullptr; }
  const MeshData& operator*() const { return *get(); }
  const MeshData* operator->() const { return get(); }

 private:
  std::shared_ptr<SkinPoses> poses_;
  size_t index_ = 0;
};

struct DrawItem {
  MeshShape shape = MeshShape::Box;
  const Terrain* terrain = nullptr;  // set: the terrain's height field instead of `shape`
  SkinRef mesh;                      // set: this mesh (a posed skin) instead of `shape`
  const void* meshShape = nullptr;   // what `mesh` is a pose of: its triangles change with it
  Mat4 world{1};
  Color color;          // material colour times tint
  std::string texture;  // the material's main texture, or empty
  bool castShadows = true;
  Vec3 centre{0};  // world bounding sphere
  float radius = 0;
  const SceneObject* source = nullptr;
};

struct SceneSnapshot {
  bool hasCamera = false;
  CameraView view;
  Color clearColor;
  bool drawSky = true;
  Vec3 lightDirection = glm::normalize(Vec3(-0.4f, -0.8f, 0.45f));  // the way the light travels
  Color lightColor{1, 0.96f, 0.88f, 1};
  float lightIntensity = 1;
  bool shadows = true;
  Environment environment;
  float skyRotation = 0;        // degrees
  std::vector<DrawItem> items;  // everything, visible or not; cull per view
};

SceneSnapshot snapshotScene(World& world, float aspect);
// The items whose bounds meet the frustum, as indices into `items`.
std::vector<uint32_t> cullItems(const std::vector<DrawItem>& items, const Frustum& frustum);
// The shadow casters worth drawing into the sun's map: inside the sun's box `light`, and with a
// shadow that can fall in the camera's view, the caster swept `reach` along the light's way
// `lightDirection` meeting `camera`. A tree behind the player whose shadow stretches in front of
// them stays; one whose shadow falls only behind them is left out.
std::vector<uint32_t> cullShadowCasters(const std::vector<DrawItem>& items, const Frustum& light, const Frustum& camera,
                                        Vec3 lightDirection, float reach);

}  // namespace mh
