/*
 * Holds the rules that change a character's statistics. CalculateStatus derives attack values and
 * health and mana totals from base, bonus and buff fields, and healing and level-ups rely on those
 * totals. Hits and falls lower health and lead to Death at zero, which reports the loss and swaps
 * the character for its body. Experience runs through gainEXP and LevelUp, which call each other
 * until no level is due. SaveData copies the state to the preferences.
 */
#include "game/combat/status.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/combat/inventory.h"
#include "game/combat/level_reports.h"
#include "game/combat/quest_stat.h"
#include "game/combat/skill_window.h"
#include "game/events/global_condition.h"
#include "game/keys/keys.h"

namespace mh::game {

namespace {
int floorToInt(float v) { return int(std::floor(v)); }
}  // namespace

void StatusC::onFirstFrame() {
  if (!characterName.empty()) object().name = characterName;
  CalculateStatus();
}

// Rebuilds the derived values from their sources, so repeated calls do not stack. Run it after
// changing a source field. Current health and mana are only capped here, never raised.
void StatusC::CalculateStatus() {
  addAtk = atk + buffAtk;
  addMatk = matk + buffMatk;
  totalMaxHealth = addHP + floorToInt(maxHealth);
  totalMaxMana = addMP + maxMana;
  if (health >= totalMaxHealth) health = totalMaxHealth;
  if (mana >= totalMaxMana) mana = totalMaxMana;
}

// Defence is summed at the moment of the hit: 30 against def 5, addDef 3 and buffDef 2 deals 20.
// The returned text is the full damage, even when less health was left.
std::string StatusC::OnDamage(int amount, int /*element*/) {
  const int damage = amount - def - addDef - buffDef;
  health -= damage;
  if (health <= 0) {
    health = 0;
    setEnabled(false);
    dead = true;
    Death();
  }
  return std::to_string(damage);
}

void StatusC::Heal(int hp, int mp) {
  health = std::min(health + hp, totalMaxHealth);
  mana = std::min(mana + mp, totalMaxMana);
}

// Can be reached from hits, falls, reflection or a pet being replaced; the flag lets the first
// call alone take effect.
void StatusC::Death() {
  if (deathRuleRan_) return;
  deathRuleRan_ = true;

  SceneObject& self = object();
  if (!sendMsgWhenDead.empty()) self.send(sendMsgWhenDead);
  if (self.tag == "Player") {
    if (LevelReports* level = LevelReports::listener())
      level->lionDied();
    else
      Log::line("The player died with no level controller in the scene; nothing fails");
  }
  if (self.tag == "Enemy") {
    // The counter is keyed by characterName, so enemies sharing a name share one count.
    world().system<Prefs>().add(keys::killCounter(characterName), 1);
  }
  // Removal is deferred, which is why self can still supply the position and rotation for the
  // body.
  world().remove(self);
  if (!deathBody.empty())
    world().instantiate(deathBody, self.transform().position(), self.transform().rotation());
  else
    Log::line("This Object didn't assign the Death Body");
}

// The amount is a percentage of maxHealth, without addHP or defence: 10 with maxHealth 150 costs
// 15.
void StatusC::FallingDamage(int amount) {
  if (GlobalConditionC::freezeAll) return;
  const int loss = floorToInt(maxHealth) * amount / 100;
  Log::line("Falling " + std::to_string(loss));
  health -= loss;
  if (health <= 0) {
    health = 0;
    Death();
  }
}

void StatusC::gainEXP(int gain) {
  exp += gain;
  if (exp >= maxExp) LevelUp(exp - maxExp);
}

// Expects the experience left after paying for this level, which becomes the new exp.
void StatusC::LevelUp(int remainingEXP) {
  level += 1;
  maxExp = maxExp * 125 / 100;
  maxHealth += 20.0f;
  maxMana += 10;
  exp = remainingEXP;
  statusPoint += 5;
  skillPoint += 1;
  // The refill below reads the totals, so they must first include the raised maximums.
  CalculateStatus();
  health = totalMaxHealth;
  mana = totalMaxMana;
  // Checks whether the remainder pays for another level. With maxExp 100 and exp 250, the first
  // level leaves 150 against 125, the second leaves 25 against 156.
  gainEXP(0);
  // After the nested level-ups above, `level` is the final one.
  if (auto* skills = object().get<SkillWindowC>()) skills->LearnSkillByLevel(level);
}

void StatusC::SaveData() {
  Prefs& prefs = world().system<Prefs>();
  prefs.set(keys::kPreviousSave, 10);
  prefs.set(keys::kTempName, characterName);
  prefs.set(keys::kTempID, characterId);
  prefs.set(keys::kTempPlayerLevel, level);
  prefs.set(keys::kTempPlayerATK, atk);
  prefs.set(keys::kTempPlayerDEF, def);
  prefs.set(keys::kTempPlayerMATK, matk);
  prefs.set(keys::kTempPlayerMDEF, mdef);
  prefs.set(keys::kTempPlayerEXP, exp);
  prefs.set(keys::kTempPlayerMaxEXP, maxExp);
  prefs.set(keys::kTempPlayerMaxHP, maxHealth);
  prefs.set(keys::kTempPlayerMaxMP, maxMana);
  prefs.set(keys::kTempPlayerSTP, statusPoint);
  prefs.set(keys::kTempPlayerSKP, skillPoint);

  // The framework's records are saved only where the character carries them.
  if (auto* inv = object().get<InventoryC>()) {
    prefs.set(keys::kTempCash, inv->cash);
    for (size_t i = 0; i < inv->itemSlot.size(); ++i) {
      prefs.set(keys::tempItem(int(i)), inv->itemSlot[i]);
      // A quantity list shorter than the slot list saves 0 for the slots it lacks.
      prefs.set(keys::tempItemQty(int(i)), i < inv->itemQuantity.size() ? inv->itemQuantity[i] : 0);
    }
    for (size_t i = 0; i < inv->equipment.size(); ++i) prefs.set(keys::tempEquipm(int(i)), inv->equipment[i]);
    prefs.set(keys::kTempWeaEquip, inv->weaponEquip);
    prefs.set(keys::kTempSubEquip, inv->subWeaponEquip);
    prefs.set(keys::kTempArmoEquip, inv->armorEquip);
    prefs.set(keys::kTempAccEquip, inv->accessoryEquip);
  }
  if (auto* quests = object().get<QuestStatC>()) {
    // The entries are keyed by index, so the count is stored beside them.
    prefs.set(keys::kTempQuestSize, int(quests->questProgress.size()));
    for (size_t i = 0; i < quests->questProgress.size(); ++i)
      prefs.set(keys::tempQuestp(int(i)), quests->questProgress[i]);
    prefs.set(keys::kTempQuestSlotSize, int(quests->questSlot.size()));
    for (size_t i = 0; i < quests->questSlot.size(); ++i) prefs.set(keys::tempQuestslot(int(i)), quests->questSlot[i]);
  }
  if (auto* skills = object().get<SkillWindowC>()) {
    for (size_t i = 0; i < skills->skill.size(); ++i) prefs.set(keys::tempSkill(int(i)), skills->skill[i]);
    for (size_t i = 0; i < skills->skillListSlot.size(); ++i)
      prefs.set(keys::tempSkillList(int(i)), skills->skillListSlot[i]);
  }
  Log::line("Saved");
}

}  // namespace mh::game
