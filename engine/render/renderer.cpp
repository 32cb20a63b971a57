#include "engine/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/render/shaders.h"
#include "engine/render/terrain.h"
#include "engine/render/textures.h"

namespace mh {
namespace {

// Texels of the sun's shadow map along each side.
constexpr int kShadowSize = 2048;

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

// The sun's view: an orthographic box around where the camera looks, so shadows near the player
// keep their detail however large the map is.
Mat4 lightViewProjection(const SceneSnapshot& s) {
  const float reach = 38;
  Vec3 focus = s.view.position + s.view.forward * (reach * 0.6f);
  // Snap the focus to whole shadow-map texels so shadow edges do not crawl as the camera moves.
  const float texel = reach * 2 / float(kShadowSize);
  const Vec3 dir = glm::normalize(s.lightDirection);
  const Vec3 up = std::abs(dir.y) > 0.99f ? kForward : kUp;
  Mat4 view = glm::lookAtLH(focus - dir * 120.0f, focus, up);
  Vec4 origin = view * Vec4(0, 0, 0, 1);
  const Vec2 snap = glm::round(Vec2(origin) / texel) * texel - Vec2(origin);
  view = glm::translate(Mat4(1), Vec3(snap, 0)) * view;
  return glm::orthoLH_NO(-reach, reach, -reach, reach, 1.0f, 260.0f) * view;
}

}  // namespace

Renderer::Renderer()
    : lit_("lit", shaders::kLitVertex, shaders::kLitFragment),
      shadow_("shadow", shaders::kShadowVertex, shaders::kShadowFragment),
      sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment) {
  for (int i = 0; i < 6; ++i) shapes_[size_t(i)] = std::make_unique<GlMesh>(makeShape(MeshShape(i)));
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &emptyVao_);

  glGenTextures(1, &shadowMap_);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Renderer::~Renderer() {
  glDeleteFramebuffers(1, &shadowFbo_);
  glDeleteTextures(1, &shadowMap_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteBuffers(1, &instanceBuffer_);
}

const GlMesh& Renderer::meshFor(const DrawItem& item) {
  if (item.mesh) {
    SkinMesh& m = skins_[item.mesh.get()];
    if (!m.mesh || m.shape != item.meshShape) {
      m.mesh = std::make_unique<GlMesh>(*item.mesh);
      m.shape = item.meshShape;
    } else if (m.frame != frame_)
      m.mesh->update(*item.mesh);
    m.frame = frame_;
    return *m.mesh;
  }
  if (!item.terrain) return *shapes_[size_t(item.shape)];
  TerrainMesh& t = terrains_[uint64_t(item.terrain->slot()) << 32 | item.terrain->generation()];
  t.used = true;
  if (!t.mesh || t.revision != item.terrain->revision()) {
    const Terrain& land = *item.terrain;
    t.mesh = std::make_unique<GlMesh>(
        makeHeightField(land.gridColumns(), land.gridRows(), Vec2(land.cellSize), land.samples()));
    t.revision = land.revision();
  }
  return *t.mesh;
}

std::vector<Renderer::Batch> Renderer::buildBatches(World& world, const std::vector<DrawItem>& items,
                                                    const std::vector<uint32_t>& which, bool shadowPass) {
  Textures& textures = world.system<Textures>();
  std::map<std::pair<const GlMesh*, GLuint>, std::vector<GlInstance>> groups;
  for (uint32_t i : which) {
    const DrawItem& item = items[i];
    if (shadowPass && !item.castShadows) continue;
    const GLuint texture = shadowPass ? 0 : textures_.get(textures, item.texture);
    groups[{&meshFor(item), texture}].push_back(
        {item.world, Vec4(item.color.r, item.color.g, item.color.b, item.color.a)});
  }
  instances_.clear();
  std::vector<Batch> batches;
  for (auto& [key, list] : groups) {
    batches.push_back({key.first, key.second, instances_.size(), list.size()});
    instances_.insert(instances_.end(), list.begin(), list.end());
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(GlInstance)), instances_.data(), GL_STREAM_DRAW);
  return batches;
}

void Renderer::drawShadowMap(World& world, const SceneSnapshot& s, const Mat4& lightViewProjection) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, kShadowSize, kShadowSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  shadow_.use();
  shadow_.set("uLightViewProjection", lightViewProjection);
  const auto casters = cullItems(s.items, Frustum(lightViewProjection));
  for (const Batch& b : buildBatches(world, s.items, casters, true))
    b.mesh->drawInstances(instanceBuffer_, b.first, b.count);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

void Renderer::drawSky(const SceneSnapshot& s) {
  const Environment& e = s.environment;
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sky_.use();
  sky_.set("uInverseViewProjection", glm::inverse(s.view.viewProjection));
  sky_.set("uTop", rgb(e.skyTopColor));
  sky_.set("uHorizon", rgb(e.skyHorizonColor));
  sky_.set("uGround", rgb(e.groundColor));
  sky_.set("uFogColor", e.fogDensity > 0 ? rgb(e.fogColor) : rgb(e.skyHorizonColor));
  sky_.set("uSunDirection", -glm::normalize(s.lightDirection));
  sky_.set("uSunColor", rgb(s.lightColor) * s.lightIntensity);
  sky_.set("uRotation", s.skyRotation);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

void Renderer::drawScene(World& world, int width, int height) {
  const float aspect = height > 0 ? float(width) / float(height) : 1.0f;
  const SceneSnapshot s = snapshotScene(world, aspect);
  for (auto& [terrain, mesh] : terrains_) mesh.used = false;
  ++frame_;
  stats_ = {s.items.size(), 0, 0};

  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  if (!s.hasCamera) {
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }

  const Mat4 lightVp = lightViewProjection(s);
  const bool shadows = s.shadows && s.lightIntensity > 0;
  if (shadows) drawShadowMap(world, s, lightVp);

  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
  glViewport(0, 0, width, height);
  glClearColor(s.clearColor.r, s.clearColor.g, s.clearColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (s.drawSky) drawSky(s);

  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  const Environment& e = s.environment;
  lit_.use();
  lit_.set("uViewProjection", s.view.viewProjection);
  lit_.set("uLightViewProjection", lightVp);
  lit_.set("uLightDirection", glm::normalize(s.lightDirection));
  lit_.set("uLightColor", rgb(s.lightColor) * s.lightIntensity);
  lit_.set("uAmbient", rgb(e.ambientColor));
  lit_.set("uSkyColor", rgb(e.skyTopColor) * 0.5f + rgb(e.skyHorizonColor) * 0.5f);
  lit_.set("uGroundColor", rgb(e.groundColor));
  lit_.set("uFogColor", rgb(e.fogColor));
  lit_.set("uFogDensity", e.fogDensity);
  lit_.set("uCameraPosition", s.view.position);
  lit_.set("uShadows", shadows ? 1 : 0);
  lit_.set("uShadowTexel", 1.0f / float(kShadowSize));
  lit_.set("uTexture", 0);
  lit_.set("uShadowMap", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  glActiveTexture(GL_TEXTURE0);

  const auto visible = cullItems(s.items, Frustum(s.view.viewProjection));
  stats_.drawn = visible.size();
  const auto batches = buildBatches(world, s.items, visible, false);
  stats_.batches = batches.size();
  for (const Batch& b : batches) {
    glBindTexture(GL_TEXTURE_2D, b.texture);
    b.mesh->drawInstances(instanceBuffer_, b.first, b.count);
  }
  glDisable(GL_CULL_FACE);

  for (auto it = terrains_.begin(); it != terrains_.end();) it = it->second.used ? std::next(it) : terrains_.erase(it);
  for (auto it = skins_.begin(); it != skins_.end();)
    it = it->second.frame == frame_ ? std::next(it) : skins_.erase(it);
}

}  // namespace mh
