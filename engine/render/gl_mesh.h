#pragma once
// A mesh on the GPU, drawn many times at once: each draw takes per-instance world matrices and
// colours from one shared instance buffer.
#include <epoxy/gl.h>

#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace mh {

struct GlInstance {
  Mat4 world;
  Vec4 color;
};

class GlMesh {
 public:
  // `closed`: the mesh wraps its inside (a creature's skin), so from any viewpoint its faces turned
  // away are hidden behind those turned towards it and a pass may cull them unseen.
  explicit GlMesh(const MeshData& data, bool closed = false);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  // Replaces the vertices and indices (a posed skin, each frame).
  void update(const MeshData& data);
  // Draws `count` instances starting at `first` in the instance buffer bound to GL_ARRAY_BUFFER.
  void drawInstances(GLuint instanceBuffer, size_t first, size_t count) const;
  size_t vertexCount() const { return vertexCount_; }
  bool closed() const { return closed_; }

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei indexCount_ = 0;
  size_t vertexCount_ = 0;
  bool closed_ = false;
};

}  // namespace mh
