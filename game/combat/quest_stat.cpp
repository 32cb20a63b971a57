/*
 * Puts a quest in the first free slot, refusing duplicates and a full list.
 */
#include "game/combat/quest_stat.h"

namespace mh::game {

bool QuestStatC::AddQuest(int id) {
  for (int& slot : questSlot)
    if (slot == id) return false;
  for (int& slot : questSlot)
    if (slot == 0) {
      slot = id;
      return true;
    }
  return false;
}

}  // namespace mh::game
