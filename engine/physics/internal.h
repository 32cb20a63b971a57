#pragma once
// The Bullet side of the physics module. Only the module's own sources include this.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/mover_grid.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain_collider.h"

class btTriangleIndexVertexArray;

namespace mh {

class World;
class SceneObject;

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// Broadphase groups. Static colliders, movers and kinematic bodies only ever pair with dynamic
// bodies, so standing still costs nothing; triggers pair with nothing (they are tested on their own).
namespace group {
inline constexpr int Dynamic = btBroadphaseProxy::DefaultFilter;
inline constexpr int Static = btBroadphaseProxy::StaticFilter;
inline constexpr int Kinematic = btBroadphaseProxy::KinematicFilter;
inline constexpr int Trigger = btBroadphaseProxy::SensorTrigger;
inline constexpr int Inert = btBroadphaseProxy::DebrisFilter;  // a body with no solid collider
}  // namespace group

// Tags on btCollisionObject::getUserIndex() saying what the user pointer is.
enum EntryKind : int { kColliderEntry = 1, kBodyEntry = 2 };

// A collider in world space, for exact overlap tests without the narrow phase.
struct WorldShape {
  Vec3 center{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 half{0};  // box: half extents; sphere: (radius); capsule: (radius, half the segment)
};

// Height-field data as physics took it in (scaled), for ground sampling.
struct HeightGrid {
  std::vector<float> heights;
  int columns = 0, rows = 0;
  float cellX = 1, cellZ = 1, heightScale = 1;
  float minHeight = 0, maxHeight = 0;
  Vec3 origin{0};  // world position of sample (0, 0)
};

struct BodyState;

// Height and normal of the grid's surface at world (x, z); empty outside it.
std::optional<HeightFieldCollider::Sample> sampleHeightGrid(const HeightGrid& g, float x, float z);

struct ColliderState {
  Collider* owner = nullptr;
  Handle<Collider> handle;
  size_t slot = 0;  // index in PhysicsImpl::colliders

  bool built = false;
  bool trigger = false;
  bool upright = false;  // a character mover's capsule
  // What the shape was built from; a difference means building it again.
  Vec3 builtCenter{0}, builtDims{0}, builtScale{1};
  uint32_t builtRevision = 0;
  uint64_t bodyEpoch = 0;

  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // standalone colliders; null inside a body
  BodyState* body = nullptr;                  // the body holding the shape as a child
  int child = -1;
  bool inWorld = false;  // in Bullet's collision world (a mover only while lent to it, see lendMovers)
  MoverGrid<ColliderState>::Place gridPlace;  // a mover's place in the movers' grid
  uint64_t nearBody = 0;                      // the last lending round that found a dynamic body near this mover
  // Placed where queries find it: in Bullet's world, or in the movers' grid.
  bool placed() const { return inWorld || gridPlace.held(); }

  // Terrain data kept alive for Bullet and for sampling.
  std::unique_ptr<HeightGrid> grid;
  std::vector<btVector3> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;

  // Moves on whenever Bullet's copy of the collider is built or placed anew. Numbers are never
  // reused, so equal versions mean the same shape in the same place.
  uint64_t version = 0;
  // A trigger's narrow-phase results of the last step against standalone colliders: a pair in
  // which neither side changed since touches the same way.
  struct TriggerTest {
    const ColliderState* other = nullptr;
    uint64_t ownVersion = 0, otherVersion = 0;
    std::vector<std::pair<int, btManifoldPoint>> hits;  // child index on the other object
  };
  std::vector<TriggerTest> triggerTests;

  // Pose last given to Bullet, to notice moves made by game code.
  uint64_t seenChanges = ~uint64_t(0);
  uint64_t seenStamp = 0;  // the world stamp of the pose last compared (parented colliders)
  Vec3 seenPosition{0};
  Quat seenRotation{1, 0, 0, 0};
  WorldShape world;
  // A mover's bounds as Bullet would compute them, and the larger box Bullet's broadphase holds for
  // it while lent (kept up to date even when it is not, so lending changes nothing; see moverBounds).
  btVector3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};
  btVector3 boxMin{0, 0, 0}, boxMax{0, 0, 0};
  btVector3 capsuleExtent{0, 0, 0};  // a mover's half extents, as its shape reports its bounds

  // Scaled center offset in the object's axes.
  Vec3 offset{0};
};

struct BodyState {
  Rigidbody* owner = nullptr;
  size_t slot = 0;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // the shape of a body without solid colliders
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderState*> members;  // in collider order: child i of the compound
  bool dirty = true;
  bool inWorld = false;
  float builtMass = 0;
  bool builtKinematic = false, builtGravity = true, builtFreeze = false;
  uint64_t seenChanges = ~uint64_t(0);
  Vec3 seenPosition{0};
  Quat seenRotation{1, 0, 0, 0};
};

// A pair of colliders in contact, keyed by their creation order.
struct ContactPair {
  uint64_t a = 0, b = 0;  // a < b
  Handle<Collider> first, second;
  Vec3 point{0};
  Vec3 normal{0};  // from `second` towards `first`
  bool operator<(const ContactPair& o) const { return a != o.a ? a < o.a : b < o.b; }
  bool sameKey(const ContactPair& o) const { return a == o.a && b == o.b; }
};

// How far a mover's broadphase box reaches past its capsule's bounds. Moving inside that box
// leaves the broadphase alone: no tree update and no search for new pairs, which the group masks
// would mostly throw away anyway. Queries test the mover's own bounds, so what they find does not
// depend on the margin.
inline constexpr float kMoverMargin = 0.5f;

// Movers live in a grid of their own (MoverGrid) and are found there by every query. Bullet's
// broadphase holds only the movers near a dynamic body, which is all that Bullet pairs them with:
// a mover is lent when its bounds come within kLendReach of a dynamic body's box and handed back
// once they are twice that far.
inline constexpr float kLendReach = 2.0f;
// Cells a few movers wide: what a mover looks at around itself spans one to four of them.
inline constexpr float kMoverCell = 4.0f;

inline bool isMover(const btCollisionObject* o) {
  return o->getUserIndex() == kColliderEntry && static_cast<const ColliderState*>(o->getUserPointer())->upright;
}

// Every collision object but the movers whose broadphase box meets the box [min, max].
struct AabbOverlaps : btBroadphaseAabbCallback {
  btVector3 min, max;
  std::vector<btCollisionObject*> found;
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!isMover(o) && TestAabbAgainstAabb2(min, max, proxy->m_aabbMin, proxy->m_aabbMax)) found.push_back(o);
    return true;
  }
};

inline GridBox gridBox(const btVector3& min, const btVector3& max) { return {toVec(min), toVec(max)}; }

struct PairHash {
  size_t operator()(const std::pair<uint64_t, uint64_t>& p) const {
    return std::hash<uint64_t>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
  }
};

struct PhysicsImpl;

struct PairFilter : btOverlapFilterCallback {
  PhysicsImpl* impl = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsImpl {
  explicit PhysicsImpl(World& world);
  ~PhysicsImpl();

  World& world;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;

  std::vector<ColliderState*> colliders;  // registration order; null where one left
  std::vector<BodyState*> bodies;
  std::vector<ColliderState*> pending;  // taken in since the last step, not built yet
  bool holes = false;
  bool bodiesDirty = false;
  uint64_t bodyEpoch = 1;    // moves on whenever a body comes or goes
  uint64_t lastVersion = 0;  // hands out ColliderState::version

  // Shapes replaced during one pass stay alive until no compound refers to them.
  std::vector<std::unique_ptr<btCollisionShape>> retired;
  std::unordered_set<std::pair<uint64_t, uint64_t>, PairHash> ignored;
  std::vector<ContactPair> triggerPairs, collisionPairs;
  MoverGrid<ColliderState> movers{kMoverCell};
  std::vector<ColliderState*> lent;  // movers in Bullet's world, for the dynamic bodies near them
  uint64_t lendRound = 0;

  // ---- registration (physics.cpp) ----
  void attach(Collider& c);
  void detach(Collider& c);
  void attach(Rigidbody& b);
  void detach(Rigidbody& b);

  // ---- keeping Bullet in step with the scene (physics_sync.cpp) ----
  // Builds what was taken in since the last step; cheap when nothing was.
  void flush();
  void syncAll();
  void build(ColliderState& c);
  // The body a collider belongs to: the Rigidbody on its own object, for solid primitives.
  static BodyState* bodyFor(Collider& c, bool trigger, bool upright);
  void rebuildBody(BodyState& b);
  void syncStandalonePose(ColliderState& c, bool force);
  void syncBodyPose(BodyState& b);
  void writeBack(BodyState& b);
  void updateMemberShapes(BodyState& b);
  void placeObject(ColliderState& c, Vec3 position, Quat rotation);
  // Takes a mover's new bounds into the grid and keeps its broadphase box around them, growing it
  // by kMoverMargin when they leave it.
  void moverBounds(ColliderState& c);
  // Puts the movers near a dynamic body into Bullet's world and takes out those far from every one.
  void lendMovers(float dt);
  void putInWorld(ColliderState& mover);
  void takeOutOfWorld(ColliderState& c);  // a mover leaves the lent ones too
  // Bullet's ray test against the movers on the segment, less `skip`.
  void rayTestMovers(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb,
                     const ColliderState* skip = nullptr);

  // What Bullet's broadphase aabbTest finds, in the same order, without allocating a stack per call.
  void broadphaseTest(const btVector3& min, const btVector3& max, btBroadphaseAabbCallback& cb);
  btNodeStack treeStack;

  // ---- contacts (physics_contacts.cpp) ----
  void gatherTriggers(std::vector<ContactPair>& out);
  void gatherCollisions(std::vector<ContactPair>& out);
  void report();

  // ---- helpers ----
  bool isIgnored(const Collider& a, const Collider& b) const;
  bool objectsIgnored(const btCollisionObject* a, const btCollisionObject* b) const;
  void refreshPair(Collider& a, Collider& b, bool ignore);
  void forget(Collider& c);  // drops the exemptions of a collider that goes away
  static Collider* colliderOf(const btCollisionObject* o, int child);
  static ColliderState* standaloneOf(const btCollisionObject* o);
  static BodyState* bodyOf(const btCollisionObject* o);
  // Whether collisions between `c` and everything in the Bullet object are exempt.
  bool ignoredWith(const Collider& c, const btCollisionObject* o) const;
  // True when the sphere touches the collider; exact for primitives, narrow phase for terrain.
  bool sphereTouches(ColliderState& c, Vec3 center, float radius);

  std::unique_ptr<btSphereShape> probeShape;
  std::unique_ptr<btCollisionObject> probe;
};

inline ColliderState* PhysicsImpl::standaloneOf(const btCollisionObject* o) {
  return o->getUserIndex() == kColliderEntry ? static_cast<ColliderState*>(o->getUserPointer()) : nullptr;
}
inline BodyState* PhysicsImpl::bodyOf(const btCollisionObject* o) {
  return o->getUserIndex() == kBodyEntry ? static_cast<BodyState*>(o->getUserPointer()) : nullptr;
}

// World-space pose of an object and its scale.
struct Pose {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};
Pose poseOf(const SceneObject& o);

}  // namespace mh
