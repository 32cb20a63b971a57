/*
 * Runs the world's frame and owns the lifetime of its objects and components. step() moves the
 * clocks, then calls systems and components in fixed phases, leaving queued deletions to
 * removePending() at the end. Objects made under an open Build stay asleep until finishBatch()
 * clears their batch_ and wakes them, or deletes them on discard; scene loads and template copies
 * both rest on this. Components are also held as raw pointers in several lists, so they must be
 * unregistered before they are deleted.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"

namespace mh {

World::World() = default;

size_t World::nextSystemSlot() {
  // The counter is shared by the whole process, so a type has the same slot in every world. A
  // world that has not made some type yet simply holds a null at that slot.
  static size_t next = 0;  // systems are made on the main thread only
  return next++;
}

World::~World() {
  // Tear down without game callbacks: the world is going, nothing may run on it any more.
  sequences_.clear();
  // Systems hear of each object while both still exist, so they can let go of what they hold for
  // it; onDisabled and onRemoved are not called here.
  for (auto& o : objects_)
    for (WorldSystem* s : systemOrder_) s->objectRemoved(*o);
  components_.clear();
  objects_.clear();
  systemsBySlot_.clear();
}

// ---- The loop ---------------------------------------------------------------------------------

namespace {
// The index must match the bit position in frameHooks_, because registerComponent() files a
// component in hooked_[i] when bit i is set. The GUI hook takes the default, 3, the last of the
// four lists.
int hookIndex(FrameHook hook) {
  switch (hook) {
    case kPhysicsStepHook: return 0;
    case kFrameHook: return 1;
    case kAfterFrameHook: return 2;
    default: return 3;
  }
}
}  // namespace

template <class Fn>
void World::forEachRunning(FrameHook hook, Fn&& fn) {
  // Components added during the walk start next frame; removed ones stay until phase 9.
  const auto& list = hooked_[size_t(hookIndex(hook))];
  const size_t count = list.size();
  // The second bound is for a list that shrinks during the walk, as when a callback loads a scene
  // at once and its old components are unregistered.
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    Component* c = list[i];
    if (c->started_ && c->isActiveAndEnabled()) fn(*c);
  }
}

void World::step(float dt) {
  // A long stall counts as kMaxFrame at most, which also bounds the physics steps it can cause; a
  // negative dt counts as zero.
  const float frame = std::clamp(dt, 0.0f, FrameTime::kMaxFrame);
  time_.unscaledDeltaTime = frame;
  time_.deltaTime = frame * time_.timeScale;
  time_.unscaledTime += frame;
  time_.time += time_.deltaTime;
  ++time_.frame;

  for (WorldSystem* s : systemOrder_) s->frameStart(*this);  // 1
  applyPendingSceneLoad();                                   // 2
  runFirstFrames();                                          // 3

  // 4: fixed steps; the components see the step length as their frame time meanwhile.
  if (time_.timeScale > 0) {
    const float frameDelta = time_.deltaTime;
    // Steps run until the physics clock catches up with scaled time. If time is 0.05 s ahead, two
    // 0.02 s steps run and the remaining 0.01 s carries over to a later frame. The slack keeps
    // rounding from putting off a step that is just due.
    while (physicsClock_ + FrameTime::kPhysicsStep <= time_.time + FrameTime::kSlack) {
      physicsClock_ += FrameTime::kPhysicsStep;
      time_.deltaTime = FrameTime::kPhysicsStep;
      forEachRunning(kPhysicsStepHook, [](Component& c) { c.onPhysicsStep(); });
      for (WorldSystem* s : systemOrder_) s->physicsStep(*this, FrameTime::kPhysicsStep);
    }
    time_.deltaTime = frameDelta;
  } else {
    // While time stands still the physics clock is pulled level with it, so no part of a step is
    // left over when time runs again.
    physicsClock_ = time_.time;
  }

  forEachRunning(kFrameHook, [](Component& c) { c.onFrame(); });            // 5
  sequences_.resumeReady(time_);                                            // 6
  forEachRunning(kAfterFrameHook, [](Component& c) { c.onAfterFrame(); });  // 7
  for (WorldSystem* s : systemOrder_) s->guiBegin(*this);                   // 8
  forEachRunning(kGuiHook, [](Component& c) { c.onGui(); });
  for (WorldSystem* s : systemOrder_) s->guiEnd(*this);
  removePending();  // 9
}

void World::runFirstFrames() {
  // Components added meanwhile wait for the next frame, as those that are not active yet do.
  const size_t count = unstarted_.size();
  bool started = false;
  for (size_t i = 0; i < count && i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    // created_ is false for components whose object has not been woken, so onCreated always comes
    // before onFirstFrame. Those skipped here stay in the list and are tried again next frame.
    if (!c->started_ && c->created_ && c->isActiveAndEnabled()) {
      c->started_ = started = true;
      c->onFirstFrame();
    }
  }
  // The list is compacted after the walk, since erasing inside it would shift the indexes.
  if (started)
    unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(), [](Component* c) { return c->started_; }),
                     unstarted_.end());
}

// ---- Objects ----------------------------------------------------------------------------------

SceneObject& World::create(std::string name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& o = *objects_.back();
  // Set before setParent, so that any wake or sleep that parenting leads to is ignored while the
  // batch is open. Zero means no batch; real ids start at 1. With nested builds the innermost one
  // gets the object.
  o.batch_ = currentBatch();
  if (o.batch_) batches_.back().objects.push_back(&o);
  if (parent) o.setParent(parent, false);
  return o;
}

void World::registerComponent(Component& component) {
  components_.push_back(&component);
  for (size_t i = 0; i < hooked_.size(); ++i)
    if (component.frameHooks_ & (1u << i)) hooked_[i].push_back(&component);
  unstarted_.push_back(&component);
}

void World::unregisterComponent(Component& component) {
  // Erases without reordering, so the remaining components keep being called in the order they
  // were added.
  auto drop = [&](std::vector<Component*>& list) {
    list.erase(std::remove(list.begin(), list.end(), &component), list.end());
  };
  drop(components_);
  for (size_t i = 0; i < hooked_.size(); ++i)
    if (component.frameHooks_ & (1u << i)) drop(hooked_[i]);
  drop(unstarted_);
}

void World::wake(SceneObject& object) {
  // Objects in an open batch are woken later by finishBatch(), and objects marked for removal must
  // not come alive again.
  if (object.batch_ != 0 || object.removing_) return;
  // Index loop: a component's onCreated may add more components to its object.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.removing_) continue;
    if (!c.created_) {
      // Set before the call, so a wake() reached from inside onCreated does not create the
      // component twice.
      c.created_ = true;
      c.onCreated();
      // Both flags are read after onCreated, which may have disabled the component or deactivated
      // its object.
      if (c.enabled_ && object.activeInHierarchy_) c.onEnabled();
    } else if (c.enabled_) {
      c.onEnabled();
    }
  }
}

void World::sleep(SceneObject& object) {
  if (object.batch_ != 0) return;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    // Only a created component can have had onEnabled, so others get no matching onDisabled.
    if (c.created_ && c.enabled_ && !c.removing_) c.onDisabled();
  }
}

void World::markRemoving(SceneObject& object) {
  // Makes repeated requests harmless and ends the recursion early. From here on the object is
  // hidden from the lookups, but it exists until removePending() runs.
  if (object.removing_) return;
  object.removing_ = true;
  pendingRemoval_.emplace_back(&object);
  for (SceneObject* c : object.children_) markRemoving(*c);
}

void World::remove(SceneObject& object) { markRemoving(object); }

void World::remove(SceneObject& object, float delay) {
  if (delay <= 0) return remove(object);
  // The due time is in scaled time: a delay of 2 asked for at time 10 falls due at 12, and does
  // not come nearer while the time scale is zero. The handle covers an object that is deleted
  // earlier by other means.
  delayedRemoval_.push_back({&object, time_.time + delay});
}

void World::remove(Component& component) {
  if (component.removing_) return;
  // removing_ stays false until removePending() takes the request, so the component keeps running
  // for the rest of the frame. A second request is dropped there.
  pendingComponentRemoval_.emplace_back(&component);
}

void World::destroyNow(SceneObject& object) {
  // Children first, so every object still has its parent while its callbacks run.
  while (!object.children_.empty()) destroyNow(*object.children_.back());

  // Read once before any callback, so that a callback changing the active state does not decide
  // whether later components get onDisabled.
  const bool wasActive = object.activeInHierarchy_ && object.batch_ == 0;
  for (auto& c : object.components_) {
    c->removing_ = true;
    if (c->created_ && c->enabled_ && wasActive) c->onDisabled();
  }
  for (auto& c : object.components_)
    if (c->created_) c->onRemoved();
  // Cancelled after the callbacks, so sequences started from onDisabled or onRemoved go too.
  for (auto& c : object.components_) sequences_.cancel(*c);
  for (WorldSystem* s : systemOrder_) s->objectRemoved(object);

  if (object.parent_) {
    auto& siblings = object.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
  }
  for (auto& c : object.components_) unregisterComponent(*c);
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &object; });
  // Deletes the object, so `object` must not be used after this.
  if (it != objects_.end()) objects_.erase(it);
}

void World::removePending() {
  // The index moves on only when nothing was erased, since erasing brings the next entry to the
  // same place. Entries falling due are marked here and deleted by the loop below in the same
  // call.
  for (size_t i = 0; i < delayedRemoval_.size();) {
    if (!delayedRemoval_[i].object) {
      delayedRemoval_.erase(delayedRemoval_.begin() + long(i));
    } else if (delayedRemoval_[i].due <= time_.time + FrameTime::kSlack) {
      markRemoving(*delayedRemoval_[i].object);
      delayedRemoval_.erase(delayedRemoval_.begin() + long(i));
    } else {
      ++i;
    }
  }
  // Callbacks of removed things may ask for more removals; keep going until none is left.
  while (!pendingRemoval_.empty() || !pendingComponentRemoval_.empty()) {
    // The queue is taken out whole, so requests made by the callbacks go to an empty list and are
    // handled in the next round.
    auto components = std::move(pendingComponentRemoval_);
    pendingComponentRemoval_.clear();
    for (auto& h : components) {
      Component* c = h.get();
      if (!c || c->removing_) continue;
      c->removing_ = true;
      SceneObject& o = c->object();
      if (c->created_ && c->enabled_ && o.activeInHierarchy_) c->onDisabled();
      if (c->created_) c->onRemoved();
      sequences_.cancel(*c);
      unregisterComponent(*c);
      auto& list = o.components_;
      list.erase(std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }));
    }
    auto objects = std::move(pendingRemoval_);
    pendingRemoval_.clear();
    // Roots of removed subtrees take their children along.
    for (auto& h : objects) {
      SceneObject* o = h.get();
      // If child B was queued before its parent A, B is skipped and goes with A; if A came first,
      // B's handle is already empty.
      if (o && !(o->parent_ && o->parent_->removing_)) destroyNow(*o);
    }
  }
}

SceneObject* World::find(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) {
    SceneObject* o = findPath(name);
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && !o->removing_ && o->batch_ == 0 && o->name == name) return o.get();
  return nullptr;
}

SceneObject* World::findPath(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (auto& o : objects_) {
    if (o->parent_ || o->removing_ || o->name != first) continue;
    if (slash == std::string_view::npos) return o.get();
    // Several roots may share a name, so a root without the rest of the path does not end the
    // search. For "/HUD/EnemyBar" the root is "HUD" and child() gets "EnemyBar".
    if (SceneObject* c = o->child(path.substr(slash + 1))) return c;
  }
  return nullptr;
}

SceneObject* World::findWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && !o->removing_ && o->batch_ == 0 && o->tag == tag) return o.get();
  return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && !o->removing_ && o->batch_ == 0 && o->tag == tag) out.push_back(o.get());
  return out;
}

std::vector<SceneObject*> World::roots() const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (!o->parent_ && !o->removing_) out.push_back(o.get());
  return out;
}

// ---- Build batches ----------------------------------------------------------------------------

World::Build::Build(World& world) : world_(world), id_(world.nextBatch_++) { world.batches_.push_back({id_, {}}); }

World::Build::~Build() {
  if (!done_) world_.finishBatch(id_, false);
}

void World::Build::discard() {
  if (done_) return;
  done_ = true;
  world_.finishBatch(id_, true);
}

const std::vector<SceneObject*>& World::Build::objects() const {
  // Searched by id because batches_ may move its entries as builds open and close. For the same
  // reason the returned reference should not be kept across either.
  for (auto& b : world_.batches_)
    if (b.id == id_) return b.objects;
  static const std::vector<SceneObject*> none;
  return none;
}

void World::finishBatch(int id, bool discard) {
  auto it = std::find_if(batches_.begin(), batches_.end(), [&](const Batch& b) { return b.id == id; });
  if (it == batches_.end()) return;
  // The batch is closed before anything wakes, so objects created by the callbacks do not join it.
  std::vector<SceneObject*> made = std::move(it->objects);
  batches_.erase(it);
  if (discard) {
    // Never woken: delete quietly, children before parents.
    for (auto o = made.rbegin(); o != made.rend(); ++o) {
      SceneObject* obj = *o;
      for (WorldSystem* s : systemOrder_) s->objectRemoved(*obj);
      if (obj->parent_) {
        auto& siblings = obj->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), obj), siblings.end());
      }
      for (auto& c : obj->components_) unregisterComponent(*c);
      auto pos = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == obj; });
      if (pos != objects_.end()) objects_.erase(pos);
    }
    return;
  }
  // All flags are cleared before the first wake, so a callback can already find and activate the
  // others.
  for (SceneObject* o : made) o->batch_ = 0;
  // Parents were made before their children, so creation order wakes top down.
  std::vector<Handle<SceneObject>> handles(made.begin(), made.end());
  for (auto& h : handles)
    if (SceneObject* o = h.get(); o && o->activeInHierarchy_) wake(*o);
}

// ---- Scenes -----------------------------------------------------------------------------------

bool World::switchScene(std::string_view name, std::string& error) {
  // Gathered before the build starts, so the new scene's own roots are not among them.
  std::vector<Handle<SceneObject>> old;
  for (auto& o : objects_)
    if (!o->parent_ && !o->keptAcrossLoads_) old.emplace_back(o.get());

  Build build(*this);
  if (!scenes_.build(*this, name, error)) {
    build.discard();
    return false;
  }
  // The old scene goes before the new one wakes, as if the new scene replaced it.
  for (auto& h : old)
    if (SceneObject* o = h.get()) markRemoving(*o);
  removePending();
  sceneName_ = std::string(name);
  ++sceneLoads_;
  // The name and load count are already updated when the callbacks run.
  return true;  // ~Build wakes the new objects
}

bool World::loadSceneNow(std::string_view name, std::string* error) {
  std::string why;
  if (switchScene(name, why)) return true;
  Log::line("Scene \"" + std::string(name) + "\" could not be loaded: " + why);
  if (error) *error = why;
  return false;
}

void World::applyPendingSceneLoad() {
  if (!hasPendingScene_) return;
  // Cleared before loading, so a loadScene() made by the new scene's callbacks is kept for the
  // next frame.
  hasPendingScene_ = false;
  std::string name = std::move(pendingScene_);
  loadSceneNow(name);
}

SceneObject* World::instantiate(const TemplateRef& ref, Vec3 position, Quat rotation, SceneObject* parent) {
  std::string error;
  SceneObject* root = nullptr;
  {
    // The inner scope ends the build before the return, so the copy is awake when the caller gets
    // it. Parent and placement are set inside it, so onCreated already sees them.
    Build build(*this);
    root = templates_.build(*this, ref.path, error);
    if (!root) {
      build.discard();
      Log::line("Template \"" + ref.path + "\" could not be copied: " + error);
      return nullptr;
    }
    Handle<SceneObject> keep(root);
    if (parent) root->setParent(parent, false);
    root->transform().setPositionAndRotation(position, rotation);
    root = keep.get();
  }
  return root;
}

}  // namespace mh
