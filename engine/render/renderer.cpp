#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/core/world.h"
#include "engine/render/gl_census.h"
#include "engine/render/shaders.h"
#include "engine/render/sky_cache.h"
#include "engine/render/terrain.h"
#include "engine/render/textures.h"

namespace mh {
namespace {

// How far a shadow can reach from its caster along the light: past the tallest tree's on a slope.
constexpr float kShadowReach = 30;

// A software rasteriser starts on what is queued only when it is flushed, or when the frame ends or
// a draw needs the result: a flush every two thousand vertices or so keeps its threads drawing
// while the rest of the frame is still being prepared, and spreads them over the cores. (A GPU
// driver takes a flush as an early submit.)
constexpr size_t kFlushVertices = 2000;

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

// A shader source with `defines` (each "#define NAME\n") put right after its #version line.
std::string withDefines(const char* source, const std::string& defines) {
  std::string text = source;
  return text.insert(text.find('\n') + 1, defines);
}

// True when no point of the sphere can be in shade: it lies wholly beside the sun's outer (coarse)
// box, where the lit shader reads the light as unshadowed, and so draws the same without the tap.
bool besideShadowBox(const Mat4& coarseViewProjection, Vec3 centre, float radius) {
  const Vec4 c = coarseViewProjection * Vec4(centre, 1);
  const Mat4& m = coarseViewProjection;
  // The box's sides as the map's coordinates run -1..1; the compare sampler's 2 x 2 filter reaches
  // a texel past the edge, so two more are kept clear.
  const float margin = 4.0f / float(ShadowCascades::kSize);
  const float x = radius * glm::length(Vec3(m[0][0], m[1][0], m[2][0]));
  const float y = radius * glm::length(Vec3(m[0][1], m[1][1], m[2][1]));
  return std::abs(c.x) > 1 + x + margin || std::abs(c.y) > 1 + y + margin;
}

}  // namespace

Renderer::Renderer()
    : lit_("lit", shaders::kLitVertex,
           withDefines(shaders::kLitFragment,
                       "#define SHADOWS\n#define CASCADE_SIZE " + std::to_string(ShadowCascades::kSize) + "\n")),
      litUnshadowed_("lit", shaders::kLitVertex, shaders::kLitFragment),
      shadow_("shadow", shaders::kShadowVertex, shaders::kShadowFragment),
      sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment) {
  for (int i = 0; i < 6; ++i)
    for (int level = 0; level < kShapeLevels; ++level)
      shapes_[size_t(i)][size_t(level)] = std::make_unique<GlMesh>(makeShape(MeshShape(i), level));
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &emptyVao_);

  glGenTextures(1, &shadowMap_);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  // The two cascades side by side, fine then coarse. Sixteen bits of depth: a software rasteriser
  // tests them with more instructions than 24, but clears, writes and fetches half the bytes, and
  // memory is what the shadow pass and the tap wait on. A step is 4 mm of the 259 m depth range
  // (fitShadowCascades), a hundredth of the lit shader's least bias.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, 2 * ShadowCascades::kSize, ShadowCascades::kSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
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

const GlMesh& Renderer::skinFor(const DrawItem& item) {
  SkinMesh& m = skins_[item.mesh.get()];
  if (!m.mesh || m.shape != item.meshShape) {
    // First drawn, or switched between its fine and coarse triangles: a new buffer of the new size.
    m.mesh = std::make_unique<GlMesh>(*item.mesh);
    m.shape = item.meshShape;
  } else if (m.frame != frame_)
    m.mesh->update(*item.mesh);  // once a frame, though the shadow and camera passes both draw it
  m.frame = frame_;
  return *m.mesh;
}

Renderer::TerrainMesh& Renderer::terrainFor(const Terrain& land) {
  TerrainMesh& t = terrains_[uint64_t(land.slot()) << 32 | land.generation()];
  t.used = true;
  if (t.chunks.empty() || t.revision != land.revision()) {
    t.chunks = splitTerrain({land.gridColumns(), land.gridRows(), Vec2(land.cellSize), &land.samples()});
    t.levels.clear();
    t.levels.resize(t.chunks.size());
    t.revision = land.revision();
  }
  return t;
}

const GlMesh& Renderer::chunkMesh(const Terrain& land, TerrainMesh& t, size_t chunk, int level) {
  std::unique_ptr<GlMesh>& mesh = t.levels[chunk][size_t(level)];
  if (!mesh) {
    const TerrainGrid grid{land.gridColumns(), land.gridRows(), Vec2(land.cellSize), &land.samples()};
    mesh = std::make_unique<GlMesh>(makeTerrainChunk(grid, t.chunks[chunk], level));
  }
  return *mesh;
}

std::vector<Renderer::Batch> Renderer::buildBatches(World& world, const std::vector<DrawItem>& items,
                                                    const std::vector<uint32_t>& which, const Pass& pass,
                                                    size_t* vertices) {
  Textures& textures = world.system<Textures>();
  *vertices = 0;
  struct Entry {
    float distance;
    GlInstance instance;
  };
  std::map<std::pair<const GlMesh*, GLuint>, std::vector<Entry>> groups;
  auto onSide = [&](Vec3 centre, float radius) {
    if (pass.side == Side::All) return true;
    return besideShadowBox(*pass.lightViewProjection, centre, radius) == (pass.side == Side::BesideBox);
  };
  auto add = [&](const GlMesh& mesh, GLuint texture, const DrawItem& item, float distance) {
    groups[{&mesh, texture}].push_back(
        {distance, {item.world, Vec4(item.color.r, item.color.g, item.color.b, item.color.a)}});
    *vertices += mesh.vertexCount();
  };
  for (uint32_t i : which) {
    const DrawItem& item = items[i];
    if (pass.shadow && !item.castShadows) continue;
    const GLuint texture = pass.shadow ? 0 : textures_.get(textures, item.texture);
    if (item.terrain) {
      TerrainMesh& t = terrainFor(*item.terrain);
      for (size_t c = 0; c < t.chunks.size(); ++c) {
        const Bounds& b = t.chunks[c].bounds;
        if (!pass.frustum->intersectsBounds(b, item.world)) continue;
        const Vec3 low = Vec3(item.world * Vec4(b.min, 1)), high = Vec3(item.world * Vec4(b.max, 1));
        if (!onSide((low + high) * 0.5f, glm::length(high - low) * 0.5f)) continue;
        const Vec3 nearest = glm::clamp(pass.eye, glm::min(low, high), glm::max(low, high));
        const float distance = glm::length(nearest - pass.eye);
        // Ground lies under whatever stands on it, so a chunk is ranked by its far corner: what
        // stands on it is drawn first and the ground it hides is never shaded.
        const float farthest = glm::length(glm::max(glm::abs(low - pass.eye), glm::abs(high - pass.eye)));
        add(chunkMesh(*item.terrain, t, c, terrainLevel(distance)), texture, item, farthest);
      }
      continue;
    }
    if (!onSide(item.centre, item.radius)) continue;
    const float distance = glm::length(item.centre - pass.eye);
    if (item.mesh) {
      add(skinFor(item), texture, item, std::max(distance - item.radius, 0.0f));
      continue;
    }
    int level = shapeLevel(distance, item.radius);
    // A shadow is a soft dark shape on the ground: one level coarser than the thing itself does.
    if (pass.shadow) level = std::min(level + 1, kShapeLevels - 1);
    add(*shapes_[size_t(item.shape)][size_t(level)], texture, item, std::max(distance - item.radius, 0.0f));
  }
  // Near to far, within each batch and from batch to batch by its nearest instance (a terrain
  // chunk by its far corner): the depth test then throws away hidden pixels before they are shaded,
  // and a software rasteriser spends most of its time shading.
  std::vector<std::pair<float, Batch>> ordered;
  instances_.clear();
  for (auto& [key, list] : groups) {
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.distance < b.distance; });
    ordered.push_back({list.front().distance, {key.first, key.second, instances_.size(), list.size()}});
    for (const Entry& e : list) instances_.push_back(e.instance);
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Batch> batches;
  for (const auto& [distance, batch] : ordered) batches.push_back(batch);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(GlInstance)), instances_.data(), GL_STREAM_DRAW);
  return batches;
}

void Renderer::drawShadowMap(World& world, const SceneSnapshot& s, const ShadowCascades& cascades) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, 2 * ShadowCascades::kSize, ShadowCascades::kSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  // The map keeps the depth nearest the sun, which a closed shape's front faces give alone: its
  // back faces would only be rasterised and thrown away. A plane has no back to spare.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  shadow_.use();
  const Frustum camera(s.view.viewProjection);
  const auto& planes = shapes_[size_t(MeshShape::Plane)];  // one mesh per level, all the same plane
  for (size_t i = 0; i < 2; ++i) {
    glViewport(GLint(i) * ShadowCascades::kSize, 0, ShadowCascades::kSize, ShadowCascades::kSize);
    shadow_.set("uLightViewProjection", cascades.viewProjection[i]);
    const Frustum light(cascades.viewProjection[i]);
    auto casters = cullShadowCasters(s.items, light, camera, s.lightDirection, kShadowReach);
    // The shader reads the coarse cascade only outside the fine one.
    if (i == 1)
      casters.erase(std::remove_if(casters.begin(), casters.end(),
                                   [&](uint32_t c) {
                                     return shadowWithinFineCascade(cascades, s.items[c].centre, s.items[c].radius);
                                   }),
                    casters.end());
    stats_.casters += casters.size();
    size_t vertices = 0;
    for (const Batch& b : buildBatches(world, s.items, casters, {&light, s.view.position, true}, &vertices)) {
      const bool open = std::any_of(planes.begin(), planes.end(), [&](const auto& p) { return p.get() == b.mesh; });
      if (open) glDisable(GL_CULL_FACE);
      drawBatch(b);
      if (open) glEnable(GL_CULL_FACE);
    }
    stats_.shadowVertices += vertices;
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

void Renderer::drawLit(World& world, const SceneSnapshot& s, const Frustum& camera, const std::vector<uint32_t>& which,
                       Side side, GlProgram& lit, const ShadowCascades& cascades) {
  const Environment& e = s.environment;
  lit.use();
  lit.set("uViewProjection", s.view.viewProjection);
  lit.set("uLightViewProjection", cascades.viewProjection[0]);
  lit.set("uCoarseScale", cascades.coarseScale);
  lit.set("uCoarseOffset", cascades.coarseOffset);
  lit.set("uLightDirection", glm::normalize(s.lightDirection));
  lit.set("uLightColor", rgb(s.lightColor) * s.lightIntensity);
  lit.set("uAmbient", rgb(e.ambientColor));
  lit.set("uSkyColor", rgb(e.skyTopColor) * 0.5f + rgb(e.skyHorizonColor) * 0.5f);
  lit.set("uGroundColor", rgb(e.groundColor));
  lit.set("uFogColor", rgb(e.fogColor));
  lit.set("uFogDensity", e.fogDensity);
  lit.set("uCameraPosition", s.view.position);
  lit.set("uTexture", 0);
  lit.set("uShadowMap", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, &lit == &lit_ ? shadowMap_ : 0);
  glActiveTexture(GL_TEXTURE0);
  size_t vertices = 0;
  const auto batches = buildBatches(world, s.items, which,
                                    {&camera, s.view.position, false, side, &cascades.viewProjection[1]}, &vertices);
  stats_.vertices += vertices;
  stats_.batches += batches.size();
  for (const Batch& b : batches) {
    glBindTexture(GL_TEXTURE_2D, b.texture);
    drawBatch(b);
  }
}

void Renderer::drawBatch(const Batch& b) {
  b.mesh->drawInstances(instanceBuffer_, b.first, b.count);
  unflushedVertices_ += b.mesh->vertexCount() * b.count;
  if (unflushedVertices_ >= kFlushVertices) {
    glFlush();
    unflushedVertices_ = 0;
  }
}

void Renderer::drawSky(const SceneSnapshot& s) {
  const Environment& e = s.environment;
  const SkyColours colours{rgb(e.skyTopColor), rgb(e.skyHorizonColor), rgb(e.groundColor),
                           e.fogDensity > 0 ? rgb(e.fogColor) : rgb(e.skyHorizonColor)};
  const GLuint cube = skyCache_.cube(colours);
  // World directions into the sky's frame, which has turned by the sky's rotation about the
  // vertical axis.
  const float turn = glm::radians(s.skyRotation), c = std::cos(turn), sn = std::sin(turn);
  const Mat4 toSky(Vec4(c, 0, -sn, 0), Vec4(0, 1, 0, 0), Vec4(sn, 0, c, 0), Vec4(0, 0, 0, 1));
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sky_.use();
  sky_.set("uRayFromClip", toSky * glm::inverse(s.view.viewProjection));
  sky_.set("uSunDirection", Vec3(toSky * Vec4(-glm::normalize(s.lightDirection), 0)));
  sky_.set("uSunColor", rgb(s.lightColor) * s.lightIntensity);
  sky_.set("uSky", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube);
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
  stats_ = {};
  stats_.items = s.items.size();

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

  const ShadowCascades cascades = fitShadowCascades(s.view.position, s.view.forward, s.lightDirection);
  const bool shadows = s.shadows && s.lightIntensity > 0;
  if (shadows) drawShadowMap(world, s, cascades);

  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
  glViewport(0, 0, width, height);
  // The sky is drawn on every pixel nothing else covers, so with it the old colours need no
  // clearing: a software rasteriser spends as long clearing a frame's colours as its depth.
  // Without the sky the clear colour's alpha stays: a portrait is clear around its model.
  glClearColor(s.clearColor.r, s.clearColor.g, s.clearColor.b, s.clearColor.a);
  glClear(s.drawSky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  const Frustum camera(s.view.viewProjection);
  const auto visible = cullItems(s.items, camera);
  stats_.drawn = visible.size();
  // A software rasteriser holds back a draw that samples the shadow map until the map is finished.
  // What stands beside the sun's box takes no shadow, so it goes first without the map, while the
  // map is still being drawn.
  if (shadows) {
    drawLit(world, s, camera, visible, Side::BesideBox, litUnshadowed_, cascades);
    drawLit(world, s, camera, visible, Side::InBox, lit_, cascades);
  } else {
    drawLit(world, s, camera, visible, Side::All, litUnshadowed_, cascades);
  }
  glDisable(GL_CULL_FACE);
  // Last, on the pixels still at the far plane: the depth test skips everything already drawn.
  if (s.drawSky) drawSky(s);

  for (auto it = terrains_.begin(); it != terrains_.end();) it = it->second.used ? std::next(it) : terrains_.erase(it);
  for (auto it = skins_.begin(); it != skins_.end();)
    it = it->second.frame == frame_ ? std::next(it) : skins_.erase(it);
}

void Renderer::countGlObjects() {
  const GlObjectCounts counts = mh::countGlObjects();
  stats_.glTextures = counts.textures;
  stats_.glBuffers = counts.buffers;
}

}  // namespace mh
