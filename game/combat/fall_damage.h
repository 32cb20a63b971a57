#pragma once
// FallDamage: how a character's controller turns a long fall into falling damage. The controller
// measures the time in the air and the height it fell from, and calls Landed on touching down.
#include "engine/core/reflect.h"
#include "engine/physics/character_mover.h"

namespace mh::game {

class StatusC;

struct FallDamage {
  bool enable = false;
  float minSurviveFall = 0.45f;  // seconds in the air that never hurt
  int damageForSeconds = 30;     // percent of base maximum health per second of fall
  Handle<CharacterMover> controller;
  float surviveHeight = 0.3f;  // height loss that never hurts
  TemplateRef hitEffect;

  // Percent of base maximum health a fall of `airborneSeconds` costs, once it counts as a fall.
  int damagePercent(float airborneSeconds) const;
  // Applies the fall to `status` if it hurts: enabled, long enough and deep enough. Returns
  // whether it hurt. The caller restarts its airborne time afterwards.
  bool Landed(StatusC& status, float airborneSeconds, float fallStartHeight, float landingHeight) const;

  template <class D>
  static void describe(D& d) {
    d.field("enable", &FallDamage::enable).field("minSurviveFall", &FallDamage::minSurviveFall);
    d.field("damageForSeconds", &FallDamage::damageForSeconds).field("controller", &FallDamage::controller);
    d.field("surviveHeight", &FallDamage::surviveHeight).field("hitEffect", &FallDamage::hitEffect);
  }
};

}  // namespace mh::game
