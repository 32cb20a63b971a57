#include "game/events/keep_one_across_loads.h"

#include "engine/core/world.h"

namespace mh::game {

void KeepOneAcrossLoads::onCreated() {
  for (const auto& o : world().objects())
    if (o.get() != &object() && o->name == object().name && o->keptAcrossLoads() && !o->removing()) {
      world().remove(object());
      return;
    }
  object().keepAcrossLoads();
}

}  // namespace mh::game
