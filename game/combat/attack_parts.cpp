/*
 * Each behaviour does its whole work in one first-frame call, on components it looks up there; a
 * missing carrier, parent or body turns that work into a no-op.
 */
#include "game/combat/attack_parts.h"

#include "engine/core/world.h"
#include "game/combat/bullet_status.h"

namespace mh::game {

void BulletChildGetDamageC::onFirstFrame() {
  auto* carrier = object().get<BulletStatusC>();
  SceneObject* parent = master.get();
  auto* parentCarrier = parent ? parent->get<BulletStatusC>() : nullptr;
  if (!carrier || !parentCarrier) return;
  // A one-time copy: later changes to the parent's damage don't reach this carrier.
  carrier->totalDamage = parentCarrier->totalDamage;
  carrier->shooterTag = parentCarrier->shooterTag;
}

void AutoAddForce::onFirstFrame() {
  if (!target) target = object().get<Rigidbody>();
  if (Rigidbody* body = target.get()) body->addForce(transform().transformDirection(direction) * force);
}

void AutoSetRotation::onFirstFrame() { transform().setEulerAngles(rotationSet); }

void DestroyObjectC::onFirstFrame() { world().remove(object(), duration); }

}  // namespace mh::game
