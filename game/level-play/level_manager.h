#pragma once
// LevelManager: what one level asks of the player (up to three kinds of animal, each with a count),
// its HUD icons, counters and progress bar, and the one success report when every count is met.
// Kills are counted in the preferences store under each kind's character name.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mh::game {

class LevelManager : public Component {
 public:
  bool isTarget1 = false, isTarget2 = false, isTarget3 = false;
  Handle<SceneObject> TargetIcon1, TargetIcon2, TargetIcon3;
  int T_1 = 0, T_2 = 0, T_3 = 0;
  std::string _saveCount1, _saveCount2, _saveCount3;
  Handle<Image> Icon1, Icon2, Icon3;
  Handle<Text> _counter1, _counter2, _counter3;
  Handle<Image> ProgressBar;
  float MaxLevelValue = 0;
  int LevelBarValue = 0;
  bool IsQuestLevel = true;
  bool isLevelCompleted = false;

  void Reset();
  void Set_SavedOnStart();
  void Func_CounterEnemy();
  void CounterValuesBar();

  void onCreated() override { Reset(); }
  void onFirstFrame() override { Set_SavedOnStart(); }
  void onFrame() override {
    CounterValuesBar();
    Func_CounterEnemy();
  }

  template <class D>
  static void describe(D& d) {
    d.field("isTarget1", &LevelManager::isTarget1).field("isTarget2", &LevelManager::isTarget2);
    d.field("isTarget3", &LevelManager::isTarget3);
    d.field("TargetIcon1", &LevelManager::TargetIcon1).field("TargetIcon2", &LevelManager::TargetIcon2);
    d.field("TargetIcon3", &LevelManager::TargetIcon3);
    d.field("T_1", &LevelManager::T_1).field("T_2", &LevelManager::T_2).field("T_3", &LevelManager::T_3);
    d.field("_saveCount1", &LevelManager::_saveCount1).field("_saveCount2", &LevelManager::_saveCount2);
    d.field("_saveCount3", &LevelManager::_saveCount3);
    d.field("Icon1", &LevelManager::Icon1).field("Icon2", &LevelManager::Icon2).field("Icon3", &LevelManager::Icon3);
    d.field("_counter1", &LevelManager::_counter1).field("_counter2", &LevelManager::_counter2);
    d.field("_counter3", &LevelManager::_counter3).field("ProgressBar", &LevelManager::ProgressBar);
    d.field("MaxLevelValue", &LevelManager::MaxLevelValue).field("LevelBarValue", &LevelManager::LevelBarValue);
    d.field("IsQuestLevel", &LevelManager::IsQuestLevel).field("isLevelCompleted", &LevelManager::isLevelCompleted);
    d.op("Reset", &LevelManager::Reset);
  }

 private:
  struct Slot {
    bool used;
    SceneObject* target;
    int required;
    std::string& key;
    Image* icon;
    Text* counter;
  };
  Slot targetSlot(int n);  // target slot 1, 2 or 3
};

}  // namespace mh::game
