/*
 * Gathers the separate registration functions into two entry points. registerAllTypes runs the
 * engine's groups and then calls registerGameTypes, so a caller of the first needs no call to the
 * second.
 */
#include "game/register.h"

#include "engine/ads/ad_overlay.h"
#include "engine/anim/register.h"
#include "engine/audio/register.h"
#include "engine/gui/register.h"
#include "engine/minimap/minimap_marker.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/scenery_physics/scenery_colliders.h"
#include "engine/ui/register.h"
#include "game/art/register.h"

#include "game/ads/register.h"
#include "game/combat/register.h"
#include "game/event_hooks.h"
#include "game/events/register.h"
#include "game/frontend/register.h"
#include "game/level-play/register.h"
#include "game/player/register.h"
#include "game/rewards/register.h"
#include "game/shop/register.h"

namespace mh::game {

// Covers the game's own groups only; a scene that also names engine components needs
// registerAllTypes. A new game group belongs in this list, which then reaches both entry points.
void registerGameTypes() {
  art::registerGameArt();
  registerLevelPlayTypes();
  registerCombatTypes();
  registerEventsTypes();
  registerPlayerTypes();
  registerFrontendTypes();
  registerRewardsTypes();
  registerShopTypes();
  // Installs hooks rather than adding a group of types, so it runs with every registration of the
  // game types.
  installEventHooks();
  registerAdsTypes();
}

void registerAllTypes() {
  registerAnimTypes();
  registerAudioTypes();
  registerUiTypes();
  registerGuiTypes();
  registerMinimapTypes();
  registerPhysicsTypes();
  registerRenderTypes();
  registerAdNetworkTypes();
  installSceneryColliders();
  registerGameTypes();
}

}  // namespace mh::game
