/*
 * Turns a model name into bone matrices and bent skin meshes. resolve() pairs the look with the
 * animation model of the same name, pose() picks a pose for it, boneMatrices() takes that to model
 * space, and posedSkins() bends each skin by the result. Results are kept in members, so a later
 * call overwrites what an earlier one returned.
 */
#include "engine/render/model_renderer.h"

#include "engine/anim/model.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/materials.h"
#include "engine/render/model_look.h"

namespace mh {

void ModelRenderer::resolve() const {
  // Compared on each call, so a changed `model` is picked up; a failed lookup is remembered too
  // and logs once, not every call.
  if (resolvedOnce_ && resolved_ == model) return;
  resolvedOnce_ = true;
  resolved_ = model;
  look_ = ModelLooks::global().find(model);
  model_ = ModelRegistry::global().find(model);
  if (!look_ || !model_) {
    // Both or neither: a non-null look() promises that model_ is set, which pose() relies on.
    look_ = nullptr;
    if (!model.empty()) Log::line("ModelRenderer on \"" + object().path() + "\": no model named \"" + model + "\"");
  }
}

const ModelLook* ModelRenderer::look() const {
  resolve();
  return look_;
}

void ModelRenderer::onCreated() {
  const ModelLook* l = look();
  if (!l) return;
  Materials& materials = world().system<Materials>();
  for (const MaterialDefault& m : l->materials) {
    // A material that already exists keeps its colour and texture, so game code's changes survive
    // another model being created.
    if (materials.find(m.name)) continue;
    Material& made = materials.get(m.name);
    made.color = m.color;
    made.mainTexture.name = m.texture;
  }
}

const Pose* ModelRenderer::pose() {
  if (!look()) return nullptr;
  for (const auto& c : object().components())
    if (auto* source = dynamic_cast<PoseSource*>(c.get())) {
      const Pose& p = source->pose();
      // A source playing another model (or none yet) cannot pose this one.
      if (p.skeleton && p.skeleton->size() == model_->skeleton.size()) return &p;
    }
  // The rest pose is rebuilt only when the skeleton changes.
  if (rest_.skeleton != &model_->skeleton) {
    rest_.skeleton = &model_->skeleton;
    rest_.local.clear();
    for (const Bone& b : model_->skeleton.bones()) rest_.local.push_back(b.rest);
  }
  return &rest_;
}

const std::vector<Mat4>& ModelRenderer::boneMatrices() {
  const Pose* p = pose();
  if (!p)
    bones_.clear();
  else
    bones_ = p->modelSpace();
  return bones_;
}

const std::vector<std::shared_ptr<MeshData>>& ModelRenderer::posedSkins(bool far) {
  const ModelLook* l = look();
  if (!l || !l->skins) {
    posed_.clear();
    return posed_;
  }
  const std::vector<ModelSkin>& skins = l->skins->get();
  const std::vector<Mat4>& bones = boneMatrices();
  ++posings_;
  posed_.resize(skins.size());
  for (size_t i = 0; i < skins.size(); ++i) {
    // A fresh buffer when the renderer may still hold last frame's.
    if (!posed_[i] || posed_[i].use_count() > 1) posed_[i] = std::make_shared<MeshData>();
    // A skin without a far mesh uses its full one at any distance.
    skinMesh(far && skins[i].far ? *skins[i].far : *skins[i].mesh, bones, *posed_[i]);
  }
  return posed_;
}

}  // namespace mh
