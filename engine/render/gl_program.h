#pragma once
// A linked GLSL program and its uniforms by name.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "engine/core/math.h"

namespace mh {

class GlProgram {
 public:
  GlProgram() = default;
  // Compiles and links; a shader that does not compile is a programming error (throws with the log).
  GlProgram(const char* name, const std::string& vertex, const std::string& fragment);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name);
  void set(const char* name, int v) { glUniform1i(uniform(name), v); }
  void set(const char* name, float v) { glUniform1f(uniform(name), v); }
  void set(const char* name, Vec2 v) { glUniform2f(uniform(name), v.x, v.y); }
  void set(const char* name, Vec3 v) { glUniform3f(uniform(name), v.x, v.y, v.z); }
  void set(const char* name, Color c) { glUniform4f(uniform(name), c.r, c.g, c.b, c.a); }
  void set(const char* name, const Mat4& m);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace mh
