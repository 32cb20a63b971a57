#pragma once
// AiModeSet: one set of attack parameters (close range, long range, ...). The advanced animal AI's
// mode switcher keeps one per mode and copies the chosen one into its AI.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/reflect.h"
#include "engine/core/refs.h"

namespace mh::game {

struct AiModeSet {
  float approachDistance = 2.0f;
  float speed = 4.0f;
  std::vector<ClipRef> attackAnimation{ClipRef{}};
  TemplateRef bulletPrefab;
  Handle<SceneObject> attackPoint;
  float attackCast = 0.3f;
  float comboDelay = 0.3f;
  float attackDelay = 0.5f;
  SoundRef attackVoice;

  template <class D>
  static void describe(D& d) {
    d.field("approachDistance", &AiModeSet::approachDistance).field("speed", &AiModeSet::speed);
    d.field("attackAnimation", &AiModeSet::attackAnimation).field("bulletPrefab", &AiModeSet::bulletPrefab);
    d.field("attackPoint", &AiModeSet::attackPoint).field("attackCast", &AiModeSet::attackCast);
    d.field("comboDelay", &AiModeSet::comboDelay).field("attackDelay", &AiModeSet::attackDelay);
    d.field("attackVoice", &AiModeSet::attackVoice);
  }
};

}  // namespace mh::game
