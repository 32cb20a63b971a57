/*
 * Sets up small worlds for the drawing tests and renders single frames of them. The builders put
 * one object each into the caller's world and return a reference to it, so a test can still move
 * it. drawFrame then takes a finished world, camera included, and gives back its pixels.
 */
#include "tests/render_gl/scene_pieces.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_target.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"

namespace mh::test {

SceneObject& addFlatGround(World& world, int samples, float cellSize) {
  SceneObject& ground = world.create("Ground");
  auto& land = ground.add<Terrain>();
  land.columns = land.rows = samples;
  land.cellSize = cellSize;
  land.heights.assign(size_t(samples) * size_t(samples), 0.0f);
  land.collider = false;
  // 65 samples span 64 cells: at 4 apart that is 256, so the corner goes to -128.
  const float half = float(samples - 1) * cellSize / 2;
  ground.transform().setPosition({-half, 0, -half});
  return ground;
}

SceneObject& addBox(World& world, Vec3 at, Vec3 size, Color color) {
  SceneObject& box = world.create("Box");
  auto& mesh = box.add<MeshRenderer>();
  mesh.shape = MeshShape::Box;
  mesh.size = size;
  mesh.color = color;
  box.transform().setPosition(at);
  return box;
}

SceneObject& addSkylessCamera(World& world, Vec3 at, Vec3 target) {
  SceneObject& eye = world.create("Camera");
  eye.tag = "MainCamera";
  Camera& lens = eye.add<Camera>();
  lens.drawSky = false;
  lens.clearColor = {0, 0, 0, 1};
  eye.transform().setPosition(at);
  eye.transform().lookAt(target);
  return eye;
}

RgbaImage drawFrame(Renderer& renderer, GlTarget& target, World& world, int size) {
  // Bound first, because drawScene draws into whichever framebuffer is bound.
  target.bind(size, size);
  renderer.drawScene(world, size, size);
  return target.read();
}

}  // namespace mh::test
