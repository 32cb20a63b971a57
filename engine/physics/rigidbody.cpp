/*
 * Carries velocities and forces from game code to a simulated body. A velocity that is set goes
 * straight to a non-kinematic Bullet body and is also kept for one built later; forces and
 * impulses add up in pending fields, which PhysicsImpl::syncAll() applies and clears. Enabling
 * attaches the component to Physics, and disabling or removal detaches it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/internal.h"
#include "engine/physics/physics.h"

namespace mh {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (state_) world().system<Physics>().impl().detach(*this);
}

void Rigidbody::onEnabled() { world().system<Physics>().impl().attach(*this); }
void Rigidbody::onDisabled() { world().system<Physics>().impl().detach(*this); }
void Rigidbody::onRemoved() { world().system<Physics>().impl().detach(*this); }

Vec3 Rigidbody::velocity() const {
  const Vec3 base = state_ && state_->body ? toVec(state_->body->getLinearVelocity()) : velocity_;
  // Impulses still waiting are counted, so a reading right after addForce() already includes them.
  return base + pendingVelocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
  velocity_ = v;
  // Setting a velocity overrides impulses queued before it; queued forces stay.
  pendingVelocity_ = Vec3(0);
  if (state_ && state_->body && !state_->builtKinematic) {
    state_->body->setLinearVelocity(toBt(v));
    state_->body->activate(true);
  }
}

Vec3 Rigidbody::angularVelocity() const {
  return state_ && state_->body ? toVec(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 v) {
  angularVelocity_ = v;
  if (state_ && state_->body && !state_->builtKinematic) {
    state_->body->setAngularVelocity(toBt(v));
    state_->body->activate(true);
  }
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  if (isKinematic) return;
  // The same floor as in rebuildBody(). An impulse of 10 on mass 2 adds 5 to the velocity.
  const float m = mass > 0 ? mass : 0.001f;
  switch (mode) {
    case ForceMode::Force: pendingForce_ += force; break;
    case ForceMode::Acceleration: pendingForce_ += force * m; break;
    case ForceMode::Impulse: pendingVelocity_ += force / m; break;
    case ForceMode::VelocityChange: pendingVelocity_ += force; break;
  }
}

void Rigidbody::addRelativeForce(Vec3 localForce, ForceMode mode) {
  addForce(transform().rotation() * localForce, mode);
}

}  // namespace mh
