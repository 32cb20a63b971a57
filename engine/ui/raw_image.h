#pragma once
// A texture shown as it is (a downloaded picture). `nativeSize` is the texture's own size in pixels,
// recorded by whoever sets the texture; SetNativeSize makes the element's rectangle that size.
#include "engine/core/reflect.h"
#include "engine/core/refs.h"
#include "engine/ui/graphic.h"

namespace mh {

class RawImage : public Graphic {
 public:
  TextureRef texture;
  Vec2 nativeSize{0, 0};

  void setTexture(TextureRef picture, Vec2 pixelSize) {
    texture = std::move(picture);
    nativeSize = pixelSize;
  }
  // Sizes this element's RectTransform (if it has one) to the texture's pixels.
  void SetNativeSize();

  template <class D>
  static void describe(D& d) {
    d.field("texture", &RawImage::texture)
        .field("nativeSize", &RawImage::nativeSize)
        .field("color", &RawImage::color)
        .field("hitTest", &RawImage::hitTest);
    d.op("SetNativeSize", &RawImage::SetNativeSize);
  }
};

}  // namespace mh
