/*
 * Resolves the model name lazily into a mixer with one state per clip, and forwards play, fade and
 * stop requests to it. Requests and the after-frame advance only mark the pose dirty; the blend
 * runs when pose() is next called. ready() goes before each use of a state because it may rebuild
 * them all.
 */
#include "engine/anim/clip_animation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace mh {

bool ClipAnimation::ready() const {
  // A failed lookup leaves model_ null, so it is tried again on the next call and a model
  // registered later is still picked up.
  if (model_ && resolved_ == model) return true;
  model_ = model.empty() ? nullptr : ModelRegistry::global().find(model);
  resolved_ = model;
  // Drops the old states, which point into the previous model, so pointers handed out by state()
  // end here.
  mixer_.setSkeleton(model_ ? &model_->skeleton : nullptr);
  if (!model_) return false;
  for (const Clip& c : model_->clips) mixer_.addState(c.name, c);
  return true;
}

AnimationState* ClipAnimation::find(std::string_view name, const char* action) {
  AnimationState* s = ready() ? mixer_.state(name) : nullptr;
  // Keyed by clip name alone, so a failed play also silences a later failed cross-fade to that
  // name.
  if (!s && reported_.insert(std::string(name)).second)
    Log::line("ClipAnimation on " + object().path() + ": cannot " + action + " \"" + std::string(name) + "\": " +
              (model_ ? "model \"" + model + "\" has no such clip" : "there is no model named \"" + model + "\""));
  return s;
}

bool ClipAnimation::play(std::string_view name) {
  AnimationState* s = find(name, "play");
  if (!s) return false;
  mixer_.play(*s);
  poseDirty_ = true;
  return true;
}

bool ClipAnimation::playFromStart(std::string_view name) {
  AnimationState* s = find(name, "play");
  if (!s) return false;
  mixer_.play(*s, /*restart*/ true);
  poseDirty_ = true;
  return true;
}

bool ClipAnimation::crossFade(std::string_view name, float fade) {
  AnimationState* s = find(name, "cross-fade to");
  if (!s) return false;
  mixer_.crossFade(*s, fade);
  poseDirty_ = true;
  return true;
}

void ClipAnimation::stop() {
  if (!ready()) return;
  mixer_.stopAll();
  poseDirty_ = true;
}

void ClipAnimation::stop(std::string_view name) {
  if (AnimationState* s = ready() ? mixer_.state(name) : nullptr) mixer_.stop(*s);
  poseDirty_ = true;
}

bool ClipAnimation::isPlaying(std::string_view name) const {
  const AnimationState* s = ready() ? mixer_.state(name) : nullptr;
  return s && s->enabled();
}

bool ClipAnimation::isPlaying() const { return !playingStates().empty(); }

AnimationState* ClipAnimation::state(std::string_view name) { return ready() ? mixer_.state(name) : nullptr; }

std::vector<const AnimationState*> ClipAnimation::playingStates() const {
  std::vector<const AnimationState*> out;
  if (!ready()) return out;
  for (auto& s : mixer_.states())
    if (s->enabled()) out.push_back(s.get());
  // Stable, so states equal in layer and weight stay in the model's clip order and currentClip()
  // does not flicker between them.
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) {
    return a->layer != b->layer ? a->layer > b->layer : a->weight() > b->weight();
  });
  return out;
}

std::string_view ClipAnimation::currentClip() const {
  auto playing = playingStates();
  return playing.empty() ? std::string_view() : std::string_view(playing.front()->name());
}

const Pose& ClipAnimation::pose() {
  // A const query such as isPlaying() can rebuild the states through ready() without setting
  // poseDirty_; the skeleton comparison catches that.
  if (poseDirty_ || pose_.skeleton != (model_ ? &model_->skeleton : nullptr)) {
    ready();
    mixer_.sample(pose_);
    poseDirty_ = false;
  }
  return pose_;
}

void ClipAnimation::onFirstFrame() {
  if (playAutomatically && !clip.empty()) play(clip.name);
}

void ClipAnimation::onAfterFrame() {
  if (!ready()) return;
  mixer_.advance(world().time().deltaTime);
  poseDirty_ = true;
}

}  // namespace mh
