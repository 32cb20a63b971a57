#include "game/art/creature_lineup_scene.h"

#include "engine/anim/clip_animation.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/render/scene_environment.h"
#include "game/art/creature_models.h"

namespace mh {
namespace {

void stage(World& world) {
  world.system<Materials>().get("LineupGround").mainTexture.name = "JungleGround";
  SceneObject& environment = world.create("Environment");
  environment.add<SceneEnvironment>();
  environment.transform().setEulerAngles({50, -30, 0});
  environment.add<Light>();
  SceneObject& ground = world.create("Ground");
  ground.transform().setLocalScale({80, 1, 80});
  auto& r = ground.add<MeshRenderer>();
  r.shape = MeshShape::Plane;
  r.material.name = "LineupGround";
  r.castShadows = false;
}

SceneObject& creature(World& world, const std::string& model, const char* clip, Vec3 at, float yaw) {
  SceneObject& o = world.create(model);
  o.transform().setPosition(at);
  o.transform().setEulerAngles({0, yaw, 0});
  o.add<ModelRenderer>().model = model;
  auto& anim = o.add<ClipAnimation>();
  anim.model = model;
  anim.clip.name = clip;
  return o;
}

void camera(World& world, Vec3 at, Vec3 focus) {
  SceneObject& c = world.create("Main Camera");
  c.tag = "MainCamera";
  c.add<Camera>().fieldOfView = 40;
  c.transform().setPosition(at);
  c.transform().lookAt(focus);
}

bool lineup(World& world, std::string&) {
  stage(world);
  // Two rows facing left, the lion in front; each kind a body length and a bit apart.
  const auto& names = art::creatureModelNames();
  float x[2] = {-6.5f, -7.5f};
  for (size_t i = 0; i < names.size(); ++i) {
    const int row = i < 6 ? 0 : 1;
    creature(world, names[i], "idle", {x[row], 0, row * 3.5f}, -90);
    x[row] += names[i] == "Buffalo" || names[i] == "Yak" || names[i] == "PolarBear" ? 2.9f : 2.3f;
  }
  camera(world, {0, 4.2f, -11.5f}, {0, 0.6f, 1.8f});
  return true;
}

bool closeup(World& world, std::string&) {
  stage(world);
  Materials& m = world.system<Materials>();
  m.get("LionFur").mainTexture.name = "LionFur0";
  m.get("LionShirt").mainTexture.name = "LionShirt1";
  m.get("LionPants").mainTexture.name = "LionPants1";
  SceneObject& lion = creature(world, "Lion", "idle", Vec3(0), 200);
  auto hats = art::makeLionHats(world, lion);
  hats[3]->setActive(true);  // the crown
  camera(world, {1.8f, 1.9f, -2.6f}, {0, 1.0f, -0.2f});
  return true;
}

}  // namespace

void addCreatureLineupScenes(World& world) {
  world.scenes().add("CreatureLineup", lineup);
  world.scenes().add("LionCloseup", closeup);
}

}  // namespace mh
