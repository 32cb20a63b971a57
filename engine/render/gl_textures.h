#pragma once
// The world's named textures on the GPU, uploaded on first use and again when one is replaced.
// An unknown name draws white (and is logged once). A texture drawn on the GPU (a portrait) may
// stand in for a name; it wins over the picture of that name from then on.
#include <epoxy/gl.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

  // From now on `name` draws with `id` (owned by the caller, alive while this is used).
  void standIn(const std::string& name, GLuint id) { standIns_[name] = id; }
  // The names asked for the first time since the last call, in the order asked: a pass that makes
  // textures on first use (portraits) learns from them which are wanted.
  std::vector<std::string> takeFirstAsked() { return std::exchange(firstAsked_, {}); }

 private:
  struct Entry {
    GLuint id = 0;
    unsigned long long revision = 0;
    bool asked = false;  // by get(), not only uploaded ahead by sync()
  };
  GLuint resolve(Textures& textures, const std::string& name, bool asked);
  std::map<std::string, Entry, std::less<>> entries_;
  std::set<std::string, std::less<>> missing_;
  std::map<std::string, GLuint, std::less<>> standIns_;
  std::vector<std::string> firstAsked_;
  GLuint white_ = 0;
  unsigned long long synced_ = 0;  // the textures' latest revision at the last sync
};

}  // namespace mh
