#pragma once
// BulletStatusC: the damage carrier of every attack object (a bite, an animal's attack, a
// projectile, a skill hit). The attacker rolls its damage through Setting; a contact through its
// trigger volume then decides, by the attacker's side and the target's tag, whether it hurts,
// explodes, drains health back to the attacker and reports the hit to the level controller.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

enum class AtkType { Physic = 0, Magic = 1 };
enum class Elementala { Normal = 0, Fire = 1, Ice = 2, Earth = 3, Lightning = 4 };

// Explosion settings of one carrier.
struct BombHit {
  bool enable = false;  // cleared once the carrier has exploded
  TemplateRef bombEffect;
  float bombRadius = 20.0f;

  template <class D>
  static void describe(D& d) {
    d.field("enable", &BombHit::enable).field("bombEffect", &BombHit::bombEffect);
    d.field("bombRadius", &BombHit::bombRadius);
  }
};

class BulletStatusC : public Component {
 public:
  int damage = 10;
  int damageMax = 20;  // exclusive
  int playerAttack = 5;
  int totalDamage = 0;
  int variance = 15;  // percent
  int criticalChance = 0;
  std::string shooterTag = "Player";
  Handle<SceneObject> shooter;
  TemplateRef Popup;
  TemplateRef hitEffect;
  bool flinch = false;
  bool penetrate = false;
  std::string popDamage;
  AtkType AttackType = AtkType::Physic;
  Elementala element = Elementala::Normal;
  int drainHp = 0;  // percent of each hit given back to the shooter
  BombHit bombHitSetting;

  // The attacker's statistics, side and object; rolls totalDamage once.
  void Setting(int str, int mag, const std::string& tag, SceneObject* owner);
  // Damages every opposing collider within the radius, then disarms the explosion.
  void ExplosionDamage();
  // The reduced hit an explosion deals to each victim.
  void DealDamageOnly(SceneObject& other, bool red);

  void onFirstFrame() override;
  void onTriggerEntered(const Contact& contact) override;

  template <class D>
  static void describe(D& d) {
    d.field("damage", &BulletStatusC::damage).field("damageMax", &BulletStatusC::damageMax);
    d.field("playerAttack", &BulletStatusC::playerAttack).field("totalDamage", &BulletStatusC::totalDamage);
    d.field("variance", &BulletStatusC::variance).field("criticalChance", &BulletStatusC::criticalChance);
    d.field("shooterTag", &BulletStatusC::shooterTag).field("shooter", &BulletStatusC::shooter);
    d.field("Popup", &BulletStatusC::Popup).field("hitEffect", &BulletStatusC::hitEffect);
    d.field("flinch", &BulletStatusC::flinch).field("penetrate", &BulletStatusC::penetrate);
    d.field("popDamage", &BulletStatusC::popDamage).field("AttackType", &BulletStatusC::AttackType);
    d.field("element", &BulletStatusC::element).field("drainHp", &BulletStatusC::drainHp);
    d.field("bombHitSetting", &BulletStatusC::bombHitSetting);
    d.op("ExplosionDamage", &BulletStatusC::ExplosionDamage);
  }

 private:
  void playerHit(SceneObject& target);
  void enemyHit(SceneObject& target);
  // popDamage = the target's damage text, for Physic carriers on targets with a character status.
  void applyDamage(SceneObject& target);
  bool rollCritical();
  void drain(const char* prefix);
  void sendFlinch(SceneObject& target);
  void spawnHitEffect(Vec3 position, Quat rotation);
};

}  // namespace mh::game

MH_ENUM_NAMES(mh::game::AtkType, "Physic", "Magic");
MH_ENUM_NAMES(mh::game::Elementala, "Normal", "Fire", "Ice", "Earth", "Lightning");
