#pragma once
// Shows a primitive shape at its object: `size` scales the unit shape (see mesh.h) in the object's
// own axes, `material` names a shared material (none: plain `color`), and `color` tints it.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/refs.h"
#include "engine/render/mesh.h"

namespace mh {

class MeshRenderer : public Component {
 public:
  MeshShape shape = MeshShape::Box;
  Vec3 size{1};
  MaterialRef material;
  Color color;
  bool castShadows = true;

  template <class D>
  static void describe(D& d) {
    d.field("shape", &MeshRenderer::shape)
        .field("size", &MeshRenderer::size)
        .field("material", &MeshRenderer::material)
        .field("color", &MeshRenderer::color)
        .field("castShadows", &MeshRenderer::castShadows);
  }
};

}  // namespace mh
