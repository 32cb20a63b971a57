// Collide-and-slide for the character mover.
//
// A move first looks at what the broadphase finds around the capsule's path. Ground it can read
// directly (height fields, and level boxes it stays wholly over) is sampled rather than swept
// against. When that is all there is, the move is worked out from the ground's height alone: the
// common case of a character walking with nobody near. Anything else gets the general move of three
// capsule sweeps against what is near (up by the step height, across with sliding, and down again),
// after which the capsule is put on the sampled ground. Other upright capsules, most often other
// movers, are swept against exactly rather than with the general convex sweep.
#include "engine/physics/character_mover.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_sweep.h"
#include "engine/physics/internal.h"
#include "engine/physics/physics.h"

namespace mh {

namespace {

constexpr float kSkin = 0.01f;  // gap kept between the capsule and what it touches
constexpr int kSlideIterations = 4;
constexpr float kNoGround = -std::numeric_limits<float>::infinity();

struct Move {
  PhysicsImpl& impl;
  ColliderState& self;
  float radius, halfSegment;
  float step;
  float cosLimit;
  bool wasGrounded;
  bool sampleGround = false;  // sweeps leave out the ground that is sampled instead
};

// What the broadphase found around the current move.
struct Surroundings {
  std::vector<const btCollisionObject*> solid;     // everything sweeps may meet
  std::vector<const btCollisionObject*> blockers;  // the same less the sampled ground
  std::vector<const btCollisionObject*> ground;    // height fields and floors
  std::vector<const HeightGrid*> fields;
  std::vector<float> floorTops;  // level boxes the capsule stays over wherever this move takes it
};
thread_local Surroundings near;

bool isSampledGround(const btCollisionObject* o) {
  return std::find(near.ground.begin(), near.ground.end(), o) != near.ground.end();
}

// A standalone capsule standing upright, which sweeps meet exactly.
const ColliderState* uprightCapsule(const btCollisionObject* o) {
  const ColliderState* s = PhysicsImpl::standaloneOf(o);
  if (!s) return nullptr;
  if (s->upright) return s;  // a mover
  if (s->owner->kind() != ShapeKind::Capsule) return nullptr;
  return std::abs((s->world.rotation * Vec3(0, 1, 0)).y) > 0.99999f ? s : nullptr;
}

struct SweepHit {
  float fraction = 1;
  Vec3 normal{0};
  Vec3 point{0};
};

struct MoverSweep : btCollisionWorld::ClosestConvexResultCallback {
  MoverSweep(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
  btVector3 direction;

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Touching something it moves along or away from does not stop the capsule.
    if (n.dot(direction) >= -1e-4f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

// Sweeps test only what was found near, never the mover's own capsule: testing that is what makes
// general sweeps slow.
bool sweep(const Move& m, Vec3 from, Vec3 motion, SweepHit& hit) {
  const float len = glm::length(motion);
  if (len < 1e-6f) return false;
  const btTransform a(btMatrix3x3::getIdentity(), toBt(from));
  const btTransform b(btMatrix3x3::getIdentity(), toBt(from + motion));
  MoverSweep cb(a.getOrigin(), b.getOrigin());
  cb.direction = toBt(motion / len);
  const auto* capsule = static_cast<const btConvexShape*>(m.self.shape.get());
  const UprightCapsule self{from, m.radius, m.halfSegment};
  const float across = std::sqrt(motion.x * motion.x + motion.z * motion.z);
  for (const btCollisionObject* o : m.sampleGround ? near.blockers : near.solid) {
    if (const ColliderState* s = uprightCapsule(o)) {
      // A capsule farther across the ground than the two radii and the whole move is never met
      // (with room to spare for rounding, which is relative to the small differences here).
      const float dx = s->world.center.x - from.x, dz = s->world.center.z - from.z;
      const float clear = m.radius + s->world.half.x + across + 1e-3f;
      if (dx * dx + dz * dz > clear * clear) continue;
      const auto c = sweepUprightCapsules(self, motion, {s->world.center, s->world.half.x, s->world.half.y});
      if (c && c->fraction < cb.m_closestHitFraction) {
        btCollisionWorld::LocalConvexResult r(o, nullptr, toBt(c->normal), toBt(c->point), c->fraction);
        cb.addSingleResult(r, true);
      }
      continue;
    }
    btCollisionWorld::objectQuerySingle(capsule, a, b, const_cast<btCollisionObject*>(o), o->getCollisionShape(),
                                        o->getWorldTransform(), cb, 0);
  }
  if (!cb.hasHit()) return false;
  hit.fraction = cb.m_closestHitFraction;
  hit.normal = glm::normalize(toVec(cb.m_hitNormalWorld));
  hit.point = toVec(cb.m_hitPointWorld);
  return true;
}

struct FaceRay : btCollisionWorld::ClosestRayResultCallback {
  FaceRay(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
  const Move* move = nullptr;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (isMover(o)) return false;  // tested from the movers' grid
    if (move->sampleGround && isSampledGround(o)) return false;
    return !(proxy->m_collisionFilterGroup & (group::Trigger | group::Inert));
  }
};

// The normal of the face the capsule touches at `hit`. A sweep's normal is the direction between the
// closest points, which at an edge leans with however the capsule meets it; a short ray down onto the
// touched thing, just inside the contact, finds the face itself. Zero when there is none.
Vec3 faceAt(const Move& m, const SweepHit& hit) {
  Vec3 inward(-hit.normal.x, 0, -hit.normal.z);
  const float len = glm::length(inward);
  inward = len > 1e-5f ? inward / len : Vec3(0);
  const Vec3 from = hit.point + inward * 0.02f + Vec3(0, 0.05f, 0);
  const Vec3 to = from - Vec3(0, 0.12f, 0);
  FaceRay ray(toBt(from), toBt(to));
  ray.move = &m;
  m.impl.dynamics.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  m.impl.rayTestMovers(ray.m_rayFromWorld, ray.m_rayToWorld, ray, &m.self);
  return ray.hasHit() ? glm::normalize(toVec(ray.m_hitNormalWorld)) : Vec3(0);
}

// Landing: the capsule stands when the face under the contact is walkable, even on the edge of it.
bool standsOn(const Move& m, const SweepHit& hit) {
  if (hit.normal.y > 0.999f) return true;
  if (hit.normal.y <= 0) return false;
  return faceAt(m, hit).y >= m.cosLimit;
}

// Moving across: only a walkable slope is walked up. An edge is an obstacle, whatever its contact
// normal: edges low enough to step over were cleared by the step up.
bool walksUp(const Move& m, const SweepHit& hit) {
  if (hit.normal.y < m.cosLimit) return false;
  if (hit.normal.y > 0.999f) return true;
  const Vec3 face = faceAt(m, hit);
  return face.y >= m.cosLimit && glm::dot(face, hit.normal) > 0.99f;
}

// Solid things near the move but the movers, which the grid holds.
struct Nearby : btBroadphaseAabbCallback {
  btVector3 min, max;
  std::vector<const btCollisionObject*> found;
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!(proxy->m_collisionFilterGroup & (group::Trigger | group::Inert)) && !isMover(o) &&
        TestAabbAgainstAabb2(min, max, proxy->m_aabbMin, proxy->m_aabbMax))
      found.push_back(o);
    return true;
  }
};

// Turned about the vertical axis only, so its top face stays level.
bool level(Quat q) { return std::abs(q.x) < 1e-5f && std::abs(q.z) < 1e-5f; }

// The top of a level box if the capsule, standing on or above it, stays over that face wherever a
// move of `across` (horizontal length) from `start` can take it.
std::optional<float> floorTop(const ColliderState& box, Vec3 start, float feet, float radius, float across) {
  if (box.upright || box.owner->kind() != ShapeKind::Box || !level(box.world.rotation)) return std::nullopt;
  const WorldShape& w = box.world;
  const float top = w.center.y + w.half.y;
  const Vec3 local = glm::inverse(w.rotation) * (start - w.center);
  const float margin = radius + across;
  if (feet < top - 1e-3f || std::abs(local.x) > w.half.x - margin || std::abs(local.z) > w.half.z - margin)
    return std::nullopt;
  return top;
}

// Highest sampled ground under the capsule at (x, z), as a height for its feet.
bool groundAt(const Move& m, float x, float z, float& ground, Vec3& normal) {
  bool found = false;
  for (float top : near.floorTops)
    if (!found || top > ground) {
      ground = top;
      normal = Vec3(0, 1, 0);
      found = true;
    }
  for (const HeightGrid* g : near.fields) {
    auto s = sampleHeightGrid(*g, x, z);
    if (!s) continue;
    // A sphere resting on a plane touches it below its center, not at its lowest point.
    const float h = s->height + m.radius * (1 / s->normal.y - 1);
    if (!found || h > ground) {
      ground = h;
      normal = s->normal;
      found = true;
    }
  }
  return found;
}

bool strideFits(float horizontal) {
  // A long stride could pass over a ridge between two samples.
  for (const HeightGrid* g : near.fields)
    if (horizontal > 0.5f * std::min(g->cellX, g->cellZ)) return false;
  return true;
}

// Sorts what is near the move into ground to sample and things to sweep against.
void survey(const Move& m, Vec3 start, Vec3 d) {
  const float r = m.radius, hh = m.halfSegment;
  const Vec3 target = start + d;
  const float across = std::hypot(d.x, d.z);
  // Room for the step up, the way down, and a slope slid up on the way.
  const Vec3 reach(r + kSkin, hh + r + m.step + kSkin + across, r + kSkin);
  thread_local Nearby query;
  query.found.clear();
  query.min = toBt(glm::min(start, target) - reach);
  query.max = toBt(glm::max(start, target) + reach);
  m.impl.broadphaseTest(query.min, query.max, query);
  // Other movers in creation order, so which of two equally near ones a sweep meets first does not
  // depend on how the grid happens to hold them.
  const size_t scenery = query.found.size();
  m.impl.movers.forEachMeeting(gridBox(query.min, query.max), [&](ColliderState* other, const GridBox&) {
    if (other != &m.self) query.found.push_back(other->object.get());
  });
  std::sort(query.found.begin() + ptrdiff_t(scenery), query.found.end(),
            [](const btCollisionObject* a, const btCollisionObject* b) {
              return PhysicsImpl::standaloneOf(a)->owner->order() < PhysicsImpl::standaloneOf(b)->owner->order();
            });

  near.solid.clear();
  near.blockers.clear();
  near.ground.clear();
  near.fields.clear();
  near.floorTops.clear();
  const float feet = start.y - hh - r;
  for (const btCollisionObject* o : query.found) {
    if (m.impl.ignoredWith(*m.self.owner, o)) continue;
    near.solid.push_back(o);
    const ColliderState* g = PhysicsImpl::standaloneOf(o);
    if (g && g->grid) {
      near.fields.push_back(g->grid.get());
      near.ground.push_back(o);
      continue;
    }
    if (g) {
      if (auto top = floorTop(*g, start, feet, r, across)) {
        near.floorTops.push_back(*top);
        near.ground.push_back(o);
        continue;
      }
    }
    near.blockers.push_back(o);  // bodies, other movers, walls, meshes
  }
}

enum class GroundMove { Done, Blockers, RoughTerrain };

// The move worked out from ground heights alone. Blockers: something near needs sweeps;
// RoughTerrain: the terrain itself does (a cliff, a long stride).
GroundMove groundMove(const Move& m, Vec3 start, Vec3 d, Vec3& end, CollisionFlags& flags) {
  survey(m, start, d);
  if (!near.blockers.empty()) return GroundMove::Blockers;
  if (!strideFits(std::hypot(d.x, d.z))) return GroundMove::RoughTerrain;
  const Vec3 target = start + d;
  const float startFeet = start.y - m.halfSegment - m.radius;
  float ground = kNoGround;
  Vec3 normal(0, 1, 0);
  groundAt(m, target.x, target.z, ground, normal);

  float feet = startFeet + d.y;
  flags = CollisionFlags::None;
  if (ground != kNoGround) {
    const float rise = ground - feet;
    const bool canStand = normal.y >= m.cosLimit;
    if (rise > m.step + 1e-4f) return GroundMove::RoughTerrain;  // too high to step: it may block or slide
    if (!canStand && ground > startFeet + 1e-4f) return GroundMove::RoughTerrain;  // up a steep slope
    const bool snap = m.wasGrounded && d.y <= 0 && -rise <= m.step;
    if (rise >= 0 || snap) {
      feet = ground;
      flags = canStand ? CollisionFlags::Below : CollisionFlags::Sides;
    }
  }
  end = Vec3(target.x, feet + m.radius + m.halfSegment, target.z);
  return GroundMove::Done;
}

// After sweeping past the blockers with the sampled ground left out, puts the capsule on that
// ground. False when the ground is too rough for that and the move must sweep against it too.
bool settleOnGround(const Move& m, Vec3 start, Vec3 d, Vec3& end, CollisionFlags& flags) {
  if (near.ground.empty()) return true;
  if (!strideFits(std::hypot(end.x - start.x, end.z - start.z))) return false;
  float ground;
  Vec3 normal;
  if (!groundAt(m, end.x, end.z, ground, normal)) return true;
  const float startFeet = start.y - m.halfSegment - m.radius;
  float feet = end.y - m.halfSegment - m.radius;
  const bool canStand = normal.y >= m.cosLimit;
  if (ground > feet) {
    if (ground - feet > m.step + 1e-4f || (!canStand && ground > startFeet + 1e-4f)) return false;
    feet = ground;
    flags |= canStand ? CollisionFlags::Below : CollisionFlags::Sides;
  } else if (!any(flags, CollisionFlags::Below) && m.wasGrounded && d.y <= 0 && feet - ground <= m.step) {
    feet = ground;
    flags |= canStand ? CollisionFlags::Below : CollisionFlags::Sides;
  }
  end.y = feet + m.radius + m.halfSegment;
  return true;
}

void slide(const Move& m, Vec3& pos, Vec3 motion, CollisionFlags& flags) {
  const Vec3 intended = motion;
  Vec3 remaining = motion;
  for (int i = 0; i < kSlideIterations; ++i) {
    const float len = glm::length(remaining);
    if (len < 1e-6f) break;
    SweepHit hit;
    if (!sweep(m, pos, remaining, hit)) {
      pos += remaining;
      break;
    }
    const float advance = std::max(0.0f, hit.fraction * len - kSkin);
    pos += remaining * (advance / len);
    Vec3 rest = remaining * ((len - advance) / len);
    const Vec3 n = hit.normal;
    if (walksUp(m, hit)) {
      rest -= n * glm::dot(rest, n);  // up (or along) a slope it can walk
    } else {
      flags |= n.y < -0.5f ? CollisionFlags::Above : CollisionFlags::Sides;
      // Walls and steep slopes stop the horizontal part only: sliding never lifts the capsule.
      Vec3 wall(n.x, 0, n.z);
      const float wl = glm::length(wall);
      if (wl < 1e-4f) break;
      wall /= wl;
      rest -= wall * glm::dot(rest, wall);
      if (rest.y > 0) rest.y = 0;
    }
    if (glm::dot(rest, intended) <= 1e-9f) break;  // never turn back in a corner
    remaining = rest;
  }
}

Vec3 sweepMove(const Move& m, Vec3 start, Vec3 d, bool allowStep, CollisionFlags& flags) {
  flags = CollisionFlags::None;
  Vec3 pos = start;
  const Vec3 across(d.x, 0, d.z);
  const bool walking = glm::length(across) > 1e-6f;
  const float rise = std::max(d.y, 0.0f);
  const float stepUp = allowStep && walking ? m.step : 0.0f;

  // 1. Up by the upward part of the move and the step height.
  float lifted = 0;
  if (rise + stepUp > 0) {
    const float want = rise + stepUp;
    SweepHit hit;
    lifted = sweep(m, pos, Vec3(0, want, 0), hit) ? std::max(0.0f, hit.fraction * want - kSkin) : want;
    if (lifted < rise) flags |= CollisionFlags::Above;
    pos.y += lifted;
  }
  const float stepLifted = std::max(0.0f, lifted - rise);

  // 2. Across, sliding along what it meets.
  if (walking) slide(m, pos, across, flags);

  // 3. Down: back off the step, the downward part of the move, and onto the ground it walks on.
  const float drop = stepLifted + std::max(-d.y, 0.0f);
  const float snap = m.wasGrounded && d.y <= 0 ? m.step : 0.0f;
  if (drop + snap > 0) {
    const float want = drop + snap;
    SweepHit hit;
    if (sweep(m, pos, Vec3(0, -want, 0), hit)) {
      const float dist = std::max(0.0f, hit.fraction * want - kSkin);
      // Whatever it lands on must be within a step of where it started: not the top of an
      // obstacle that blocked it on the way across.
      const float startFeet = start.y - m.halfSegment - m.radius;
      const bool stand = hit.point.y <= startFeet + rise + m.step + 1e-3f && standsOn(m, hit);
      if (dist <= drop || stand) {
        pos.y -= dist;
        flags |= stand ? CollisionFlags::Below : CollisionFlags::Sides;
      } else {
        pos.y -= drop;
      }
    } else {
      pos.y -= drop;
    }
  }

  // Stepping must not carry it up onto something it cannot stand on: then it goes without stepping.
  if (stepLifted > 0 && !any(flags, CollisionFlags::Below) && pos.y > start.y + rise + 1e-3f)
    return sweepMove(m, start, d, false, flags);
  return pos;
}

}  // namespace

CollisionFlags CharacterMover::move(Vec3 displacement) {
  if (!isActiveAndEnabled()) return CollisionFlags::None;
  PhysicsImpl& impl = physics().impl();
  impl.flush();
  ColliderState* s = state();
  if (!s || !s->object || !s->gridPlace.held()) return CollisionFlags::None;
  impl.syncStandalonePose(*s, false);  // game code may have put the object somewhere new

  Move m{impl, *s, s->world.half.x, s->world.half.y, std::max(stepOffset, 0.0f), slopeCosine(), isGrounded()};
  const Vec3 start = s->world.center;
  Vec3 end;
  CollisionFlags flags;
  const GroundMove ground = groundMove(m, start, displacement, end, flags);
  bool done = ground == GroundMove::Done;
  if (ground == GroundMove::Blockers) {
    // Sweep only against the blockers found near; the ground is sampled.
    Move aside = m;
    aside.sampleGround = true;
    end = sweepMove(aside, start, displacement, true, flags);
    done = settleOnGround(m, start, displacement, end, flags);
  }
  if (!done) end = sweepMove(m, start, displacement, true, flags);

  const Vec3 moved = end - start;
  Transform& t = transform();
  t.setPosition(t.position() + moved);
  impl.syncStandalonePose(*s, false);
  flags_ = flags;
  const float dt = world().time().deltaTime;
  velocity_ = dt > 0 ? moved / dt : Vec3(0);
  return flags;
}

float CharacterMover::slopeCosine() {
  if (slopeLimit != cosineOf_) {
    cosineOf_ = slopeLimit;
    cosine_ = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))) - 1e-4f;
  }
  return cosine_;
}

bool CharacterMover::simpleMove(Vec3 speed) {
  const float dt = world().time().deltaTime;
  if (isGrounded()) fallSpeed_ = 0;
  fallSpeed_ += physics().gravity().y * dt;
  move(Vec3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  if (isGrounded()) fallSpeed_ = 0;
  return isGrounded();
}

}  // namespace mh
