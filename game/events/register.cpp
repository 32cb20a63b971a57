/*
 * Makes the event components known to the type registry and sets up the buttons they listen to.
 * registerEventsTypes is the single entry point: it binds the buttons first, then adds each type
 * under a string equal to its class name.
 */
#include "game/events/register.h"

#include "engine/input/input.h"

#include "game/events/animate_text.h"
#include "game/events/dont_destroy_onload.h"
#include "game/events/event_activator.h"
#include "game/events/event_setting.h"
#include "game/events/event_skipper.h"
#include "game/events/fade_image.h"
#include "game/events/full_screen_option.h"
#include "game/events/global_condition.h"
#include "game/events/keep_one_across_loads.h"
#include "game/events/key_shortcut.h"
#include "game/events/key_toggle.h"
#include "game/events/load_scene_on_start.h"
#include "game/events/lock_mouse.h"
#include "game/events/minimap_on_off.h"
#include "game/events/move_image.h"
#include "game/events/moving_looking_event.h"
#include "game/events/pe_destory_timed.h"
#include "game/events/player_activate_event.h"
#include "game/events/rotate_object.h"
#include "game/events/set_animation_speed.h"
#include "game/events/shake_camera.h"
#include "game/events/show_tip.h"
#include "game/events/spawn_condition.h"
#include "game/events/spawn_condition_bool.h"
#include "game/events/unparent.h"
#include "game/events/up_down_object.h"
#include "game/events/upper_body_animation_mix.h"

namespace mh::game {

namespace {
// The buttons events listen to: "Interact" starts the event in front of the player (besides "e"
// and Return), "Skip" skips an event that holds the game.
void bindEventButtons() {
  // The flag lasts for the whole process, so calling registerEventsTypes again does not hand Input
  // the same callback twice.
  static bool bound = false;
  if (bound) return;
  bound = true;
  // No Input is at hand here, so the bindings are given as a callback that receives the one to set
  // up.
  Input::addDefaultBindings([](Input& in) {
    in.bindPadButton("back", "Interact");
    in.bindPadButton("b", "Skip");
    in.bindKeyToButton("escape", "Skip");
  });
}
}  // namespace

void registerEventsTypes() {
  bindEventButtons();
  auto& types = TypeRegistry::global();
  // Scene files refer to components by these strings, so renaming a class must leave its string as
  // it is, or scenes that use it no longer match. A new component needs its include above and a
  // line here; the list is kept in alphabetical order.
  types.add<AnimateText>("AnimateText");
  types.add<DontDestroyOnloadC>("DontDestroyOnloadC");
  types.add<EventActivator>("EventActivator");
  types.add<EventSetting>("EventSetting");
  types.add<EventSkipper>("EventSkipper");
  types.add<FadeImage>("FadeImage");
  types.add<FullScreenOption>("FullScreenOption");
  types.add<GlobalConditionC>("GlobalConditionC");
  types.add<KeepOneAcrossLoads>("KeepOneAcrossLoads");
  types.add<KeyShortcut>("KeyShortcut");
  types.add<KeyToggle>("KeyToggle");
  types.add<LoadSceneOnStart>("LoadSceneOnStart");
  types.add<LockMouseC>("LockMouseC");
  types.add<MinimapOnOffC>("MinimapOnOffC");
  types.add<MoveImage>("MoveImage");
  types.add<MovingLookingEvent>("MovingLookingEvent");
  // It has no behaviour but is registered all the same, because scenes name it; the odd spelling
  // is part of that name.
  types.add<PEDestoryTimed>("PEDestoryTimed");
  types.add<PlayerActivateEvent>("PlayerActivateEvent");
  types.add<RotateObjectC>("RotateObjectC");
  types.add<SetAnimationSpeedC>("SetAnimationSpeedC");
  types.add<ShakeCameraC>("ShakeCameraC");
  types.add<ShowTip>("ShowTip");
  types.add<SpawnCondition>("SpawnCondition");
  types.add<SpawnConditionBool>("SpawnConditionBool");
  types.add<Unparent>("Unparent");
  types.add<UpDownObjectC>("UpDownObjectC");
  types.add<UpperBodyAnimationMixC>("UpperBodyAnimationMixC");
}

}  // namespace mh::game
