/*
 * Attaches an attack to its shooter on the first frame and schedules its removal, which a wall
 * contact can bring forward. Without a carrier or a live shooter it stays unattached but still
 * expires.
 */
#include "game/combat/bullet_set_parent.h"

#include "engine/core/world.h"
#include "game/combat/bullet_status.h"

namespace mh::game {

void BulletSetParentC::onFirstFrame() {
  auto* carrier = object().get<BulletStatusC>();
  if (carrier) hitEffect = carrier->hitEffect;
  if (setRotation) transform().setEulerAngles(rotationSetTo);
  if (SceneObject* shooter = carrier ? carrier->shooter.get() : nullptr) {
    object().setParent(shooter, true);
    const Vec3 p = transform().position();
    // Only z comes from the shooter; x and y keep the values read after parenting.
    transform().setPosition({p.x, p.y, shooter->transform().position().z});
  }
  world().remove(object(), duration);
}

void BulletSetParentC::onTriggerEntered(const Contact& contact) {
  if (contact.other->tag != "Wall" || penetrate) return;
  if (!hitEffect.empty()) world().instantiate(hitEffect, transform().position(), transform().rotation());
  world().remove(object());
}

}  // namespace mh::game
