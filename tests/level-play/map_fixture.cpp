/*
 * Builds the small map that the controller, timer and level tests share. SetUp registers the
 * game's types and the two scenes the controller's buttons lead to. buildMap then creates the
 * objects, wires the controller and timer to them and leaves pointers to the main ones in the
 * fixture. Those pointers belong to the latest map, so a test that changes scene must build again
 * before using them.
 */
#include "tests/level-play/map_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "game/register.h"

namespace mh::test {

void MapFixture::SetUp() {
  game::registerGameTypes();
  // The destination scenes hold one object each, enough for a load to succeed and sceneName to
  // change.
  world.scenes().add("JungleLevelSelection", [](World& w, std::string&) {
    w.create("Selection");
    return true;
  });
  world.scenes().add("MainMenu", [](World& w, std::string&) {
    w.create("Menu");
    return true;
  });
}

void MapFixture::buildMap(int levelCount) {
  // Components are added before their fields are set, and the controller holds its stored level
  // index as soon as buildMap returns. Keep all the wiring inside this scope.
  World::Build build(world);
  SceneObject& music = world.create("Music Source");
  music.add<AudioSource>();

  SceneObject& hud = world.create("HUD");
  SceneObject& controls = world.create("Controls", &hud);
  controls.add<Canvas>();
  SceneObject& bar = world.create("EnemyBar", &hud);
  bar.setActive(false);
  world.create("Fill", &bar).add<Image>();
  world.create("Name", &bar).add<Text>();
  world.create("Time", &hud).add<Text>();
  SceneObject& map = world.create("Minimap", &hud);
  for (const char* panel : {"Success", "Fail", "Pause"}) {
    SceneObject& p = world.create(panel, &hud);
    p.setActive(false);
    world.create("Score", &p).add<Text>();
  }

  lion = &world.create("Lion");
  lion->tag = "Player";

  SceneObject& levelRoot = world.create("Levels");
  // buildMap can run several times in one test, and the entries of the previous map would point at
  // objects that are gone.
  levels.clear();
  for (int i = 0; i < levelCount; ++i) {
    SceneObject& level = world.create("Level " + std::to_string(i), &levelRoot);
    // Levels start inactive so that a test can see the controller activate the chosen one.
    level.setActive(false);
    levels.push_back(&level);
  }

  SceneObject& c = world.create("GameController");
  auto& gc = c.add<game::GameCntroller>();
  gc.canvasSuccess = world.findPath("HUD/Success");
  gc.canvasFail = world.findPath("HUD/Fail");
  gc.canvasPause = world.findPath("HUD/Pause");
  for (SceneObject* l : levels) gc.myLevels.emplace_back(l);
  gc._MyPlayer = lion;
  gc.MapC = &map;
  gc.isActiveEnemyBar = &bar;
  gc.Uic = controls.get<Canvas>();
  // Seven points, since the controller draws an index from 0 to 6. Place and turn both grow with
  // the index, which lets a test tell the points apart.
  for (int i = 0; i < 7; ++i) gc.PlayerPositions.push_back({{float(10 * i), 0, 5}, {0, float(10 * i), 0}});
  gc._SuccessScore = world.findPath("HUD/Success/Score")->get<Text>();
  gc._FailScore = world.findPath("HUD/Fail/Score")->get<Text>();
  gc.EnemyBar = world.findPath("HUD/EnemyBar/Fill")->get<Image>();
  gc.EnemyName = world.findPath("HUD/EnemyBar/Name")->get<Text>();
  gc.SceneName = "Jungle";
  gc.myLevelSave = "JungleLevel";
  gc._levelSelection = "JungleLevelSelection";
  controller = &gc;

  auto& t = c.add<game::GameTimer>();
  t.gameInMinutes = 3;
  t._timetext = world.findPath("HUD/Time")->get<Text>();
  timer = &t;
}

game::StatusC& MapFixture::animal(const std::string& kind, Vec3 position) {
  SceneObject& o = world.create(kind);
  // The tag matters: deaths under another tag are not counted towards a level's targets.
  o.tag = "Enemy";
  o.transform().setPosition(position);
  auto& s = o.add<game::StatusC>();
  s.characterName = kind;
  return s;
}

}  // namespace mh::test
