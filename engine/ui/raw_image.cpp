/*
 * Copies the recorded texture size into the object's RectTransform, leaving anchors and position
 * alone.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace mh {

void RawImage::SetNativeSize() {
  if (RectTransform* rect = object().get<RectTransform>()) rect->size = nativeSize;
}

}  // namespace mh
