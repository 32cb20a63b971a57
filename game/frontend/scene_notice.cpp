/*
 * Builds a notice from code: a root with a canvas, a band under it and a text under the band.
 * show() adds the SceneNotice component last, and that component's first frame starts Fade, so the
 * time on show counts from there and not from the call to show().
 */
#include "game/frontend/scene_notice.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace mh::game {

SceneNotice& SceneNotice::show(World& world, const std::string& text) {
  if (SceneObject* old = world.findPath(kObjectName)) world.remove(*old);
  SceneObject& root = world.create(kObjectName);
  root.tag = kObjectName;  // so that a script can count the notices on show
  auto& canvas = root.add<Canvas>();
  canvas.sortOrder = 29000;  // over the scene's own panels, under an ad
  canvas.referenceResolution = {1280, 720};
  auto& whole = root.add<RectTransform>();
  whole.anchorMin = {0, 0}, whole.anchorMax = {1, 1}, whole.size = {0, 0};

  SceneObject& band = world.create("Band", &root);
  auto& r = band.add<RectTransform>();
  // The anchors are fractions of the parent: at 1280 by 720 the band is 1024 wide and about 86
  // high.
  r.anchorMin = {0.1f, 0.82f}, r.anchorMax = {0.9f, 0.94f}, r.size = {0, 0};
  band.add<Image>().color = {0.05f, 0.05f, 0.08f, 0.85f};
  SceneObject& label = world.create("Text", &band);
  auto& lr = label.add<RectTransform>();
  lr.anchorMin = {0, 0}, lr.anchorMax = {1, 1}, lr.size = {0, 0};
  auto& t = label.add<Text>();
  t.text = text, t.fontSize = 28, t.alignment = TextAlignment::Centre;
  return root.add<SceneNotice>();
}

Sequence SceneNotice::Fade() {
  co_await realSeconds(kSeconds);
  // Removes the root this component sits on, so keep it the last step.
  world().remove(object());
}

}  // namespace mh::game
