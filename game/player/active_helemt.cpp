/*
 * Activates the hat at the stored index on the first frame, or logs the index when there is no hat
 * to show.
 */
#include "game/player/active_helemt.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/keys/keys.h"

namespace mh::game {

void ActiveHelemtC::onFirstFrame() {
  const int v = world().system<Prefs>().get(keys::kHatsPlayer);
  // The sign is tested before the cast, which would make a negative index huge.
  SceneObject* hat = v >= 0 && size_t(v) < HatsArry.size() ? HatsArry[size_t(v)].get() : nullptr;
  if (!hat) {
    Log::line("ActiveHelemtC on " + object().path() + ": no hat at index " + std::to_string(v));
    return;
  }
  hat->setActive(true);
}

}  // namespace mh::game
