/*
 * Adds the player-side component types to the global TypeRegistry, each under a string name.
 */
#include "game/player/register.h"

#include "game/player/active_helemt.h"
#include "game/player/arpg_camera.h"
#include "game/player/idle_player.h"
#include "game/player/my_animations.h"
#include "game/player/my_player.h"
#include "game/player/my_player_controll.h"
#include "game/player/my_player_rotation.h"
#include "game/player/player_attributes.h"
#include "game/player/player_health_bar.h"
#include "game/player/player_hud_link.h"
#include "game/player/player_melee.h"
#include "game/player/player_rotation.h"

namespace mh::game {

// Each string repeats its class name, odd spellings such as "ActiveHelemtC" included. The string
// is the name the registry is given, so renaming a class in C++ is no reason to change it: data
// that refers to the old name would no longer match.
void registerPlayerTypes() {
  auto& types = TypeRegistry::global();
  types.add<ARPGcameraC>("ARPGcameraC");
  types.add<ActiveHelemtC>("ActiveHelemtC");
  types.add<IdlePlayerC>("IdlePlayerC");
  types.add<MyAnimations>("MyAnimations");
  types.add<MyPlayer>("MyPlayer");
  types.add<MyPlayerControll>("MyPlayerControll");
  types.add<MyPlayerRotation>("MyPlayerRotation");
  types.add<PlayerAttributes>("PlayerAttributes");
  types.add<PlayerHealthBar>("PlayerHealthBar");
  types.add<PlayerHudLinkC>("PlayerHudLinkC");
  types.add<PlayerMelee>("PlayerMelee");
  types.add<PlayerRotationC>("PlayerRotationC");
}

}  // namespace mh::game
