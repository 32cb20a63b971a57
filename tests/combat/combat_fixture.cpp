/*
 * Builds the scene pieces that combat tests share. SetUp prepares type registration, statics and
 * templates before each test; the test body then places characters, attack objects or a camera in
 * the fixture's world, and popups() reads back what the combat code spawned. The world owns the
 * objects, so the references and pointers handed out last only as long as those objects do.
 */
#include "tests/combat/combat_fixture.h"

#include "game/combat/attack_trigger.h"
#include "game/combat/registered_peers.h"
#include "game/combat/spawn_player.h"
#include "game/events/global_condition.h"
#include "game/register.h"

namespace mh::test {

namespace {

// The lambda keeps the bare pointers `name` and `tag`, so both must outlive the template; the
// callers pass string literals.
void tagged(World& world, const char* path, const char* name, const char* tag) {
  world.templates().add(path, [name, tag](World& w, std::string&) {
    SceneObject& o = w.create(name);
    o.tag = tag;
    return &o;
  });
}

}  // namespace

void CombatFixture::SetUp() {
  game::registerGameTypes();
  auto& types = TypeRegistry::global();
  types.add<MessageProbe>("MessageProbe");
  if (!types.find(game::kCompanionType)) types.add<StandInCompanion>(std::string(game::kCompanionType));
  // Statics carry over from one test to the next in the same process, so they are put back before
  // the scene is built.
  game::GlobalConditionC::resetGlobals();
  game::SpawnPlayerC::onLoadGame = false;
  game::AttackTriggerC::Maincam.reset();

  world.templates().add(kPopup, [](World& w, std::string&) {
    SceneObject& o = w.create("Popup");
    o.tag = "Popup";
    o.add<game::DamagePopupC>().fontStyle.textColor = kTemplateColour;
    return &o;
  });
  tagged(world, kSpark, "Spark", "Effect");
  tagged(world, kBoom, "Boom", "Boom");
  tagged(world, kBody, "Body", "Body");
}

void CombatFixture::TearDown() { game::GlobalConditionC::resetGlobals(); }

game::StatusC& CombatFixture::character(const std::string& name, const std::string& tag, Vec3 at) {
  SceneObject& o = world.create(name);
  o.tag = tag;
  o.transform().setPosition(at);
  o.add<BoxCollider>();
  auto& s = o.add<game::StatusC>();
  s.characterName = name;
  return s;
}

game::BulletStatusC& CombatFixture::carrier(const std::string& shooterTag, Vec3 at, SceneObject* shooter) {
  SceneObject& o = world.create("Attack");
  o.transform().setPosition(at);
  o.add<SphereCollider>().isTrigger = true;
  auto& c = o.add<game::BulletStatusC>();
  c.shooterTag = shooterTag;
  c.shooter = shooter;
  c.Popup = {kPopup};
  return c;
}

std::vector<game::DamagePopupC*> CombatFixture::popups() const {
  std::vector<game::DamagePopupC*> out;
  for (SceneObject* o : world.findAllWithTag("Popup"))
    if (auto* p = o->get<game::DamagePopupC>()) out.push_back(p);
  return out;
}

SceneObject& CombatFixture::mainCamera(game::ARPGcameraC** follow) {
  SceneObject& cam = world.create("Main Camera");
  cam.tag = "MainCamera";
  auto& f = cam.add<game::ARPGcameraC>();
  if (follow) *follow = &f;
  return cam;
}

}  // namespace mh::test
