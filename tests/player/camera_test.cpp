/*
 * Steps a World frame by frame and checks where the follow camera ends up for given targets, look
 * input, walls, shakes and scene loads. Tests set fields or add axis input, call frame(), then
 * read the camera's transform and fields. The first frame with a new target turns the view to the
 * way that target faces, so a test that wants its own yaw against a turned lion runs one frame
 * before setting it. The freeze flags are statics shared by the whole process, so the fixture
 * resets them around each test.
 */
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "game/combat/attack_trigger.h"
#include "game/combat/registered_peers.h"
#include "game/combat/spawn_player.h"
#include "game/events/global_condition.h"
#include "game/frontend/stored_settings.h"
#include "game/player/arpg_camera.h"
#include "tests/player/lion_fixture.h"

namespace mh::test {
namespace {

using game::ARPGcameraC;
using game::GlobalConditionC;

constexpr float kEps = 1e-4f;

void expectNear(Vec3 got, Vec3 want, float eps = kEps) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

// Heading in degrees from the forward vector: 0 along +Z, 90 along +X, negative towards -X. The
// arguments are x then z, the reverse of the usual atan2 order, because yaw is measured from +Z.
float yawOf(const SceneObject& o) {
  const Vec3 f = o.transform().forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

// Base fixture with a world, its input and one lion. The lion is made while the members are
// initialised, so it already exists when SetUp runs and before a test creates the camera.
class CameraTest : public testing::Test {
 protected:
  static constexpr float kDt = 0.05f;

  void SetUp() override {
    registerLionModel();
    GlobalConditionC::resetGlobals();
  }
  // Statics outlive the World, so a freeze flag left set would stop the camera or lion in later
  // tests.
  void TearDown() override { GlobalConditionC::resetGlobals(); }

  // A lion with a character status at the origin, facing +Z.
  SceneObject& makeLion(const char* name = "Lion") {
    SceneObject& lion = world.create(name);
    lion.tag = "Player";
    lion.add<game::StatusC>();
    return lion;
  }
  // The main camera, looking along +Z with yaw and pitch 0; it finds the lion by its tag.
  ARPGcameraC& makeCamera(Vec3 euler = Vec3(0)) {
    SceneObject& o = world.create("Main Camera");
    o.tag = "MainCamera";
    o.transform().setEulerAngles(euler);
    o.add<Camera>();
    return o.add<ARPGcameraC>();
  }
  void frame() { world.step(kDt); }
  // Needs camera to be set: it stays null until the test stores the result of makeCamera.
  Vec3 cameraAt() const { return camera->transform().position(); }

  // Must come before input and lion, whose initialisers use it.
  World world;
  Input& input = world.system<Input>();
  SceneObject* lion = &makeLion();
  ARPGcameraC* camera = nullptr;
};

TEST_F(CameraTest, SetUpFollowsThePlayerTakesTheViewAnglesLocksThePointerAndSurvivesLoads) {
  // No frame is run in this test: target, angles and cursor lock have to be in place as soon as
  // the component is added. x holds the yaw and y the pitch.
  camera = &makeCamera({-5, 30, 0});
  EXPECT_EQ(camera->target.get(), lion);
  EXPECT_NEAR(camera->x, 30, kEps);
  EXPECT_NEAR(camera->y, -5, kEps);  // tilted up stays tilted up
  EXPECT_TRUE(camera->object().keptAcrossLoads());
  const Screen& screen = world.system<Platform>().screen();
  EXPECT_TRUE(screen.cursorLocked());
  EXPECT_FALSE(screen.cursorVisible());
}

TEST_F(CameraTest, SitsFourBehindOnePointTwoUpAndPointSixAsideAlongTheView) {
  struct Case {
    float yaw;
    Vec3 at;
  };
  camera = &makeCamera();
  // Yaw 0 goes first because the first frame sets the view to the lion's heading, which is also 0.
  // At yaw 90 the view runs along +X and its right side is -Z, so 4 back and 0.6 aside become (-4,
  // 1.2, -0.6).
  for (Case c : {Case{0, {0.6f, 1.2f, -4}}, Case{90, {-4, 1.2f, -0.6f}}}) {
    SCOPED_TRACE(testing::Message() << "yaw " << c.yaw);
    camera->x = c.yaw;
    frame();
    expectNear(cameraAt(), c.at);
    expectNear(camera->transform().forward(), quatFromEuler({0, c.yaw, 0}) * kForward);
  }
  // The yaw of 90 from the last case still holds, so the same turned offset is added to the new
  // position.
  lion->transform().setPosition({10, 2, 3});
  frame();
  expectNear(cameraAt(), Vec3(10, 2, 3) + Vec3(-4, 1.2f, -0.6f));
}

TEST_F(CameraTest, ScrollZoomsByScrollTimesFrameTimeTimesRateTimesDistanceWithinTheLimits) {
  struct Case {
    float scroll;
    float distance;
  };
  camera = &makeCamera();
  // Each case starts from the distance the previous one left. Scroll 0.1 takes 0.1 * 0.05 * 80 * 4
  // = 1.6 off 4, leaving 2.4; scroll 2 would take off 19.2 and stops at 1; scroll -5 would reach
  // 21 and stops at 6.
  for (Case c : {Case{0.1f, 4 - 0.1f * kDt * 80 * 4}, Case{2, 1}, Case{-5, 6}, Case{-0.1f, 6}}) {
    SCOPED_TRACE(testing::Message() << "scroll " << c.scroll);
    input.addAxisDelta("Mouse ScrollWheel", c.scroll);
    frame();
    EXPECT_NEAR(camera->distance, c.distance, kEps);
  }
  frame();  // a frame without scrolling keeps the distance
  EXPECT_NEAR(camera->distance, 6, kEps);
}

// One unit of Mouse Y is 2.4 degrees: -10 gives 24, -31.25 gives 75 and is held at 70, 10 gives
// -24 and is held at -10. Wrapping comes before the limits and removes one turn: 400 becomes 40,
// while 690 becomes 330 and ends at 70.
TEST_F(CameraTest, LookAxesOrbitAndThePitchWrapsAndStaysWithinItsLimits) {
  struct Case {
    float startPitch;
    float mouseY;
    float pitch;
  };
  camera = &makeCamera();
  // y -= mouseY * 120 * 0.02
  for (Case c : {Case{0, -10, 24}, Case{0, -31.25f, 70}, Case{0, 10, -10}, Case{-370, 0, -10}, Case{400, 0, 40},
                 Case{690, 0, 70}}) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.startPitch << ", Mouse Y " << c.mouseY);
    camera->y = c.startPitch;
    input.addAxisDelta("Mouse Y", c.mouseY);
    frame();
    EXPECT_NEAR(camera->y, c.pitch, kEps);
  }
  camera->x = 0;
  input.addAxisDelta("Mouse X", 2);
  frame();
  // The factor is a fixed 0.02, not the 0.05 s frame time: 2 * 250 * 0.02 is 10 degrees, where
  // frame time would give 25.
  EXPECT_NEAR(camera->x, 2 * 250 * 0.02f, kEps);
}

// The player's look settings, as the menu stores them: twice as fast, up and down reversed.
TEST_F(CameraTest, TheStoredSensitivityAndInvertedLookTurnTheView) {
  world.system<Prefs>().set(keys::kLookSensitivity, 2.0f);
  world.system<Prefs>().set(keys::kInvertLook, 1);
  // Carries the stored values over to the game; the preferences are set before this call and the
  // camera is made after it.
  game::applyStoredSettings(world);
  camera = &makeCamera();
  camera->x = 0;
  input.addAxisDelta("Mouse X", 1);
  input.addAxisDelta("Mouse Y", 5);
  frame();
  EXPECT_NEAR(camera->x, 2 * 250 * 0.02f, kEps);
  // Without the inversion the same input would push the pitch down to its lower limit of -10
  // instead of up to 24.
  EXPECT_NEAR(camera->y, 2 * 5 * 120 * 0.02f, kEps) << "moving up looks down";
}

TEST_F(CameraTest, AimPointsAboveTheViewByTheAimAngle) {
  camera = &makeCamera();
  // Uses up the turn towards the lion's heading, which would otherwise overwrite the yaw of 45 set
  // next.
  frame();
  camera->x = 45;
  camera->y = 20;
  frame();
  // The pitch of 20 becomes 12 for the aim, 8 degrees higher, since a larger pitch looks further
  // down. The yaw is shared.
  expectNear(camera->aim * kForward, quatFromEuler({12, 45, 0}) * kForward);
}

// One row of the turning table: the input and flags in force, and whether the lion should end at
// the camera's yaw. A false status takes the lion's StatusC away.
struct TurnCase {
  const char* name;
  float horizontal, vertical;
  bool lockOn, casting, freezeAll, freezePlayer, status;
  bool turned;
};
// googletest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class CameraTurnTest : public CameraTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(CameraTurnTest, TurnsTheLionToItsHeadingOnlyWhileItIsMoved) {
  const TurnCase& c = GetParam();
  if (!c.status) {
    world.remove(*lion->get<game::StatusC>());
    frame();
  }
  lion->add<game::AttackTriggerC>().isCasting = c.casting;
  lion->transform().setEulerAngles({0, 45, 0});
  camera = &makeCamera();
  frame();  // the first frame turns the view behind the lion
  // The lion stands at 45 and the view is turned to 120, so the final heading tells clearly
  // whether it followed the camera.
  camera->x = 120;
  camera->lockOn = c.lockOn;
  GlobalConditionC::freezeAll = c.freezeAll;
  GlobalConditionC::freezePlayer = c.freezePlayer;
  input.setAxis("Horizontal", "test", c.horizontal);
  input.setAxis("Vertical", "test", c.vertical);
  frame();
  frame();
  EXPECT_NEAR(yawOf(*lion), c.turned ? 120 : 45, 1e-3);
  expectNear(lion->transform().up(), kUp);  // yaw only, whatever the camera's pitch
}

// Even a stick value of 0.01 turns the lion, so no dead zone applies here. Lock-on and casting
// turn it with the stick at rest, while either freeze flag or a missing status holds it although
// the stick is pushed.
INSTANTIATE_TEST_SUITE_P(Player, CameraTurnTest,
                         testing::Values(TurnCase{"standing", 0, 0, false, false, false, false, true, false},
                                         TurnCase{"tinyStick", 0.01f, 0, false, false, false, false, true, true},
                                         TurnCase{"backing", 0, -1, false, false, false, false, true, true},
                                         TurnCase{"lockOn", 0, 0, true, false, false, false, true, true},
                                         TurnCase{"casting", 0, 0, false, true, false, false, true, true},
                                         TurnCase{"freezeAll", 1, 0, false, false, true, false, true, false},
                                         TurnCase{"freezePlayer", 0, 1, false, false, false, true, true, false},
                                         TurnCase{"noStatus", 0, 1, false, false, false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, OnlyAWallBetweenLionAndCameraPullsTheCameraInFrontOfIt) {
  struct Case {
    const char* tag;
    bool trigger;
    float z;
  };
  for (Case c :
       {Case{"Wall", false, -1.8f}, Case{"Untagged", false, -4}, Case{"Enemy", false, -4}, Case{"Wall", true, -4}}) {
    SCOPED_TRACE(testing::Message() << c.tag << (c.trigger ? " trigger" : ""));
    // A separate world for each case, so that walls of earlier cases cannot block the view; the
    // fixture's own world plays no part.
    World w;
    SceneObject& l = w.create("Lion");
    l.tag = "Player";
    SceneObject& wall = w.create("Wall");
    wall.tag = c.tag;
    wall.transform().setPosition({0, 1, -2});
    auto& box = wall.add<BoxCollider>();
    // The wall is centred on z = -2 and 0.2 thick, so its near face is at -1.9. The expected -1.8
    // puts the camera 0.1 in front of that face.
    box.size = {10, 10, 0.2f};
    box.isTrigger = c.trigger;
    SceneObject& cam = w.create("Main Camera");
    auto& follow = cam.add<ARPGcameraC>();
    w.step(kDt);
    EXPECT_NEAR(cam.transform().position().z, c.z, kEps);
    EXPECT_NEAR(cam.transform().position().y, 1.2f, kEps);
    EXPECT_NEAR(follow.distance, 4, kEps);  // the pull-in moves the camera, not the distance
  }
}

TEST_F(CameraTest, CriticalShakeJittersWithinAFifthOfItsStrengthForItsDurationAndDropsASecondRequest) {
  camera = &makeCamera();
  frame();
  const Vec3 rest = cameraAt();
  game::shakeFollowCamera(world, 0.5f, 0.35f);  // how a critical hit asks for it
  ASSERT_TRUE(camera->onShaking);
  EXPECT_FLOAT_EQ(camera->shakingv, 0.5f);
  // Both start outside the possible jitter of 0.1 either way, so the first frame replaces them.
  float lowest = 1, highest = -1;
  for (int i = 0; i < 6; ++i) {
    // Asked for while the first shake runs. Were it accepted, the strength would become 3 and the
    // shake would outlast the 0.35 s checked below.
    if (i == 2) camera->Shake(3, 5);  // dropped
    frame();
    const Vec3 p = cameraAt();
    EXPECT_NEAR(p.x, rest.x, kEps);
    EXPECT_NEAR(p.z, rest.z, kEps);
    EXPECT_NEAR(p.y - rest.y, camera->shakeValue, kEps);
    lowest = std::min(lowest, p.y - rest.y);
    highest = std::max(highest, p.y - rest.y);
  }
  // A strength of 0.5 allows 0.5 / 5 = 0.1 up or down.
  EXPECT_GE(lowest, -0.1f - kEps);
  EXPECT_LE(highest, 0.1f + kEps);
  EXPECT_GT(highest - lowest, 0.01f);  // it does move
  EXPECT_FLOAT_EQ(camera->shakingv, 0.5f);
  frame();  // 0.35 s after the request
  EXPECT_FALSE(camera->onShaking);
  EXPECT_EQ(camera->shakeValue, 0);
  // The flag and the offset are cleared by now; the resting place is compared after one more
  // frame.
  frame();
  expectNear(cameraAt(), rest);
}

// The first shake would end 0.3 s after its request, in the middle of the second one. If its timer
// still acted, it would stop a shake that is not its own.
TEST_F(CameraTest, EnablingEndsAShakeWhoseOldTimerThenLeavesTheNextShakeAlone) {
  camera = &makeCamera();
  frame();
  camera->Shake(0.5f, 0.3f);
  frame();
  camera->setEnabled(false);
  camera->setEnabled(true);
  EXPECT_FALSE(camera->onShaking);
  EXPECT_EQ(camera->shakingv, 0);
  camera->Shake(0.4f, 0.5f);
  for (int i = 0; i < 6; ++i) frame();  // past the first shake's end
  EXPECT_TRUE(camera->onShaking);
  EXPECT_FLOAT_EQ(camera->shakingv, 0.4f);
  // Ten frames since the second request make 0.5 s, its full length.
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_FALSE(camera->onShaking);
}

TEST_F(CameraTest, FrozenCameraKeepsItsPlaceAndOrientationButShakesAroundIt) {
  camera = &makeCamera();
  frame();
  const Vec3 rest = cameraAt();
  const Quat view = camera->transform().rotation();
  GlobalConditionC::freezeCam = true;
  // The moved target and the mouse input would both shift the view, the mouse by 3 * 250 * 0.02 =
  // 15 degrees, if the freeze did not hold it.
  lion->transform().setPosition({5, 0, 5});
  input.addAxisDelta("Mouse X", 3);
  camera->Shake(0.5f, 0.2f);
  bool moved = false;
  for (int i = 0; i < 3; ++i) {
    frame();
    EXPECT_NEAR(cameraAt().y - rest.y, camera->shakeValue, kEps);
    EXPECT_LE(std::abs(camera->shakeValue), 0.1f + kEps);
    // Guards against a shake that stays at zero, which would satisfy both checks above.
    moved |= camera->shakeValue != 0;
  }
  EXPECT_TRUE(moved);
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_FALSE(camera->onShaking);
  expectNear(cameraAt(), rest);
  EXPECT_EQ(camera->transform().rotation(), view);
  EXPECT_NEAR(camera->x, 0, kEps);
}

TEST_F(CameraTest, PausedByTimeScaleZeroItIgnoresTheLookAxes) {
  camera = &makeCamera();
  frame();
  world.setTimeScale(0);
  input.addAxisDelta("Mouse X", 5);
  input.addAxisDelta("Mouse Y", 5);
  frame();
  EXPECT_EQ(camera->x, 0);
  EXPECT_EQ(camera->y, 0);
  world.setTimeScale(1);
  input.addAxisDelta("Mouse X", 1);
  frame();
  // Exactly the 5 degrees of the new input: the 25 from the paused frame were dropped, not saved
  // up.
  EXPECT_NEAR(camera->x, 5, kEps);
}

TEST_F(CameraTest, FollowsANewTargetHandedOverByMessageAndWaitsWhileItHasNone) {
  camera = &makeCamera();
  frame();
  SceneObject& other = makeLion("Other");
  other.transform().setPosition({20, 0, 0});
  ASSERT_TRUE(camera->object().send("SetTarget", Value(&other)));
  frame();
  expectNear(cameraAt(), {20.6f, 1.2f, -4});
  // The target reference must notice that its object is gone. A frame passes before the look input
  // is added, so that input meets a camera without a target.
  world.remove(other);
  frame();
  input.addAxisDelta("Mouse X", 1);
  frame();
  EXPECT_EQ(camera->x, 0);  // no target: no look, no move
  expectNear(cameraAt(), {20.6f, 1.2f, -4});
  ASSERT_TRUE(camera->object().send("SetNewTarget", Value(lion)));
  frame();
  expectNear(cameraAt(), {0.6f, 1.2f, -4});
}

TEST_F(CameraTest, StartsBehindEachNewTargetLookingTheWayItFacesThenOrbitsFreely) {
  lion->transform().setPosition({5, 0, 2});
  lion->transform().setEulerAngles({0, 130, 0});
  camera = &makeCamera({10, 0, 0});  // the scene's camera looks north whatever way the lion stands
  frame();
  EXPECT_NEAR(yawOf(camera->object()), 130, 1e-3);
  const Quat view = quatFromEuler({10, 130, 0});
  // The factor 4 scales the sideways -0.15 to -0.6, and subtracting it puts the camera 0.6 to the
  // right and 4 back. With a pitch of 10 it also stands higher than the 1.2 of a level view.
  expectNear(cameraAt(), Vec3(5, 1.2f, 2) - view * Vec3(-0.15f, 0, 1) * 4.0f);
  EXPECT_NEAR(camera->y, 10, kEps);  // the pitch stays the scene's

  input.addAxisDelta("Mouse X", 2);  // the player's orbit is not undone by the next frames
  frame();
  frame();
  EXPECT_NEAR(camera->x, 130 + 2 * 250 * 0.02f, 1e-3);

  SceneObject& other = makeLion("Other");
  other.transform().setEulerAngles({0, -60, 0});
  // The view had been orbited to 140; a new target discards that yaw and starts again from its own
  // heading of -60.
  ASSERT_TRUE(camera->object().send("SetTarget", Value(&other)));
  frame();
  EXPECT_NEAR(yawOf(camera->object()), -60, 1e-3);
}

// The lion's level as a loadable scene: a lion and its follow camera.
bool buildLevel(World& w, std::string&) {
  SceneObject& l = w.create("Lion");
  l.tag = "Player";
  l.add<game::StatusC>();
  SceneObject& c = w.create("Main Camera");
  c.tag = "MainCamera";
  c.add<Camera>();
  c.add<ARPGcameraC>();
  return true;
}

int liveFollowCameras(World& w) {
  int n = 0;
  // Objects marked for removal can still be in the list, so a camera that has just given way must
  // be left out of the count.
  for (auto& o : w.objects())
    if (!o->removing() && o->get<ARPGcameraC>()) ++n;
  return n;
}

TEST_F(CameraTest, AtASceneLoadTheSurvivorGivesWayToTheNewScenesMainCamera) {
  world.scenes().add("Jungle", buildLevel);
  world.scenes().add("MainMenu", [](World& w, std::string&) {
    SceneObject& c = w.create("Menu Camera");
    c.tag = "MainCamera";
    c.add<Camera>();
    return true;
  });
  world.scenes().add("Empty", [](World& w, std::string&) {
    w.create("Ground");
    return true;
  });
  ASSERT_TRUE(world.loadSceneNow("Jungle"));
  frame();
  ARPGcameraC* first = world.findWithTag("MainCamera")->get<ARPGcameraC>();
  // A recognisable yaw: the reloaded level's camera must report 0 below, showing that it took
  // nothing over from this one.
  first->x = 77;

  world.loadScene("Jungle");  // restart
  frame();
  EXPECT_EQ(liveFollowCameras(world), 1);
  ARPGcameraC* second = world.findWithTag("MainCamera")->get<ARPGcameraC>();
  // Only the address of first is compared. Its object has given way, so the pointer must not be
  // followed any more.
  EXPECT_NE(second, first);
  EXPECT_EQ(findMainCamera(world), second->object().get<Camera>());
  frame();
  EXPECT_EQ(second->target.get(), world.findWithTag("Player"));
  EXPECT_NEAR(second->x, 0, kEps);

  world.loadScene("Empty");  // nothing to give way to: the survivor stays, without a target
  frame();
  EXPECT_EQ(liveFollowCameras(world), 1);
  EXPECT_FALSE(second->target);

  // The menu's camera has no follow component but carries the MainCamera tag, and that is enough
  // for the survivor to give way.
  world.loadScene("MainMenu");
  frame();
  EXPECT_EQ(liveFollowCameras(world), 0);
  EXPECT_EQ(findMainCamera(world)->object().name, "Menu Camera");
}

TEST_F(CameraTest, AfterAReloadTheCameraThatStaysFollowsTheLionASpawnerMade) {
  // The spawner's first frame runs before the survivor gives way, and hands the new lion to the
  // survivor; the scene's own camera must end up with it.
  world.templates().add("templates/lion.json", [](World& w, std::string&) {
    SceneObject& l = w.create("Lion");
    l.tag = "Player";
    l.add<game::StatusC>();
    return &l;
  });
  world.scenes().add("Snow", [](World& w, std::string&) {
    SceneObject& c = w.create("Main Camera");
    c.tag = "MainCamera";
    c.add<Camera>();
    c.add<ARPGcameraC>();
    w.create("PlayerSpawn").add<game::SpawnPlayerC>().player = {"templates/lion.json"};
    return true;
  });
  // The first load has no follow camera left from before; the second meets the one kept from the
  // first, which is the case of interest.
  for (int load = 0; load < 2; ++load) {
    world.loadScene("Snow");
    frame();
    frame();
    SceneObject* spawned = world.findWithTag("Player");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(liveFollowCameras(world), 1);
    // Had the handover gone to the camera that was removed, the remaining one would not be holding
    // the spawned lion.
    EXPECT_EQ(world.findWithTag("MainCamera")->get<ARPGcameraC>()->target.get(), spawned) << "load " << load;
  }
}

}  // namespace
}  // namespace mh::test
