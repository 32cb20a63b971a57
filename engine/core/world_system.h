#pragma once
// A service that lives in a world and takes part in its frame: input fills its state at the start,
// physics advances in the fixed steps, the GUI draws around the GUI pass. Systems are made on first
// use through World::system<T>() and live as long as the world.
namespace mh {

class World;
class SceneObject;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void frameStart(World&) {}                 // phase 1: input for this frame
  virtual void physicsStep(World&, float /*dt*/) {}  // phase 4: after the components' physics step
  virtual void guiBegin(World&) {}                   // phase 8, before the components' GUI calls
  virtual void guiEnd(World&) {}                     // phase 8, after them
  virtual void objectRemoved(SceneObject&) {}        // an object is about to be deleted
};

}  // namespace mh
