#pragma once
// The action-RPG framework's skill window, held only as far as the character status uses it: its
// contents are saved with the status and a level-up lets it learn.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class SkillWindowC : public Component {
 public:
  std::vector<int> skill;          // equipped skill per shortcut
  std::vector<int> skillListSlot;  // learnt skills
  std::vector<int> learnLevels;    // level at which skill i of skillListSlot becomes learnt
  int learntUpToLevel = 0;         // the level last handed to LearnSkillByLevel

  void LearnSkillByLevel(int level) { learntUpToLevel = level; }

  template <class D>
  static void describe(D& d) {
    d.field("skill", &SkillWindowC::skill).field("skillListSlot", &SkillWindowC::skillListSlot);
    d.field("learnLevels", &SkillWindowC::learnLevels);
    d.op("LearnSkillByLevel", &SkillWindowC::LearnSkillByLevel);
  }
};

}  // namespace mh::game
