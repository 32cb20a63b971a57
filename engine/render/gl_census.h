#pragma once
// Counts the objects the current GL context holds, by asking the driver about every name up to
// past the highest it has handed out: textures and buffers made by anyone (the renderer, the UI
// painter, an off-screen target) are counted the same way, so a long run can see whether they
// come back to their figures. A scan of some thousands of names: for long runs, not every frame.
#include <cstddef>

namespace mh {

struct GlObjectCounts {
  size_t textures = 0;
  size_t buffers = 0;  // vertex, index and instance buffers
  size_t vertexArrays = 0;
  size_t framebuffers = 0;
};

// Needs a current GL context.
GlObjectCounts countGlObjects();

}  // namespace mh
