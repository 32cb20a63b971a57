// The step kinds of the event runner, one case each where its effect can be seen: every case runs
// an auto-started event of that step followed by a marker step, so a case also shows whether the
// kind continues the event.
#include "engine/anim/animator.h"
#include "engine/anim/clip_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/inventory.h"
#include "game/combat/quest_stat.h"
#include "game/combat/status.h"
#include "game/events/fade_image.h"
#include "game/events/move_image.h"
#include "game/events/moving_looking_event.h"
#include "game/player/arpg_camera.h"
#include "tests/anim/test_model.h"
#include "tests/events/event_fixture.h"

namespace mh::test {
namespace {

using game::EventSetting;
using game::GlobalConditionC;
using P = game::ParametersType;

// Runs a table of step kinds against a small stage built anew for each case, and checks the effect
// each leaves on it. Shared wiring gives the step its references, the row's setup adjusts them,
// and after some frames the row's check looks at the stage. Separate tests cover what needs a
// special arrangement: a scene change seen by the player and a mount, integer arithmetic, missing
// references and a character's animator. This marker number lies far from the boolean that a case
// writes itself, number 7.
constexpr int kMarker = 299;

// Holds plain references to objects that the world owns, valid only while those objects exist.
// Checks for kinds that delete the target or change the scene therefore ask the world instead.
struct Scene {
  World& world;
  SceneObject& target;
  SceneObject& target2;
  SceneObject& player;
  SceneObject& camera;
  SceneObject& picture;
  Light& light;
};

struct StepCase {
  const char* name;
  P type;
  // Runs after the shared wiring, so it can replace or clear a reference. It may be empty, for
  // kinds that need nothing more.
  StepSetup setup;
  // Called without a test for emptiness, so a row with nothing to look at still gives an empty
  // function.
  std::function<void(Scene&)> check;
  // False for a kind that must not reach the marker, as in the BreakEvent row.
  bool continues = true;
  int frames = 1;  // frames stepped before the check
};

class EventStepTest : public EventTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  // The base set-up comes first because it registers the component types and resets the globals.
  // The model, the template and the scene are then registered before a case can name them.
  void SetUp() override {
    EventTest::SetUp();
    ModelRegistry::global().add(testModel("steps.Lion"));
    // The spawned object carries a tag, so a check can find it without a reference, and a
    // receiver, so the message sent on spawning can be counted.
    world.templates().add("templates/gift.json", [](World& w, std::string&) {
      SceneObject& o = w.create("Gift");
      o.tag = "Gift";
      o.add<Receiver>();
      return &o;
    });
    world.scenes().add("Elsewhere", [](World& w, std::string&) {
      w.create("Elsewhere");
      return true;
    });
  }

  // Builds one stage that suits every row, so a row states only what is special to its kind.
  Scene makeScene() {
    SceneObject& target = world.create("Target");
    target.add<Receiver>();
    auto& anim = target.add<ClipAnimation>();
    anim.model = "steps.Lion";
    SceneObject& target2 = world.create("Target2");
    // The target stays at the origin, so this place is 5 units away in the direction (0.8, 0,
    // 0.6). The position, rotation and look checks all get their expected numbers from this line.
    target2.transform().setPositionAndRotation({4, 0, 3}, quatFromEuler({0, 90, 0}));
    SceneObject& player = world.create("Lion");
    player.tag = "Player";
    player.add<game::StatusC>();
    auto& inv = player.add<game::InventoryC>();
    // A slot holding 0 is free. The gift rows expect the first such slot to be filled, and the
    // equipment and quest lists have just one each.
    inv.itemSlot = {0, 0};
    inv.itemQuantity = {0, 0};
    inv.equipment = {0};
    player.add<game::QuestStatC>().questSlot = {0};
    // The player can be found both by its tag and through this global, whichever way a step looks
    // for it.
    GlobalConditionC::mainPlayer = &player;
    SceneObject& mount = world.create("Horse");
    mount.tag = "Mount";
    mount.add<Receiver>();
    SceneObject& camera = world.create("Main Camera");
    camera.tag = "MainCamera";
    camera.add<game::ARPGcameraC>();
    SceneObject& picture = world.create("Picture");
    picture.add<RectTransform>();
    picture.add<Image>();
    // Starts hidden so that the MoveImage row can show that the step itself switches the picture
    // on.
    picture.setActive(false);
    Light& light = world.create("Sun").add<Light>();
    return {world, target, target2, player, camera, picture, light};
  }
};

TEST_P(EventStepTest, HasItsEffect) {
  const StepCase& c = GetParam();
  // The stage has to exist before the event is built, because the wiring below takes the addresses
  // of its objects.
  Scene scene = makeScene();
  // Every kind gets the same references, and one that has no use for them ignores them. The row's
  // setup comes last so that its values win.
  auto fill = [&](EventSetting& s) {
    s.type = c.type;
    s.target = &scene.target;
    s.target2 = &scene.target2;
    s.imageVar = scene.picture.get<Image>();
    s.lightVar = &scene.light;
    if (c.setup) c.setup(s);
  };
  event(game::StartConditions::AutoStart, {fill, mark(kMarker)});
  // The event starts by itself within the first of these frames. Most rows need only that one, and
  // a scene change asks for two.
  stepFrames(world, c.frames);
  c.check(scene);
  EXPECT_EQ(marked(kMarker), c.continues) << c.name;
}

// The result of get() is used without a null test, so the object must already have a receiver.
Receiver& receiver(SceneObject& o) { return *o.get<Receiver>(); }
// Returns a reference, so a case can set the start value and read the result through the same
// call.
int& var(int i) { return EventSetting::globalInt[size_t(i)]; }

const StepCase kCases[] = {
    {"SpawnAtTargetWithMessage", P::SpawnPrefabAtObject,
     [](EventSetting& s) {
       s.objectTemplate = {"templates/gift.json"};
       s.msgString = "Wake";
     },
     [](Scene& sc) {
       SceneObject* gift = sc.world.findWithTag("Gift");
       // ASSERT_TRUE leaves only this lambda, not the test that called it, so the marker is still
       // checked after a failure here.
       ASSERT_TRUE(gift);
       EXPECT_EQ(gift->transform().position(), sc.target.transform().position());
       EXPECT_EQ(receiver(*gift).wakes, 1);
     }},
    {"SpawnAtThePlayer", P::SpawnPrefabAtObject,
     [](EventSetting& s) {
       s.objectTemplate = {"templates/gift.json"};
       s.targetIsPlayer = true;
     },
     [](Scene& sc) { ASSERT_TRUE(sc.world.findWithTag("Gift")); }},
    {"FreezeAll", P::FreezeAll, [](EventSetting& s) { s.boolVar = true; },
     [](Scene&) { EXPECT_TRUE(GlobalConditionC::freezeAll); }},
    {"MoveWithoutWaiting", P::MoveObjectTowards,
     [](EventSetting& s) {
       // The step's general fields become the walk's own: floatVar is the speed, floatVar2 the
       // reach and boolVar2 turns the walker as well. The target is 5 units away, so the walk is
       // still going after one frame, and without sendBack the event does not wait for it.
       s.floatVar = 3;
       s.floatVar2 = 0.5f;
       s.boolVar2 = true;
     },
     [](Scene& sc) {
       auto* walk = sc.target.get<game::MovingLookingEvent>();
       ASSERT_TRUE(walk);
       EXPECT_TRUE(walk->onMoving && walk->onLooking);
       EXPECT_EQ(walk->destinationObject.get(), &sc.target2);
       EXPECT_EQ(walk->moveSpeed, 3);
       EXPECT_EQ(walk->reachDistance, 0.5f);
     }},
    {"EnableObject", P::EnableObject, [](EventSetting& s) { s.target->setActive(false); },
     [](Scene& sc) { EXPECT_TRUE(sc.target.activeSelf()); }},
    {"DisableObject", P::DisableObject, {}, [](Scene& sc) { EXPECT_FALSE(sc.target.activeSelf()); }},
    {"DeleteObjectAtTheEndOfTheFrame", P::DeleteObject, {}, [](Scene& sc) { EXPECT_FALSE(sc.world.find("Target")); }},
    {"PlayLegacyAnimationOnALayer", P::PlayLegacyAnimation,
     [](EventSetting& s) {
       // The clip is given by name and intVar becomes the layer of its animation state.
       s.animClip = {"Walk"};
       s.intVar = 2;
     },
     [](Scene& sc) {
       auto* anim = sc.target.get<ClipAnimation>();
       EXPECT_TRUE(anim->isPlaying("Walk"));
       EXPECT_EQ(anim->state("Walk")->layer, 2);
     }},
    {"PlayMecanimWithoutAnimator", P::PlayMecanimAnimation, {}, [](Scene&) {}},
    {"ControlBoolean", P::ControlBoolean,
     [](EventSetting& s) {
       s.intVar = 7;
       s.boolVar = true;
     },
     [](Scene&) { EXPECT_TRUE(EventSetting::globalBoolean[7]); }},
    {"PlayBGMAddsASource", P::PlayBGM,
     [](EventSetting& s) {
       s.audiClip = {"click"};
       s.boolVar2 = true;
     },
     [](Scene& sc) {
       // The stage's target has no audio source, so finding one shows that the step added it.
       // boolVar2 is what makes it loop.
       auto* source = sc.target.get<AudioSource>();
       ASSERT_TRUE(source);
       EXPECT_EQ(source->clip.name, "click");
       EXPECT_TRUE(source->loop);
     }},
    {"PlayOneShotAddsASource", P::PlayOneShotAudio, [](EventSetting& s) { s.audiClip = {"click"}; },
     [](Scene& sc) { EXPECT_TRUE(sc.target.get<AudioSource>()); }},
    {"ChangeSceneSetsTheSpawnPointAndDismissesMounts", P::ChangeScene,
     [](EventSetting& s) {
       // The stage's objects do not outlast the load, so the check asks only for the scene's name.
       // The marker is a global and can still be read afterwards. The spawn point and the mount
       // have a test of their own below.
       s.stringVar = "Elsewhere";
       s.boolVar = true;
       s.stringVar2 = "Gate";
     },
     [](Scene& sc) { EXPECT_EQ(sc.world.sceneName(), "Elsewhere"); }, true, 2},
    {"SetObjectLocation", P::SetObjectLocation,
     [](EventSetting& s) {
       s.vector3Var = {1, 2, 3};
     },
     [](Scene& sc) { EXPECT_EQ(sc.target.transform().localPosition(), Vec3(1, 2, 3)); }},
    {"SetObjectRotationFromTarget2",
     P::SetObjectRotation,
     {},
     [](Scene& sc) { EXPECT_NEAR(sc.target.transform().eulerAngles().y, 90, 1e-3); }},
    {"SetObjectAtObjectPosition",
     P::SetObjectAtObjectPosition,
     {},
     [](Scene& sc) { EXPECT_EQ(sc.target.transform().position(), Vec3(4, 0, 3)); }},
    {"LookAtTargetAtOnce", P::LookAtTarget, [](EventSetting& s) { s.boolVar2 = true; },
     [](Scene& sc) {
       // From the origin to (4, 0, 3) is 5 units, so the unit direction is (4/5, 0, 3/5). boolVar2
       // makes the turn happen at once, so one frame is enough to see all of it.
       const Vec3 f = sc.target.transform().forward();
       EXPECT_NEAR(f.x, 0.8f, 1e-4);
       EXPECT_NEAR(f.z, 0.6f, 1e-4);
     }},
    {"LookAtThePlayerOverTime", P::LookAtTarget,
     [](EventSetting& s) {
       // The shared wiring had filled this in. It is cleared so that the player is the only thing
       // left to look at.
       s.target2.reset();
       s.boolVar = s.boolVar3 = true;
     },
     [](Scene& sc) {
       auto* look = sc.target.get<game::MovingLookingEvent>();
       ASSERT_TRUE(look);
       EXPECT_TRUE(look->onLooking);
       EXPECT_EQ(look->lookAtObject.get(), &sc.player);
     }},
    {"StopMovingAndLooking", P::StopMovingAndLooking,
     [](EventSetting& s) {
       // The component is added during setup, before the step runs, so the step finds a walk in
       // progress to stop.
       auto& walk = s.target->add<game::MovingLookingEvent>();
       walk.onMoving = walk.onLooking = true;
       // Only this flag is set, so the walking stops while the turning goes on. The check wants
       // exactly that difference.
       s.boolVar = true;
     },
     [](Scene& sc) {
       auto* walk = sc.target.get<game::MovingLookingEvent>();
       EXPECT_FALSE(walk->onMoving);
       EXPECT_TRUE(walk->onLooking);
     }},
    {"SetParentToThePlayer", P::SetParent, [](EventSetting& s) { s.boolVar = true; },
     [](Scene& sc) { EXPECT_EQ(sc.target.parent(), &sc.player); }},
    {"Unparent", P::Unparent, [](EventSetting& s) { s.target->setParent(s.target2.get()); },
     [](Scene& sc) { EXPECT_EQ(sc.target.parent(), nullptr); }},
    {"AmbientEditor", P::AmbientEditor,
     [](EventSetting& s) {
       // The three values go to different parts of the environment: the colour and floatVar to the
       // fog, the material's name to the sky.
       s.colorVar = {0.2f, 0.3f, 0.4f, 1};
       s.floatVar = 0.05f;
       s.matVar = {"NightSky"};
     },
     [](Scene& sc) {
       const Environment& env = sc.world.system<RenderSettings>().environment;
       EXPECT_EQ(env.fogColor, (Color{0.2f, 0.3f, 0.4f, 1}));
       EXPECT_EQ(env.fogDensity, 0.05f);
       EXPECT_EQ(env.skyMaterial, "NightSky");
     }},
    {"LightEditor", P::LightEditor,
     [](EventSetting& s) {
       // A floatVar3 of 0 means no shadows for the light, next to its new colour and intensity.
       s.colorVar = {1, 0, 0, 1};
       s.lightIntesity = 0.25f;
       s.floatVar3 = 0;
     },
     [](Scene& sc) {
       EXPECT_EQ(sc.light.color, (Color{1, 0, 0, 1}));
       EXPECT_EQ(sc.light.intensity, 0.25f);
       EXPECT_FALSE(sc.light.shadows);
     }},
    {"FadeImageStartsAFade", P::FadeImage,
     [](EventSetting& s) {
       // The fade is only checked as begun: after one frame it must be running and have taken this
       // colour as its start.
       s.colorVar = {1, 1, 1, 0};
     },
     [](Scene& sc) {
       auto* fade = sc.picture.get<game::FadeImage>();
       ASSERT_TRUE(fade);
       EXPECT_TRUE(fade->fading);
       EXPECT_EQ(fade->startColor, (Color{1, 1, 1, 0}));
     }},
    {"MoveImageShowsAndSlides", P::MoveImage,
     [](EventSetting& s) {
       // The vector is where the picture slides to, and boolVar2 adds scaling to the slide. Both
       // must still be under way after one frame.
       s.vector3Var = {200, 100, 0};
       s.floatVar4 = 60;
       s.boolVar2 = true;
     },
     [](Scene& sc) {
       EXPECT_TRUE(sc.picture.activeSelf());
       auto* move = sc.picture.get<game::MoveImage>();
       ASSERT_TRUE(move);
       EXPECT_TRUE(move->onMoving && move->onScaling);
       EXPECT_EQ(move->destinationPosition, Vec3(200, 100, 0));
     }},
    {"ScreenShakeShakesTheFollowCamera", P::ScreenShake,
     [](EventSetting& s) {
       s.floatVar = 0.5f;
       s.floatVar2 = 1;
     },
     [](Scene& sc) { EXPECT_TRUE(sc.camera.get<game::ARPGcameraC>()->onShaking); }},
    {"SetCameraTargetLocksAndMovesTheCamera", P::SetCameraTarget,
     [](EventSetting& s) {
       // The camera should follow the second object, so it replaces the target from the shared
       // wiring. The two flags lock the camera and move it there at once, to (4, 0, 3).
       s.target = s.target2;
       s.boolVar2 = s.boolVar3 = true;
     },
     [](Scene& sc) {
       EXPECT_TRUE(GlobalConditionC::freezeCam);
       EXPECT_EQ(sc.camera.get<game::ARPGcameraC>()->target.get(), &sc.target2);
       EXPECT_EQ(sc.camera.transform().position(), Vec3(4, 0, 3));
     }},
    {"LockCamera", P::LockCamera, [](EventSetting& s) { s.boolVar = true; },
     [](Scene&) { EXPECT_TRUE(GlobalConditionC::freezeCam); }},
    {"AddCash", P::AddCash, [](EventSetting& s) { s.intVar = 40; },
     [](Scene& sc) { EXPECT_EQ(sc.player.get<game::InventoryC>()->cash, 40); }},
    {"AddSkillPoint", P::AddSkillPoint, [](EventSetting& s) { s.intVar = 2; },
     [](Scene& sc) { EXPECT_EQ(sc.player.get<game::StatusC>()->skillPoint, 2); }},
    {"AddStatusPoint", P::AddStatusPoint, [](EventSetting& s) { s.intVar = 3; },
     [](Scene& sc) { EXPECT_EQ(sc.player.get<game::StatusC>()->statusPoint, 3); }},
    {"AddItem", P::AddItem,
     [](EventSetting& s) {
       // intVar is the item and intVar2 the amount: item 12 goes into the first free slot and 5
       // into the quantity at the same index.
       s.intVar = 12;
       s.intVar2 = 5;
     },
     [](Scene& sc) {
       auto* inv = sc.player.get<game::InventoryC>();
       EXPECT_EQ(inv->itemSlot[0], 12);
       EXPECT_EQ(inv->itemQuantity[0], 5);
     }},
    {"AddEquipment", P::AddEquipment, [](EventSetting& s) { s.intVar = 8; },
     [](Scene& sc) { EXPECT_EQ(sc.player.get<game::InventoryC>()->equipment[0], 8); }},
    {"SetTimeScale", P::SetTimeScale, [](EventSetting& s) { s.floatVar3 = 0.5f; },
     [](Scene& sc) { EXPECT_EQ(sc.world.time().timeScale, 0.5f); }},
    {"AddQuest", P::AddQuest, [](EventSetting& s) { s.intVar = 4; },
     [](Scene& sc) { EXPECT_EQ(sc.player.get<game::QuestStatC>()->questSlot[0], 4); }},
    {"SendMessageToTarget", P::SendMessage, [](EventSetting& s) { s.msgString = "Wake"; },
     [](Scene& sc) { EXPECT_EQ(receiver(sc.target).wakes, 1); }},
    {"BreakEventEndsIt", P::BreakEvent, {}, [](Scene&) {}, false},
    {"ControlVariableEqual", P::ControlVariable,
     [](EventSetting& s) {
       // The operation is left at its default, which assigns: variable 3 becomes 9 whatever it
       // held before.
       s.intVar = 3;
       s.intVar2 = 9;
     },
     [](Scene&) { EXPECT_EQ(var(3), 9); }},
};

// Names each case after its row, so a single kind can be run by filter. The names must therefore
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, EventStepTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventTest, ChangeSceneTellsMountsToGoAndNamesTheSpawnPoint) {
  world.scenes().add("Elsewhere", [](World& w, std::string&) {
    w.create("Elsewhere");
    return true;
  });
  SceneObject& lion = world.create("Lion");
  lion.tag = "Player";
  lion.add<game::StatusC>();
  // The player must outlast the load, since the name of the spawn point is read from its status.
  lion.keepAcrossLoads();
  SceneObject& horse = world.create("Horse");
  horse.tag = "Mount";
  auto& r = horse.add<Receiver>();
  event(game::StartConditions::AutoStart, {kind(game::ParametersType::ChangeScene, [](EventSetting& s) {
          s.stringVar = "Elsewhere";
          s.boolVar = true;
          s.stringVar2 = "Gate";
        })});
  // The horse is not kept across the load, so its counter is read after a single frame, where the
  // table's scene-change row steps two.
  stepFrames(world, 1);
  EXPECT_EQ(r.destroys, 1);
  EXPECT_EQ(lion.get<game::StatusC>()->spawnPointName, "Gate");
}

// 32-bit arithmetic that wraps, and division by zero giving 0.
TEST_F(EventTest, ControlVariableArithmetic) {
  // Division drops the fraction, so -7 / 2 gives -3. 65536 * 65536 is 2^32, whose lower 32 bits
  // are 0. The largest int plus 1 becomes the smallest, and the smallest divided by -1 stays as it
  // is, because 2^31 does not fit.
  struct Row {
    game::IntValueSet math;
    int start, operand, result;
  } rows[] = {
      {game::IntValueSet::Plus, 5, 3, 8},
      {game::IntValueSet::Minus, 5, 8, -3},
      {game::IntValueSet::Multiply, -4, 6, -24},
      {game::IntValueSet::Divide, -7, 2, -3},
      {game::IntValueSet::Divide, 7, 0, 0},
      {game::IntValueSet::Plus, 2147483647, 1, -2147483647 - 1},
      {game::IntValueSet::Multiply, 65536, 65536, 0},
      {game::IntValueSet::Divide, -2147483647 - 1, -1, -2147483647 - 1},
  };
  for (const Row& r : rows) {
    // Set before the event is built, so the step works on the row's start value and not on the
    // result of the row before.
    var(10) = r.start;
    event(game::StartConditions::AutoStart, {kind(game::ParametersType::ControlVariable, [&](EventSetting& s) {
            s.intVar = 10;
            s.intVar2 = r.operand;
            s.math = r.math;
          })});
    stepFrames(world, 1);
    // The row's numbers go into the failure message, since every row shares this one line.
    EXPECT_EQ(var(10), r.result) << int(r.math) << " " << r.start << " " << r.operand;
  }
}

TEST_F(EventTest, MissingReferencesAreLoggedAndTheEventGoesOn) {
  struct Row {
    game::ParametersType type;
    const char* line;
  } rows[] = {
      {P::SpawnPrefabAtObject, "You didn't assign Prefab yet"},
      {P::MoveObjectTowards, "You didn't assign Destination Object at Target yet"},
      {P::EnableObject, "You didn't assign Target yet"},
      {P::PlayBGM, "No Audio Source"},
      {P::LightEditor, "No Light Source"},
      {P::FadeImage, "You didn't assign Image"},
      {P::MoveImage, "You didn't assign Image source yet"},
      {P::LookAtTarget, "You didn't assign Look At Object at Target yet"},
  };
  for (const Row& r : rows) {
    // Cleared for each row so that the expected line has to come from this row's step and not from
    // an earlier one.
    log.clear();
    EventSetting::globalBoolean[kMarker] = false;
    // No setup is given, so the step keeps its empty references. The marker behind it shows that
    // the event passes over the step instead of stopping.
    event(game::StartConditions::AutoStart, {kind(r.type), mark(kMarker)});
    stepFrames(world, 1);
    EXPECT_TRUE(log.contains(r.line)) << r.line;
    EXPECT_TRUE(marked(kMarker)) << r.line;
  }
  // Animation steps name the missing component.
  SceneObject& bare = world.create("Bare");
  log.clear();
  // Both steps belong to one event, so the second line in the log also proves that the first
  // missing component did not stop it.
  event(game::StartConditions::AutoStart, {kind(P::PlayLegacyAnimation, [&](EventSetting& s) { s.target = &bare; }),
                                           kind(P::PlayMecanimAnimation, [&](EventSetting& s) { s.target = &bare; })});
  stepFrames(world, 1);
  EXPECT_TRUE(log.contains("Target not have Animation Component"));
  EXPECT_TRUE(log.contains("Target not have Animator Component"));
}

// The state-machine steps drive the animator of the character's model (its status names the
// model), not the character's own object: a state by name, then a trigger after a wait.
TEST_F(EventTest, AnimatorStepsPlayAStateAndPullATriggerOnTheCharactersModel) {
  // Starts from the shared test model and gives it a small state machine: three states, and a
  // transition to Hurt that waits for the trigger.
  Model wolf = testModel("steps.Wolf");
  wolf.animator.parameters = {{"hurt", AnimatorParameter::Kind::Trigger}};
  wolf.animator.states = {{"Idle", "idle"}, {"Walk", "Walk"}, {"Hurt", "Hurt"}};
  wolf.animator.transitions = {{"", "Hurt", {{"hurt"}}, 0}};
  // The model is moved into the registry, so the local must not be used after this. It has to be
  // registered before the animator below names it.
  ModelRegistry::global().add(std::move(wolf));
  SceneObject& character = world.create("Wolf");
  SceneObject& model = world.create("Model", &character);
  auto& animator = model.add<Animator>();
  animator.model = "steps.Wolf";
  // This link is how a step aimed at the character gets to the animator on the child object.
  character.add<game::StatusC>().mainModel = &model;
  event(game::StartConditions::AutoStart, {kind(P::PlayMecanimAnimation,
                                                [&](EventSetting& s) {
                                                  s.target = &character;
                                                  s.animClip = {"Walk"};
                                                }),
                                           wait(0.5f),
                                           kind(P::PlayMecanimAnimation,
                                                [&](EventSetting& s) {
                                                  s.target = &character;
                                                  // Switches the step from playing the state named by
                                                  // animClip to pulling the trigger named by
                                                  // stringVar.
                                                  s.boolVar = true;
                                                  s.stringVar = "hurt";
                                                }),
                                           mark(kMarker)});
  // After two frames the first step has taken effect and the event is still in its half-second
  // wait, so the marker must be down and the trigger not yet pulled.
  stepFrames(world, 2);
  EXPECT_EQ(animator.currentState(), "Walk");
  EXPECT_FALSE(marked(kMarker));
  // Together with the two frames before, this takes the event past the wait, and the animator has
  // had time to follow the trigger into Hurt.
  stepSeconds(world, 0.5f);
  EXPECT_TRUE(marked(kMarker));
  EXPECT_EQ(animator.currentState(), "Hurt");
  EXPECT_FALSE(animator.isTriggerSet("hurt"));  // used up by the transition it fired
}

TEST_F(EventTest, PlayerGiftsWithoutAPlayerGiveNothingAndGoOn) {
  // This world holds no object tagged Player, so neither gift has anyone to go to. Reaching the
  // marker shows that both steps were passed over without harm.
  event(game::StartConditions::AutoStart,
        {kind(P::AddCash, [](EventSetting& s) { s.intVar = 5; }), kind(P::AddQuest), mark(kMarker)});
  stepFrames(world, 1);
  EXPECT_TRUE(marked(kMarker));
}

}  // namespace
}  // namespace mh::test
