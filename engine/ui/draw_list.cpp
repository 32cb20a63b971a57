/*
 * Flattens a finished layout into the pictures and text runs the renderer draws. Nodes arrive in
 * draw order and are copied in that order, so the list needs no sorting of its own. Each item
 * takes its place, clip and turn from the node and its look from one component, so an element with
 * two graphics gives two items on the same rectangle.
 */
#include "engine/ui/draw_list.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/raw_image.h"

namespace mh {

std::vector<UiDrawItem> buildDrawList(const UiLayout& layout) {
  std::vector<UiDrawItem> items;
  for (const UiNode& node : layout.nodes()) {
    // An element's graphics draw in the order they were added to it.
    for (const auto& component : node.object->components()) {
      if (!component->isActiveAndEnabled()) continue;
      UiDrawItem item;
      item.source = node.object;
      item.rect = node.rect;
      item.clip = node.clip;
      item.overGui = node.overGui;
      item.turn = node.turn;
      if (const auto* image = dynamic_cast<const Image*>(component.get())) {
        item.color = image->color;
        item.texture = image->sprite;
        item.fill = image->drawnFill();
        item.fillMethod = image->fillMethod;
      } else if (const auto* raw = dynamic_cast<const RawImage*>(component.get())) {
        item.color = raw->color;
        item.texture = raw->texture;
      } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
        item.kind = UiDrawItem::Kind::Text;
        item.color = text->color;
        item.text = text->text;
        item.font = text->font;
        // The vertical scale alone sets the size: 20 under a scale of (1, 2) gives 40 pixels.
        item.fontSize = float(text->fontSize) * node.scale.y;
        item.alignment = text->alignment;
        item.wrap = text->wrap;
      } else {
        // Controls, layouts and other components that draw nothing add no item.
        continue;
      }
      items.push_back(std::move(item));
    }
  }
  return items;
}

}  // namespace mh
