#pragma once
// The blending core under ClipAnimation and Animator: named states, each playing one clip with its
// own time, speed, weight, layer and bone mask, and the pose they blend to.
//
// Blending: layers are taken from the highest down. Per bone, a layer takes as much of the weight
// still left as its states' weights add up to (scaled down when they add up to more), and passes the
// rest to the layers below. A state animates only the bones its clip has channels for and, when it
// has mixing transforms, only the bones under them; so an upper-body clip on a high layer leaves the
// legs to the walk below. Weights that do not add up to 1 are normalised; a bone no state animates
// keeps its rest transform.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/model.h"
#include "engine/anim/pose.h"

namespace mh {

class AnimationState {
 public:
  AnimationState(std::string name, const Clip& clip, const Skeleton& skeleton);

  const std::string& name() const { return name_; }
  const Clip& clip() const { return *clip_; }
  float length() const { return clip_->length; }

  // Seconds since the state started; a looping state counts on across loops.
  float time = 0;
  float speed = 1;  // playback rate; negative plays backwards
  int layer = 0;    // higher layers play over lower ones
  WrapMode wrap;

  float normalizedTime() const { return time / clip_->length; }
  float weight() const { return weight_; }
  bool enabled() const { return enabled_; }

  // Restricts the state to `bone` and, with `recursive`, the bones under it (several calls add
  // up). False when the model has no such bone.
  bool addMixingTransform(std::string_view bone, bool recursive = true);
  void clearMixingTransforms() { mask_.clear(); }
  // Whether this state animates the bone (its clip has a channel there and no mask excludes it).
  bool animates(int bone) const;

 private:
  friend class AnimationMixer;
  std::string name_;
  const Clip* clip_;
  const Skeleton* skeleton_;
  std::vector<bool> mask_;  // empty: every bone
  bool enabled_ = false;
  float weight_ = 0;
  float targetWeight_ = 0;
  float fadeRate_ = 0;  // weight per second towards the target; 0: no fade under way
};

class AnimationMixer {
 public:
  void setSkeleton(const Skeleton* skeleton);
  AnimationState& addState(std::string name, const Clip& clip);
  AnimationState* state(std::string_view name);
  const AnimationState* state(std::string_view name) const;
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

  // Plays the state at full weight at once and stops the others of its layer. A state already
  // playing keeps its time unless `restart`.
  void play(AnimationState& state, bool restart = false);
  // Fades the state in over `fade` seconds and the others of its layer out; one already playing
  // keeps its time.
  void crossFade(AnimationState& state, float fade);
  void stop(AnimationState& state);
  void stopAll();

  // Moves times and weights on by `dt` seconds.
  void advance(float dt);
  // The blended pose (rest pose for a model without playing states).
  void sample(Pose& pose);

 private:
  const Skeleton* skeleton_ = nullptr;
  std::vector<std::unique_ptr<AnimationState>> states_;
  // Scratch space for sample(), kept to avoid allocating every frame.
  std::vector<float> remaining_, layerSum_, total_;
  std::vector<Vec3> position_;
  std::vector<Quat> rotation_;
  std::vector<AnimationState*> order_;
};

}  // namespace mh
