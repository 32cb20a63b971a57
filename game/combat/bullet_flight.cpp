/*
 * Stateless steps shared by flight components: prepareFlight at the start, fly once per frame,
 * hitWall at the end. The caller owns the effect reference, which prepareFlight fills from the
 * carrier and hitWall spawns.
 */
#include "game/combat/bullet_flight.h"

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/bullet_status.h"

namespace mh::game {

void prepareFlight(Component& flight, TemplateRef& hitEffect) {
  if (auto* carrier = flight.object().get<BulletStatusC>()) hitEffect = carrier->hitEffect;
  if (auto* body = flight.object().get<Rigidbody>()) body->isKinematic = true;
}

void fly(Component& flight, Vec3 relativeDirection, float speed) {
  Transform& t = flight.transform();
  // With deltaTime, speed is in units per second: 20 over 0.05 s moves 1 unit along a unit-length
  // direction.
  t.setPosition(t.position() + t.rotation() * relativeDirection * speed * flight.world().time().deltaTime);
}

void hitWall(Component& flight, const TemplateRef& hitEffect) {
  World& world = flight.world();
  Transform& t = flight.transform();
  if (!hitEffect.empty()) world.instantiate(hitEffect, t.position(), t.rotation());
  if (auto* carrier = flight.object().get<BulletStatusC>())
    if (carrier->bombHitSetting.enable) carrier->ExplosionDamage();
  world.remove(flight.object());
}

}  // namespace mh::game
