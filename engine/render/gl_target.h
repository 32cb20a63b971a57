#pragma once
// An off-screen picture (colour and depth): a frame that must be read back for a screenshot, a
// scene drawn at a render scale below 1, a portrait. Shown by copying it to the window. A player's
// frame at full size goes straight into the window's back buffer instead.
#include <epoxy/gl.h>

#include "engine/render/png.h"

namespace mh {

// What `framebuffer` (0: the window's back buffer) holds from its lower left corner, top row
// first as in picture files, and opaque.
RgbaImage readFramebuffer(GLuint framebuffer, int width, int height);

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
  RgbaImage read() const { return readFramebuffer(fbo_, width_, height_); }
  GLuint framebuffer() const { return fbo_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void release();
  GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace mh
