#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/clip_animation.h"
#include "engine/anim/model.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/bone_attachment.h"
#include "engine/render/camera.h"
#include "engine/render/materials.h"
#include "engine/render/model_look.h"
#include "engine/render/model_renderer.h"
#include "engine/render/register.h"
#include "engine/render/scene_snapshot.h"
#include "game/art/creature_models.h"
#include "game/art/register.h"
#include "tests/support/test_support.h"

namespace mh::art {
namespace {

class Models : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    registerRenderTypes();
    registerGameArt();
  }
};

TEST_F(Models, EveryModelHasItsLookAndEveryClip) {
  ASSERT_EQ(creatureModelNames().size(), 13u);
  for (const std::string& name : creatureModelNames()) {
    auto model = ModelRegistry::global().find(name);
    const ModelLook* look = ModelLooks::global().find(name);
    ASSERT_TRUE(model) << name;
    ASSERT_TRUE(look) << name;
    EXPECT_EQ(model->check(), "") << name;
    for (const std::string& clip : creatureClipNames()) {
      const Clip* c = model->clip(clip);
      ASSERT_NE(c, nullptr) << name << " " << clip;
      EXPECT_GT(c->length, 0);
    }
    for (const ModelPart& part : look->parts) ASSERT_LT(size_t(part.bone), model->skeleton.size()) << name;
  }
}

// The clips must really move the bones the renderer draws the parts at.
TEST_F(Models, ClipsMoveTheLegsAndDeathLaysTheBodyDown) {
  auto lion = ModelRegistry::global().find("Lion");
  const int leg = lion->bone("LegFL"), root = lion->bone("Root");
  auto sample = [&](const char* clip, float t, int bone) {
    for (const ClipChannel& ch : lion->clip(clip)->channels)
      if (ch.bone == bone) return ch.sample(t);
    return lion->skeleton.bones()[size_t(bone)].rest;
  };
  const BoneTransform rest = lion->skeleton.bones()[size_t(leg)].rest;
  EXPECT_GT(glm::angle(sample("Walk", 0.25f, leg).rotation * glm::inverse(rest.rotation)), glm::radians(20.0f));
  EXPECT_GT(glm::angle(sample("Run", 0.14f, leg).rotation), glm::radians(30.0f));
  const BoneTransform dead = sample("Dead", 1.2f, root);
  EXPECT_NEAR(glm::degrees(glm::angle(dead.rotation)), 90, 1);
  EXPECT_LT(dead.position.y, -0.3f);
}

TEST_F(Models, TheLionBringsItsSharedMaterialsWithoutOverwritingTheShops) {
  World world;
  world.system<Materials>().get("LionFur").mainTexture.name = "LionFur3";  // chosen in the shop earlier
  {
    World::Build build(world);
    world.create("Lion").add<ModelRenderer>().model = "Lion";
  }
  Materials& m = world.system<Materials>();
  EXPECT_EQ(m.get("LionFur").mainTexture.name, "LionFur3");
  ASSERT_NE(m.find("LionShirt"), nullptr);
  ASSERT_NE(m.find("LionPants"), nullptr);
  EXPECT_EQ(m.find("LionShirt")->mainTexture.name, "LionFur0");

  // A texture set on the material shows on every part that uses it, at once.
  m.get("LionShirt").mainTexture.name = "LionShirt2";
  const SceneSnapshot s = snapshotScene(world, 1);
  int shirts = 0;
  for (const DrawItem& d : s.items) shirts += d.texture == "LionShirt2";
  EXPECT_GE(shirts, 3);
}

TEST_F(Models, PartsFollowThePoseAndHatsSitOnTheMount) {
  World world;
  SceneObject* lion = nullptr;
  {
    World::Build build(world);
    lion = &world.create("Lion");
    lion->transform().setPosition({5, 0, 2});
    lion->add<ModelRenderer>().model = "Lion";
    auto& anim = lion->add<ClipAnimation>();
    anim.model = "Lion";
    anim.clip.name = "idle";
  }
  auto hats = makeLionHats(world, *lion);
  ASSERT_EQ(hats.size(), 6u);
  const ModelLook& look = *ModelLooks::global().find("Lion");

  test::stepFrames(world, 2);
  const SceneSnapshot resting = snapshotScene(world, 1);
  EXPECT_EQ(resting.items.size(), look.parts.size());  // every hat is off

  hats[2]->setActive(true);
  lion->get<ClipAnimation>()->play("Walk");
  test::stepFrames(world, 15);
  const SceneSnapshot walking = snapshotScene(world, 1);
  ASSERT_GT(walking.items.size(), look.parts.size());
  int moved = 0;
  for (size_t i = 0; i < look.parts.size(); ++i) moved += walking.items[i].world != resting.items[i].world;
  EXPECT_GT(moved, 8);

  // The hat's parts hang from the posed head's "HatMount" bone.
  Pose pose = *lion->get<ModelRenderer>()->pose();
  const auto bones = pose.modelSpace();
  const int mount = pose.skeleton->find("HatMount");
  const Vec3 mountWorld = Vec3(lion->transform().localToWorld() * bones[size_t(mount)] * Vec4(0, 0, 0, 1));
  const SceneObject* hatPart = hats[2]->children()[0];
  const DrawItem* drawn = nullptr;
  for (const DrawItem& d : walking.items)
    if (d.source == hatPart) drawn = &d;
  ASSERT_NE(drawn, nullptr);
  const Vec3 expected = mountWorld + Vec3(lion->transform().localToWorld() * bones[size_t(mount)] *
                                          Vec4(hatPart->transform().localPosition(), 0));
  EXPECT_NEAR(glm::distance(Vec3(drawn->world[3]), expected), 0, 1e-4f);
  EXPECT_GT(mountWorld.y, 1.0f);  // on top of the head, not at the feet
}

TEST_F(Models, AnUnknownModelDrawsNothingAndSaysSo) {
  World world;
  LogCapture log;
  SceneObject& o = world.create("Ghost");
  o.add<ModelRenderer>().model = "Unicorn";
  EXPECT_TRUE(snapshotScene(world, 1).items.empty());
  EXPECT_TRUE(log.contains("no model named \"Unicorn\""));
}

}  // namespace
}  // namespace mh::art
