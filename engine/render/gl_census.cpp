#include "engine/render/gl_census.h"

#include <epoxy/gl.h>

namespace mh {
namespace {

// Names a driver hands out are small integers: either the lowest free one or the next after the
// highest. A fresh name shows where allocation stands; past it, and past the last live name, a
// long run of free names ends the scan.
constexpr GLuint kFreeRun = 4096;

template <class Gen, class Remove, class Is>
size_t census(Gen gen, Remove remove, Is is) {
  GLuint fresh = 0;
  gen(1, &fresh);
  remove(1, &fresh);
  size_t live = 0;
  GLuint lastLive = 0;
  for (GLuint name = 1; name <= fresh || name - lastLive <= kFreeRun; ++name) {
    if (is(name)) {
      ++live;
      lastLive = name;
    }
  }
  return live;
}

}  // namespace

GlObjectCounts countGlObjects() {
  GlObjectCounts c;
  c.textures = census(glGenTextures, glDeleteTextures, glIsTexture);
  c.buffers = census(glGenBuffers, glDeleteBuffers, glIsBuffer);
  c.vertexArrays = census(glGenVertexArrays, glDeleteVertexArrays, glIsVertexArray);
  c.framebuffers = census(glGenFramebuffers, glDeleteFramebuffers, glIsFramebuffer);
  return c;
}

}  // namespace mh
