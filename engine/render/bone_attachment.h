#pragma once
// Fixes its object to a bone of the nearest model above it (a hat on a head bone): the
// object is drawn at the posed bone, its own transform read relative to the bone.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh {

class BoneAttachment : public Component {
 public:
  std::string bone;

  template <class D>
  static void describe(D& d) {
    d.field("bone", &BoneAttachment::bone);
  }
};

}  // namespace mh
