#include "game/art/creature_lineup_scene.h"

#include "engine/anim/clip_animation.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/render/scene_environment.h"
#include "engine/ui/portrait_layout.h"
#include "game/art/creature_models.h"
#include "game/art/lineup_framing.h"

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

// A camera at `at` looking at `focus`; in an upright window it steps back along its line of sight
// until what a wide one shows across fits across the narrow one.
void camera(World& world, Vec3 at, Vec3 focus) {
  SceneObject& c = world.create("Main Camera");
  c.tag = "MainCamera";
  c.add<Camera>().fieldOfView = 40;
  c.transform().setPosition(focus + (at - focus) * 2.2f);
  c.transform().lookAt(focus);
  auto& upright = c.add<PortraitPose>();
  upright.position = c.transform().localPosition();
  upright.rotation = c.transform().localEulerAngles();
  c.transform().setPosition(at);
  c.transform().lookAt(focus);
}

// The outfit the demo lions wear, as the shop would put it on.
void dress(World& world) {
  Materials& m = world.system<Materials>();
  m.get("LionFur").mainTexture.name = "LionFur0";
  m.get("LionShirt").mainTexture.name = "LionShirt1";
  m.get("LionPants").mainTexture.name = "LionPants1";
}

// A wide lens keeps the line-up near enough for the creatures' fine meshes.
LineupFraming& framing(World& world) {
  SceneObject& c = world.create("Main Camera");
  c.tag = "MainCamera";
  c.add<Camera>().fieldOfView = 50;
  return c.add<LineupFraming>();
}

bool lineup(World& world, std::string&) {
  stage(world);
  dress(world);
  // Every kind side-on, facing left, a body length and a bit apart.
  LineupFraming& f = framing(world);
  for (const std::string& name : art::creatureModelNames())
    f.creatures.push_back(&creature(world, name, "idle", Vec3(0), -90));
  f.columns = 7, f.uprightColumns = 3;
  f.spacing = {2.6f, 3.2f};
  f.pitch = 18, f.height = 1.6f;
  return true;
}

bool closeup(World& world, std::string&) {
  stage(world);
  dress(world);
  SceneObject& lion = creature(world, "Lion", "idle", Vec3(0), 200);
  auto hats = art::makeLionHats(world, lion);
  hats[3]->setActive(true);  // the crown
  camera(world, {1.8f, 1.9f, -2.6f}, {0, 1.0f, -0.2f});
  return true;
}

bool hats(World& world, std::string&) {
  stage(world);
  dress(world);
  // The lions face the camera, turned a little so their profiles show, each in the hat of its
  // place in the shop's list.
  LineupFraming& f = framing(world);
  for (size_t i = 0; i < 8; ++i) {
    SceneObject& lion = creature(world, "Lion", "idle", Vec3(0), 200);
    lion.name = "Lion" + std::to_string(i);
    auto hats = art::makeLionHats(world, lion);
    hats[i]->setActive(true);
    f.creatures.push_back(&lion);
  }
  f.columns = 4, f.uprightColumns = 2;
  f.spacing = {1.9f, 2.6f};
  f.pitch = 24, f.height = 1.7f;
  return true;
}

}  // namespace

void addCreatureLineupScenes(World& world) {
  world.scenes().add("CreatureLineup", lineup);
  world.scenes().add("LionCloseup", closeup);
  world.scenes().add("LionHats", hats);
  TypeRegistry::global().add<LineupFraming>("LineupFraming");
}

}  // namespace mh
