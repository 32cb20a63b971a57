/*
 * Holds one mesh in a vertex array with its own vertex and index buffers, and draws it instanced.
 * The constructor records the per-vertex layout once; the per-instance attributes are only enabled
 * there and get their pointers in drawInstances(), since the instance buffer and offset differ
 * from draw to draw. A current GL context is needed throughout, the destructor included.
 */
#include "engine/render/gl_mesh.h"

#include <cstddef>

namespace mh {

GlMesh::GlMesh(const MeshData& data, bool closed)
    : indexCount_(GLsizei(data.indices.size())), vertexCount_(data.vertices.size()), closed_(closed) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, normal));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, uv));
  // Attributes 3 to 6 are the four columns of the world matrix and 7 is the colour. A divisor of 1
  // advances them once per instance instead of once per vertex.
  for (GLuint i = 3; i <= 7; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(0);
}

void GlMesh::update(const MeshData& data) {
  vertexCount_ = data.vertices.size();
  // The vertex array need not be bound here: its attributes refer to this buffer by name, so they
  // read the new storage even if its size changed.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
               GL_STREAM_DRAW);
  // With an unchanged count the index buffer stays as it was, which suits a skin whose vertices
  // move while its triangles stay the same.
  if (GLsizei(data.indices.size()) != indexCount_) {
    indexCount_ = GLsizei(data.indices.size());
    glBindVertexArray(vao_);  // the element buffer binding belongs to the vertex array
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
  }
}

GlMesh::~GlMesh() {
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GlMesh::drawInstances(GLuint instanceBuffer, size_t first, size_t count) const {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // GL 3.3 has no base instance, so the instance attributes point at this batch's first entry.
  const size_t base = first * sizeof(GlInstance);
  // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, so the bind
  // above must come first. With 80-byte instances and first = 3, base is 240, column 2 starts at
  // 272 and the colour at 304.
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(GlInstance),
                          (void*)(base + offsetof(GlInstance, world) + column * sizeof(Vec4)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(GlInstance), (void*)(base + offsetof(GlInstance, color)));
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, GLsizei(count));
  glBindVertexArray(0);
}

}  // namespace mh
