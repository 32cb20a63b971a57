#pragma once
// The action-RPG framework's inventory, quest list and skill window, held only as far as the
// character status and the event steps use them: their contents are saved with the status, items
// and quests are handed to them, and a level-up lets the skill window learn.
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
