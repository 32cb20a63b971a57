#include "engine/anim/register.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_animation.h"
#include "engine/core/reflect.h"

namespace mh {

void registerAnimTypes() {
  TypeRegistry::global().add<ClipAnimation>("ClipAnimation");
  TypeRegistry::global().add<Animator>("Animator");
}

}  // namespace mh
