// The pieces the three animal brains share (game/combat/animal_brain.h): the animator-or-clips
// switch for every kind of animation, the first steps, the status binding and the nearest pick.
#include "game/combat/animal_brain.h"

#include <gtest/gtest.h>

#include "engine/anim/clip_animation.h"
#include "engine/core/world.h"
#include "game/combat/status.h"
#include "tests/anim/test_model.h"

namespace mh::test {
namespace {

using game::BrainRig;
using Kind = AnimatorParameter::Kind;

// Clips idle, Walk, Attack1, Hurt; an animator with the "run" and "hurt" flags the brains set and
// a state per clip.
void registerBrainModel() {
  if (ModelRegistry::global().find("brain.Beast")) return;
  Model m = testModel("brain.Beast");
  m.animator.parameters = {{"run", Kind::Bool}, {"hurt", Kind::Bool}};
  m.animator.states = {{"idle", "idle"}, {"Walk", "Walk"}, {"Attack1", "Attack1"}, {"Hurt", "Hurt"}};
  ModelRegistry::global().add(std::move(m));
}

class AnimalBrainTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    registerBrainModel();
    beast.add<ClipAnimation>().model = "brain.Beast";
    beast.add<Animator>().model = "brain.Beast";
    world.step(0.1f);
    useMecanim = GetParam();
  }
  std::string clip() const { return std::string(beast.get<ClipAnimation>()->currentClip()); }
  bool runFlag() const { return beast.get<Animator>()->getBool("run"); }

  World world;
  SceneObject& beast = world.create("Beast");
  bool useMecanim = false;
  Handle<Animator> animator;
  Handle<SceneObject> model;
  game::ClipCache clips;
  BrainRig rig{useMecanim, animator, model, clips};
  const ClipRef walk{"Walk"}, idle{"idle"}, hurt{"Hurt"}, attack{"Attack1"};
};

// Each case runs once with the animator and once with clips; the other path is left alone.
TEST_P(AnimalBrainTest, EveryAnimationGoesThroughTheAnimatorOrTheClipsNeverBoth) {
  model = &beast;
  animator = beast.get<Animator>();
  const std::string clipBefore = clip();

  game::playLocomotion(rig, true, walk, idle);
  EXPECT_EQ(runFlag(), useMecanim);
  EXPECT_EQ(clip(), useMecanim ? clipBefore : "Walk");

  game::playLocomotion(rig, false, walk, idle);
  EXPECT_FALSE(runFlag());
  EXPECT_EQ(clip(), useMecanim ? clipBefore : "idle");

  game::showHurt(rig, true);
  EXPECT_EQ(beast.get<Animator>()->getBool("hurt"), useMecanim);

  game::playAction(rig, attack);
  EXPECT_EQ(beast.get<Animator>()->currentState() == "Attack1", useMecanim);
  EXPECT_EQ(clip(), useMecanim ? clipBefore : "Attack1");

  game::playFlinch(rig, hurt, walk);  // the hurt clip at once; the animator shows a flinch itself
  EXPECT_EQ(clip(), useMecanim ? clipBefore : "Hurt");
}

TEST_P(AnimalBrainTest, StartTagsTheObjectTakesItAsModelAndFindsItsAnimatorWhenUsed) {
  auto& brain = beast.add<game::StatusC>();  // any component of the object stands for the brain
  game::startBrain(brain, "Enemy", rig);
  EXPECT_EQ(beast.tag, "Enemy");
  EXPECT_EQ(model.get(), &beast);
  EXPECT_EQ(animator.get(), useMecanim ? beast.get<Animator>() : nullptr);

  // A model set in the scene stays the model.
  SceneObject& other = world.create("Other");
  model = &other;
  game::startBrain(brain, "Ally", rig);
  EXPECT_EQ(model.get(), &other);
}

TEST_P(AnimalBrainTest, TheStatusLearnsHowTheModelIsAnimated) {
  model = &beast;
  auto& status = beast.add<game::StatusC>();
  status.useMecanim = !useMecanim;
  EXPECT_EQ(game::bindStatus(status, rig), &status);
  EXPECT_EQ(status.useMecanim, useMecanim);
  EXPECT_EQ(status.mainModel.get(), &beast);

  SceneObject& bare = world.create("Bare");
  EXPECT_EQ(game::bindStatus(bare.add<ClipAnimation>(), rig), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AnimatorOrClips, AnimalBrainTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Animator" : "Clips"; });

// The clip animation found once per brain must stay the one a fresh lookup would find: after the
// model changes, and after the model's clip animation is removed or a new one takes its place.
TEST(ClipCache, FollowsTheModelAndItsClipAnimation) {
  registerBrainModel();
  World world;
  auto beastWithClips = [&](const char* name) -> SceneObject& {
    SceneObject& o = world.create(name);
    o.add<ClipAnimation>().model = "brain.Beast";
    return o;
  };
  SceneObject& first = beastWithClips("First");
  SceneObject& second = beastWithClips("Second");
  world.step(0.1f);
  game::ClipCache cache;
  Handle<SceneObject> model = &first;
  EXPECT_EQ(cache.of(model), first.get<ClipAnimation>());

  model = &second;
  EXPECT_EQ(cache.of(model), second.get<ClipAnimation>());

  ClipAnimation* old = second.get<ClipAnimation>();
  auto& replacement = second.add<ClipAnimation>();
  world.remove(*old);  // goes at the end of the step
  EXPECT_EQ(cache.of(model), second.get<ClipAnimation>());
  world.step(0.1f);
  EXPECT_EQ(cache.of(model), &replacement);

  world.remove(replacement);
  world.step(0.1f);
  EXPECT_EQ(cache.of(model), nullptr);
  model = nullptr;
  EXPECT_EQ(cache.of(model), nullptr);
}

TEST(NearestTagged, PicksTheNearestOfEitherTagAndKeepsTheFirstOfEquals) {
  World world;
  auto at = [&](const char* name, const char* tag, Vec3 p) {
    SceneObject& o = world.create(name);
    o.tag = tag;
    o.transform().setPosition(p);
    return &o;
  };
  SceneObject* farLion = at("FarLion", "Player", {10, 0, 0});
  SceneObject* nearDeer = at("NearDeer", "Enemy", {1, 0, 0});  // nearest, but of another side
  SceneObject* ally = at("Ally", "Ally", {0, 0, 4});
  SceneObject* twin = at("Twin", "Player", {-4, 0, 0});  // as near as the ally, offered later

  game::NearestTagged pick({0, 0, 0}, "Player", "Ally");
  EXPECT_EQ(pick.nearest(), nullptr);
  for (SceneObject* o : {farLion, nearDeer, static_cast<SceneObject*>(nullptr), ally, twin}) pick.offer(o);
  EXPECT_EQ(pick.nearest(), ally);

  game::NearestTagged enemies({0, 0, 0}, "Enemy");
  for (SceneObject* o : {farLion, ally, nearDeer}) enemies.offer(o);
  EXPECT_EQ(enemies.nearest(), nearDeer);
}

}  // namespace
}  // namespace mh::test
