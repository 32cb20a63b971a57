#pragma once
// How a procedural model looks: skinned meshes that bend with its bones and primitive shapes fixed
// to its bones, each with a material. The skeleton and clips live in the animation module's
// ModelRegistry under the same name; the look is what the renderer draws at the posed bones.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh.h"

namespace mh {

struct ModelPart {
  int bone = 0;
  MeshShape shape = MeshShape::Box;
  Vec3 offset{0};  // from the bone, in the bone's axes
  Quat rotation{1, 0, 0, 0};
  Vec3 size{1};
  std::string material;
};

// A material the model needs, with what it looks like until game code says otherwise.
struct MaterialDefault {
  std::string name;
  Color color;
  std::string texture;
};

struct ModelSkin {
  std::shared_ptr<const SkinnedMesh> mesh;
  std::string material;
  std::shared_ptr<const SkinnedMesh> far;  // a coarser mesh for far away, or null
};

// Skins are costly to make (milliseconds each), so a look makes them when first drawn and keeps
// them for the rest of the run.
class LazySkins {
 public:
  explicit LazySkins(std::function<std::vector<ModelSkin>()> make) : make_(std::move(make)) {}
  const std::vector<ModelSkin>& get() const {
    std::call_once(once_, [this] { skins_ = make_(); });
    return skins_;
  }

 private:
  std::function<std::vector<ModelSkin>()> make_;
  mutable std::once_flag once_;
  mutable std::vector<ModelSkin> skins_;
};

struct ModelLook {
  std::string name;
  std::shared_ptr<const LazySkins> skins;  // may be null: parts only
  std::vector<ModelPart> parts;
  std::vector<MaterialDefault> materials;
  // A bone that carries worn things (hats), or empty.
  std::string mount;
  float boundingRadius = 1;  // around the model's origin, for culling
  float farDistance = 16;    // from the camera, beyond which skins draw their far meshes
};

class ModelLooks {
 public:
  static ModelLooks& global();
  void add(ModelLook look);
  const ModelLook* find(std::string_view name) const;
  // The skins of every look that has any; they stay valid when a look is replaced.
  std::vector<std::shared_ptr<const LazySkins>> allSkins() const;

 private:
  std::map<std::string, std::shared_ptr<const ModelLook>, std::less<>> looks_;
};

}  // namespace mh
