#pragma once
// The action-RPG framework's quest list, held only as far as the character status and the event
// steps use it: its contents are saved with the status and quests are handed to it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class QuestStatC : public Component {
 public:
  std::vector<int> questProgress;  // progress per known quest
  std::vector<int> questSlot;      // quest id per accepted slot (0 = empty)

  bool AddQuest(int id);

  template <class D>
  static void describe(D& d) {
    d.field("questProgress", &QuestStatC::questProgress).field("questSlot", &QuestStatC::questSlot);
  }
};

}  // namespace mh::game
