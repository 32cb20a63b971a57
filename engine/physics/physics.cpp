/*
 * Keeps Bullet's world in step with the scene's colliders and rigid bodies. Attaching a component
 * only creates its state and queues it, while detaching undoes every link to that state before
 * freeing it. A physics step syncs the scene into Bullet, simulates, writes the moved bodies back
 * and reports contacts last. Exempt collider pairs live in one ordered set, which the broadphase
 * filter, the pair refresh and the contact reports consult. Removed entries leave null slots in
 * `colliders` and `bodies`, so loops over either must test for null.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/internal.h"

namespace mh {

// Without a parent the local values already are the world values, so the world-space getters are
// needed only for children.
Pose poseOf(const SceneObject& o) {
  const Transform& t = o.transform();
  if (!o.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
  return {t.position(), t.rotation(), t.lossyScale()};
}

PhysicsImpl::PhysicsImpl(World& w) : world(w) {
  filter.impl = this;
  dynamics.getPairCache()->setOverlapFilterCallback(&filter);
  dynamics.setGravity(btVector3(0, -9.81f, 0));
  // Sleeping and static things keep their bounds; whoever moves them updates them.
  dynamics.setForceUpdateAllAabbs(false);
  // The probe is never added to the world. sphereTouches resizes and places it for each contact
  // test, so it keeps no meaning between calls.
  probeShape = std::make_unique<btSphereShape>(1.0f);
  probe = std::make_unique<btCollisionObject>();
  probe->setCollisionShape(probeShape.get());
}

PhysicsImpl::~PhysicsImpl() {
  // Components normally leave before the world does; whatever is still here goes quietly.
  for (ColliderState* c : colliders)
    if (c && c->object && c->inWorld) dynamics.removeCollisionObject(c->object.get());
  for (BodyState* b : bodies)
    if (b && b->body && b->inWorld) dynamics.removeRigidBody(b->body.get());
}

Physics::Physics(World& world) : impl_(std::make_unique<PhysicsImpl>(world)) {}
Physics::~Physics() = default;

Vec3 Physics::gravity() const { return toVec(impl_->dynamics.getGravity()); }

void Physics::setGravity(Vec3 g) {
  impl_->dynamics.setGravity(toBt(g));
  for (BodyState* b : impl_->bodies)
    if (b && b->body && b->builtGravity && !b->builtKinematic) {
      // Set body by body because Bullet's world call passes over sleeping bodies. Waking them
      // matters too: a sleeping body is not integrated and would hang where it is under the new
      // gravity.
      b->body->setGravity(toBt(g));
      b->body->activate(true);
    }
}

void Physics::physicsStep(World&, float dt) {
  PhysicsImpl& p = *impl_;
  p.syncAll();
  p.lendMovers(dt);
  // Zero substeps makes Bullet advance by exactly dt in one go, with no accumulator or
  // interpolation of its own, since the caller already runs at a fixed step.
  p.dynamics.stepSimulation(dt, 0);
  for (BodyState* b : p.bodies)
    if (b && b->inWorld && !b->builtKinematic && b->body->isActive()) p.writeBack(*b);
  // Triggers riding on bodies follow them before contacts are gathered.
  for (ColliderState* c : p.colliders)
    if (c && c->object && c->placed()) p.syncStandalonePose(*c, false);
  // Runs component callbacks, which may attach or detach things and so change the vectors looped
  // over above. It therefore has to stay after those loops.
  p.report();
}

void Physics::objectRemoved(SceneObject& object) {
  for (auto& c : object.components()) {
    if (auto* col = dynamic_cast<Collider*>(c.get())) impl_->detach(*col);
    if (auto* body = dynamic_cast<Rigidbody*>(c.get())) impl_->detach(*body);
  }
}

// ---- Registration ---------------------------------------------------------------------------------

void PhysicsImpl::attach(Collider& c) {
  // A second attach is a no-op. Nothing is built here: the state is only registered and queued in
  // `pending`.
  if (c.state_) return;
  c.state_ = std::make_unique<ColliderState>();
  ColliderState& s = *c.state_;
  s.owner = &c;
  s.handle = &c;
  // The index stays valid for the state's whole registration, because detach nulls an entry
  // instead of shifting those behind it.
  s.slot = colliders.size();
  colliders.push_back(&s);
  pending.push_back(&s);
}

// Every pointer to the state has to go before the reset at the end frees it: the world's, the
// mover grid's, the body's, the slot's and the queue's.
void PhysicsImpl::detach(Collider& c) {
  if (!c.state_) return;
  ColliderState& s = *c.state_;
  if (s.object && s.inWorld) takeOutOfWorld(s);
  movers.remove(s.gridPlace);
  if (s.body) {
    auto& m = s.body->members;
    m.erase(std::remove(m.begin(), m.end(), &s), m.end());
    s.body->dirty = bodiesDirty = true;
    // The body is only marked dirty at this point, not rebuilt, so the shape is kept alive in
    // `retired` instead of dying with the state.
    if (s.shape) retired.push_back(std::move(s.shape));
  }
  colliders[s.slot] = nullptr;
  holes = true;
  pending.erase(std::remove(pending.begin(), pending.end(), &s), pending.end());
  c.state_.reset();
}

void PhysicsImpl::attach(Rigidbody& b) {
  if (b.state_) return;
  b.state_ = std::make_unique<BodyState>();
  BodyState& s = *b.state_;
  s.owner = &b;
  s.slot = bodies.size();
  bodies.push_back(&s);
  ++bodyEpoch;
  bodiesDirty = true;
  // Colliders already taken in join the body at the next build.
  for (auto& comp : b.object().components())
    if (auto* col = dynamic_cast<Collider*>(comp.get()); col && col->state_)
      if (std::find(pending.begin(), pending.end(), col->state_.get()) == pending.end())
        pending.push_back(col->state_.get());
}

void PhysicsImpl::detach(Rigidbody& b) {
  if (!b.state_) return;
  BodyState& s = *b.state_;
  if (s.body) {
    // The simulated velocities go back to the component, so they outlive the Bullet body.
    b.velocity_ = toVec(s.body->getLinearVelocity());
    b.angularVelocity_ = toVec(s.body->getAngularVelocity());
  }
  if (s.body && s.inWorld) dynamics.removeRigidBody(s.body.get());
  // Its colliders become standalone again.
  for (ColliderState* m : s.members) {
    // Must happen before the state is freed, or the members would point at a dead body. The search
    // keeps a collider that is already waiting from being queued twice.
    m->body = nullptr;
    m->built = false;
    if (std::find(pending.begin(), pending.end(), m) == pending.end()) pending.push_back(m);
  }
  bodies[s.slot] = nullptr;
  holes = true;
  ++bodyEpoch;
  b.state_.reset();
}

// ---- Exemptions ------------------------------------------------------------------------------------

static std::pair<uint64_t, uint64_t> keyOf(const Collider& a, const Collider& b) {
  // The lower order comes first, so both argument orders give one key: orders 7 and 3 make {3, 7}
  // either way round.
  return a.order() < b.order() ? std::pair{a.order(), b.order()} : std::pair{b.order(), a.order()};
}

// The counts are a cheap way out before the set lookup and prove nothing alone. With A-B and C-D
// exempt, A and C both count 1, yet the lookup finds no A-C.
bool PhysicsImpl::isIgnored(const Collider& a, const Collider& b) const {
  return a.ignoreCount_ > 0 && b.ignoreCount_ > 0 && ignored.count(keyOf(a, b)) > 0;
}

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return;
  PhysicsImpl& p = *impl_;
  const auto key = keyOf(a, b);
  if (ignore) {
    // Repeating a request changes neither set nor counts, so each pair is counted once on each
    // side and Bullet's cache is left alone.
    if (!p.ignored.insert(key).second) return;
    ++a.ignoreCount_;
    ++b.ignoreCount_;
  } else {
    if (p.ignored.erase(key) == 0) return;
    --a.ignoreCount_;
    --b.ignoreCount_;
  }
  p.refreshPair(a, b, ignore);
}

// Walks the whole set because the collider may be either half of a key. The partners' counts stay
// as they are, so a count above zero only means that the set is worth searching.
void PhysicsImpl::forget(Collider& c) {
  if (c.ignoreCount_ == 0) return;
  for (auto it = ignored.begin(); it != ignored.end();)
    it = (it->first == c.order() || it->second == c.order()) ? ignored.erase(it) : std::next(it);
  c.ignoreCount_ = 0;
}

bool Physics::isCollisionIgnored(const Collider& a, const Collider& b) const { return impl_->isIgnored(a, b); }

// Bullet asks the filter when a pair is about to enter its cache, so a changed exemption between
// objects that already overlap has to be applied to the cache here.
void PhysicsImpl::refreshPair(Collider& a, Collider& b, bool ignore) {
  auto bulletObjectOf = [](const Collider& c) -> btCollisionObject* {
    ColliderState* s = c.state_.get();
    if (!s) return nullptr;
    if (s->object && s->inWorld) return s->object.get();
    if (s->body && s->body->inWorld) return s->body->body.get();
    return nullptr;
  };
  btCollisionObject* oa = bulletObjectOf(a);
  btCollisionObject* ob = bulletObjectOf(b);
  // Nothing to refresh when a side is not in the world yet, or when both colliders belong to the
  // same body.
  if (!oa || !ob || oa == ob) return;
  btBroadphaseProxy* pa = oa->getBroadphaseHandle();
  btBroadphaseProxy* pb = ob->getBroadphaseHandle();
  btOverlappingPairCache* cache = dynamics.getPairCache();
  if (ignore) {
    cache->removeOverlappingPair(pa, pb, &dispatcher);
  } else {
    btVector3 amin, amax, bmin, bmax;
    oa->getCollisionShape()->getAabb(oa->getWorldTransform(), amin, amax);
    ob->getCollisionShape()->getAabb(ob->getWorldTransform(), bmin, bmax);
    // Only overlapping boxes belong in the cache. Objects further apart are paired by the
    // broadphase once they meet.
    if (TestAabbAgainstAabb2(amin, amax, bmin, bmax)) cache->addOverlappingPair(pa, pb);
  }
}

Collider* PhysicsImpl::colliderOf(const btCollisionObject* o, int child) {
  if (ColliderState* s = standaloneOf(o)) return s->owner;
  if (BodyState* b = bodyOf(o)) {
    if (b->members.empty()) return nullptr;
    // The child index of a body's shape is also the index into `members`. With three members, 2
    // gives the last one, while -1 or 7 falls back to the first.
    if (child < 0 || child >= int(b->members.size())) child = 0;
    return b->members[size_t(child)]->owner;
  }
  return nullptr;
}

bool PhysicsImpl::objectsIgnored(const btCollisionObject* a, const btCollisionObject* b) const {
  if (ignored.empty()) return false;
  auto list = [](const btCollisionObject* o, std::vector<Collider*>& out) {
    if (ColliderState* s = standaloneOf(o))
      out.push_back(s->owner);
    else if (BodyState* bs = bodyOf(o))
      for (ColliderState* m : bs->members) out.push_back(m->owner);
  };
  std::vector<Collider*> la, lb;
  list(a, la);
  list(b, lb);
  // Without this, an object with no colliders would pass through the loops untouched and count as
  // fully exempt.
  if (la.empty() || lb.empty()) return false;
  // Bullet pairs whole objects: a body pair is dropped only when every collider pair is exempt.
  for (Collider* x : la)
    for (Collider* y : lb)
      if (!isIgnored(*x, *y)) return false;
  return true;
}

// The one-sided form of objectsIgnored: a body counts as ignored only if each of its members is
// exempt from `c`, and a body without members never does.
bool PhysicsImpl::ignoredWith(const Collider& c, const btCollisionObject* o) const {
  if (c.ignoreCount_ == 0) return false;
  if (ColliderState* s = standaloneOf(o)) return isIgnored(c, *s->owner);
  if (BodyState* b = bodyOf(o)) {
    if (b->members.empty()) return false;
    for (ColliderState* m : b->members)
      if (!isIgnored(c, *m->owner)) return false;
    return true;
  }
  return false;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  // Both sides must accept each other's group. This cheap bit test comes first, so the exemption
  // lists are built only for pairs that could collide at all.
  if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
      !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
    return false;
  return !impl->objectsIgnored(static_cast<btCollisionObject*>(p0->m_clientObject),
                               static_cast<btCollisionObject*>(p1->m_clientObject));
}

}  // namespace mh
