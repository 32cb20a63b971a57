#pragma once

namespace mh {

// Registers the animation component types (ClipAnimation, Animator) with the type registry.
void registerAnimTypes();

}  // namespace mh
