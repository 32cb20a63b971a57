// Which colliders touch after a step, and the reports of what started and ended since the last one.
#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/internal.h"

namespace mh {

namespace {

constexpr float kTouching = 0.01f;  // contact points closer than this count as touching

ContactPair makePair(Collider* x, Collider* y, Vec3 point, Vec3 normalTowardsX) {
  ContactPair p;
  if (x->order() > y->order()) {
    std::swap(x, y);
    normalTowardsX = -normalTowardsX;
  }
  p.a = x->order();
  p.b = y->order();
  p.first = x;
  p.second = y;
  p.point = point;
  p.normal = normalTowardsX;
  return p;
}

void sortUnique(std::vector<ContactPair>& v) {
  std::stable_sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end(), [](const ContactPair& x, const ContactPair& y) { return x.sameKey(y); }),
          v.end());
}

// Every collider of `other` the trigger touches, with a point and a normal towards the trigger.
struct TriggerContacts : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* trigger = nullptr;
  std::vector<std::pair<int, btManifoldPoint>> hits;  // child index on the other object
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    const bool triggerFirst = w0->getCollisionObject() == trigger;
    btManifoldPoint p = cp;
    if (!triggerFirst) p.m_normalWorldOnB = -cp.m_normalWorldOnB;  // now from the other towards the trigger
    (void)w1;
    hits.emplace_back(triggerFirst ? index1 : index0, p);
    return 0;
  }
};

// The narrow phase's contacts of a trigger with a standalone collider, taken from the last step
// when neither moved or changed since.
ColliderState::TriggerTest testTrigger(btCollisionWorld& world, ColliderState& trigger, const ColliderState& other,
                                       TriggerContacts& contacts) {
  for (auto& past : trigger.triggerTests)
    if (past.other == &other && past.ownVersion == trigger.version && past.otherVersion == other.version)
      return std::move(past);  // a trigger resting on the terrain is not tested against it again
  contacts.trigger = trigger.object.get();
  contacts.hits.clear();
  world.contactPairTest(trigger.object.get(), other.object.get(), contacts);
  return {&other, trigger.version, other.version, contacts.hits};
}

bool sameBodyOrObject(const Collider& x, const Collider& y) {
  if (&x.object() == &y.object()) return true;
  Rigidbody* bx = x.attachedRigidbody();
  return bx && bx == y.attachedRigidbody();
}

}  // namespace

void PhysicsImpl::gatherTriggers(std::vector<ContactPair>& out) {
  AabbOverlaps near;
  TriggerContacts contacts;
  std::vector<ColliderState::TriggerTest> tests;
  for (ColliderState* t : colliders) {
    if (!t || !t->trigger || !t->object || !t->inWorld) continue;
    btCollisionObject* to = t->object.get();
    near.found.clear();
    to->getCollisionShape()->getAabb(to->getWorldTransform(), near.min, near.max);
    broadphaseTest(near.min, near.max, near);
    std::erase_if(near.found, [&](btCollisionObject* o) {
      return o == to || (o->getBroadphaseHandle()->m_collisionFilterGroup & group::Inert);
    });
    movers.forEachMeeting(gridBox(near.min, near.max),
                          [&](ColliderState* m, const GridBox&) { near.found.push_back(m->object.get()); });
    tests.clear();
    for (btCollisionObject* other : near.found) {
      const std::vector<std::pair<int, btManifoldPoint>>* hits = &contacts.hits;
      if (const ColliderState* s = standaloneOf(other)) {
        tests.push_back(testTrigger(dynamics, *t, *s, contacts));
        hits = &tests.back().hits;
      } else {
        contacts.trigger = to;
        contacts.hits.clear();
        dynamics.contactPairTest(to, other, contacts);
      }
      for (auto& [child, point] : *hits) {
        Collider* c = colliderOf(other, child);
        if (!c || sameBodyOrObject(*t->owner, *c) || isIgnored(*t->owner, *c)) continue;
        // The other collider's side: its normal points from the trigger towards it.
        out.push_back(makePair(c, t->owner, toVec(point.getPositionWorldOnB()), -toVec(point.m_normalWorldOnB)));
      }
    }
    std::swap(t->triggerTests, tests);
  }
  sortUnique(out);
}

void PhysicsImpl::gatherCollisions(std::vector<ContactPair>& out) {
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      if (p.getDistance() > kTouching) continue;
      Collider* a = colliderOf(m->getBody0(), p.m_index0);
      Collider* b = colliderOf(m->getBody1(), p.m_index1);
      if (!a || !b || a->isTrigger || b->isTrigger || isIgnored(*a, *b)) continue;
      // Bullet's normal points from body 1 towards body 0.
      out.push_back(makePair(a, b, toVec(p.getPositionWorldOnB()), toVec(p.m_normalWorldOnB)));
    }
  }
  sortUnique(out);
}

namespace {

bool live(const Handle<Collider>& c) {
  Collider* p = c.get();
  return p && !p->object().removing();
}

// Calls `hook` on every enabled component of the collider's object, as long as both sides live.
template <class Hook>
void tell(const ContactPair& pair, bool toFirst, Hook hook) {
  Collider* own = toFirst ? pair.first.get() : pair.second.get();
  Collider* other = toFirst ? pair.second.get() : pair.first.get();
  std::vector<Handle<Component>> receivers;
  for (auto& c : own->object().components()) receivers.emplace_back(c.get());
  for (auto& h : receivers) {
    if (!live(pair.first) || !live(pair.second)) return;
    Component* c = h.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    Contact contact;
    contact.other = &other->object();
    contact.otherCollider = other;
    contact.ownCollider = own;
    contact.point = pair.point;
    contact.normal = toFirst ? pair.normal : -pair.normal;
    hook(*c, contact);
  }
}

void tellBoth(const ContactPair& pair, void (Component::*hook)(const Contact&)) {
  if (!live(pair.first) || !live(pair.second)) return;
  tell(pair, true, [&](Component& c, const Contact& k) { (c.*hook)(k); });
  tell(pair, false, [&](Component& c, const Contact& k) { (c.*hook)(k); });
}

// Pairs in `now` missing from `before` (both sorted).
std::vector<ContactPair> difference(const std::vector<ContactPair>& now, const std::vector<ContactPair>& before) {
  std::vector<ContactPair> out;
  std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(out));
  return out;
}

}  // namespace

void PhysicsImpl::report() {
  std::vector<ContactPair> currentTriggers, currentCollisions;
  gatherTriggers(currentTriggers);
  gatherCollisions(currentCollisions);
  // Pairs with something that is being removed are forgotten without a word.
  auto dropDead = [](std::vector<ContactPair>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](const ContactPair& p) { return !live(p.first) || !live(p.second); }),
            v.end());
  };
  dropDead(currentTriggers);
  dropDead(currentCollisions);
  dropDead(triggerPairs);

  const auto left = difference(triggerPairs, currentTriggers);
  const auto entered = difference(currentTriggers, triggerPairs);
  const auto touched = difference(currentCollisions, collisionPairs);
  triggerPairs = std::move(currentTriggers);
  collisionPairs = std::move(currentCollisions);

  for (const ContactPair& p : left) tellBoth(p, &Component::onTriggerLeft);
  for (const ContactPair& p : entered) tellBoth(p, &Component::onTriggerEntered);
  for (const ContactPair& p : touched) tellBoth(p, &Component::onCollisionEntered);
}

}  // namespace mh
