/*
 * Saves the player's consent answer, then asks for the return scene to be loaded.
 */
#include "game/ads/ad_consent.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"

namespace mh::game {

void AdConsent::Answer(bool accepted) {
  world().system<Prefs>().set(kConsentKey, accepted ? 1 : 0);
  world().loadScene(returnScene);
}

}  // namespace mh::game
