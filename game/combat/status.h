#pragma once
// StatusC: the one character status of every fighting or hunted character: statistics, health and
// mana, experience, the damage rule and the death rule (through which level play learns of deaths).
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

// Base statistics at one level of a levelled character (pets use two of them).
struct StatusParam {
  int atk = 5, def = 5, matk = 5, mdef = 5, maxHealth = 100, maxMana = 100;
  template <class D>
  static void describe(D& d) {
    d.field("atk", &StatusParam::atk).field("def", &StatusParam::def).field("matk", &StatusParam::matk);
    d.field("mdef", &StatusParam::mdef).field("maxHealth", &StatusParam::maxHealth);
    d.field("maxMana", &StatusParam::maxMana);
  }
};

// Resistances held by equipment records.
struct Resist {
  int poisonResist = 0, silenceResist = 0, webResist = 0, stunResist = 0;
  template <class D>
  static void describe(D& d) {
    d.field("poisonResist", &Resist::poisonResist).field("silenceResist", &Resist::silenceResist);
    d.field("webResist", &Resist::webResist).field("stunResist", &Resist::stunResist);
  }
};

struct HiddenStat {
  bool doubleJump = false;
  int drainTouch = 0, autoGuard = 0, mpReduce = 0;
  template <class D>
  static void describe(D& d) {
    d.field("doubleJump", &HiddenStat::doubleJump).field("drainTouch", &HiddenStat::drainTouch);
    d.field("autoGuard", &HiddenStat::autoGuard).field("mpReduce", &HiddenStat::mpReduce);
  }
};

class StatusC : public Component {
 public:
  int myDeadPoints = 0;
  std::string characterName;
  int characterId = 0;
  int level = 1;
  int atk = 0;
  int def = 0;
  int matk = 0;
  int mdef = 0;
  int exp = 0;
  int maxExp = 100;
  float maxHealth = 100.0f;
  int totalMaxHealth = 100;
  int health = 100;
  int maxMana = 100;
  int totalMaxMana = 100;
  int mana = 100;
  int statusPoint = 0;
  int skillPoint = 0;
  bool dead = false;
  bool immortal = false;
  Handle<SceneObject> mainModel;
  int addAtk = 0;
  int addDef = 0;
  int addMatk = 0;
  int addMdef = 0;
  int addHP = 0;
  int addMP = 0;
  TemplateRef deathBody;
  std::string spawnPointName;
  int buffAtk = 0;
  int buffDef = 0;
  int buffMatk = 0;
  int buffMdef = 0;
  bool useMecanim = false;
  std::string sendMsgWhenDead;
  bool canControl = true;

  void CalculateStatus();
  // Applies one hit; returns the damage dealt as decimal text.
  std::string OnDamage(int amount, int element);
  void Heal(int hp, int mp);
  void Death();
  void FallingDamage(int amount);
  void gainEXP(int gain);
  void LevelUp(int remainingEXP);
  void SaveData();

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("myDeadPoints", &StatusC::myDeadPoints).field("characterName", &StatusC::characterName);
    d.field("characterId", &StatusC::characterId).field("level", &StatusC::level);
    d.field("atk", &StatusC::atk).field("def", &StatusC::def).field("matk", &StatusC::matk);
    d.field("mdef", &StatusC::mdef).field("exp", &StatusC::exp).field("maxExp", &StatusC::maxExp);
    d.field("maxHealth", &StatusC::maxHealth).field("totalMaxHealth", &StatusC::totalMaxHealth);
    d.field("health", &StatusC::health).field("maxMana", &StatusC::maxMana);
    d.field("totalMaxMana", &StatusC::totalMaxMana).field("mana", &StatusC::mana);
    d.field("statusPoint", &StatusC::statusPoint).field("skillPoint", &StatusC::skillPoint);
    d.field("dead", &StatusC::dead).field("immortal", &StatusC::immortal);
    d.field("mainModel", &StatusC::mainModel);
    d.field("addAtk", &StatusC::addAtk).field("addDef", &StatusC::addDef).field("addMatk", &StatusC::addMatk);
    d.field("addMdef", &StatusC::addMdef).field("addHP", &StatusC::addHP).field("addMP", &StatusC::addMP);
    d.field("deathBody", &StatusC::deathBody).field("spawnPointName", &StatusC::spawnPointName);
    d.field("buffAtk", &StatusC::buffAtk).field("buffDef", &StatusC::buffDef);
    d.field("buffMatk", &StatusC::buffMatk).field("buffMdef", &StatusC::buffMdef);
    d.field("useMecanim", &StatusC::useMecanim).field("sendMsgWhenDead", &StatusC::sendMsgWhenDead);
    d.field("canControl", &StatusC::canControl);
    d.op("CalculateStatus", &StatusC::CalculateStatus).op("Death", &StatusC::Death);
    d.op("FallingDamage", &StatusC::FallingDamage).op("gainEXP", &StatusC::gainEXP);
    d.op("SaveData", &StatusC::SaveData);
  }

 private:
  // The death rule runs once per character: a hit that lands after health reached 0, before the
  // removal takes effect, must not count a second kill or leave a second body.
  bool deathRuleRan_ = false;
};

}  // namespace mh::game
