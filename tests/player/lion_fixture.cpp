#include "tests/player/lion_fixture.h"

#include <cmath>

#include "engine/anim/model.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_button.h"
#include "game/combat/bullet_status.h"
#include "game/player/my_animations.h"
#include "game/register.h"

namespace mh::test {

void registerLionModel() {
  game::registerGameTypes();
  Model lion;
  lion.name = kLionModel;
  lion.skeleton.addBone("Spine");
  lion.addClip("idle", 2.0f);
  lion.addClip("Walk", 1.0f);
  lion.addClip("Run", 0.6f);
  lion.addClip("WalkBack", 1.0f);
  lion.addClip("JumpAnim", kJumpClip, WrapMode::Once);
  lion.addClip("Attack1", kAttack1Clip, WrapMode::Once);
  lion.addClip("Attack2", kAttack2Clip, WrapMode::Once);
  lion.addClip("Howling", kHowlClip);
  ModelRegistry::global().add(std::move(lion));
}

void LionFixture::SetUp() {
  registerLionModel();
  for (const char* name : {"Melee", "Wolf", "HowlEffect"}) {
    // The callback outlives this loop, so it captures name by value. The pointer stays good
    // because it refers to a string literal.
    world.templates().add(std::string("templates/") + name + ".json", [name](World& w, std::string&) {
      SceneObject& o = w.create(name);
      // A bite carries its damage in this component; the wolf and the effect are bare objects that
      // tests can count.
      if (std::string(name) == "Melee") o.add<game::BulletStatusC>();
      return &o;
    });
  }
}

void LionFixture::buildLion() {
  // A named local, so the build spans the whole function, down to the last field set on the
  // controller.
  World::Build build(world);
  SceneObject& hud = world.create("HUD");
  magicButton = &world.create("MagicButton", &hud);
  magicButton->add<Image>();
  magicButton->add<TouchButton>().buttonName = "Howl";
  magicLabel = &world.create("MagicTime", &hud).add<Text>();

  lion = &world.create("Lion");
  lion->tag = "Player";
  status = &lion->add<game::StatusC>();
  lion->add<Rigidbody>().isKinematic = true;  // moved only by the controller: exact distances
  lion->add<CapsuleCollider>();
  SceneObject& model = world.create("Model", lion);
  anim = &model.add<ClipAnimation>();
  anim->model = kLionModel;
  anim->clip = {"idle"};
  auto& clips = model.add<game::MyAnimations>();
  clips.idle = {"idle"};
  clips.Walk = {"Walk"};
  clips.Run = {"Run"};
  clips.WalkBack = {"WalkBack"};
  clips.JumpAnim = {"JumpAnim"};
  clips.Attack1 = {"Attack1"};
  clips.Howling = {"Howling"};
  SceneObject& attackPoint = world.create("AttackPoint", lion);
  // Relative to the lion, so it turns and moves along. The wolf spot below has no parent and stays
  // where it is in the world.
  attackPoint.transform().setLocalPosition({0, 0.5f, 1.5f});
  SceneObject& wolfSpot = world.create("WolfSpot");
  wolfSpot.transform().setPosition({3, 0, 0});

  auto& c = lion->add<game::MyPlayerControll>();
  c.WalkSpeed = 4;
  c.RunSpeed = 8;
  c.JumpHeight = 3;
  c.AdditionJumpWait = 0.5f;
  c.mainModel = &model;
  // The second attack's clip is set on the controller, while the other clips come from
  // MyAnimations on the model.
  c.Attack2 = {"Attack2"};
  c.melee = {"templates/Melee.json"};
  c.AttackPoint = &attackPoint;
  c.str = 30;
  c.MagicWolf = {"templates/Wolf.json"};
  c.WolfGenParticales = {"templates/HowlEffect.json"};
  c.WolfGenPos = &wolfSpot;
  c._txtTotalMagic = magicLabel;
  c.MagicButton = magicButton;
  controller = &c;
}

float LionFixture::yaw() const {
  const Vec3 f = lion->transform().forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

// Objects already marked for removal don't count. Template copies bear their template's name, so
// copies("Wolf") gives the wolves now present; an object a test made by hand under that name is
// counted too.
int LionFixture::copies(const std::string& name) const {
  int n = 0;
  for (auto& o : world.objects())
    if (o->name == name && !o->removing()) ++n;
  return n;
}

}  // namespace mh::test
