/*
 * Builds a scene entirely in code and registers it under the name "RenderDemo". addRenderDemoScene
 * gives buildDemo to the world's scene registry, and buildDemo creates the objects one group after
 * another: environment and light, terrain and plants, lion, animals, camera, HUD. The terrain has
 * to be set up before whatever stands on it, because the lion, the animals and the camera's focus
 * all take their height from heightAt.
 */
#include "game/art/render_demo_scene.h"

#include "engine/anim/clip_animation.h"
#include "engine/core/reflect.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/materials.h"
#include "engine/render/model_renderer.h"
#include "engine/render/scene_environment.h"
#include "engine/render/terrain.h"
#include "engine/render/vegetation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/creature_models.h"
#include "game/art/render_demo_director.h"

namespace mh {
namespace {

// `at.y` is ignored: the height comes from the ground at (x, z). `model` serves three times, as
// the object's name, the drawn model and the model whose clip plays, so the clip must be one of
// that model's own.
SceneObject& animal(World& world, const Terrain& ground, const char* model, const char* clip, Vec3 at, float yaw) {
  SceneObject& o = world.create(model);
  o.transform().setPosition({at.x, ground.heightAt(at.x, at.z), at.z});
  o.transform().setEulerAngles({0, yaw, 0});
  o.tag = "Enemy";
  o.add<ModelRenderer>().model = model;
  auto& anim = o.add<ClipAnimation>();
  anim.model = model;
  anim.clip.name = clip;
  return o;
}

// Both anchors get the same point, so the rectangle doesn't stretch with its parent and `size` is
// its full size.
RectTransform& rectOf(SceneObject& o, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  auto& r = o.add<RectTransform>();
  r.anchorMin = r.anchorMax = anchor;
  r.pivot = pivot;
  r.position = position;
  r.size = size;
  return r;
}

bool buildDemo(World& world, std::string&) {
  Materials& materials = world.system<Materials>();
  materials.get("JungleGround").mainTexture.name = "JungleGround";
  // Dressed the way the shop would dress the lion.
  materials.get("LionFur").mainTexture.name = "LionFur0";
  materials.get("LionShirt").mainTexture.name = "LionShirt1";
  materials.get("LionPants").mainTexture.name = "LionPants1";

  SceneObject& environment = world.create("Environment");
  auto& env = environment.add<SceneEnvironment>();
  env.fogDensity = 0.009f;
  environment.transform().setEulerAngles({48, -35, 0});
  environment.add<Light>();

  SceneObject& land = world.create("Terrain");
  // 81 points a side make 80 cells of 2 units, so the land is 160 units wide and -80 centres it on
  // the world's origin.
  land.transform().setPosition({-80, 0, -80});
  auto& terrain = land.add<Terrain>();
  terrain.seed = 7;
  terrain.columns = terrain.rows = 81;
  terrain.cellSize = 2;
  terrain.heightScale = 9;
  terrain.flatCentre = 18;
  terrain.material.name = "JungleGround";
  SceneObject& plants = world.create("Vegetation", &land);
  // Cancels the parent's -80, which puts the plants' own origin back at the world's origin, where
  // the lion stands.
  plants.transform().setLocalPosition({80, 0, 80});
  auto& vegetation = plants.add<Vegetation>();
  vegetation.seed = 3;
  vegetation.area = {150, 150};
  vegetation.trees = 90;
  vegetation.bushes = 70;
  vegetation.rocks = 30;
  vegetation.minSpacing = 4;
  vegetation.clearRadius = 9;

  SceneObject& lion = world.create("Lion");
  lion.tag = "Player";
  lion.transform().setPosition({0, terrain.heightAt(0, 0), 0});
  lion.transform().setEulerAngles({0, 20, 0});
  lion.add<ModelRenderer>().model = "Lion";
  auto& lionAnim = lion.add<ClipAnimation>();
  lionAnim.model = "Lion";
  lionAnim.clip.name = "idle";
  // The index below needs at least three hats, in a fixed order.
  auto hats = art::makeLionHats(world, lion);
  hats[2]->setActive(true);  // the top hat
  lion.add<RenderDemoDirector>();

  animal(world, terrain, "Deer", "Walk", {3.5f, 0, 6}, -30);
  animal(world, terrain, "Zebra", "idle", {-4.5f, 0, 7.5f}, 150);
  animal(world, terrain, "Hyena", "Run", {1, 0, 10}, 90);

  SceneObject& camera = world.create("Main Camera");
  camera.tag = "MainCamera";
  camera.add<Camera>();
  // A point 0.9 above the ground, between the lion at z 0 and the animals at z 6 to 10. The camera
  // ends up at z 3 - 7 = -4, behind the lion, and must be placed before lookAt, which turns it
  // from where it stands.
  const Vec3 focus{0, terrain.heightAt(0, 0) + 0.9f, 3};
  camera.transform().setPosition(focus + Vec3(-3.2f, 2.0f, -7.0f));
  camera.transform().lookAt(focus);

  SceneObject& hud = world.create("HUD");
  hud.add<Canvas>().referenceResolution = {1280, 720};
  SceneObject& title = world.create("Title", &hud);
  rectOf(title, {0.5f, 0}, {0.5f, 0}, {0, 16}, {520, 56});
  auto& text = title.add<Text>();
  text.text = "Maneholt";
  text.fontSize = 44;
  text.alignment = TextAlignment::Centre;
  text.color = {1, 0.86f, 0.2f, 1};
  SceneObject& back = world.create("Health Back", &hud);
  rectOf(back, {0, 1}, {0, 1}, {24, -24}, {300, 26}).size = {300, 26};
  back.add<Image>().color = {0.1f, 0.1f, 0.1f, 0.7f};
  SceneObject& fill = world.create("Health Fill", &back);
  auto& fr = fill.add<RectTransform>();
  fr.anchorMin = {0, 0};
  // Anchored to the parent's opposite corners, so `size` is added to the parent's: 300 x 26 less 6
  // each way gives a 294 x 20 bar inside the dark back.
  fr.anchorMax = {1, 1};
  fr.size = {-6, -6};
  auto& bar = fill.add<Image>();
  bar.color = {0.85f, 0.15f, 0.12f, 1};
  bar.fill = 0.7f;
  return true;
}

}  // namespace

void addRenderDemoScene(World& world) {
  TypeRegistry::global().add<RenderDemoDirector>("RenderDemoDirector");
  world.scenes().add("RenderDemo", buildDemo);
}

}  // namespace mh
