#pragma once
// Shows a procedural model (a skeleton in the ModelRegistry and a ModelLook of the same name) at
// its object, posed by whatever animates the object (clip animation or an animator); without one
// the model stands in its rest pose. The model's materials are made in the world's Materials with
// their default looks when first needed, so game code may change them (swap a skin's texture, say).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/pose.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh {

struct Model;
struct ModelLook;
struct MeshData;

class ModelRenderer : public Component {
 public:
  std::string model;
  bool castShadows = true;

  const ModelLook* look() const;
  // The pose to draw: the animating component's, else the rest pose; null for an unknown model.
  const Pose* pose();
  // Each bone's transform relative to the object, by bone index (empty for an unknown model).
  const std::vector<Mat4>& boneMatrices();
  // The look's skins bent to the current pose, in the object's space, by skin index; `far`: their
  // coarse meshes where they have them.
  const std::vector<std::shared_ptr<MeshData>>& posedSkins(bool far = false);
  // How many times the skins have been posed since the renderer was made.
  size_t skinPosings() const { return posings_; }

  void onCreated() override;

  template <class D>
  static void describe(D& d) {
    d.field("model", &ModelRenderer::model).field("castShadows", &ModelRenderer::castShadows);
  }

 private:
  void resolve() const;
  mutable std::string resolved_;
  mutable bool resolvedOnce_ = false;
  mutable const ModelLook* look_ = nullptr;
  mutable std::shared_ptr<const Model> model_;
  Pose rest_;
  std::vector<Mat4> bones_;
  std::vector<std::shared_ptr<MeshData>> posed_;
  size_t posings_ = 0;
};

}  // namespace mh
