/*
 * Fills the EventPeers table with functions that act on combat and camera components. Event code
 * can then call through the table without including those classes. Each function looks for its
 * component on the object it is given, and most report through a bool whether it was there.
 */
#include "game/event_hooks.h"

#include "engine/core/scene_object.h"
#include "game/combat/attack_trigger.h"
#include "game/combat/inventory.h"
#include "game/combat/quest_stat.h"
#include "game/combat/status.h"
#include "game/events/event_peers.h"
#include "game/player/arpg_camera.h"

namespace mh::game {

namespace {
// Runs `fn` on the first T of `o`; false when there is none.
template <class T, class Fn>
bool with(SceneObject& o, Fn&& fn) {
  T* c = o.get<T>();
  if (c) fn(*c);
  // True means the component existed and fn ran; it says nothing about whether fn achieved
  // anything.
  return c != nullptr;
}
}  // namespace

// The stored lambdas capture nothing, so they hold no object alive or dangling. The inner ones may
// capture arguments by reference because with() runs them before returning.
void installEventHooks() {
  EventPeers& p = EventPeers::get();
  p.addCash = [](SceneObject& o, int n) { return with<InventoryC>(o, [&](InventoryC& i) { i.cash += n; }); };
  // Points do not enter the totals, so CalculateStatus need not follow.
  p.addSkillPoint = [](SceneObject& o, int n) { return with<StatusC>(o, [&](StatusC& s) { s.skillPoint += n; }); };
  p.addStatusPoint = [](SceneObject& o, int n) { return with<StatusC>(o, [&](StatusC& s) { s.statusPoint += n; }); };
  p.addItem = [](SceneObject& o, int id, int quan) {
    return with<InventoryC>(o, [&](InventoryC& i) { i.AddItem(id, quan); });
  };
  p.addEquipment = [](SceneObject& o, int id) {
    return with<InventoryC>(o, [&](InventoryC& i) { i.AddEquipment(id); });
  };
  p.addQuest = [](SceneObject& o, int id) { return with<QuestStatC>(o, [&](QuestStatC& q) { q.AddQuest(id); }); };
  // SpawnPlayerC reads this name when the player arrives in a map.
  p.setSpawnPointName = [](SceneObject& o, const std::string& name) {
    return with<StatusC>(o, [&](StatusC& s) { s.spawnPointName = name; });
  };
  // Null means either no status or a status whose model is unset or gone.
  p.statusModel = [](SceneObject& o) -> SceneObject* {
    StatusC* s = o.get<StatusC>();
    return s ? s->mainModel.get() : nullptr;
  };
  p.offerInteraction = [](SceneObject& player, SceneObject& offerer, const std::string& msg, const std::string& btn) {
    return with<AttackTriggerC>(player, [&](AttackTriggerC& a) { a.GetActivator(&offerer, msg, btn); });
  };
  p.withdrawInteraction = [](SceneObject& player, SceneObject& offerer) {
    return with<AttackTriggerC>(player, [&](AttackTriggerC& a) { a.RemoveActivator(&offerer); });
  };
  p.setFollowTarget = [](SceneObject& camera, SceneObject* target) {
    return with<ARPGcameraC>(camera, [&](ARPGcameraC& c) { c.SetNewTarget(target); });
  };
  // Calls the camera class directly, unlike the free shakeFollowCamera, which finds it by
  // registered name.
  p.shakeFollowCamera = [](SceneObject& camera, float strength, float duration) {
    return with<ARPGcameraC>(camera, [&](ARPGcameraC& c) { c.Shake(strength, duration); });
  };
}

}  // namespace mh::game
