/*
 * Stores items and equipment in fixed numbers of slots, where id 0 marks a free one; a full list
 * refuses the newcomer.
 */
#include "game/combat/inventory.h"

namespace mh::game {

bool InventoryC::AddItem(int id, int quan) {
  for (size_t i = 0; i < itemSlot.size(); ++i) {
    if (itemSlot[i] != id) continue;
    if (itemQuantity.size() <= i) itemQuantity.resize(i + 1);
    itemQuantity[i] += quan;
    return true;
  }
  // Runs only when no slot holds the id yet, so an item stays in one stack.
  for (size_t i = 0; i < itemSlot.size(); ++i) {
    if (itemSlot[i] != 0) continue;
    itemSlot[i] = id;
    if (itemQuantity.size() <= i) itemQuantity.resize(i + 1);
    itemQuantity[i] = quan;
    return true;
  }
  return false;
}

bool InventoryC::AddEquipment(int id) {
  for (int& slot : equipment)
    if (slot == 0) {
      slot = id;
      return true;
    }
  return false;
}

}  // namespace mh::game
