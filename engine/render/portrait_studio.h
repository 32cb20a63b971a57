#pragma once
// Draws portrait shots (portrait_shots.h) off screen, each into a texture of its own: once per run,
// and again only when its model has been replaced. The studio is a small world of its own (a
// camera, a light, the posed model) drawn by a renderer of its own, so the game's world, its
// textures and its frame statistics never see it. Needs a current GL context for its whole life.
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>

#include "engine/render/gl_target.h"
#include "engine/render/portrait_shots.h"

namespace mh {

class GlTextures;
class Renderer;
class SceneObject;
class World;
struct Model;
struct ModelLook;

class PortraitStudio {
 public:
  PortraitStudio();
  ~PortraitStudio();
  PortraitStudio(const PortraitStudio&) = delete;
  PortraitStudio& operator=(const PortraitStudio&) = delete;

  // The portrait of `shot` under `name`: RGBA, top row first like an uploaded picture, clear
  // around the model, with mipmaps. Drawn now unless it was drawn before of the same model; 0
  // (and a log line) when the model is unknown or nothing of it came into view.
  GLuint render(const std::string& name, const PortraitShot& shot);

  // Draws the shots of the names `gl` was asked for the first time since the last call, and on a
  // new `sceneLoads` count again those whose model has been replaced, and has `gl` draw those
  // names with the portraits. When the off-screen target cannot be made the studio says so once
  // and stops: the names keep their drawn pictures.
  void serve(GlTextures& gl, int sceneLoads, const PortraitShots& shots = PortraitShots::global());

  // Portraits drawn so far (a cached one counts once).
  int drawn() const { return drawn_; }

 private:
  struct Portrait {
    std::shared_ptr<const Model> model;  // held, so a replaced model never shares its address
    const ModelLook* look = nullptr;
    SceneObject* subject = nullptr;
    GLuint texture = 0;
    int size = 0;
  };
  void openStage();
  void pose(Portrait& p, const PortraitShot& shot);
  bool shoot(Portrait& p, const PortraitShot& shot);
  void drawAt(int pixels);

  std::unique_ptr<World> stage_;
  std::unique_ptr<Renderer> renderer_;
  SceneObject* camera_ = nullptr;
  SceneObject* light_ = nullptr;
  GlTarget canvas_;  // drawn at twice the portrait's size, halved when copied
  GLuint copyFbo_ = 0;
  std::map<std::string, Portrait, std::less<>> portraits_;
  int sceneLoadsSeen_ = -1;
  bool off_ = false;  // the off-screen target failed: draw nothing more
  int drawn_ = 0;
};

}  // namespace mh
