#pragma once
// The world: every scene object, the clocks, the random source, the systems and the main loop.
//
// One frame of step(dt):
//   1. input         systems' frameStart (the platform's events become this frame's input state)
//   2. scene load    a load asked for during the previous frame happens now
//   3. first frame   components that have not started and are active get onFirstFrame
//   4. physics       fixed 0.02 s steps of scaled time: components' onPhysicsStep, then systems'
//                    physicsStep (advance bodies, report trigger and collision contacts)
//   5. per frame     onFrame
//   6. sequences     timed sequences whose wait is over resume
//   7. after frame   onAfterFrame
//   8. GUI           systems' guiBegin, components' onGui, systems' guiEnd
//   9. removal       objects whose removal was asked for go; handles to them read as empty
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/refs.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_registry.h"
#include "engine/core/sequence_scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world_system.h"

namespace mh {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- The loop ----
  void step(float dt);
  const FrameTime& time() const { return time_; }
  void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  Random& random() { return random_; }

  // ---- Objects ----
  // A new active root object (or child of `parent`).
  SceneObject& create(std::string name, SceneObject* parent = nullptr);
  // Asks for removal of the object, its descendants and their components at the end of the frame.
  void remove(SceneObject& object);
  // The same, `delay` seconds of scaled time from now.
  void remove(SceneObject& object, float delay);
  // Removes one component at the end of the frame.
  void remove(Component& component);

  // First active object with this name, in creation order; a name with '/' is a path from a root.
  SceneObject* find(std::string_view name) const;
  // Object at a path from a root ("HUD/EnemyBar"), active or not.
  SceneObject* findPath(std::string_view path) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  std::vector<SceneObject*> roots() const;
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // ---- Scenes and templates ----
  SceneRegistry& scenes() { return scenes_; }
  TemplateRegistry& templates() { return templates_; }
  // Loads the scene at the start of the next frame: objects not kept across loads go, the new
  // scene's objects come. A scene that fails to build leaves the current one and logs why.
  void loadScene(std::string name) {
    pendingScene_ = std::move(name);
    hasPendingScene_ = true;
  }
  // Loads a scene at once (start-up, tools and tests). Returns false with `error` on failure.
  bool loadSceneNow(std::string_view name, std::string* error = nullptr);
  const std::string& sceneName() const { return sceneName_; }
  // Scene loads completed so far; a reload of the same scene counts too. Objects kept across loads
  // compare it to notice that a new scene came in around them.
  int sceneLoads() const { return sceneLoads_; }
  // A copy of a template at a position and rotation; its components' onCreated and onEnabled have
  // run when it is returned. Null (and a log line) when the template cannot be built.
  SceneObject* instantiate(const TemplateRef& ref, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

  // Objects made while a Build lives are not woken (no onCreated/onEnabled) until it ends, so their
  // fields can be configured first. discard() deletes them instead, without any call.
  class Build {
   public:
    explicit Build(World& world);
    ~Build();
    Build(const Build&) = delete;
    Build& operator=(const Build&) = delete;
    void discard();
    const std::vector<SceneObject*>& objects() const;

   private:
    World& world_;
    int id_;
    bool done_ = false;
  };

  // ---- Systems ----
  template <class T>
  T& system() {
    if (T* known = findSystem<T>()) return *known;
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    systemOrder_.push_back(made.get());
    const size_t slot = systemSlot<T>();
    if (systemsBySlot_.size() <= slot) systemsBySlot_.resize(slot + 1);
    systemsBySlot_[slot] = std::move(made);
    return ref;
  }
  template <class T>
  T* findSystem() const {
    const size_t slot = systemSlot<T>();
    return slot < systemsBySlot_.size() ? static_cast<T*>(systemsBySlot_[slot].get()) : nullptr;
  }

  SequenceScheduler& sequences() { return sequences_; }

 private:
  friend class SceneObject;
  friend class Component;

  void applyPendingSceneLoad();
  bool switchScene(std::string_view name, std::string& error);
  void runFirstFrames();
  template <class Fn>
  void forEachRunning(FrameHook hook, Fn&& fn);
  void removePending();
  void destroyNow(SceneObject& object);
  void markRemoving(SceneObject& object);
  void wake(SceneObject& object);
  void sleep(SceneObject& object);
  void registerComponent(Component& component);
  void unregisterComponent(Component& component);
  int currentBatch() const { return batches_.empty() ? 0 : batches_.back().id; }
  void finishBatch(int id, bool discard);

  FrameTime time_;
  double physicsClock_ = 0;
  Random random_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;  // every live component, in the order added
  // The same, less those whose type leaves the hook alone: one list for each frame hook.
  std::array<std::vector<Component*>, 4> hooked_;
  std::vector<Component*> unstarted_;  // not yet given onFirstFrame, in the order added
  std::vector<Handle<SceneObject>> pendingRemoval_;
  std::vector<Handle<Component>> pendingComponentRemoval_;
  struct DelayedRemoval {
    Handle<SceneObject> object;
    double due;
  };
  std::vector<DelayedRemoval> delayedRemoval_;

  struct Batch {
    int id;
    std::vector<SceneObject*> objects;
  };
  std::vector<Batch> batches_;
  int nextBatch_ = 1;

  SceneRegistry scenes_;
  TemplateRegistry templates_;
  std::string sceneName_;
  int sceneLoads_ = 0;
  std::string pendingScene_;
  bool hasPendingScene_ = false;

  // Systems are looked up often (every collider move asks for physics), so each type gets a slot of
  // its own in the process instead of a search by type.
  static size_t nextSystemSlot();
  template <class T>
  static size_t systemSlot() {
    static const size_t slot = nextSystemSlot();
    return slot;
  }
  std::vector<std::unique_ptr<WorldSystem>> systemsBySlot_;
  std::vector<WorldSystem*> systemOrder_;
  SequenceScheduler sequences_;
};

}  // namespace mh
