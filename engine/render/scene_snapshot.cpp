/*
 * Flattens a world into a list of draw items, each with its matrix, material look and bounding
 * sphere, and picks from that list by frustum. The environment and camera are read first, because
 * the camera's position chooses between near and far skins; one walk over the objects then finds
 * the light and adds the items. Placement caches matrices during that walk. The cull functions
 * return indices into the items, not copies. Items point at live objects and terrains, so a
 * snapshot must not outlive them.
 */
#include "engine/render/scene_snapshot.h"

#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/bone_attachment.h"
#include "engine/render/light.h"
#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_look.h"
#include "engine/render/model_renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/vegetation.h"

namespace mh {
namespace {

// Scale applies first, then rotation, then translation.
Mat4 localMatrix(const Transform& t) {
  return glm::translate(Mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
         glm::scale(Mat4(1), t.localScale());
}

// The columns' lengths are the scales along each axis, so scales of 1, 2 and 3 give 3 under any
// rotation.
float maxAxisScale(const Mat4& m) {
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

// World matrices as drawn: like the transforms', except that an object with a bone attachment
// hangs from the posed bone of the model above it.
class Placement {
 public:
  // Climbs the parents recursively and stores each result, so siblings share their parent's work.
  // Entries are never refreshed: a Placement is good only while no transform or pose changes.
  Mat4 of(SceneObject& object) {
    auto it = cache_.find(&object);
    if (it != cache_.end()) return it->second;
    Mat4 parent(1);
    if (auto* attach = object.get<BoneAttachment>(); attach && attach->isEnabled() && object.parent()) {
      // The search starts at the parent, so a model on the attached object itself is passed over.
      if (ModelRenderer* model = object.parent()->getInParents<ModelRenderer>()) {
        parent = of(model->object());
        const ModelLook* look = model->look();
        // With no look, pose or matching bone this is -1, and the object hangs from the model's
        // own matrix instead.
        const int bone = look ? boneIndex(*model, attach->bone) : -1;
        if (bone >= 0) parent = parent * model->boneMatrices()[size_t(bone)];
        // Anything between the model and this object still applies below the bone.
        parent = parent * relative(*object.parent(), model->object());
      } else {
        parent = of(*object.parent());
      }
    } else if (object.parent()) {
      parent = of(*object.parent());
    }
    const Mat4 m = parent * localMatrix(object.transform());
    cache_.emplace(&object, m);
    return m;
  }

 private:
  static int boneIndex(ModelRenderer& model, const std::string& bone) {
    const Pose* pose = model.pose();
    if (!pose || !pose->skeleton) return -1;
    return pose->skeleton->find(bone);
  }
  // `object` relative to its ancestor `top` (identity when they are the same).
  static Mat4 relative(SceneObject& object, SceneObject& top) {
    Mat4 m(1);
    // Going upwards, each ancestor multiplies on the left: for a hand under an arm under `top`,
    // the result is arm * hand, with `top` itself left out.
    for (SceneObject* o = &object; o && o != &top; o = o->parent()) m = localMatrix(o->transform()) * m;
    return m;
  }
  std::unordered_map<const SceneObject*, Mat4> cache_;
};

struct MaterialLook {
  Color color;
  std::string texture;
};

// The tint multiplies the material's colour channel by channel: 0.8 under a tint of 0.5 gives 0.4.
// An empty or unknown name gives the plain tint and no texture.
MaterialLook lookOf(Materials& materials, const std::string& name, Color tint) {
  MaterialLook out{tint, {}};
  if (name.empty()) return out;
  if (const Material* m = materials.find(name)) {
    out.color = {m->color.r * tint.r, m->color.g * tint.g, m->color.b * tint.b, m->color.a * tint.a};
    out.texture = m->mainTexture.name;
  }
  return out;
}

// Colours of the vegetation's shared materials until a scene sets its own.
void seedVegetationMaterials(Materials& materials) {
  for (const auto& [name, palette] : VegetationPalettes::global().all())
    for (const MaterialDefault& d : palette.materials) {
      // This runs for each snapshot, so a material that already exists must be skipped or its
      // colour and texture would be reset every time.
      if (materials.find(d.name)) continue;
      Material& m = materials.get(d.name);
      m.color = d.color;
      m.mainTexture.name = d.texture;
    }
}

void addItem(std::vector<DrawItem>& items, MeshShape shape, const Mat4& world, const MaterialLook& look, bool shadows,
             const SceneObject* source) {
  DrawItem d;
  d.shape = shape;
  d.world = world;
  d.color = look.color;
  d.texture = look.texture;
  d.castShadows = shadows;
  d.centre = Vec3(world[3]);
  // A shape scaled by 2, 1 and 1 gets a radius of 1.74.
  d.radius = 0.87f * maxAxisScale(world);  // the unit shapes fit in a sphere of radius sqrt(3) / 2
  d.source = source;
  items.push_back(std::move(d));
}

}  // namespace

SceneSnapshot snapshotScene(World& world, float aspect) {
  SceneSnapshot s;
  s.environment = world.system<RenderSettings>().environment;
  Materials& materials = world.system<Materials>();
  seedVegetationMaterials(materials);
  // If the sky material does not exist, the snapshot's default rotation stays.
  if (const Material* sky = materials.find(s.environment.skyMaterial)) s.skyRotation = sky->getFloat("_Rotation");

  // Without a camera the items are still gathered, but with near skins, as there is no distance to
  // measure.
  if (const Camera* camera = findMainCamera(world)) {
    s.hasCamera = true;
    s.view = makeCameraView(*camera, aspect);
    s.clearColor = camera->clearColor;
    s.drawSky = camera->drawSky;
  }

  Placement placement;
  bool haveLight = false;
  for (const auto& owned : world.objects()) {
    SceneObject& object = *owned;
    if (!object.activeInHierarchy() || object.removing()) continue;
    // The first enabled light on an active object is the sun; later ones are ignored.
    if (!haveLight)
      if (const Light* light = object.get<Light>(); light && light->isEnabled()) {
        haveLight = true;
        s.lightDirection = glm::normalize(object.transform().forward());
        s.lightColor = light->color;
        s.lightIntensity = light->intensity;
        s.shadows = light->shadows;
      }
    for (const auto& c : object.components()) {
      if (!c->isEnabled()) continue;
      if (auto* mesh = dynamic_cast<const MeshRenderer*>(c.get())) {
        // The renderer's size multiplies last, so it stretches this shape without reaching the
        // object's children.
        const Mat4 m = placement.of(object) * glm::scale(Mat4(1), mesh->size);
        addItem(s.items, mesh->shape, m, lookOf(materials, mesh->material.name, mesh->color), mesh->castShadows,
                &object);
      } else if (auto* model = dynamic_cast<ModelRenderer*>(const_cast<Component*>(c.get()))) {
        const ModelLook* look = model->look();
        if (!look) continue;
        const Mat4 base = placement.of(object);
        const std::vector<Mat4>& bones = model->boneMatrices();
        if (look->skins) {
          const std::vector<ModelSkin>& skins = look->skins->get();
          // Measured to the model's origin, and strictly beyond farDistance.
          const bool far = s.hasCamera && glm::distance(s.view.position, Vec3(base[3])) > look->farDistance;
          // Shared by all the model's skins, so they are posed together, once.
          auto poses = std::make_shared<SkinPoses>(*model, far);
          for (size_t i = 0; i < skins.size(); ++i) {
            addItem(s.items, MeshShape::Box, base, lookOf(materials, skins[i].material, Color{}), model->castShadows,
                    &object);
            DrawItem& d = s.items.back();
            d.mesh = SkinRef(poses, i);
            // The unposed mesh identifies which triangles are in use: the renderer makes a new
            // buffer when it changes. A skin with no far mesh keeps its near one.
            d.meshShape = far && skins[i].far ? skins[i].far.get() : skins[i].mesh.get();
            // Replaces the unit shape's radius from addItem, which says nothing about a skin's
            // extent.
            d.radius = look->boundingRadius * maxAxisScale(base);
          }
        }
        for (const ModelPart& part : look->parts) {
          // Read from the right: the part is sized, turned and offset within its bone, then
          // carried by the bone and the model. part.bone must be a valid index into the bone
          // matrices.
          const Mat4 m = base * bones[size_t(part.bone)] * glm::translate(Mat4(1), part.offset) *
                         glm::mat4_cast(part.rotation) * glm::scale(Mat4(1), part.size);
          addItem(s.items, part.shape, m, lookOf(materials, part.material, Color{}), model->castShadows, &object);
        }
      } else if (auto* terrain = dynamic_cast<const Terrain*>(c.get())) {
        const Transform& t = object.transform();
        DrawItem d;
        d.terrain = terrain;
        // Rotation is left out, so the ground stays aligned to the axes; the renderer relies on
        // this when it bounds a chunk by two transformed corners.
        d.world = glm::translate(Mat4(1), t.position()) * glm::scale(Mat4(1), t.lossyScale());
        const MaterialLook look = lookOf(materials, terrain->material.name, Color{});
        d.color = look.color;
        d.texture = look.texture;
        d.castShadows = false;  // the ground receives shadows; it never needs to cast them
        const Vec3 size = terrain->size() * t.lossyScale();
        // The terrain's position is its corner: ground 100 x 100 at the origin has its centre at x
        // = 50, z = 50.
        d.centre = t.position() + Vec3(size.x * 0.5f, terrain->heightScale * 0.5f, size.z * 0.5f);
        d.radius = glm::length(Vec3(size.x, terrain->heightScale * 2, size.z)) * 0.5f;
        d.source = &object;
        s.items.push_back(std::move(d));
      } else if (auto* vegetation = dynamic_cast<const Vegetation*>(c.get())) {
        for (const VegetationInstance& v : vegetation->instances()) {
          // Instances are placed straight in the world; the object's own transform is not applied.
          const Mat4 base = glm::translate(Mat4(1), v.position) * glm::mat4_cast(angleAxis(v.yaw, kUp)) *
                            glm::scale(Mat4(1), Vec3(v.scale));
          for (const VegetationPart& part : vegetation->partsOf(v.kind)) {
            const Mat4 m = base * glm::translate(Mat4(1), part.offset) * glm::scale(Mat4(1), part.size);
            addItem(s.items, part.shape, m, lookOf(materials, part.material, Color{}), true, &object);
          }
        }
      }
    }
  }
  return s;
}

const std::shared_ptr<const MeshData>& SkinPoses::get(size_t index) {
  // Posing waits for the first request, and later calls for any skin reuse the stored meshes.
  if (!posed_) {
    posed_ = true;
    const auto& posed = model_->posedSkins(far_);
    meshes_.assign(posed.begin(), posed.end());
  }
  return meshes_[index];
}

std::vector<uint32_t> cullItems(const std::vector<DrawItem>& items, const Frustum& frustum) {
  std::vector<uint32_t> out;
  out.reserve(items.size());
  for (uint32_t i = 0; i < items.size(); ++i)
    if (frustum.intersectsSphere(items[i].centre, items[i].radius)) out.push_back(i);
  return out;
}

std::vector<uint32_t> cullShadowCasters(const std::vector<DrawItem>& items, const Frustum& light, const Frustum& camera,
                                        Vec3 lightDirection, float reach) {
  // Normalised so that `reach` is a length in world units: direction (0, -2, 0) with reach 30
  // sweeps (0, -30, 0).
  const Vec3 sweep = glm::normalize(lightDirection) * reach;
  std::vector<uint32_t> out;
  for (uint32_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    // Sweeping the sphere along the light keeps a caster outside the view whose shadow may fall
    // inside it, such as a tree behind the camera.
    if (item.castShadows && light.intersectsSphere(item.centre, item.radius) &&
        camera.intersectsSweptSphere(item.centre, item.radius, sweep))
      out.push_back(i);
  }
  return out;
}

}  // namespace mh
