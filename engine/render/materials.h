#pragma once
// Materials shared by every scene of a run: the models' materials, whose main textures game code
// may swap (a skin picked in a shop shows in every scene after), and the sky material whose
// parameters a level turns. They live in the world, so they outlast scene loads; the renderer reads them each frame.
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/refs.h"
#include "engine/core/world_system.h"

namespace mh {

struct Material {
  std::string name;
  Color color;
  TextureRef mainTexture;
  std::map<std::string, float, std::less<>> floats;

  float getFloat(std::string_view param, float fallback = 0) const {
    auto it = floats.find(param);
    return it == floats.end() ? fallback : it->second;
  }
  void setFloat(std::string_view param, float value) { floats[std::string(param)] = value; }
};

class Materials : public WorldSystem {
 public:
  explicit Materials(World&) {}
  // The material of that name, made (white, untextured) on first use.
  Material& get(std::string_view name);
  const Material* find(std::string_view name) const;
  // The sky's material ("_Rotation" turns it, in degrees).
  Material& sky() { return get("Sky"); }

 private:
  std::map<std::string, std::unique_ptr<Material>, std::less<>> materials_;
};

}  // namespace mh
