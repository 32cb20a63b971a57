#pragma once
// Base of everything attached to a scene object. The world calls the hooks at the moments of the
// main loop (see world.h for the order within a frame).
#include <cstdint>
#include <type_traits>

#include "engine/core/contact.h"
#include "engine/core/handle.h"

namespace mh {

class SceneObject;
class Transform;
class TypeRegistry;
class World;

// The hooks the world calls on every component in every frame, as bits of a set.
enum FrameHook : uint8_t {
  kPhysicsStepHook = 1,
  kFrameHook = 2,
  kAfterFrameHook = 4,
  kGuiHook = 8,
  kEveryFrameHook = 15
};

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
  friend class TypeRegistry;
  friend class World;
  SceneObject* object_ = nullptr;
  uint8_t frameHooks_ = kEveryFrameHook;  // the hooks the world calls: those the type overrides
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool removing_ = false;
};

// The frame hooks T overrides; the world leaves out the others, which would do nothing. A hook that
// T overrides where it cannot be seen from here counts as overridden.
template <class T>
constexpr uint8_t frameHooksOf() {
  using Plain = void (Component::*)();
  uint8_t hooks = 0;
  if (!requires { requires std::is_same_v<decltype(&T::onPhysicsStep), Plain>; }) hooks |= kPhysicsStepHook;
  if (!requires { requires std::is_same_v<decltype(&T::onFrame), Plain>; }) hooks |= kFrameHook;
  if (!requires { requires std::is_same_v<decltype(&T::onAfterFrame), Plain>; }) hooks |= kAfterFrameHook;
  if (!requires { requires std::is_same_v<decltype(&T::onGui), Plain>; }) hooks |= kGuiHook;
  return hooks;
}

}  // namespace mh
