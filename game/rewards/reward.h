#pragma once
// Reward: one day of the daily-reward calendar, as the calendar shows it. Field names are bound by
// scene files: keep their spelling.
#include <cstdint>
#include <string>

#include "engine/core/reflect.h"
#include "engine/core/refs.h"

namespace mh::game {

struct Reward {
  std::string unit;    // what is won, as the texts name it
  int32_t reward = 0;  // amount; below 1 means an item without an amount
  TextureRef sprite;   // its picture

  // The amount and unit as the core's log names the claimed reward ("150 Points", "Golden Hat").
  std::string describeText() const { return reward >= 1 ? std::to_string(reward) + " " + unit : unit; }

  template <class D>
  static void describe(D& d) {
    d.field("unit", &Reward::unit).field("reward", &Reward::reward).field("sprite", &Reward::sprite);
  }
};

}  // namespace mh::game
