#pragma once
// A marker shown on the minimap at its object's position, drawn with an icon picture. The HUD also
// uses a kind's marker icon as the kind's picture.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh {

class MinimapMarker : public Component {
 public:
  TextureRef icon;
  Color color;
  float size = 1.0f;

  void onCreated() override;

  template <class D>
  static void describe(D& d) {
    d.field("icon", &MinimapMarker::icon).field("color", &MinimapMarker::color).field("size", &MinimapMarker::size);
  }
};

void registerMinimapTypes();

}  // namespace mh
