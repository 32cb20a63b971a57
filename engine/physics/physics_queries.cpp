// Ray, line and sphere queries.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/scene_object.h"
#include "engine/physics/internal.h"
#include "engine/physics/physics.h"

namespace mh {

namespace {

// Stands in for an unlimited distance, since Bullet needs a finite end point and reports hits as
// fractions of the ray's length.
constexpr float kLongestRay = 1e5f;

// Keeps the nearest hit on a surface that faces the ray. `direction` must be set before the test,
// because hits are judged against it.
struct NearestHit : btCollisionWorld::RayResultCallback {
  bool skipTriggers = false;
  btVector3 direction;
  const btCollisionObject* object = nullptr;
  int child = -1;
  btVector3 normal;

  // Asked only during the walk through Bullet's broadphase. rayTestSingle does not ask it, so
  // movers turned away here can still be hit through rayTestMovers.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const int g = proxy->m_collisionFilterGroup;
    if (g & group::Inert) return false;
    if (isMover(static_cast<btCollisionObject*>(proxy->m_clientObject))) return false;  // see rayTestMovers
    return !(skipTriggers && (g & group::Trigger));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A ray leaving a shape it started in does not hit it.
    if (n.dot(direction) >= 0) return m_closestHitFraction;
    // Lowering the fraction makes Bullet drop anything further away from here on. A rejected hit
    // leaves it unchanged, so it cannot hide a valid one behind it.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    object = r.m_collisionObject;
    // For a body made of several shapes Bullet puts the child index here, which colliderOf turns
    // into a member. A standalone collider ignores the value.
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    normal = n;
    return r.m_hitFraction;
  }
};

// Clamping t keeps the nearest point between the ends. For a = (0,0,0), b = (0,2,0) and p =
// (3,6,0), t is 12 / 4 = 3, clamped to 1, so the distance is measured from (0,2,0) and is 5. A
// segment of no length is treated as the point a.
float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// One reported contact settles the question, so its details are dropped.
struct AnyContact : btCollisionWorld::ContactResultCallback {
  bool hit = false;
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                           int, int) override {
    hit = true;
    return 0;
  }
};

}  // namespace

std::optional<RayHit> Physics::rayCast(Vec3 origin, Vec3 direction, float maxDistance, Triggers triggers) {
  const float len = glm::length(direction);
  // Written as negations so that NaN is refused along with zero and negative values.
  if (!(len > 0) || !(maxDistance > 0)) return std::nullopt;
  PhysicsImpl& p = *impl_;
  // Takes in colliders added since the last step, which the query would otherwise miss.
  p.flush();
  const Vec3 dir = direction / len;
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = toBt(origin), to = toBt(origin + dir * reach);
  NearestHit hit;
  hit.skipTriggers = triggers == Triggers::Ignore;
  hit.direction = toBt(dir);
  hit.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
  p.dynamics.rayTest(from, to, hit);
  // Shares the callback with the test above, so a mover counts only if it is nearer than what was
  // already found.
  p.rayTestMovers(from, to, hit);
  if (!hit.object) return std::nullopt;
  Collider* c = PhysicsImpl::colliderOf(hit.object, hit.child);
  if (!c) return std::nullopt;
  RayHit out;
  out.collider = c;
  out.object = &c->object();
  out.tag = out.object->tag;
  // The fraction is relative to the capped ray: with no limit given, 0.0002 of 1e5 is a distance
  // of 20.
  out.distance = hit.m_closestHitFraction * reach;
  out.point = origin + dir * out.distance;
  out.normal = glm::normalize(toVec(hit.normal));
  return out;
}

// The length doubles as the maximum distance, so nothing beyond `to` is hit. Segments longer than
// kLongestRay are cut there.
std::optional<RayHit> Physics::lineCast(Vec3 from, Vec3 to, Triggers triggers) {
  const float len = glm::length(to - from);
  if (!(len > 0)) return std::nullopt;
  return rayCast(from, to - from, len, triggers);
}

std::vector<Collider*> Physics::overlapSphere(Vec3 center, float radius, Triggers triggers) {
  std::vector<Collider*> out;
  overlapSphere(center, radius, out, triggers);
  return out;
}

namespace {

// Every collider touching the sphere whose object `keep` accepts, in creation order.
template <class Keep>
void overlapSphereWhere(PhysicsImpl& p, Vec3 center, float radius, std::vector<Collider*>& out, Triggers triggers,
                        Keep keep) {
  out.clear();
  // A negative or NaN radius finds nothing, and `out` has already been emptied. Zero is allowed
  // and tests a point.
  if (!(radius >= 0)) return;
  p.flush();
  AabbOverlaps near;
  near.min = toBt(center - Vec3(radius));
  near.max = toBt(center + Vec3(radius));
  p.broadphaseTest(near.min, near.max, near);
  p.movers.forEachMeeting(gridBox(near.min, near.max), [&](ColliderState* m, const GridBox&) {
    // The tag test is a cheap comparison, so it runs before the geometry.
    if (keep(m->owner->object()) && p.sphereTouches(*m, center, radius)) out.push_back(m->owner);
  });
  for (btCollisionObject* o : near.found) {
    if (ColliderState* s = PhysicsImpl::standaloneOf(o)) {
      if (triggers == Triggers::Ignore && s->trigger) continue;
      if (keep(s->owner->object()) && p.sphereTouches(*s, center, radius)) out.push_back(s->owner);
    } else if (BodyState* b = PhysicsImpl::bodyOf(o)) {
      // Asked once, about the body's own object, and the answer holds for all of its members.
      if (!keep(b->owner->object())) continue;
      for (ColliderState* m : b->members)
        if (p.sphereTouches(*m, center, radius)) out.push_back(m->owner);
    }
  }
  // Neither the grid nor the trees return things in a useful order, so creation order is restored
  // here.
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->order() < b->order(); });
}

}  // namespace

void Physics::overlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, Triggers triggers) {
  overlapSphereWhere(*impl_, center, radius, out, triggers, [](const SceneObject&) { return true; });
}

void Physics::overlapSphereTagged(Vec3 center, float radius, std::string_view tag, std::string_view orTag,
                                  std::vector<Collider*>& out, Triggers triggers) {
  // An empty `orTag` means there is no second tag. Without that check it would match every object
  // whose tag is empty.
  overlapSphereWhere(*impl_, center, radius, out, triggers,
                     [&](const SceneObject& o) { return o.tag == tag || (!orTag.empty() && o.tag == orTag); });
}

// Walks the broadphase's trees directly, using one stack that is kept between calls. The callback
// must therefore not start another broadphaseTest. It receives candidates by box only, so callers
// still need an exact test.
void PhysicsImpl::broadphaseTest(const btVector3& min, const btVector3& max, btBroadphaseAabbCallback& cb) {
  struct Leaves : btDbvt::ICollide {
    btBroadphaseAabbCallback* cb = nullptr;
    void Process(const btDbvtNode* leaf) override { cb->process(static_cast<const btBroadphaseProxy*>(leaf->data)); }
  } leaves;
  leaves.cb = &cb;
  const btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
  for (const btDbvt& set : broadphase.m_sets) set.collideTVNoStackAlloc(set.m_root, bounds, treeStack, leaves);
}

// Narrows down in three stages: the grid by the ray's bounding box, then each mover's own box,
// then its shape. A long slanted ray may span more cells than are occupied, in which case the grid
// visits just the occupied ones.
void PhysicsImpl::rayTestMovers(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb,
                                const ColliderState* skip) {
  const btTransform rayFrom(btQuaternion::getIdentity(), from), rayTo(btQuaternion::getIdentity(), to);
  btVector3 inverse;
  unsigned int sign[3];
  const btVector3 dir = to - from;
  // An axis the ray does not move along gets a huge inverse instead of a division by zero. A
  // direction of (0, -2, 4) gives (huge, -0.5, 0.25) and signs 0, 1, 0, which pick the box side
  // that the ray meets first on each axis.
  for (int i = 0; i < 3; ++i) inverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
  for (int i = 0; i < 3; ++i) sign[i] = inverse[i] < 0;
  const GridBox span{glm::min(toVec(from), toVec(to)), glm::max(toVec(from), toVec(to))};
  movers.forEachMeeting(span, [&](ColliderState* m, const GridBox&) {
    // At fraction 0 nothing can be nearer. `skip` lets a caller leave one mover out.
    if (m == skip || cb.m_closestHitFraction == 0) return;
    const btVector3 bounds[2] = {m->boundsMin, m->boundsMax};
    btScalar lambda = 0;
    if (!btRayAabb2(from, inverse, sign, bounds, lambda, 0, 1)) return;
    btCollisionObject* o = m->object.get();
    btCollisionWorld::rayTestSingle(rayFrom, rayTo, o, o->getCollisionShape(), o->getWorldTransform(), cb);
  });
}

// Spheres, boxes and capsules are measured directly from their world shape, and touching counts as
// a hit. The remaining kinds, and height fields not settled early, go through Bullet's narrow
// phase.
bool PhysicsImpl::sphereTouches(ColliderState& c, Vec3 center, float radius) {
  const WorldShape& w = c.world;
  switch (c.owner->kind()) {
    case ShapeKind::Sphere: return glm::length(center - w.center) <= radius + w.half.x;
    case ShapeKind::Box: {
      // In the box's own frame the nearest point is a plain clamp. With half extents of 1 and a
      // centre at (3,0,0) it is (1,0,0), so a radius of 2 just touches. A centre inside the box
      // has distance 0.
      const Vec3 local = glm::inverse(w.rotation) * (center - w.center);
      const Vec3 nearest = glm::clamp(local, -w.half, w.half);
      return glm::length(local - nearest) <= radius;
    }
    case ShapeKind::Capsule: {
      // `half.y` reaches from the centre to the end of the inner segment, and `half.x` is the
      // radius around it.
      const Vec3 axis = w.rotation * Vec3(0, w.half.y, 0);
      return distanceToSegment(center, w.center - axis, w.center + axis) <= radius + w.half.x;
    }
    case ShapeKind::HeightField:
      if (c.grid) {
        // The common query is made by something standing on the ground: a surface point straight
        // below or above the centre settles it without testing the triangles around it.
        const HeightGrid& g = *c.grid;
        if (auto s = sampleHeightGrid(g, center.x, center.z); s && std::abs(center.y - s->height) <= radius)
          return true;
        // The whole sphere lies above the highest ground: with the grid's origin at 0 and a
        // maximum height of 10, a centre at 15 with radius 3 has its lowest point at 12.
        if (center.y - radius > g.origin.y + g.maxHeight) return false;
      }
      [[fallthrough]];
    default: {
      if (!c.object) return false;
      // The probe is shared by all calls, so radius and position are both set anew. The lower
      // limit keeps a query of radius 0 from giving Bullet a sphere without size.
      probeShape->setUnscaledRadius(std::max(radius, 1e-4f));
      probe->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
      AnyContact any;
      dynamics.contactPairTest(probe.get(), c.object.get(), any);
      return any.hit;
    }
  }
}

}  // namespace mh
