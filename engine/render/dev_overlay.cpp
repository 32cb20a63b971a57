/*
 * Draws an ImGui window with frame timing, draw counts, a filterable list of scene objects and the
 * details of the chosen one. draw() runs once a frame with fresh stats and does nothing while
 * hidden, so the timing history grows only while the window shows. A click in the list sets the
 * selection, which the lower half reads in the same frame, and inspect() supplies the field lines
 * there.
 */
#include "engine/render/dev_overlay.h"

#include <imgui.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace mh {

std::vector<std::string> DevOverlay::inspect(const SceneObject& object) {
  std::vector<std::string> lines;
  for (const auto& c : object.components()) {
    const TypeInfo* type = TypeRegistry::global().of(*c);
    if (!type) {
      lines.push_back("(unregistered component)");
      continue;
    }
    // A field that cannot be read still gets a line, carrying the error text in place of its
    // value, so one bad field does not hide the rest.
    lines.push_back(type->name + (c->isEnabled() ? "" : " (disabled)"));
    for (const FieldInfo& f : type->fields) {
      Value v;
      std::string error;
      if (getField(*c, f.name, v, &error))
        lines.push_back(type->name + "." + f.name + " = " + v.describe());
      else
        lines.push_back(type->name + "." + f.name + ": " + error);
    }
  }
  return lines;
}

void DevOverlay::draw(World& world, const OverlayStats& stats) {
  if (!visible_) return;
  history_.push_back(stats.frameSeconds);
  if (history_.size() > 120) history_.pop_front();
  // The average covers at most the last 120 drawn frames. The push above comes first, so the size
  // is at least 1 and the division is sound.
  const float average = std::accumulate(history_.begin(), history_.end(), 0.0f) / float(history_.size());

  ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(420, 520), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Developer (F12)")) {
    ImGui::Text("Frame %.2f ms (average %.2f ms, %.0f fps)", stats.frameSeconds * 1000, average * 1000,
                average > 0 ? 1 / average : 0);
    ImGui::Text("Scene \"%s\": %zu objects", world.sceneName().c_str(), world.objects().size());
    ImGui::Text("Draw items %zu, visible %zu, instanced draws %zu", stats.drawItems, stats.drawn, stats.batches);
    ImGui::Separator();
    ImGui::InputText("Filter", filter_, sizeof filter_);
    if (ImGui::BeginChild("objects", ImVec2(0, 180), true)) {
      for (const auto& owned : world.objects()) {
        const SceneObject& o = *owned;
        const std::string path = o.path();
        // A case-sensitive substring match on the whole path; an empty filter keeps every object.
        if (filter_[0] && path.find(filter_) == std::string::npos) continue;
        const bool chosen = selected_.get() == &o;
        // ImGui derives a widget's identity from its label, so the address keeps two objects with
        // the same path apart.
        ImGui::PushID(&o);
        if (ImGui::Selectable(path.c_str(), chosen)) selected_ = const_cast<SceneObject*>(&o);
        ImGui::PopID();
      }
    }
    // ImGui wants EndChild() and End() called even when their Begin returned false, so both stand
    // outside the ifs.
    ImGui::EndChild();
    if (SceneObject* o = selected_.get()) {
      const Transform& t = o->transform();
      const Vec3 p = t.position(), e = t.eulerAngles(), s = t.localScale();
      ImGui::Text("%s  tag \"%s\"  %s", o->name.c_str(), o->tag.c_str(),
                  o->activeInHierarchy() ? "active" : "inactive");
      ImGui::Text("position %.2f %.2f %.2f", p.x, p.y, p.z);
      ImGui::Text("rotation %.1f %.1f %.1f  scale %.2f %.2f %.2f", e.x, e.y, e.z, s.x, s.y, s.z);
      if (ImGui::BeginChild("fields", ImVec2(0, 0), true))
        for (const std::string& line : inspect(*o)) ImGui::TextUnformatted(line.c_str());
      ImGui::EndChild();
    }
  }
  ImGui::End();
}

}  // namespace mh
