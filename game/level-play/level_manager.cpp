/*
 * Tracks up to three hunting targets against kill counts in the preferences store and reports
 * success once. Order matters: Reset clears the counts on creation, Set_SavedOnStart fills in the
 * counter keys on the first frame, and the per-frame calls read the counts through those keys.
 * targetSlot lets the loops treat the numbered fields as a list.
 */
#include "game/level-play/level_manager.h"

#include "engine/core/world.h"
#include "engine/minimap/minimap_marker.h"
#include "engine/prefs/prefs.h"
#include "game/combat/status.h"
#include "game/keys/keys.h"
#include "game/level-play/game_cntroller.h"

namespace mh::game {

namespace {

// The kind a slot targets: the first character status on its representative animal or on that
// animal's active descendants.
StatusC* kindOf(SceneObject* target) {
  if (!target) return nullptr;
  if (auto* s = target->get<StatusC>()) return s;
  for (SceneObject* child : target->children())
    if (auto* s = child->getInChildren<StatusC>()) return s;
  return nullptr;
}

std::string kindName(SceneObject* target) {
  StatusC* s = kindOf(target);
  return s ? s->characterName : std::string();
}

}  // namespace

LevelManager::Slot LevelManager::targetSlot(int n) {
  switch (n) {
    case 1: return {isTarget1, TargetIcon1.get(), T_1, _saveCount1, Icon1.get(), _counter1.get()};
    case 2: return {isTarget2, TargetIcon2.get(), T_2, _saveCount2, Icon2.get(), _counter2.get()};
    default: return {isTarget3, TargetIcon3.get(), T_3, _saveCount3, Icon3.get(), _counter3.get()};
  }
}

void LevelManager::Reset() {
  Prefs& prefs = world().system<Prefs>();
  for (int n = 1; n <= 3; ++n) {
    Slot s = targetSlot(n);
    // The name is worked out afresh because the _saveCount keys are not assigned until
    // Set_SavedOnStart.
    if (s.used) prefs.set(keys::killCounter(kindName(s.target)), 0);
  }
}

void LevelManager::Set_SavedOnStart() {
  for (int n = 1; n <= 3; ++n) {
    Slot s = targetSlot(n);
    if (!s.used) continue;
    s.key = kindName(s.target);
    if (s.icon) s.icon->object().setActive(true);
    if (s.counter) s.counter->object().setActive(true);
    if (s.icon && s.target)
      if (auto* marker = s.target->getInChildren<MinimapMarker>(true)) s.icon->sprite = marker->icon;
  }
  MaxLevelValue = float(T_1 + T_2 + T_3);
}

void LevelManager::Func_CounterEnemy() {
  if (!IsQuestLevel) return;
  Prefs& prefs = world().system<Prefs>();
  int counts[3];
  for (int n = 1; n <= 3; ++n) {
    Slot s = targetSlot(n);
    counts[n - 1] = prefs.get(keys::killCounter(s.key));
    if (s.counter) s.counter->text = std::to_string(counts[n - 1]) + " / " + std::to_string(s.required);
  }
  // onFrame updates the bar before calling this, so the bar shows a new sum one frame later.
  LevelBarValue = counts[0] + counts[1] + counts[2];
  // Each count must meet its own number: with 3 and 3 required, 5 and 1 do not complete the level
  // although the sum is 6. The flag stops the report from repeating on later frames.
  if (counts[0] >= T_1 && counts[1] >= T_2 && counts[2] >= T_3 && !isLevelCompleted) {
    if (GameCntroller* controller = GameCntroller::ins.get()) controller->CanLevelUp(true);
    isLevelCompleted = true;
  }
}

void LevelManager::CounterValuesBar() {
  // A level that asks for nothing shows an empty bar instead of dividing by zero.
  if (Image* bar = ProgressBar.get()) bar->fill = MaxLevelValue > 0 ? float(LevelBarValue) / MaxLevelValue : 0.0f;
}

}  // namespace mh::game
