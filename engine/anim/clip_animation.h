#pragma once
// Clip animation: plays a registered model's clips by name, with cross-fades, per-state speed,
// layers and mixing transforms. Times and fades advance with the world's scaled frame time after
// the frame's game code has run (the after-frame phase), so what game code asked for during a frame
// is already in that frame's pose.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/mixer.h"
#include "engine/core/component.h"
#include "engine/core/refs.h"

namespace mh {

class ClipAnimation : public Component, public PoseSource {
 public:
  std::string model;              // name in the ModelRegistry; a new name rebuilds the states
  ClipRef clip;                   // the clip to start with
  bool playAutomatically = true;  // start `clip` on the first frame

  // Each returns false (with a log line the first time for each name) when the model has no
  // such clip. play() keeps the time of a clip that is already playing.
  bool play(std::string_view name);
  bool crossFade(std::string_view name, float fade = 0.3f);
  // Starts the clip from its beginning even when it is already playing.
  bool playFromStart(std::string_view name);
  void stop();
  void stop(std::string_view name);

  bool isPlaying(std::string_view name) const;  // true while it has weight, fading out included
  bool isPlaying() const;                       // any clip
  // The state of a clip (speed, layer, wrap, time, mixing transforms), or null for unknown names.
  AnimationState* state(std::string_view name);
  // Playing states, highest layer first, heaviest first within a layer.
  std::vector<const AnimationState*> playingStates() const;
  // The name of the first of playingStates(), or empty.
  std::string_view currentClip() const;

  const Pose& pose() override;

  void onFirstFrame() override;
  void onAfterFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("model", &ClipAnimation::model);
    d.field("clip", &ClipAnimation::clip);
    d.field("playAutomatically", &ClipAnimation::playAutomatically);
    d.op("Play", &ClipAnimation::playOp);
    d.op("CrossFade", &ClipAnimation::crossFadeOp);
    d.op("Stop", &ClipAnimation::stopOp);
  }

 private:
  bool ready() const;  // resolves `model` on first use
  AnimationState* find(std::string_view name, const char* action);
  void playOp(const std::string& name) { play(name); }
  void crossFadeOp(const std::string& name) { crossFade(name); }
  void stopOp() { stop(); }

  mutable std::shared_ptr<const Model> model_;
  mutable std::string resolved_;  // the name model_ was resolved from
  mutable AnimationMixer mixer_;
  std::set<std::string, std::less<>> reported_;
  Pose pose_;
  bool poseDirty_ = true;
};

}  // namespace mh
