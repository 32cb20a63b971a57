#pragma once
// Draws a world's 3D scene with OpenGL 3.3 from its main camera: the procedural sky turned by the
// sky material's "_Rotation", the sun with a shadow map, hemisphere ambient light, fog, and every
// visible primitive, model part, terrain and vegetation instance, batched by mesh and texture and
// drawn instanced. Needs a current GL context for its whole life.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/gl_mesh.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_textures.h"
#include "engine/render/scene_snapshot.h"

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
    size_t items = 0;    // everything the scene holds
    size_t drawn = 0;    // what survived culling for the camera
    size_t batches = 0;  // instanced draw calls of the camera pass
  };
  const Stats& stats() const { return stats_; }
  GlTextures& textures() { return textures_; }

 private:
  struct Batch {
    const GlMesh* mesh;
    GLuint texture;
    size_t first, count;
  };
  const GlMesh& meshFor(const DrawItem& item);
  std::vector<Batch> buildBatches(World& world, const std::vector<DrawItem>& items, const std::vector<uint32_t>& which,
                                  bool shadowPass);
  void drawShadowMap(World& world, const SceneSnapshot& s, const Mat4& lightViewProjection);
  void drawSky(const SceneSnapshot& s);

  GlProgram lit_, shadow_, sky_;
  GlTextures textures_;
  std::array<std::unique_ptr<GlMesh>, 6> shapes_;
  struct TerrainMesh {
    int32_t revision;
    std::unique_ptr<GlMesh> mesh;
    bool used;
  };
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
  GLuint shadowFbo_ = 0, shadowMap_ = 0, emptyVao_ = 0;
  Stats stats_;
};

}  // namespace mh
