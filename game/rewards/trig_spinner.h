#pragma once
// TrigSpinner: one segment of the prize wheel. Its trigger volume turns with the wheel; when the
// fixed pointer (a collider tagged "Spinner") enters it, the segment's value becomes the wheel's
// current prize. Field names are bound by scene files: keep their spelling.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class TrigSpinner : public Component {
 public:
  int32_t MyScore = 0;

  void onTriggerEntered(const Contact& contact) override;

  template <class D>
  static void describe(D& d) {
    d.field("MyScore", &TrigSpinner::MyScore);
  }
};

}  // namespace mh::game
