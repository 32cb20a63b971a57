/*
 * Keeps one set of hooks, built empty on the first call.
 */
#include "engine/render/scenery_bodies.h"

namespace mh {

SceneryBodies& SceneryBodies::global() {
  static SceneryBodies bodies;
  return bodies;
}

}  // namespace mh
