#pragma once
// What scripted events ask of the pieces above this layer: the player's character status,
// inventory, quest list and attack controller, and the follow camera. Those live in higher
// subsystems that depend on this one, so they install these hooks when the game registers its
// types; an empty hook means the piece is absent, and the step that needs it gives nothing.
#include <functional>
#include <string>

namespace mh {
class SceneObject;
}

namespace mh::game {

struct EventPeers {
  // Each returns false when the player object lacks the piece (no inventory, no status ...).
  std::function<bool(SceneObject& player, int amount)> addCash;
  std::function<bool(SceneObject& player, int amount)> addSkillPoint;
  std::function<bool(SceneObject& player, int amount)> addStatusPoint;
  std::function<bool(SceneObject& player, int id, int quantity)> addItem;
  std::function<bool(SceneObject& player, int id)> addEquipment;
  std::function<bool(SceneObject& player, int id)> addQuest;
  std::function<bool(SceneObject& player, const std::string& name)> setSpawnPointName;
  // The model a character status names, or null (no status, or no model set).
  std::function<SceneObject*(SceneObject& character)> statusModel;
  // The player's attack controller offers (or withdraws) one interaction on its on-screen button.
  // Returns false when the object has no attack controller.
  std::function<bool(SceneObject& player, SceneObject& offerer, const std::string& msg, const std::string& btn)>
      offerInteraction;
  std::function<bool(SceneObject& player, SceneObject& offerer)> withdrawInteraction;
  // The follow camera on `camera`: false when it has none.
  std::function<bool(SceneObject& camera, SceneObject* target)> setFollowTarget;
  std::function<bool(SceneObject& camera, float strength, float duration)> shakeFollowCamera;

  static EventPeers& get();
};

}  // namespace mh::game
