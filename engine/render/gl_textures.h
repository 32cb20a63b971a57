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
  // Uploads every texture added or replaced since the last call. Called before anything is drawn:
  // an upload in the middle of the UI pass, after the scene's draws, comes out garbled on some
  // drivers (a picture cut to a strip, the GUI's textures after it wrong).
  void sync(Textures& textures);
  GLuint white() const { return white_; }

 private:
  struct Entry {
    GLuint id = 0;
    unsigned long long revision = 0;
  };
  std::map<std::string, Entry, std::less<>> entries_;
  std::set<std::string, std::less<>> missing_;
  GLuint white_ = 0;
  unsigned long long synced_ = 0;  // the textures' latest revision at the last sync
};

}  // namespace mh
