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
#include "engine/scenefile/scene_files.h"
#include "game/art/creature_body.h"
#include "game/art/creature_models.h"
#include "game/art/register.h"
#include "game/player/my_player_controll.h"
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
  float swing = 0;
  for (float t = 0; t < lion->clip("Run")->length; t += 0.02f)
    swing = std::max(swing, glm::angle(sample("Run", t, leg).rotation * glm::inverse(rest.rotation)));
  EXPECT_GT(swing, glm::radians(30.0f));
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

  // A texture set on the material shows at once on the body's shirt region.
  m.get("LionShirt").mainTexture.name = "LionShirt2";
  m.get("LionPants").mainTexture.name = "LionPants1";
  const SceneSnapshot s = snapshotScene(world, 1);
  size_t shirt = 0, pants = 0, fur = 0;
  for (const DrawItem& d : s.items) {
    if (!d.mesh) continue;
    shirt += d.texture == "LionShirt2" ? d.mesh->indices.size() / 3 : 0;
    pants += d.texture == "LionPants1" ? d.mesh->indices.size() / 3 : 0;
    fur += d.texture == "LionFur3" ? d.mesh->indices.size() / 3 : 0;
  }
  // Each a good share of the body, none swallowing it.
  EXPECT_GT(shirt, fur / 5);
  EXPECT_GT(pants, fur / 5);
  EXPECT_GT(fur, (shirt + pants) / 3);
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
  ASSERT_EQ(hats.size(), 8u);
  const ModelLook& look = *ModelLooks::global().find("Lion");
  const size_t skins = look.skins->get().size(), own = skins + look.parts.size();

  test::stepFrames(world, 2);
  const SceneSnapshot resting = snapshotScene(world, 1);
  EXPECT_EQ(resting.items.size(), own);  // every hat is off
  std::vector<MeshData> restingSkins;
  for (size_t i = 0; i < skins; ++i) restingSkins.push_back(*resting.items[i].mesh);

  hats[2]->setActive(true);
  lion->get<ClipAnimation>()->play("Walk");
  test::stepFrames(world, 15);
  const SceneSnapshot walking = snapshotScene(world, 1);
  ASSERT_GT(walking.items.size(), own);
  int moved = 0;
  for (size_t i = skins; i < own; ++i) moved += walking.items[i].world != resting.items[i].world;
  EXPECT_GE(moved, 5);  // the eyes, nose and ears go with the head
  // The skins bend with the legs: some vertices move, the mesh keeps its shape's triangles.
  for (size_t i = 0; i < skins; ++i) {
    const MeshData& now = *walking.items[i].mesh;
    ASSERT_EQ(now.indices, restingSkins[i].indices);
    float furthest = 0;
    for (size_t v = 0; v < now.vertices.size(); ++v)
      furthest = std::max(furthest, glm::distance(now.vertices[v].position, restingSkins[i].vertices[v].position));
    EXPECT_GT(furthest, 0.02f) << look.skins->get()[i].material;
  }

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

// A planted foot keeps its place on the ground while the body moves on at the game's speed: its
// paw, seen from the ground, is still whenever it is down.
TEST_F(Models, PlantedFeetDoNotSlideAtTheSpeedsTheGameMovesAt) {
  const struct {
    const char* model;
    const char* clip;
    float speed;
  } cases[] = {{"Lion", "Walk", 4},
               {"Lion", "Run", 8},
               {"Deer", "Walk", 1.5f},
               {"Buffalo", "Run", 4.5f},
               {"Lion", "WalkBack", -2}};
  for (const auto& c : cases) {
    auto model = ModelRegistry::global().find(c.model);
    const Clip& clip = *model->clip(c.clip);
    const int paw = model->bone("PawFL");
    Pose pose{&model->skeleton, {}};
    float lowest = 1e9f, highest = -1e9f;
    Vec3 last(0);
    int still = 0;
    const int steps = 120;
    for (int k = 0; k <= steps; ++k) {
      const float t = clip.length * float(k) / float(steps);
      pose.local.clear();
      for (const ClipChannel& ch : clip.channels) pose.local.push_back(ch.sample(t));
      const Vec3 foot = Vec3(pose.modelSpace()[size_t(paw)] * Vec4(0, 0, 0, 1)) + Vec3(0, 0, c.speed * t);
      lowest = std::min(lowest, foot.y), highest = std::max(highest, foot.y);
      // Still on the ground: no more than a millimetre between samples.
      if (k > 0 && glm::distance(foot, last) < 0.001f) ++still;
      last = foot;
    }
    // The foot is down and still for its share of the cycle (a gallop's is the shortest).
    EXPECT_GT(float(still) / steps, 0.2f) << c.model << " " << c.clip;
    EXPECT_GT(highest - lowest, 0.03f) << c.model << " " << c.clip;  // and it lifts to step
  }
}

TEST_F(Models, TheBiteOpensTheJawAndTheHowlRaisesTheHead) {
  auto lion = ModelRegistry::global().find("Lion");
  auto angleOf = [&](const char* clip, float t, const char* bone) {
    for (const ClipChannel& ch : lion->clip(clip)->channels)
      if (ch.bone == lion->bone(bone)) return glm::degrees(glm::angle(ch.sample(t).rotation));
    return 0.0f;
  };
  EXPECT_GT(angleOf("Attack1", 0.32f, "Jaw"), 30);
  EXPECT_LT(angleOf("Attack1", 0.75f, "Jaw"), 2);  // snapped shut
  EXPECT_GT(angleOf("Howling", 0.8f, "Neck"), 30);
}

// The render demo's hats are the shop's: the same names and pieces as the content's lion.
TEST_F(Models, TheDemoHatsAreTheShopHats) {
  Json lion;
  std::string error;
  ASSERT_TRUE(readJsonFile(test::contentDir() / "templates/lion.json", "lion", lion, error)) << error;
  const Json* model = nullptr;
  for (const Json& child : lion["children"])
    if (child["name"] == "Model") model = &child;
  ASSERT_NE(model, nullptr);
  World world;
  SceneObject& o = world.create("Lion");
  const auto hats = makeLionHats(world, o);
  std::vector<const Json*> shop;
  for (const Json& child : (*model)["children"]) shop.push_back(&child);
  ASSERT_EQ(hats.size(), shop.size());
  for (size_t i = 0; i < hats.size(); ++i) {
    EXPECT_EQ(hats[i]->name, (*shop[i])["name"].get<std::string>());
    const size_t pieces = shop[i]->contains("children") ? (*shop[i])["children"].size() : 0;
    ASSERT_EQ(hats[i]->children().size(), pieces) << hats[i]->name;
    for (size_t k = 0; k < pieces; ++k) {
      const Json& piece = (*shop[i])["children"][k];
      const Vec3 pos = hats[i]->children()[k]->transform().localPosition();
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(pos[axis], piece["position"][size_t(axis)].get<float>(), 2e-3) << hats[i]->name;
    }
  }
}

// Every hat of the shop rests on the lion's crest: its mount lies on the head's surfaces, each hat
// touches the mount (no gap under it) and most of it stands above (not sunk into the mane).
TEST_F(Models, EveryHatRestsOnTheManesCrest) {
  const Proportions lion = allProportions()[0];
  Builder b(lion);
  buildBody(b, lion);
  const Vec3 mount = b.at("HatMount");
  const float onHead = std::min(b.surface("LionMane").distance(mount), b.surface("LionFur/head").distance(mount));
  EXPECT_NEAR(onHead, 0, 0.02f);
  // Straight above the mount there is nothing of the head left.
  EXPECT_GT(b.surface("LionMane").distance(mount + Vec3(0, 0.05f, 0)), 0.03f);

  World world;
  SceneObject& o = world.create("Lion");
  for (SceneObject* hat : makeLionHats(world, o)) {
    float bottom = 1e9f, top = -1e9f;
    for (SceneObject* piece : hat->children()) {
      const float y = piece->transform().localPosition().y, half = piece->transform().localScale().y * 0.5f;
      bottom = std::min(bottom, y - half), top = std::max(top, y + half);
    }
    if (hat->children().empty()) continue;  // the bare head
    EXPECT_LE(bottom, 0.01f) << hat->name << " floats";
    EXPECT_GT(top, -bottom) << hat->name << " is sunk in";
  }
}

// Far from the camera a creature draws its coarse skins, near it the fine ones.
TEST_F(Models, FarCreaturesDrawTheirCoarseSkins) {
  World world;
  {
    World::Build build(world);
    world.create("Deer").add<ModelRenderer>().model = "Deer";
    SceneObject& camera = world.create("Main Camera");
    camera.tag = "MainCamera";
    camera.add<Camera>();
  }
  auto triangles = [&](float away) {
    world.find("Main Camera")->transform().setPosition({0, 1, -away});
    size_t n = 0;
    for (const DrawItem& d : snapshotScene(world, 1).items) n += d.mesh ? d.mesh->indices.size() / 3 : 0;
    return n;
  };
  const size_t near = triangles(4), far = triangles(60);
  EXPECT_GT(far, 300u);
  EXPECT_LT(far * 3, near);
  EXPECT_EQ(triangles(4), near);  // and back again
}

// A body is bent to its pose only when something draws it: the snapshot alone poses nothing, and
// drawing what the camera keeps poses the deer in front of it once, never the one behind it.
TEST_F(Models, OnlyDrawnBodiesArePosed) {
  World world;
  {
    World::Build build(world);
    world.create("Seen").add<ModelRenderer>().model = "Deer";
    SceneObject& behind = world.create("Behind");
    behind.add<ModelRenderer>().model = "Deer";
    behind.transform().setPosition({0, 0, -30});
    SceneObject& camera = world.create("Main Camera");
    camera.tag = "MainCamera";
    camera.add<Camera>();
    camera.transform().setPosition({0, 1, -6});
  }
  const SceneObject* seen = world.find("Seen");
  const ModelRenderer& front = *seen->get<ModelRenderer>();
  const ModelRenderer& back = *world.find("Behind")->get<ModelRenderer>();
  const SceneSnapshot s = snapshotScene(world, 16.0f / 9);
  EXPECT_EQ(front.skinPosings() + back.skinPosings(), 0u);
  size_t triangles = 0;
  for (uint32_t i : cullItems(s.items, Frustum(s.view.viewProjection)))
    if (s.items[i].mesh) {
      EXPECT_EQ(s.items[i].source, seen);
      triangles += s.items[i].mesh->indices.size() / 3;
      triangles += (*s.items[i].mesh).indices.empty();  // read again, as the shadow pass does
    }
  EXPECT_GT(triangles, 300u);
  EXPECT_EQ(front.skinPosings(), 1u);  // all its skins at once, however often they are read
  EXPECT_EQ(back.skinPosings(), 0u);
}

// Each animal's collider is sized to its body, so it stops against the lion instead of inside it.
TEST_F(Models, TheAnimalsCollidersMatchTheirBodies) {
  int checked = 0;
  for (const Proportions& p : allProportions()) {
    std::string lower = p.name;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    const auto file = test::contentDir() / ("templates/animals/" + lower + ".json");
    if (!std::filesystem::exists(file)) continue;  // the lion and the wolf are not hunted
    Json animal;
    std::string error;
    ASSERT_TRUE(readJsonFile(file, p.name, animal, error)) << error;
    const Json* mover = nullptr;
    for (const Json& c : animal["components"])
      if (c["type"] == "CharacterMover") mover = &c["fields"];
    ASSERT_NE(mover, nullptr) << p.name;
    const Frame f(p);
    const float headTop = f.shoulder + p.bodyHeight * 0.2f + f.neckTip.y + p.headSize * 0.5f;
    const float radius = (*mover)["radius"].get<float>(), height = (*mover)["height"].get<float>();
    EXPECT_GE(radius, p.bodyLength * 0.35f) << p.name;
    EXPECT_LE(radius, p.bodyLength * 0.5f) << p.name;
    EXPECT_GE(radius, p.bodyWidth * 0.5f) << p.name;
    EXPECT_GT(height, headTop * 0.8f) << p.name;
    EXPECT_LT(height, headTop * 1.3f) << p.name;
    EXPECT_NEAR((*mover)["center"][1].get<float>(), height / 2, 1e-3) << p.name;
    ++checked;
  }
  EXPECT_EQ(checked, 11);
}

TEST_F(Models, AnUnknownModelDrawsNothingAndSaysSo) {
  World world;
  LogCapture log;
  SceneObject& o = world.create("Ghost");
  o.add<ModelRenderer>().model = "Unicorn";
  EXPECT_TRUE(snapshotScene(world, 1).items.empty());
  EXPECT_TRUE(log.contains("no model named \"Unicorn\""));
}

// The ground speed a gait was built for, read off the clip: the speed at which its planted foot
// moves back under the body (the speed most of the cycle's samples share).
float strideSpeed(const Model& model, const Clip& clip) {
  const int paw = model.bone("PawFL");
  Pose pose{&model.skeleton, {}};
  const int steps = 240;
  std::vector<float> z, v;
  for (int k = 0; k <= steps; ++k) {
    pose.local.clear();
    for (const ClipChannel& ch : clip.channels) pose.local.push_back(ch.sample(clip.length * float(k) / float(steps)));
    z.push_back(Vec3(pose.modelSpace()[size_t(paw)] * Vec4(0, 0, 0, 1)).z);
    if (k > 0) v.push_back(-(z[size_t(k)] - z[size_t(k) - 1]) / (clip.length / float(steps)));
  }
  float best = 0;
  int most = 0;
  for (float a : v) {
    const int near = int(std::count_if(v.begin(), v.end(), [a](float b) { return std::abs(a - b) < 0.01f; }));
    if (near > most) most = near, best = a;
  }
  return best;
}

// Every speed the shipped templates move a creature at matches the stride of the clip they play at
// it, so a change on either side that leaves feet sliding fails here.
TEST_F(Models, TheTemplatesSpeedsMatchTheirGaits) {
  struct Pace {
    std::string file, model, clip;
    float speed;
  };
  std::vector<Pace> paces;
  auto fieldsOf = [](const Json& o, const char* type) -> const Json* {
    for (const Json& c : o["components"])
      if (c["type"] == type) return &c["fields"];
    return nullptr;
  };
  std::vector<std::filesystem::path> files{test::contentDir() / "templates/lion.json",
                                           test::contentDir() / "templates/wolf.json"};
  for (const auto& f : std::filesystem::directory_iterator(test::contentDir() / "templates/animals"))
    files.push_back(f.path());
  for (const auto& file : files) {
    Json t;
    std::string error;
    ASSERT_TRUE(readJsonFile(file, file.filename().string(), t, error)) << error;
    const Json* model = nullptr;
    for (const Json& child : t["children"])
      if (child["name"] == "Model") model = &child;
    ASSERT_NE(model, nullptr) << file;
    const std::string name = (*fieldsOf(*model, "ModelRenderer"))["model"];
    const std::string where = file.filename().string();
    if (const Json* c = fieldsOf(t, "MyPlayerControll")) {
      const Json& clips = *fieldsOf(*model, "MyAnimations");
      paces.push_back({where, name, clips["Walk"], (*c)["WalkSpeed"]});
      paces.push_back({where, name, clips["Run"], (*c)["RunSpeed"]});
      paces.push_back({where, name, clips["WalkBack"], -game::MyPlayerControll::kBackSpeed});
    }
    if (const Json* c = fieldsOf(t, "NPCPatrollingC")) {
      paces.push_back({where, name, (*c)["Walk"], (*c)["minispeed"]});
      paces.push_back({where, name, (*c)["Run"], (*c)["fastspeed"]});
    }
    for (const char* type : {"AIsetC", "AIfriendC"})
      if (const Json* c = fieldsOf(t, type)) paces.push_back({where, name, (*c)["movingAnimation"], (*c)["speed"]});
  }
  EXPECT_EQ(paces.size(), 3u + 2 * 7 + 5);  // the lion, seven grazers, four fighters and the wolf
  for (const Pace& p : paces) {
    auto model = ModelRegistry::global().find(p.model);
    ASSERT_TRUE(model) << p.file;
    const Clip* clip = model->clip(p.clip);
    ASSERT_NE(clip, nullptr) << p.file << " " << p.clip;
    EXPECT_NEAR(strideSpeed(*model, *clip), p.speed, std::abs(p.speed) * 0.03f) << p.file << " " << p.clip;
  }
}

}  // namespace
}  // namespace mh::art
