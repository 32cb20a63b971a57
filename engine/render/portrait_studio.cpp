#include "engine/render/portrait_studio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/anim/model.h"
#include "engine/anim/pose.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_textures.h"
#include "engine/render/light.h"
#include "engine/render/model_look.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"

namespace mh {
namespace {

// Each portrait is drawn at twice its size and halved when copied out: smooth edges at icon size.
constexpr int kSupersample = 2;

// The shot's moment of its clip, held still.
class StillPose : public Component, public PoseSource {
 public:
  Pose still;
  const Pose& pose() override { return still; }
};

Pose poseOf(const Model& model, const PortraitShot& shot) {
  Pose p;
  p.skeleton = &model.skeleton;
  for (const Bone& b : model.skeleton.bones()) p.local.push_back(b.rest);
  if (shot.clip.empty()) return p;
  const Clip* clip = model.clip(shot.clip);
  if (!clip) {
    Log::line("Portrait of \"" + model.name + "\": no clip \"" + shot.clip + "\"; drawing the rest pose");
    return p;
  }
  const float t = clipSampleTime(std::clamp(shot.phase, 0.0f, 1.0f) * clip->length, clip->length, clip->wrap);
  for (const ClipChannel& c : clip->channels) p.local[size_t(c.bone)] = c.sample(t);
  return p;
}

// The square around every pixel of the canvas that is not clear, in normalised device
// coordinates (x, y from -1 to 1, y up): centre and half side. Nothing drawn: a half side of 0.
struct Silhouette {
  Vec2 centre{0};
  float halfSide = 0;
};

Silhouette silhouetteOn(int pixels) {
  std::vector<uint8_t> rgba(size_t(pixels) * size_t(pixels) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, pixels, pixels, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  int x0 = pixels, y0 = pixels, x1 = -1, y1 = -1;
  for (int y = 0; y < pixels; ++y)
    for (int x = 0; x < pixels; ++x)
      if (rgba[(size_t(y) * size_t(pixels) + size_t(x)) * 4 + 3] > 0) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  auto ndc = [pixels](float p) { return p / float(pixels) * 2 - 1; };
  const Vec2 lo(ndc(float(x0)), ndc(float(y0))), hi(ndc(float(x1 + 1)), ndc(float(y1 + 1)));
  return {(lo + hi) * 0.5f, std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f};
}

// Whatever frame buffer and viewport were bound come back when this goes, thrown out or not.
class KeepTarget {
 public:
  KeepTarget() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
  }
  ~KeepTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  }
  KeepTarget(const KeepTarget&) = delete;
  KeepTarget& operator=(const KeepTarget&) = delete;

 private:
  GLint framebuffer_ = 0;
  GLint viewport_[4] = {0, 0, 0, 0};
};

}  // namespace

PortraitStudio::PortraitStudio() = default;

PortraitStudio::~PortraitStudio() {
  for (auto& [name, p] : portraits_) glDeleteTextures(1, &p.texture);
  if (copyFbo_) glDeleteFramebuffers(1, &copyFbo_);
}

void PortraitStudio::openStage() {
  if (stage_) return;
  stage_ = std::make_unique<World>();
  renderer_ = std::make_unique<Renderer>();
  camera_ = &stage_->create("Portrait Camera");
  camera_->tag = "MainCamera";
  Camera& lens = camera_->add<Camera>();
  lens.drawSky = false;
  // Clear, in a dark tone: the halved edges blend toward it, which outlines the silhouette.
  lens.clearColor = {0.1f, 0.08f, 0.06f, 0};
  lens.nearClip = 0.05f;
  lens.farClip = 100;
  light_ = &stage_->create("Portrait Light");
  light_->add<Light>().shadows = false;
  glGenFramebuffers(1, &copyFbo_);
}

void PortraitStudio::drawAt(int pixels) {
  canvas_.bind(pixels, pixels);
  Textures& textures = stage_->system<Textures>();
  renderer_->textures().sync(textures);
  renderer_->drawScene(*stage_, pixels, pixels);
}

void PortraitStudio::pose(Portrait& p, const PortraitShot& shot) {
  if (!p.subject) {
    World::Build build(*stage_);  // the model is named before the renderer wakes and makes its materials
    p.subject = &stage_->create("Portrait of " + shot.model);
    p.subject->add<StillPose>();
    p.subject->add<ModelRenderer>().model = shot.model;
  }
  p.subject->get<StillPose>()->still = poseOf(*p.model, shot);
  p.subject->transform().setRotation(angleAxis(shot.yaw, kUp));

  camera_->get<Camera>()->fieldOfView = shot.fieldOfView;
  camera_->transform().setPosition(shot.eye);
  camera_->transform().setRotation(lookRotation(shot.target - shot.eye));
  light_->transform().setRotation(lookRotation(shot.lightDirection));
  light_->get<Light>()->intensity = shot.lightIntensity;
  // A scene's default sky and ground tint the ambient light, as outdoors; no fog this close.
  Environment& e = stage_->system<RenderSettings>().environment;
  e = Environment{};
  e.fogDensity = 0;
  e.ambientColor = shot.ambient;
}

bool PortraitStudio::shoot(Portrait& p, const PortraitShot& shot) {
  for (auto& [name, other] : portraits_)
    if (other.subject) other.subject->setActive(&other == &p);
  pose(p, shot);
  const int pixels = shot.size * kSupersample;
  drawAt(pixels);
  const Silhouette seen = silhouetteOn(pixels);
  if (seen.halfSide <= 0) return false;
  if (shot.fit) {
    // Turn the camera to the silhouette's centre and narrow the lens to its size.
    Camera& lens = *camera_->get<Camera>();
    const float tanHalf = std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    Transform& t = camera_->transform();
    const Vec3 through = t.rotation() * glm::normalize(Vec3(seen.centre * tanHalf, 1));
    t.setRotation(lookRotation(through));
    const float wanted = seen.halfSide / std::max(1 - 2 * shot.margin, 0.1f);
    lens.fieldOfView = glm::degrees(2 * std::atan(tanHalf * wanted));
    drawAt(pixels);
  }

  if (!p.texture || p.size != shot.size) {
    if (!p.texture) glGenTextures(1, &p.texture);
    glBindTexture(GL_TEXTURE_2D, p.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, shot.size, shot.size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    p.size = shot.size;
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copyFbo_);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, p.texture, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_.framebuffer());
  // Rows upside down, so the texture runs from the top like every uploaded picture.
  glBlitFramebuffer(0, 0, pixels, pixels, 0, shot.size, shot.size, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, p.texture);
  glGenerateMipmap(GL_TEXTURE_2D);
  p.subject->setActive(false);
  return true;
}

GLuint PortraitStudio::render(const std::string& name, const PortraitShot& shot) {
  std::shared_ptr<const Model> model = ModelRegistry::global().find(shot.model);
  const ModelLook* look = ModelLooks::global().find(shot.model);
  if (!model || !look) {
    Log::line("Portrait \"" + name + "\": no model named \"" + shot.model + "\"");
    return 0;
  }
  Portrait& p = portraits_[name];
  if (p.texture && p.model == model && p.look == look && p.size == shot.size) return p.texture;
  if (p.subject && (p.model != model || p.look != look)) {
    stage_->remove(*p.subject);  // a replaced model gets a new subject, with the new materials
    p.subject = nullptr;
  }
  p.model = std::move(model);
  p.look = look;

  bool shown = false;
  {
    const KeepTarget keep;
    openStage();
    shown = shoot(p, shot);
  }
  if (!shown) {
    Log::line("Portrait \"" + name + "\": nothing of \"" + shot.model + "\" is in view");
    return 0;
  }
  ++drawn_;
  return p.texture;
}

void PortraitStudio::serve(GlTextures& gl, int sceneLoads, const PortraitShots& shots) {
  std::vector<std::string> wanted = gl.takeFirstAsked();
  if (sceneLoads != sceneLoadsSeen_) {
    sceneLoadsSeen_ = sceneLoads;
    for (const auto& [name, p] : portraits_) wanted.push_back(name);  // a replaced model draws again
  }
  if (off_) return;
  for (const std::string& name : wanted)
    if (const PortraitShot* shot = shots.find(name)) try {
        if (const GLuint texture = render(name, *shot)) gl.standIn(name, texture);
      } catch (const std::exception& e) {
        // A driver without the off-screen target this needs still plays, with the drawn pictures.
        Log::line(std::string("Portraits: ") + e.what() + "; showing the drawn pictures instead");
        off_ = true;
        return;
      }
}

}  // namespace mh
