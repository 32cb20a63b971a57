#include "game/events/player_activate_event.h"

#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/events/button_prompts.h"
#include "game/events/event_activator.h"
#include "game/events/global_condition.h"

namespace mh::game {

SceneObject* PlayerActivateEvent::facing() {
  const Vec3 origin = transform().position() + Vec3(0, rayHeight, 0);
  auto hit = world().system<Physics>().rayCast(origin, transform().forward(), checkDistance);
  if (!hit || !hit->object || hit->tag != "TriggerEvent") return nullptr;
  return hit->object;
}

void PlayerActivateEvent::onFrame() {
  if (GlobalConditionC::freezeAll) return;
  const Input& in = world().system<Input>();
  // Return and the "Interact" button (the gamepad's Back) start events too; the trigger key is
  // what the prompt names.
  if (in.keyDown(triggerKey) || in.keyDown("return") || in.buttonDown("Interact")) ActivateEvent();
  showUi = facing() != nullptr;
}

void PlayerActivateEvent::ActivateEvent() {
  SceneObject* thing = facing();
  if (!thing) return;
  if (auto* activator = thing->getInParents<EventActivator>()) activator->ActivateTrigger();
}

void PlayerActivateEvent::onGui() {
  if (!showUi || GlobalConditionC::freezeAll) return;
  Gui* found = world().findSystem<Gui>();
  if (!found || !found->inPass()) return;  // no GUI in this world (a tool, a test)
  Gui& gui = *found;
  const float left = float(gui.screenWidth() / 2 - 50);
  const float top = float(gui.screenHeight() - 65);
  // The key, or the pad's button while the player is on a pad ("[View] Check").
  const std::string prompt = "[" + promptLabel(world(), triggerKey, "Interact") + "] Check";
  // A dark copy just below and to the right keeps pale text readable over snow or sky.
  GuiStyle shadow = textStyle;
  shadow.textColor = {0, 0, 0, 0.7f * textStyle.textColor.a};
  gui.label({left + 2, top + 2, 100, 50}, prompt, shadow);
  gui.label({left, top, 100, 50}, prompt, textStyle);
}

}  // namespace mh::game
