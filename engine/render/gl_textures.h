#pragma once
// The world's named textures on the GPU, uploaded on first use and again when one is replaced.
// An unknown name draws white (and is logged once).
#include <epoxy/gl.h>

#include <map>
#include <set>
#include <string>

namespace mh {

class Textures;

class GlTextures {
 public:
  GlTextures();
  ~GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  GLuint get(Textures& textures, const std::string& name);
  GLuint white() const { return white_; }

 private:
  struct Entry {
    GLuint id = 0;
    unsigned long long revision = 0;
  };
  std::map<std::string, Entry, std::less<>> entries_;
  std::set<std::string, std::less<>> missing_;
  GLuint white_ = 0;
};

}  // namespace mh
