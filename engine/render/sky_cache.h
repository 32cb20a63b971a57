#pragma once
// The sky without its sun, drawn once and copied into a cube map in the sky's own turning frame:
// the colour gradient, the clouds, the horizon's fog and the ground below it, with in alpha how much
// of the sun shows through the fog there. The sky pass then takes one lookup per pixel and adds only the
// sun, which moves against the clouds and stays exact per pixel. The cube is drawn again only when
// the colours it was drawn with change.
#include <epoxy/gl.h>

#include "engine/core/math.h"
#include "engine/render/gl_program.h"

namespace mh {

struct SkyColours {
  Vec3 top, horizon, ground, fog;
  bool operator==(const SkyColours&) const = default;
};

class SkyCache {
 public:
  static constexpr int kFaceSize = 512;  // texels along a face's edge

  SkyCache();
  ~SkyCache();
  SkyCache(const SkyCache&) = delete;
  SkyCache& operator=(const SkyCache&) = delete;

  // The cube map for these colours, redrawn first if they differ from the last ones. Leaves the
  // framebuffer binding and viewport as it found them.
  GLuint cube(const SkyColours& colours);

 private:
  void makeCube();
  void redraw(const SkyColours& colours);

  GlProgram program_;
  GLuint clouds_ = 0, cube_ = 0, vao_ = 0;
  SkyColours drawn_{};
};

}  // namespace mh
