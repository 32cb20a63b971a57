/*
 * Maps texture names to GL textures, uploading a picture when its revision differs from the one
 * last sent. get() and sync() share resolve(), and only get() marks a name as asked for.
 */
#include "engine/render/gl_textures.h"

#include "engine/core/log.h"
#include "engine/render/textures.h"

namespace mh {
namespace {

void upload(GLuint id, const TextureImage& image) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // The minifying filter below reads mipmaps, so they are rebuilt from level 0 after each upload.
  glGenerateMipmap(GL_TEXTURE_2D);
  const GLint wrap = image.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace

GlTextures::GlTextures() {
  glGenTextures(1, &white_);
  TextureImage white(1, 1);
  upload(white_, white);
}

GlTextures::~GlTextures() {
  for (auto& [name, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

GLuint GlTextures::get(Textures& textures, const std::string& name) { return resolve(textures, name, true); }

GLuint GlTextures::resolve(Textures& textures, const std::string& name, bool asked) {
  if (name.empty()) return white_;
  if (!standIns_.empty())
    if (auto it = standIns_.find(name); it != standIns_.end()) return it->second;
  const TextureImage* image = textures.find(name);
  if (!image) {
    // insert() reports true only the first time, so a missing name is logged once however often it
    // is drawn.
    if (missing_.insert(name).second) {
      if (asked) firstAsked_.push_back(name);
      Log::line("No texture named \"" + name + "\"; drawing it white");
    }
    return white_;
  }
  Entry& e = entries_[name];
  if (!e.id) glGenTextures(1, &e.id);
  if (asked && !e.asked) {
    e.asked = true;
    firstAsked_.push_back(name);
  }
  // A replaced picture goes into the same id, so ids handed out earlier show the new one. An entry
  // at revision 4 whose image is now at 6 uploads once, then matches.
  if (e.revision != image->revision) {
    upload(e.id, *image);
    e.revision = image->revision;
  }
  return e.id;
}

void GlTextures::sync(Textures& textures) {
  // With no new revision, this comparison is the whole cost of the call.
  if (textures.latestRevision() == synced_) return;
  synced_ = textures.latestRevision();
  // Uploading ahead is not asking for them: only what is drawn counts as used. Pictures kept for
  // their first use wait until something draws them.
  for (const std::string& name : textures.madeNames()) resolve(textures, name, false);
}

}  // namespace mh
