#pragma once

namespace mh {

// Registers the physics components (colliders, rigid body, character mover) for scene files.
void registerPhysicsTypes();

}  // namespace mh
