#pragma once
// The action-RPG framework's inventory, held only as far as the character status and the event
// steps use it: its contents are saved with the status and items are handed to it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class InventoryC : public Component {
 public:
  int cash = 0;
  std::vector<int> itemSlot;      // item id per inventory slot (0 = empty)
  std::vector<int> itemQuantity;  // quantity per inventory slot
  std::vector<int> equipment;     // item id per equipment bag slot
  int weaponEquip = 0, subWeaponEquip = 0, armorEquip = 0, accessoryEquip = 0;

  // Puts `quan` of item `id` into its slot or the first empty one; false when the bag is full.
  bool AddItem(int id, int quan);
  bool AddEquipment(int id);

  template <class D>
  static void describe(D& d) {
    d.field("cash", &InventoryC::cash).field("itemSlot", &InventoryC::itemSlot);
    d.field("itemQuantity", &InventoryC::itemQuantity).field("equipment", &InventoryC::equipment);
    d.field("weaponEquip", &InventoryC::weaponEquip).field("subWeaponEquip", &InventoryC::subWeaponEquip);
    d.field("armorEquip", &InventoryC::armorEquip).field("accessoryEquip", &InventoryC::accessoryEquip);
  }
};

}  // namespace mh::game
