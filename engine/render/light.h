#pragma once
// The scene's sun: a directional light shining along its object's forward axis. The renderer uses
// the first active one; with none, a default sun from above and behind.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh {

class Light : public Component {
 public:
  Color color{1, 0.96f, 0.88f, 1};
  float intensity = 1;
  bool shadows = true;

  template <class D>
  static void describe(D& d) {
    d.field("color", &Light::color).field("intensity", &Light::intensity).field("shadows", &Light::shadows);
  }
};

}  // namespace mh
