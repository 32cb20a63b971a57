#pragma once
// Second placements for screens taller than they are wide (a phone held upright). A screen laid out
// for landscape puts a panel beside the scene; upright, the same panel belongs under it, which
// anchors and canvas scaling alone cannot do. Each component keeps the placement its object was
// given as the landscape one and switches whenever the screen's orientation changes.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/ui/rect_transform.h"

namespace mh {

// The RectTransform on the same object takes these values on an upright screen.
class PortraitRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 size{100, 100};

  void onCreated() override;
  void onFrame() override { apply(); }

  template <class D>
  static void describe(D& d) {
    d.field("anchorMin", &PortraitRect::anchorMin).field("anchorMax", &PortraitRect::anchorMax);
    d.field("pivot", &PortraitRect::pivot).field("position", &PortraitRect::position);
    d.field("size", &PortraitRect::size);
  }

 private:
  void apply();
  struct Placement {
    Vec2 anchorMin, anchorMax, pivot, position, size;
  };
  Placement landscape_{};
  std::optional<bool> upright_;
};

// The object's local position and rotation (Euler degrees) on an upright screen: a camera framing
// a scene for the other orientation. Nothing else should move the object.
class PortraitPose : public Component {
 public:
  Vec3 position{0};
  Vec3 rotation{0};

  void onCreated() override;
  void onFrame() override { apply(); }

  template <class D>
  static void describe(D& d) {
    d.field("position", &PortraitPose::position).field("rotation", &PortraitPose::rotation);
  }

 private:
  void apply();
  Vec3 landscapePosition_{0};
  Vec3 landscapeRotation_{0};
  std::optional<bool> upright_;
};

// Whether the world's screen is taller than it is wide.
bool uprightScreen(World& world);

}  // namespace mh
