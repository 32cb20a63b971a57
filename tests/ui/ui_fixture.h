#pragma once
// A world with a Ui on a 721 x 480 screen, one canvas, and a probe that records what bindings call.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/ui.h"

namespace mh::test {

class Probe : public Component {
 public:
  std::vector<int> clicks;
  std::vector<float> values;
  std::vector<std::string> texts;
  void Clicked(int which) { clicks.push_back(which); }
  void Changed(float v) { values.push_back(v); }
  void Edited(std::string t) { texts.push_back(std::move(t)); }
  template <class D>
  static void describe(D& d) {
    d.op("Clicked", &Probe::Clicked).op("Changed", &Probe::Changed).op("Edited", &Probe::Edited);
  }
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    registerUiTypes();
    TypeRegistry::global().add<Probe>("UiProbe");
    ui.setScreenSize(721, 480);
  }

  // An element placed by its top-left corner inside its parent (anchors and pivot at the top left).
  SceneObject& box(const std::string& name, SceneObject& parent, Vec2 topLeft, Vec2 size) {
    SceneObject& o = world.create(name, &parent);
    auto& rt = o.add<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.position = topLeft;
    rt.size = size;
    return o;
  }
  // A button with a picture, whose click calls Probe.Clicked(which).
  Button& button(const std::string& name, SceneObject& parent, Vec2 topLeft, Vec2 size, int which) {
    SceneObject& o = box(name, parent, topLeft, size);
    o.add<Image>();
    auto& b = o.add<Button>();
    b.onClick.push_back(call("Clicked", which));
    return b;
  }
  Binding call(const std::string& op, Value arg = {}) { return Binding{&probeObject, "UiProbe", op, std::move(arg)}; }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
  }

  World world;
  Ui& ui = world.system<Ui>();
  Input& input = world.system<Input>();
  SceneObject& root = world.create("Canvas");
  Canvas& canvas = root.add<Canvas>();
  SceneObject& probeObject = world.create("probe");
  Probe& probe = probeObject.add<Probe>();
};

}  // namespace mh::test
