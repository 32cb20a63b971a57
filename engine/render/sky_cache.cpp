#include "engine/render/sky_cache.h"

#include <array>
#include <vector>

#include "engine/render/gl_target.h"
#include "engine/render/shaders.h"
#include "engine/render/sky_clouds.h"

namespace mh {
namespace {

// For each face in GL's order (+x, -x, +y, -y, +z, -z), the direction of the texel at face
// coordinates (s, t) in [-1, 1] is s * s-axis + t * t-axis + normal; t grows with the texture's rows.
struct FaceBasis {
  Vec3 s, t, normal;
};
constexpr std::array<FaceBasis, 6> kFaces{{
    {{0, 0, -1}, {0, -1, 0}, {1, 0, 0}},
    {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
    {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
}};

}  // namespace

SkyCache::SkyCache() : program_("sky cache", shaders::kSkyCacheVertex, shaders::kSkyCacheFragment) {
  constexpr int kCloudSize = 256;
  const std::vector<uint8_t> clouds = makeCloudNoise(kCloudSize);
  glGenTextures(1, &clouds_);
  glBindTexture(GL_TEXTURE_2D, clouds_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kCloudSize, kCloudSize, 0, GL_RED, GL_UNSIGNED_BYTE, clouds.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 0);

  glGenVertexArrays(1, &vao_);
}

SkyCache::~SkyCache() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &cube_);
  glDeleteTextures(1, &clouds_);
}

// The cube, made on the first redraw (which fills its faces): a renderer that never draws the sky
// (the portrait studio's) holds none.
void SkyCache::makeCube() {
  glGenTextures(1, &cube_);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  // Filtering across a face's edge takes texels from the next face: no seams along the cube's edges.
  glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
}

GLuint SkyCache::cube(const SkyColours& colours) {
  if (!cube_ || !(colours == drawn_)) redraw(colours);
  return cube_;
}

void SkyCache::redraw(const SkyColours& colours) {
  GLint target = 0;
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  if (!cube_) makeCube();

  program_.use();
  program_.set("uTop", colours.top);
  program_.set("uHorizon", colours.horizon);
  program_.set("uGround", colours.ground);
  program_.set("uFogColor", colours.fog);
  program_.set("uClouds", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, clouds_);
  glBindVertexArray(vao_);
  // Each face is drawn on a canvas and copied into the cube through memory. A software rasteriser
  // treats a texture it has ever drawn into as one it may still be drawing: every later draw that
  // samples it would first wait for all the frame's drawing so far, the sky's every frame.
  GlTarget canvas;
  canvas.bind(kFaceSize, kFaceSize);
  const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
  glDisable(GL_DEPTH_TEST);  // the canvas's depth is never cleared: every texel is drawn
  std::vector<uint8_t> texels(size_t(kFaceSize) * kFaceSize * 4);
  for (int face = 0; face < 6; ++face) {
    program_.set("uFaceS", kFaces[size_t(face)].s);
    program_.set("uFaceT", kFaces[size_t(face)].t);
    program_.set("uFaceNormal", kFaces[size_t(face)].normal);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Rows bottom up in both: a face's row t is the canvas's row t.
    glReadPixels(0, 0, kFaceSize, kFaceSize, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
    glTexImage2D(GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_RGBA8, kFaceSize, kFaceSize, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texels.data());
  }
  glBindVertexArray(0);
  if (depthTest) glEnable(GL_DEPTH_TEST);

  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  drawn_ = colours;
}

}  // namespace mh
