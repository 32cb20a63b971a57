/*
 * Keeps an off-screen framebuffer with colour and depth renderbuffers, and copies its picture to
 * the window, to another target or into memory. bind() comes first, since it creates the storage
 * and sets the size that the copies and read() use. The copying methods change the framebuffer
 * bindings and do not restore the earlier ones.
 */
#include "engine/render/gl_target.h"

#include <cstring>
#include <stdexcept>

namespace mh {

GlTarget::~GlTarget() { release(); }

void GlTarget::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed handles make a second release harmless and tell bind() that there is nothing to reuse.
  fbo_ = colour_ = depth_ = 0;
}

void GlTarget::bind(int width, int height) {
  // Renderbuffer storage is remade only on first use or when the size changes; otherwise this is
  // just a bind and a viewport.
  if (width != width_ || height != height_ || !fbo_) {
    release();
    width_ = width, height_ = height;
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("the off-screen frame buffer is not complete");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
}

void GlTarget::present(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Linear filtering is allowed because only colour is copied; GL accepts nothing but GL_NEAREST
  // once depth or stencil is included.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// `into` must have been through bind() already: until then its handle is 0, which GL takes for the
// window, and its size is 0. It is left bound, so drawing can carry on over the copied picture.
void GlTarget::copyTo(const GlTarget& into) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into.fbo_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, into.width_, into.height_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, into.fbo_);
}

RgbaImage readFramebuffer(GLuint framebuffer, int width, int height) {
  RgbaImage image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL rows run bottom up; files run top down.
  const size_t row = size_t(width) * 4;
  std::vector<uint8_t> swap(row);
  // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4 then 1 and 3 change
  // places, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &image.rgba[size_t(y) * row];
    uint8_t* b = &image.rgba[size_t(height - 1 - y) * row];
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the picture is opaque
  return image;
}

}  // namespace mh
