/*
 * Builds the scenes for the animal tests: a model with named clips, an attack template and
 * ready-made characters. SetUp must run first, since the characters refer to the model and
 * template by the names it registers. Copies of the bite template are counted and kept as handles,
 * so a test can tell how often an animal attacked. Tests then advance the world with runUntil and
 * read the playing clip with clipOf.
 */
#include "tests/combat/animal_fixture.h"

#include "engine/anim/model.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "game/combat/bullet_status.h"
#include "game/events/global_condition.h"
#include "game/register.h"

namespace mh::test {

namespace {

void registerModel(const char* name) {
  // The registry is global and outlives each test's world, so later tests in the same process find
  // the model already there.
  if (ModelRegistry::global().find(name)) return;
  Model m;
  m.name = name;
  const int root = m.skeleton.addBone("Root");
  // The clips differ only in name; each lasts a second and leaves the root bone in its default
  // pose, so animation does not disturb positions.
  for (const char* clip : {"idle", "Walk", "Run", "Hurt", "Attack1", "Attack2", "Attack3"})
    m.addClip(clip, 1.0f).animate(root, [](float) { return BoneTransform{}; });
  ModelRegistry::global().add(std::move(m));
}

SceneObject& onMover(World& world, const std::string& name, Vec3 at) {
  SceneObject& o = world.create(name);
  o.transform().setPosition(at);
  auto& mover = o.add<CharacterMover>();
  // The capsule's centre sits one unit above the object, so the position given is where the feet
  // are.
  mover.center = {0, 1, 0};
  return o;
}

}  // namespace

void AnimalFixture::SetUp() {
  game::registerGameTypes();
  // Global conditions outlive a world, so they are cleared before and after each test to keep one
  // from leaking into the next.
  game::GlobalConditionC::resetGlobals();
  registerModel(kModel);
  // The builder captures the fixture to count copies. That holds because the world is a member of
  // the same fixture and cannot outlive it.
  world.templates().add(kBite, [this](World& w, std::string&) {
    SceneObject& o = w.create("Bite");
    o.tag = "Bite";
    auto& reach = o.add<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = 1.5f;  // from the attacker's feet to a target 2 units away
    auto& carrier = o.add<game::BulletStatusC>();
    carrier.damage = 5;
    carrier.damageMax = 6;
    w.remove(o, 0.1f);  // a bite lasts a moment, hit or miss
    ++bitesMade;
    // Handles, because the bite is gone after a tenth of a second while the list stays.
    bites.emplace_back(&o);
    return &o;
  });
}

void AnimalFixture::TearDown() { game::GlobalConditionC::resetGlobals(); }

SceneObject& AnimalFixture::ground() {
  SceneObject& g = world.create("Ground");
  // The box is one unit thick and centred at -0.5, which puts its top at height 0.
  g.transform().setPosition({0, -0.5f, 0});
  g.add<BoxCollider>().size = {500, 1, 500};
  return g;
}

SceneObject& AnimalFixture::lion(Vec3 at) {
  SceneObject& o = onMover(world, "Lion", at);
  o.tag = "Player";
  o.add<game::StatusC>();
  return o;
}

game::NPCPatrollingC& AnimalFixture::patroller(Vec3 at) {
  SceneObject& o = onMover(world, "Deer", at);
  o.add<ClipAnimation>().model = kModel;
  auto& p = o.add<game::NPCPatrollingC>();
  p.idleAnimation = {"idle"};
  p.movingAnimation = {"Walk"};
  p.Walk = {"Walk"};
  p.Run = {"Run"};
  p.minispeed = 2;
  p.fastspeed = 6;
  return p;
}

game::AIsetC& AnimalFixture::fighter(Vec3 at) {
  SceneObject& o = onMover(world, "Hyena", at);
  o.add<ClipAnimation>().model = kModel;
  o.add<AudioSource>();
  o.add<game::StatusC>().characterName = "Hyena";
  auto& ai = o.add<game::AIsetC>();
  ai.idleAnimation = {"idle"};
  ai.movingAnimation = {"Run"};
  ai.attackAnimation = {"Attack1"};
  ai.hurtAnimation = {"Hurt"};
  ai.bulletPrefab = {kBite};
  return ai;
}

game::AIfriendC& AnimalFixture::companion(Vec3 at, SceneObject* master) {
  SceneObject& o = onMover(world, "Wolf", at);
  o.add<ClipAnimation>().model = kModel;
  o.add<AudioSource>();
  o.add<game::StatusC>();
  auto& ai = o.add<game::AIfriendC>();
  ai.master = master;
  ai.idleAnimation = {"idle"};
  ai.movingAnimation = {"Run"};
  ai.attackAnimation = {{"Attack1"}};
  ai.hurtAnimation = {"Hurt"};
  ai.attackPrefab = {kBite};
  return ai;
}

// The kind serves as both object name and characterName. There is no mover, so prey stays where it
// is put.
game::StatusC& AnimalFixture::prey(const std::string& kind, Vec3 at) {
  SceneObject& o = world.create(kind);
  o.tag = "Enemy";
  o.transform().setPosition(at);
  o.add<BoxCollider>().center = {0, 0.5f, 0};
  auto& s = o.add<game::StatusC>();
  s.characterName = kind;
  return s;
}

SceneObject& AnimalFixture::waypointGroup(const std::string& name, const std::vector<Vec3>& points) {
  SceneObject& group = world.create(name);
  for (size_t i = 0; i < points.size(); ++i)
    world.create("Point " + std::to_string(i), &group).transform().setPosition(points[i]);
  return group;
}

float AnimalFixture::runUntil(const std::function<bool()>& done, float limit) {
  const double start = world.time().time;
  // The condition is tested only after a step, so a result is at least one frame long even if it
  // held from the start. The limit is compared before a step, so the last one may end slightly
  // past it.
  while (world.time().time - start < limit) {
    world.step(kDt);
    if (done()) return float(world.time().time - start);
  }
  return -1;
}

std::string AnimalFixture::clipOf(const SceneObject& o) const {
  const auto* clips = o.get<ClipAnimation>();
  // An object without clip animation gives an empty name instead of failing.
  return clips ? std::string(clips->currentClip()) : std::string();
}

}  // namespace mh::test
