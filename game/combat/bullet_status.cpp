/*
 * Rolls an attack's damage once and applies that stored total to each opposing target its trigger
 * volume meets. The side and total must be in place before a contact, because onTriggerEntered
 * picks playerHit or enemyHit by shooterTag. Both handlers use applyDamage, which leaves the
 * target's reply in popDamage for the pop-up and drain to read. An armed explosion repeats the
 * damage step for each victim through DealDamageOnly.
 */
#include "game/combat/bullet_status.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/combat/damage_popup.h"
#include "game/combat/enemy_health_display.h"
#include "game/combat/level_reports.h"
#include "game/combat/registered_peers.h"
#include "game/combat/status.h"

namespace mh::game {

namespace {

constexpr float kCriticalShakeStrength = 0.5f;
constexpr float kCriticalShakeDuration = 0.35f;
constexpr float kDrainPopupHeight = 0.75f;

// The damage text as a number, when it is one ("-5" is; "" is not).
std::optional<int> damageNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "12" gives 12, while "12!" gives nothing.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

// With variance capped at 100, the lowest percentage a later Setting call can roll is 0, so the
// factor can't go negative.
void BulletStatusC::onFirstFrame() {
  if (variance > 99)
    variance = 100;
  else if (variance <= 1)
    variance = 1;
}

void BulletStatusC::Setting(int str, int mag, const std::string& tag, SceneObject* owner) {
  shooterTag = tag;
  shooter = owner;
  playerAttack = AttackType == AtkType::Physic ? str : mag;
  Random& random = world().random();
  const int r1 = random.range(damage, damageMax);
  // The upper bound is excluded, so variance 15 gives 85 to 114.
  const int r2 = random.range(100 - variance, 100 + variance);
  // Multiplying before dividing keeps the percentage in integers: attack 5, r1 12 and r2 110 give
  // 110 * 17 / 100 = 18, with the fraction dropped.
  totalDamage = r2 * (playerAttack + r1) / 100;
}

// Tag pairs not listed here, such as an enemy attack touching a Civilian, have no effect and leave
// the carrier in place.
void BulletStatusC::onTriggerEntered(const Contact& contact) {
  SceneObject& target = *contact.other;
  if (shooterTag == "Player" && target.tag == "Enemy") {
    playerHit(target);
  } else if (shooterTag == "Enemy" && (target.tag == "Player" || target.tag == "Ally")) {
    enemyHit(target);
  } else if (shooterTag == "Player" && target.tag == "Civilian") {
    // Civilians take no damage, but they stop a player attack that doesn't penetrate.
    if (!penetrate) world().remove(object());
  }
}

void BulletStatusC::playerHit(SceneObject& target) {
  // Made before the damage is dealt so that the critical roll can mark it; its text is filled in
  // once applyDamage has run.
  DamagePopupC* popup = DamagePopupC::Spawn(world(), Popup, target.transform().position(), transform().rotation());
  if (rollCritical()) {
    shakeFollowCamera(world(), kCriticalShakeStrength, kCriticalShakeDuration);
    if (popup) popup->critical = true;
    totalDamage *= 2;  // stays doubled for everything this carrier deals from now on
  }
  applyDamage(target);
  if (SceneObject* owner = shooter.get()) {
    auto* display = owner->get<EnemyHealthDisplay>();
    auto* status = target.get<StatusC>();
    if (display && status) display->GetHP(int(std::floor(status->maxHealth)), &target, target.name);
  }
  if (popup) popup->damage = popDamage;
  spawnHitEffect(transform().position(), transform().rotation());
  if (flinch) sendFlinch(target);
  if (bombHitSetting.enable) ExplosionDamage();
  drain("+ ");
  // Without a level controller in the scene there is nobody to show the enemy bar.
  if (LevelReports* level = LevelReports::listener()) level->enemyHit(target);
  if (!penetrate) world().remove(object());
}

// Unlike playerHit, this deals the damage first, so the pop-up gets its text as soon as it is
// made. There is no critical roll and no report to the level.
void BulletStatusC::enemyHit(SceneObject& target) {
  applyDamage(target);
  if (DamagePopupC* popup = DamagePopupC::Spawn(world(), Popup, transform().position(), transform().rotation())) {
    popup->damage = popDamage;
    popup->fontStyle.textColor = DamagePopupC::kRed;
  }
  spawnHitEffect(transform().position(), transform().rotation());
  if (flinch) sendFlinch(target);
  if (bombHitSetting.enable) ExplosionDamage();
  drain("");
  if (!penetrate) world().remove(object());
}

bool BulletStatusC::rollCritical() {
  // The early return is needed because r can be 0, which would pass the comparison below even with
  // a chance of 0.
  if (criticalChance < 1) return false;
  if (criticalChance >= 100) criticalChance = 100;
  const int r = world().random().range(0, 100);
  return r <= criticalChance;
}

void BulletStatusC::applyDamage(SceneObject& target) {
  if (AttackType != AtkType::Physic) return;
  // Scenery that happens to carry a side's tag has no health to lose.
  if (auto* status = target.get<StatusC>()) popDamage = status->OnDamage(totalDamage, int(element));
}

void BulletStatusC::drain(const char* prefix) {
  SceneObject* owner = shooter.get();
  const auto dealt = damageNumber(popDamage);
  // A reply that isn't a plain number heals nothing, and neither does a hit whose shooter has
  // gone.
  if (drainHp < 1 || !owner || !dealt) return;
  const int product = *dealt * drainHp;
  // The heal is at least 1: 250 dealt at 10 percent is 2500 / 100 = 25, while 5 at 10 percent is
  // 50, below 100, and gives 1.
  const int heal = product >= 100 ? product / 100 : 1;
  const Vec3 above = owner->transform().position() + Vec3{0, kDrainPopupHeight, 0};
  if (DamagePopupC* popup = DamagePopupC::Spawn(world(), Popup, above, transform().rotation())) {
    popup->damage = prefix + std::to_string(heal);
    popup->fontStyle.textColor = DamagePopupC::kGreen;
  }
  if (auto* status = owner->get<StatusC>()) status->Heal(heal, 0);
}

void BulletStatusC::sendFlinch(SceneObject& target) {
  Vec3 d = target.transform().position() - transform().position();
  const float length = glm::length(d);
  // A target at almost the same position gets a zero vector, since dividing by a length near zero
  // would give a huge or NaN direction.
  d = length > 0.00001f ? d / length : Vec3{0};
  target.send("Flinch", d);
}

void BulletStatusC::spawnHitEffect(Vec3 position, Quat rotation) {
  if (!hitEffect.empty()) world().instantiate(hitEffect, position, rotation);
}

void BulletStatusC::ExplosionDamage() {
  const Vec3 centre = transform().position();
  std::vector<Collider*> caught = world().system<Physics>().overlapSphere(centre, bombHitSetting.bombRadius);
  if (!bombHitSetting.bombEffect.empty())
    world().instantiate(bombHitSetting.bombEffect, centre, transform().rotation());
  // Victims may die and effects may be copied in the loop; hold the colliders weakly.
  std::vector<Handle<Collider>> victims(caught.begin(), caught.end());
  for (const Handle<Collider>& h : victims) {
    Collider* collider = h.get();
    if (!collider) continue;
    SceneObject& victim = collider->object();
    if (shooterTag == "Player" && victim.tag == "Enemy")
      DealDamageOnly(victim, false);
    else if (shooterTag == "Enemy" && (victim.tag == "Player" || victim.tag == "Ally"))
      DealDamageOnly(victim, true);
  }
  // A penetrating carrier outlives its hits; disarming keeps it from exploding again at the next
  // contact.
  bombHitSetting.enable = false;
}

// Applies the same totalDamage as a direct hit, including a doubling already made by playerHit,
// but places the pop-up and effect at the victim. It doesn't drain, report to the level or remove
// the carrier, which stays the caller's business.
void BulletStatusC::DealDamageOnly(SceneObject& other, bool red) {
  applyDamage(other);
  const Vec3 position = other.transform().position();
  const Quat rotation = other.transform().rotation();
  if (DamagePopupC* popup = DamagePopupC::Spawn(world(), Popup, position, rotation)) {
    popup->damage = popDamage;
    if (red) popup->fontStyle.textColor = DamagePopupC::kRed;
  }
  spawnHitEffect(position, rotation);
  if (flinch) sendFlinch(other);
}

}  // namespace mh::game
