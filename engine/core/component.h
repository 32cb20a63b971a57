#pragma once
// Base of everything attached to a scene object. The world calls the hooks at the moments of the
// main loop (see world.h for the order within a frame).
#include "engine/core/contact.h"
#include "engine/core/handle.h"

namespace mh {

class SceneObject;
class Transform;
class World;

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, on an object that is active in the hierarchy, and not yet removed.
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }

  // Hooks, in the order the world calls them.
  virtual void onCreated() {}      // once, when the object is first active
  virtual void onEnabled() {}      // after creation and whenever it is enabled again
  virtual void onFirstFrame() {}   // once, at the start of the first frame it is active and enabled
  virtual void onPhysicsStep() {}  // every fixed 0.02 s step of scaled time
  virtual void onFrame() {}        // every frame
  virtual void onAfterFrame() {}   // every frame, after timed sequences resumed
  virtual void onGui() {}          // every frame, in the immediate-mode GUI pass
  virtual void onDisabled() {}
  virtual void onRemoved() {}  // when the object (or the component) goes away, if created
  virtual void onTriggerEntered(const Contact&) {}
  virtual void onTriggerLeft(const Contact&) {}
  virtual void onCollisionEntered(const Contact&) {}

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool removing_ = false;
};

}  // namespace mh
