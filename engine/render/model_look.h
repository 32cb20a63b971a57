#pragma once
// How a procedural model looks: primitive shapes fixed to its bones, each with a material. The
// skeleton and clips live in the animation module's ModelRegistry under the same name; the look is
// what the renderer draws at the posed bones.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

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

struct ModelLook {
  std::string name;
  std::vector<ModelPart> parts;
  std::vector<MaterialDefault> materials;
  // A bone that carries worn things (hats), or empty.
  std::string mount;
  float boundingRadius = 1;  // around the model's origin, for culling
};

class ModelLooks {
 public:
  static ModelLooks& global();
  void add(ModelLook look);
  const ModelLook* find(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<const ModelLook>, std::less<>> looks_;
};

}  // namespace mh
