/*
 * Ties a collider's component lifetime to the physics registry and turns its fields into Bullet
 * primitives. Enabling attaches it, while disabling, removal and destruction detach it. makeShape
 * multiplies dimensions() by the given scale, and unusable sizes come back as null with the reason
 * in `error`.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/internal.h"
#include "engine/physics/physics.h"

namespace mh {

namespace {
uint64_t nextColliderOrder = 1;  // main thread only, like every component
}

// Orders are not reused, so contact pairs keyed by them stay distinct.
Collider::Collider() : order_(nextColliderOrder++) {}

Collider::~Collider() {
  // The world tells physics of every object before deleting it; this only guards odd teardowns.
  if (state_) physics().impl().detach(*this);
}

Physics& Collider::physics() const { return world().system<Physics>(); }

Rigidbody* Collider::attachedRigidbody() const { return state_ && state_->body ? state_->body->owner : nullptr; }

void Collider::onEnabled() { physics().impl().attach(*this); }
void Collider::onDisabled() { physics().impl().detach(*this); }

void Collider::onRemoved() {
  PhysicsImpl& p = physics().impl();
  p.detach(*this);
  // Ignored pairs are dropped on removal; onDisabled makes no such call.
  p.forget(*this);
}

std::unique_ptr<btCollisionShape> Collider::makeShape(Vec3 scale, ColliderState&, std::string& error) const {
  const Vec3 d = dimensions();
  switch (kind()) {
    case ShapeKind::Box: {
      const Vec3 half = d * scale * 0.5f;
      // Negated so that NaN fails too, along with zero or negative extents.
      if (!(half.x > 0 && half.y > 0 && half.z > 0)) {
        error = "a box needs a positive size";
        return nullptr;
      }
      auto box = std::make_unique<btBoxShape>(toBt(half));
      // Bullet keeps its margin inside the box; small boxes need a margin that fits.
      box->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
      return box;
    }
    case ShapeKind::Sphere: {
      // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) gives
      // 1.5.
      const float r = d.x * std::max(scale.x, std::max(scale.y, scale.z));
      if (!(r > 0)) {
        error = "a sphere needs a positive radius";
        return nullptr;
      }
      return std::make_unique<btSphereShape>(r);
    }
    case ShapeKind::Capsule: {
      const float r = d.x * std::max(scale.x, scale.z);
      // Keeps the segment below from going negative: radius 1 with height 1 becomes height 2,
      // segment 0.
      const float h = std::max(d.y * scale.y, 2 * r);
      if (!(r > 0)) {
        error = "a capsule needs a positive radius";
        return nullptr;
      }
      return std::make_unique<btCapsuleShape>(r, h - 2 * r);
    }
    default: error = "no shape"; return nullptr;
  }
}

}  // namespace mh
