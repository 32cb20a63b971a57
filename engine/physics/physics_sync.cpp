// Keeping Bullet in step with the scene: shapes built from the components' fields, poses taken from
// the transforms game code moved, bodies written back after each step.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/internal.h"

namespace mh {

namespace {

float maxOf(Vec3 v) { return std::max(v.x, std::max(v.y, v.z)); }

// Whether the box [min, max] holds the box [innerMin, innerMax].
bool contains(const btVector3& min, const btVector3& max, const btVector3& innerMin, const btVector3& innerMax) {
  for (int i = 0; i < 3; ++i)
    if (innerMin[i] < min[i] || innerMax[i] > max[i]) return false;
  return true;
}

bool isPrimitive(ShapeKind k) { return k == ShapeKind::Box || k == ShapeKind::Sphere || k == ShapeKind::Capsule; }

}  // namespace

// Picks the body a collider becomes part of. Only solid boxes, spheres and capsules join the
// Rigidbody on their own object; the rest, and those without an attached body, get null and so a
// collision object of their own in build().
BodyState* PhysicsImpl::bodyFor(Collider& c, bool trigger, bool upright) {
  if (trigger || upright || !isPrimitive(c.kind())) return nullptr;
  Rigidbody* rb = c.object().get<Rigidbody>();
  return rb ? rb->state_.get() : nullptr;
}

// Brings queued colliders and dirty bodies up to date without looking for moved transforms, which
// syncAll() does. Colliders come first because build() edits member lists and marks bodies dirty;
// retired shapes are freed last, once no rebuilt body uses them.
void PhysicsImpl::flush() {
  if (pending.empty() && !bodiesDirty) return;
  auto list = std::move(pending);
  pending.clear();
  for (ColliderState* c : list) build(*c);
  for (BodyState* b : bodies)
    if (b && b->dirty) rebuildBody(*b);
  bodiesDirty = false;
  retired.clear();
}

// Full pass over colliders, then bodies, comparing each with the values it was built from, since
// game code writes the public fields and transforms without notice.
void PhysicsImpl::syncAll() {
  if (holes) {
    colliders.erase(std::remove(colliders.begin(), colliders.end(), nullptr), colliders.end());
    for (size_t i = 0; i < colliders.size(); ++i) colliders[i]->slot = i;
    bodies.erase(std::remove(bodies.begin(), bodies.end(), nullptr), bodies.end());
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->slot = i;
    holes = false;
  }
  pending.clear();
  for (ColliderState* c : colliders) {
    Collider& col = *c->owner;
    bool rebuild = !c->built;
    if (!rebuild) {
      const SceneObject& o = col.object();
      // Absolute, to match builtScale, so a mirrored object does not count as changed.
      const Vec3 scale = glm::abs(o.parent() ? o.transform().lossyScale() : o.transform().localScale());
      rebuild = col.center != c->builtCenter || col.dimensions() != c->builtDims ||
                col.revision() != c->builtRevision || (col.isTrigger && !col.upright()) != c->trigger ||
                scale != c->builtScale;
      // The component lookup in bodyFor() is repeated only when bodyEpoch has changed since this
      // collider's last check.
      if (!rebuild && c->bodyEpoch != bodyEpoch) {
        rebuild = bodyFor(col, c->trigger, col.upright()) != c->body;
        c->bodyEpoch = bodyEpoch;
      }
    }
    if (rebuild)
      build(*c);
    else if (c->object && c->placed())
      syncStandalonePose(*c, false);
  }
  for (BodyState* b : bodies) {
    Rigidbody& rb = *b->owner;
    if (!b->body || b->dirty || rb.mass != b->builtMass || rb.isKinematic != b->builtKinematic ||
        rb.useGravity != b->builtGravity || rb.freezeRotation != b->builtFreeze)
      rebuildBody(*b);
    else
      syncBodyPose(*b);
    if (!b->builtKinematic) {
      btRigidBody& body = *b->body;
      if (rb.pendingVelocity_ != Vec3(0)) {
        body.setLinearVelocity(body.getLinearVelocity() + toBt(rb.pendingVelocity_));
        body.activate(true);
      }
      if (rb.pendingForce_ != Vec3(0)) {
        body.applyCentralForce(toBt(rb.pendingForce_));
        body.activate(true);
      }
    }
    // Cleared for kinematic bodies too, so nothing queued earlier is released if they become
    // dynamic again.
    rb.pendingVelocity_ = rb.pendingForce_ = Vec3(0);
  }
  bodiesDirty = false;
  retired.clear();
}

// Takes a collider apart and makes it anew from its fields. It ends as a member of a body, as a
// mover held in the grid, as an object in the world, or, if makeShape() fails, as none of these.
void PhysicsImpl::build(ColliderState& c) {
  Collider& col = *c.owner;
  SceneObject& o = col.object();
  const Pose pose = poseOf(o);
  const Vec3 scale = glm::abs(pose.scale);
  const bool upright = col.upright();
  const bool trigger = col.isTrigger && !upright;

  if (c.object && c.inWorld) takeOutOfWorld(c);
  movers.remove(c.gridPlace);
  c.object.reset();
  if (c.body) {
    auto& m = c.body->members;
    m.erase(std::remove(m.begin(), m.end(), &c), m.end());
    c.body->dirty = bodiesDirty = true;
    c.body = nullptr;
  }
  // The body's compound still points at the old shape until rebuildBody() replaces it, so the
  // shape is retired instead of freed here.
  if (c.shape) retired.push_back(std::move(c.shape));

  // Noted before the shape is made, so a collider whose data is refused is not tried and logged
  // again in each pass while nothing changes.
  c.built = true;
  c.trigger = trigger;
  c.upright = upright;
  c.builtCenter = col.center;
  c.builtDims = col.dimensions();
  c.builtRevision = col.revision();
  c.builtScale = scale;
  c.bodyEpoch = bodyEpoch;
  c.grid.reset();

  std::string error;
  c.shape = col.makeShape(scale, c, error);
  if (!c.shape) {
    Log::line("Physics: collider on " + o.path() + " is left out: " + error);
    return;
  }

  c.offset = col.center * scale;
  const Vec3 d = col.dimensions();
  switch (col.kind()) {
    case ShapeKind::Box: c.world.half = d * scale * 0.5f; break;
    case ShapeKind::Sphere: c.world.half = Vec3(d.x * maxOf(scale), 0, 0); break;
    case ShapeKind::Capsule: {
      // x holds the radius and y half the distance between the cap centres. Radius 0.5 and height
      // 2 at scale (1, 2, 1) give h = 4 and (0.5, 1.5, 0); a height below two radii is raised to
      // them, leaving a sphere.
      const float r = d.x * std::max(scale.x, scale.z);
      const float h = std::max(d.y * scale.y, 2 * r);
      c.world.half = Vec3(r, h / 2 - r, 0);
      break;
    }
    default: break;
  }

  if (BodyState* b = bodyFor(col, trigger, upright)) {
    auto& m = b->members;
    // Kept sorted by the owners' order, so the compound's children follow that order rather than
    // the order of building.
    m.insert(std::upper_bound(m.begin(), m.end(), &c,
                              [](ColliderState* x, ColliderState* y) { return x->owner->order() < y->owner->order(); }),
             &c);
    b->dirty = bodiesDirty = true;
    c.body = b;
    return;
  }

  c.version = ++lastVersion;
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.get());
  c.object->setUserPointer(&c);
  c.object->setUserIndex(kColliderEntry);
  int flags = upright ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object->setCollisionFlags(flags);
  // Asleep, so the world never recomputes its bounds; whoever moves it does.
  c.object->forceActivationState(ISLAND_SLEEPING);
  if (upright) {
    const auto& capsule = static_cast<const btCapsuleShape&>(*c.shape);
    c.capsuleExtent =
        btVector3(capsule.getRadius(), capsule.getRadius() + capsule.getHalfHeight(), capsule.getRadius());
  }
  syncStandalonePose(c, true);
  if (upright) {
    // Its first broadphase box is the capsule's own, as Bullet makes it when an object comes in.
    c.shape->getAabb(c.object->getWorldTransform(), c.boxMin, c.boxMax);
    movers.insert(&c, c.gridPlace, gridBox(c.boundsMin, c.boundsMax));
    return;
  }
  const int grp = trigger ? group::Trigger : group::Static;
  dynamics.addCollisionObject(c.object.get(), grp, trigger ? 0 : group::Dynamic);
  c.inWorld = true;
}

void PhysicsImpl::putInWorld(ColliderState& m) {
  dynamics.addCollisionObject(m.object.get(), group::Kinematic, group::Dynamic);
  // Replaces the tight box Bullet has just made with the roomier one that moverBounds() keeps, so
  // small moves need no broadphase update.
  broadphase.setAabb(m.object->getBroadphaseHandle(), m.boxMin, m.boxMax, &dispatcher);
  m.inWorld = true;
  lent.push_back(&m);
}

// The collider must be in the world; an upright one is then in lent, where putInWorld() listed it.
void PhysicsImpl::takeOutOfWorld(ColliderState& c) {
  dynamics.removeCollisionObject(c.object.get());
  c.inWorld = false;
  if (c.upright) lent.erase(std::find(lent.begin(), lent.end(), &c));
}

// Keeps in the world only the movers near a solid dynamic body. A mover enters within kLendReach
// of the body's box and leaves beyond twice that, so one at the edge does not go in and out each
// step.
void PhysicsImpl::lendMovers(float dt) {
  if (movers.size() == 0) return;
  ++lendRound;
  const btVector3 keep(2 * kLendReach, 2 * kLendReach, 2 * kLendReach);
  for (BodyState* b : bodies) {
    if (!b || !b->inWorld || b->builtKinematic || b->members.empty()) continue;
    const btRigidBody& body = *b->body;
    btVector3 min, max;
    body.getCollisionShape()->getAabb(body.getWorldTransform(), min, max);
    // Room for what the body travels in the step about to run.
    const btVector3 travel = 2 * body.getLinearVelocity().absolute() * dt;
    const GridBox near = gridBox(min - travel - keep / 2, max + travel + keep / 2);
    movers.forEachMeeting(gridBox(min - travel - keep, max + travel + keep), [&](ColliderState* m, const GridBox& box) {
      // Marked across the wider box, so a mover already lent stays; only the nearer box lets a new
      // one in.
      m->nearBody = lendRound;
      if (!m->inWorld && box.meets(near)) putInWorld(*m);
    });
  }
  // Backwards, because takeOutOfWorld() erases the entry from lent.
  for (size_t i = lent.size(); i-- > 0;)
    if (lent[i]->nearBody != lendRound) takeOutOfWorld(*lent[i]);
}

void PhysicsImpl::placeObject(ColliderState& c, Vec3 position, Quat rotation) {
  // Movers stay upright and terrain stays level, whatever their objects' rotation.
  const bool level = c.upright || c.grid;
  const Quat r = level ? Quat(1, 0, 0, 0) : rotation;
  const Vec3 p = position + (level ? c.offset : rotation * c.offset);
  btTransform placed = level ? btTransform(btMatrix3x3::getIdentity(), toBt(p)) : btTransform(toBt(r), toBt(p));
  if (c.grid) {
    c.grid->origin = p;
    const HeightGrid& g = *c.grid;
    // Here p is the first sample, while Bullet places a height field by the middle of its bounds,
    // hence the shift. Five columns 2 apart and heights 0 to 10 move it by 4 along X and 5 up.
    const Vec3 mid((g.columns - 1) * g.cellX / 2, (g.minHeight + g.maxHeight) / 2, (g.rows - 1) * g.cellZ / 2);
    placed = btTransform(btQuaternion::getIdentity(), toBt(p + mid));
  }
  // A mover that only turned keeps its pose in Bullet: its bounds need no update.
  if (!(c.placed() && placed == c.object->getWorldTransform())) {
    c.object->setWorldTransform(placed);
    c.version = ++lastVersion;
    if (c.upright)
      moverBounds(c);
    else if (c.inWorld)
      dynamics.updateSingleAabb(c.object.get());
  }
  c.world.center = p;
  c.world.rotation = r;
}

void PhysicsImpl::moverBounds(ColliderState& c) {
  // The same bounds as Bullet's own update would give: the shape's, grown by the contact threshold.
  // An upright capsule's are its centre less and plus its half extents.
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  const btVector3& center = c.object->getWorldTransform().getOrigin();
  c.boundsMin = center - c.capsuleExtent - threshold;
  c.boundsMax = center + c.capsuleExtent + threshold;
  if (c.gridPlace.held()) movers.update(c.gridPlace, gridBox(c.boundsMin, c.boundsMax));
  // While the bounds stay inside the roomier box, the broadphase is left alone; once they leave
  // it, the box is set anew around them with kMoverMargin on each side.
  if (contains(c.boxMin, c.boxMax, c.boundsMin, c.boundsMax)) return;
  const btVector3 margin(kMoverMargin, kMoverMargin, kMoverMargin);
  c.boxMin = c.boundsMin - margin;
  c.boxMax = c.boundsMax + margin;
  if (c.inWorld) broadphase.setAabb(c.object->getBroadphaseHandle(), c.boxMin, c.boxMax, &dispatcher);
}

void PhysicsImpl::syncStandalonePose(ColliderState& c, bool force) {
  const SceneObject& o = c.owner->object();
  const Transform& t = o.transform();
  if (!o.parent()) {
    if (!force && t.changes() == c.seenChanges) return;
    placeObject(c, t.localPosition(), t.localRotation());
    c.seenChanges = t.changes();
    return;
  }
  // Most parented colliders ride on a chain that did not move since the last look.
  const uint64_t stamp = t.worldStamp();
  if (!force && stamp == c.seenStamp) return;
  c.seenStamp = stamp;
  const Pose p = poseOf(o);
  if (!force && p.position == c.seenPosition && p.rotation == c.seenRotation) return;
  placeObject(c, p.position, p.rotation);
  c.seenPosition = p.position;
  c.seenRotation = p.rotation;
}

// Creates the Bullet body or refits the existing one to the component's fields and members. The
// body leaves the world for the change, since its collision group and mask are given when it is
// added.
void PhysicsImpl::rebuildBody(BodyState& b) {
  Rigidbody& rb = *b.owner;
  SceneObject& o = rb.object();
  btVector3 lin = toBt(rb.velocity_), ang = toBt(rb.angularVelocity_);
  if (b.body) {
    lin = b.body->getLinearVelocity();
    ang = b.body->getAngularVelocity();
    if (b.inWorld) dynamics.removeRigidBody(b.body.get());
    b.inWorld = false;
  }

  auto compound = std::make_unique<btCompoundShape>(true, int(b.members.size()));
  for (size_t i = 0; i < b.members.size(); ++i) {
    ColliderState& m = *b.members[i];
    // Must equal the child's index in the compound, which is filled in the same order.
    m.child = int(i);
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), toBt(m.offset)), m.shape.get());
  }
  if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.05f);
  const bool solid = !b.members.empty();
  btCollisionShape* shape = solid ? static_cast<btCollisionShape*>(compound.get()) : b.placeholder.get();

  if (!(rb.mass > 0) && !rb.isKinematic && rb.mass != b.builtMass)
    Log::line("Physics: Rigidbody on " + o.path() + " needs a positive mass; using 0.001");
  const float mass = rb.isKinematic ? 0.0f : (rb.mass > 0 ? rb.mass : 0.001f);
  btVector3 inertia(0, 0, 0);
  if (mass > 0) shape->calculateLocalInertia(mass, inertia);

  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyEntry);
  } else {
    b.body->setCollisionShape(shape);
    b.body->setMassProps(mass, inertia);
    b.body->updateInertiaTensor();
  }
  if (b.compound) retired.push_back(std::move(b.compound));
  b.compound = std::move(compound);

  // Bullet marks a body of zero mass static, so these flags are cleared and set anew from the
  // fields.
  int flags =
      b.body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (!solid) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  b.body->setCollisionFlags(flags);
  b.body->forceActivationState(rb.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  b.body->setDeactivationTime(0);  // a changed body gets a fresh chance to move before it sleeps
  b.body->setFlags(rb.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  b.body->setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);

  const Pose p = poseOf(o);
  const btTransform t(toBt(p.rotation), toBt(p.position));
  b.body->setWorldTransform(t);
  // Bullet derives a kinematic body's velocity from the change between these two transforms;
  // setting both keeps a placement from counting as motion.
  b.body->setInterpolationWorldTransform(t);
  b.seenChanges = o.transform().changes();
  b.seenPosition = p.position;
  b.seenRotation = p.rotation;

  const int grp = !solid ? group::Inert : rb.isKinematic ? group::Kinematic : group::Dynamic;
  const int mask = !solid ? 0 : rb.isKinematic ? group::Dynamic : (group::Dynamic | group::Static | group::Kinematic);
  dynamics.addRigidBody(b.body.get(), grp, mask);
  b.inWorld = true;
  // The flag only stops addRigidBody() from setting gravity; any set earlier has to be zeroed.
  if (!rb.useGravity) b.body->setGravity(btVector3(0, 0, 0));
  if (rb.isKinematic) {
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    b.body->setLinearVelocity(lin);
    b.body->setAngularVelocity(rb.freezeRotation ? btVector3(0, 0, 0) : ang);
  }

  // The mass as written, not the corrected one: comparing with 0.001 would rebuild a body of mass
  // 0 at each pass.
  b.builtMass = rb.mass;
  b.builtKinematic = rb.isKinematic;
  b.builtGravity = rb.useGravity;
  b.builtFreeze = rb.freezeRotation;
  b.dirty = false;
  updateMemberShapes(b);
}

void PhysicsImpl::syncBodyPose(BodyState& b) {
  SceneObject& o = b.owner->object();
  Pose p;
  if (!o.parent()) {
    if (o.transform().changes() == b.seenChanges) return;
    p = poseOf(o);
  } else {
    p = poseOf(o);
    // A parent may move the object without touching its own change count, so the world pose itself
    // is compared.
    if (p.position == b.seenPosition && p.rotation == b.seenRotation) return;
  }
  // Game code moved the body: it goes there and keeps its velocity.
  const btTransform t(toBt(p.rotation), toBt(p.position));
  b.body->setWorldTransform(t);
  b.body->setInterpolationWorldTransform(t);
  dynamics.updateSingleAabb(b.body.get());
  b.body->activate(true);
  b.seenChanges = o.transform().changes();
  b.seenPosition = p.position;
  b.seenRotation = p.rotation;
  updateMemberShapes(b);
}

void PhysicsImpl::writeBack(BodyState& b) {
  SceneObject& o = b.owner->object();
  Transform& tr = o.transform();
  const btTransform& t = b.body->getWorldTransform();
  const Vec3 p = toVec(t.getOrigin());
  const Quat q = toQuat(t.getRotation());
  if (!o.parent()) {
    tr.setLocalPosition(p);
    // A frozen body leaves the object's rotation as game code set it, with no rounding from the
    // trip through Bullet.
    if (!b.builtFreeze) tr.setLocalRotation(q);
  } else {
    tr.setPosition(p);
    if (!b.builtFreeze) tr.setRotation(q);
  }
  // Read back rather than copied from p and q: going through a parent can round differently, and
  // the difference would look like a move by game code in syncBodyPose().
  const Pose now = poseOf(o);
  b.seenChanges = tr.changes();
  b.seenPosition = now.position;
  b.seenRotation = now.rotation;
  updateMemberShapes(b);
}

// Moves the members' world shapes with the body. Their half sizes stay as build() set them, and
// they share the body's rotation because children are added without one of their own.
void PhysicsImpl::updateMemberShapes(BodyState& b) {
  const btTransform& t = b.body->getWorldTransform();
  const Quat r = toQuat(t.getRotation());
  const Vec3 p = toVec(t.getOrigin());
  for (ColliderState* m : b.members) {
    m->world.center = p + r * m->offset;
    m->world.rotation = r;
  }
}

}  // namespace mh
