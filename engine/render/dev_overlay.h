#pragma once
// The developer overlay (F12): frame time, object and draw counts, the scene's objects and an
// inspector of the selected object's transform and component fields, read by name through the
// reflection declarations. Drawn as ImGui windows inside the UiPainter's frame.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace mh {

class World;
class SceneObject;

struct OverlayStats {
  float frameSeconds = 0;
  size_t drawItems = 0, drawn = 0, batches = 0;
};

class DevOverlay {
 public:
  bool visible() const { return visible_; }
  void toggle() { visible_ = !visible_; }
  void select(SceneObject* object) { selected_ = object; }

  void draw(World& world, const OverlayStats& stats);

  // The object's components and their fields as text lines ("Camera.fieldOfView = 60"), the way
  // the inspector shows them.
  static std::vector<std::string> inspect(const SceneObject& object);

 private:
  bool visible_ = false;
  Handle<SceneObject> selected_;
  char filter_[64] = {};
  std::deque<float> history_;
};

}  // namespace mh
