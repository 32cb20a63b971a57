#pragma once
// MoveImage: slides a UI picture to a position and/or resizes it, every frame, at set speeds. The
// flags are never cleared here: once there, the picture stays.
//
// The type and field names are bound by scene files; keep them as they are.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class MoveImage : public Component {
 public:
  bool onMoving = false;
  bool onScaling = false;
  Vec3 destinationPosition{0};  // x, y: the anchored position; z shortens the planar step
  Vec2 size{100, 100};
  float speed = 5;
  float scalingSpeed = 5;

  // Lands on the destination and size at once (a skipped event).
  void finishNow();

  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("onMoving", &MoveImage::onMoving).field("onScaling", &MoveImage::onScaling);
    d.field("destinationPosition", &MoveImage::destinationPosition).field("size", &MoveImage::size);
    d.field("speed", &MoveImage::speed).field("scalingSpeed", &MoveImage::scalingSpeed);
  }
};

}  // namespace mh::game
