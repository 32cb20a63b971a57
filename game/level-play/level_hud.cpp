/*
 * Rewrites the HUD labels every frame from the preferences store, the controller and the active
 * level. activeLevel finds that level, targetsOf reads its three slots, and onFrame compares each
 * requirement with the stored kill count to build the list of what is missing. No result is kept
 * between frames.
 */
#include "game/level-play/level_hud.h"

#include <cstdlib>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/combat/status.h"
#include "game/keys/keys.h"
#include "game/level-play/game_cntroller.h"
#include "game/level-play/level_manager.h"

namespace mh::game {
namespace {

void setText(const Handle<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

struct Target {
  std::string kind;
  int required = 0;
};

// Returns three entries in slot order even when slots are unused, so an index here matches the one
// in kindNames. An unused slot, or one whose object has no status, gets an empty kind.
std::vector<Target> targetsOf(const LevelManager& level) {
  const std::pair<bool, const Handle<SceneObject>*> slots[] = {{level.isTarget1, &level.TargetIcon1},
                                                               {level.isTarget2, &level.TargetIcon2},
                                                               {level.isTarget3, &level.TargetIcon3}};
  const int required[] = {level.T_1, level.T_2, level.T_3};
  std::vector<Target> out;
  for (size_t i = 0; i < 3; ++i) {
    const SceneObject* kind = slots[i].first ? slots[i].second->get() : nullptr;
    const StatusC* status = kind ? kind->getInChildren<StatusC>(true) : nullptr;
    out.push_back({status ? status->characterName : std::string(), slots[i].first ? required[i] : 0});
  }
  return out;
}

}  // namespace

std::string LevelHud::grouped(int value) {
  // Widened before llabs because the absolute value of the lowest int does not fit in an int.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  // Works from the right so that an inserted comma does not shift the places still to come:
  // 1234567 gets one at 4, then one at 1. Stopping at 0 keeps 123 from becoming ",123".
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), ",");
  return value < 0 ? "-" + digits : digits;
}

LevelManager* LevelHud::activeLevel() {
  GameCntroller* controller = GameCntroller::ins.get();
  if (!controller) return nullptr;
  // The first active entry that holds a LevelManager wins, so list order decides.
  for (const Handle<SceneObject>& level : controller->myLevels)
    if (SceneObject* o = level.get(); o && o->activeSelf())
      if (auto* manager = o->get<LevelManager>()) return manager;
  return nullptr;
}

void LevelHud::onFrame() {
  Prefs& prefs = world().system<Prefs>();
  setText(balanceText, grouped(prefs.get(keys::kTotalScore)) + " points");
  if (const GameCntroller* controller = GameCntroller::ins.get())
    setText(levelText, controller->CurrentLevelIndex == 0 ? "First hunt"
                                                          : "Level " + std::to_string(controller->CurrentLevelIndex));
  const LevelManager* level = activeLevel();
  if (!level) return;
  const std::vector<Target> targets = targetsOf(*level);
  std::string missing;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (i < kindNames.size()) setText(kindNames[i], targets[i].kind);
    // Skipped only after its label has been set, so an unused slot shows a blank name.
    if (targets[i].kind.empty()) continue;
    // With 5 required and 3 killed, 2 are listed; a met or exceeded target gives 0 or less and
    // drops out.
    const int left = targets[i].required - prefs.get(keys::killCounter(targets[i].kind));
    if (left > 0) missing += (missing.empty() ? "" : ", ") + std::to_string(left) + " " + targets[i].kind;
  }
  setText(missingText, missing.empty() ? std::string() : "Still to hunt: " + missing);
}

}  // namespace mh::game
