#pragma once
// Draws a world's 3D scene with OpenGL 3.3 from its main camera: the procedural sky turned by the
// sky material's "_Rotation", the sun with a shadow map, hemisphere ambient light, fog, and every
// visible primitive, model part, terrain and vegetation instance, batched by mesh and texture and
// drawn instanced. Far things take coarser levels of detail (level_of_detail.h), the terrain is
// drawn in chunks (terrain_chunks.h), and only casters whose shadow can fall in view go into the
// shadow map. Needs a current GL context for its whole life.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/gl_mesh.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_textures.h"
#include "engine/render/level_of_detail.h"
#include "engine/render/scene_snapshot.h"
#include "engine/render/shadow_cascades.h"
#include "engine/render/sky_cache.h"
#include "engine/render/terrain_chunks.h"

namespace mh {

class World;
class Terrain;

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws into the frame buffer bound now, whose size is width x height.
  void drawScene(World& world, int width, int height);

  struct Stats {
    size_t items = 0;           // everything the scene holds
    size_t drawn = 0;           // what survived culling for the camera
    size_t batches = 0;         // instanced draw calls of the camera pass
    size_t vertices = 0;        // vertices the camera pass sends through the vertex stage
    size_t casters = 0;         // items drawn into the shadow map, counted once per cascade
    size_t shadowVertices = 0;  // vertices of the shadow pass
    // Textures and buffers alive in the GL context (everyone's, not only the renderer's), as of the
    // last countGlObjects(): what a long run watches.
    size_t glTextures = 0;
    size_t glBuffers = 0;
  };
  const Stats& stats() const { return stats_; }
  // Counts the context's textures and buffers into stats(): a scan of the driver's names, so once
  // in a while, not every frame.
  void countGlObjects();
  GlTextures& textures() { return textures_; }

 private:
  struct Batch {
    const GlMesh* mesh;
    GLuint texture;
    size_t first, count;
  };
  // The part of the camera pass to draw: what stands wholly beside the sun's box takes no shadow.
  enum class Side { All, BesideBox, InBox };
  struct Pass {
    const Frustum* frustum;  // what the pass sees, for the terrain's chunks
    Vec3 eye;                // where levels of detail are measured from: the camera
    bool shadow;
    Side side = Side::All;
    const Mat4* lightViewProjection = nullptr;  // the sun's outer (coarse) box, for `side`
  };
  struct TerrainMesh {
    int32_t revision;
    std::vector<TerrainChunk> chunks;
    std::vector<std::array<std::unique_ptr<GlMesh>, kTerrainLevels>> levels;  // by chunk, made when first seen
    bool used;
  };
  // The GPU copy of a posed skin, made or refreshed for this frame.
  const GlMesh& skinFor(const DrawItem& item);
  TerrainMesh& terrainFor(const Terrain& terrain);
  const GlMesh& chunkMesh(const Terrain& terrain, TerrainMesh& t, size_t chunk, int level);
  std::vector<Batch> buildBatches(World& world, const std::vector<DrawItem>& items, const std::vector<uint32_t>& which,
                                  const Pass& pass, size_t* vertices);
  void drawShadowMap(World& world, const SceneSnapshot& s, const ShadowCascades& cascades);
  // The camera pass's items `which` (seen by `camera`) on `side` of the sun's box, drawn with
  // `lit` (lit_ samples the shadow map).
  void drawLit(World& world, const SceneSnapshot& s, const Frustum& camera, const std::vector<uint32_t>& which,
               Side side, GlProgram& lit, const ShadowCascades& cascades);
  void drawSky(const SceneSnapshot& s);
  // Draws a batch, then hands what is queued to the rasteriser once enough of it has piled up.
  void drawBatch(const Batch& b);

  GlProgram lit_, litUnshadowed_, shadow_, sky_;  // lit_ samples the shadow map
  SkyCache skyCache_;
  GlTextures textures_;
  std::array<std::array<std::unique_ptr<GlMesh>, kShapeLevels>, 6> shapes_;  // by shape and level
  // By the terrain component's slot and generation, so a new terrain never gets an old one's mesh.
  std::map<uint64_t, TerrainMesh> terrains_;
  // Posed skins, uploaded once in the frame that first draws them and dropped when not drawn.
  struct SkinMesh {
    std::unique_ptr<GlMesh> mesh;
    const void* shape;
    uint64_t frame;
  };
  std::map<const MeshData*, SkinMesh> skins_;
  uint64_t frame_ = 0;
  GLuint instanceBuffer_ = 0;
  std::vector<GlInstance> instances_;
  size_t unflushedVertices_ = 0;  // drawn since the last flush
  GLuint shadowFbo_ = 0, shadowMap_ = 0, emptyVao_ = 0;
  Stats stats_;
};

}  // namespace mh
