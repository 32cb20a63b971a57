#pragma once
// Trees, bushes and rocks scattered from a seed over a rectangle `area` centred on the object, set
// on the ground of a terrain (the `terrain` object's, else one on this object or above it) and kept
// `minSpacing` apart and out of the round `clearRadius` in the middle. The same seed always gives
// the same scatter. `style` names the palette the kinds are drawn with (see vegetation_palettes.h;
// empty: the default one). With `trunkColliders` set, every tree trunk gets a body from whoever
// installed SceneryBodies (the scenery physics module gives it a capsule collider on a child object
// tagged "Wall", so it stops projectiles and the follow camera). The renderer draws each kind
// instanced.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reflect.h"
#include "engine/render/vegetation_palettes.h"

namespace mh {

class SceneObject;
class Terrain;

struct VegetationInstance {
  enum class Kind { Tree, Bush, Rock };
  Kind kind = Kind::Tree;
  Vec3 position{0};  // world, on the ground
  float yaw = 0;     // degrees
  float scale = 1;
};

class Vegetation : public Component {
 public:
  static constexpr int32_t kMaxCount = 2000;
  int32_t seed = 1;
  Vec2 area{100, 100};
  int32_t trees = 60;
  int32_t bushes = 40;
  int32_t rocks = 20;
  float minSpacing = 3;
  float clearRadius = 0;
  std::string style;
  bool trunkColliders = true;
  Handle<SceneObject> terrain;

  const std::vector<VegetationInstance>& instances() const { return instances_; }
  // The primitives that draw an instance of the kind in this vegetation's palette; none when the
  // style names no palette (said once in the log).
  const std::vector<VegetationPart>& partsOf(VegetationInstance::Kind kind) const;
  // Trunk radius and height of a tree at scale 1.
  static constexpr float kTrunkRadius = 0.3f;
  static constexpr float kTrunkHeight = 4.0f;

  void onCreated() override;

  template <class D>
  static void describe(D& d) {
    // A few thousand of a kind is well past a dense jungle and still placed in a blink.
    d.field("seed", &Vegetation::seed)
        .field("area", &Vegetation::area)
        .range(0, 1e5)
        .field("trees", &Vegetation::trees)
        .range(0, kMaxCount)
        .field("bushes", &Vegetation::bushes)
        .range(0, kMaxCount)
        .field("rocks", &Vegetation::rocks)
        .range(0, kMaxCount)
        .field("minSpacing", &Vegetation::minSpacing)
        .range(0, 1000)
        .field("clearRadius", &Vegetation::clearRadius)
        .range(0, 1e5)
        .field("style", &Vegetation::style)
        .field("trunkColliders", &Vegetation::trunkColliders)
        .field("terrain", &Vegetation::terrain);
  }

 private:
  const Terrain* ground() const;
  void scatter();
  std::vector<VegetationInstance> instances_;
  mutable bool unknownStyleReported_ = false;
};

}  // namespace mh
