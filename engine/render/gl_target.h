#pragma once
// The off-screen picture each frame is drawn into (colour and depth), shown by copying it to the
// window and read back for screenshots. Drawing off screen keeps screenshots exact whatever the
// window system does with the window's own buffer.
#include <epoxy/gl.h>

#include "engine/render/png.h"

namespace mh {

class GlTarget {
 public:
  GlTarget() = default;
  ~GlTarget();
  GlTarget(const GlTarget&) = delete;
  GlTarget& operator=(const GlTarget&) = delete;

  // Binds the target for drawing, (re)made at this size when needed.
  void bind(int width, int height);
  // Copies the picture to the window's frame buffer (scaled to `windowWidth` x `windowHeight`).
  void present(int windowWidth, int windowHeight) const;
  // Copies the picture into `into`, scaled to fill it (a scene drawn smaller, brought to full size).
  void copyTo(const GlTarget& into) const;
  RgbaImage read() const;
  GLuint framebuffer() const { return fbo_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void release();
  GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace mh
