/*
 * Adds the animation component types to the global type registry, each under its own class name.
 */
#include "engine/anim/register.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_animation.h"
#include "engine/anim/transform_animation.h"
#include "engine/core/reflect.h"

namespace mh {

void registerAnimTypes() {
  TypeRegistry::global().add<ClipAnimation>("ClipAnimation");
  TypeRegistry::global().add<Animator>("Animator");
  TypeRegistry::global().add<TransformAnimation>("TransformAnimation");
}

}  // namespace mh
