/*
 * Keeps a list of playback states and blends the enabled ones into a pose. play(), crossFade() and
 * stop() set weights, targets and fade rates; advance() moves times and weights along; sample()
 * reads them without changing them. A non-null setSkeleton() has to come before addState(), which
 * dereferences the skeleton. States hold plain pointers to their clip and skeleton, so the model
 * must outlive them.
 */
#include "engine/anim/mixer.h"

#include <algorithm>
#include <cmath>

namespace mh {

AnimationState::AnimationState(std::string name, const Clip& clip, const Skeleton& skeleton)
    : wrap(clip.wrap), name_(std::move(name)), clip_(&clip), skeleton_(&skeleton) {}

bool AnimationState::addMixingTransform(std::string_view bone, bool recursive) {
  int index = skeleton_->find(bone);
  if (index < 0) return false;
  skeleton_->markSubtree(index, recursive, mask_);
  return true;
}

// Looks at the mask only. Whether the clip has a channel for the bone is settled in sample(),
// which walks the channels.
bool AnimationState::animates(int bone) const { return mask_.empty() || mask_[bone]; }

// ---- States ---------------------------------------------------------------------------------------

void AnimationMixer::setSkeleton(const Skeleton* skeleton) {
  skeleton_ = skeleton;
  states_.clear();
}

AnimationState& AnimationMixer::addState(std::string name, const Clip& clip) {
  states_.push_back(std::make_unique<AnimationState>(std::move(name), clip, *skeleton_));
  return *states_.back();
}

AnimationState* AnimationMixer::state(std::string_view name) {
  for (auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

const AnimationState* AnimationMixer::state(std::string_view name) const {
  return const_cast<AnimationMixer*>(this)->state(name);
}

void AnimationMixer::play(AnimationState& target, bool restart) {
  for (auto& s : states_)
    if (s.get() != &target && s->layer == target.layer) stop(*s);
  // A state that is fading out is still enabled, so playing it again carries on from its current
  // time.
  if (!target.enabled_ || restart) target.time = 0;
  target.enabled_ = true;
  target.weight_ = target.targetWeight_ = 1;
  target.fadeRate_ = 0;
}

void AnimationMixer::crossFade(AnimationState& target, float fade) {
  if (fade <= 0) return play(target);
  // Game code often asks for the same cross-fade every frame; a fade already under way keeps its
  // pace so that it still ends `fade` seconds after it began.
  for (auto& s : states_) {
    if (s.get() == &target || s->layer != target.layer || !s->enabled_) continue;
    if (s->targetWeight_ == 0 && s->fadeRate_ > 0) continue;
    s->targetWeight_ = 0;
    // The rate starts from the current weight: 0.5 with a fade of 0.25 gives 2 per second and
    // reaches 0 in 0.25 seconds.
    s->fadeRate_ = s->weight_ / fade;
  }
  if (!target.enabled_) {
    target.enabled_ = true;
    target.time = 0;
    target.weight_ = 0;
  }
  if (target.targetWeight_ == 1 && (target.fadeRate_ > 0 || target.weight_ == 1)) return;
  target.targetWeight_ = 1;
  // A state caught fading out at weight 0.4 with a fade of 0.3 rises at 2 per second, covering the
  // missing 0.6 in 0.3 seconds.
  target.fadeRate_ = (1 - target.weight_) / fade;
}

void AnimationMixer::stop(AnimationState& s) {
  s.enabled_ = false;
  s.weight_ = s.targetWeight_ = 0;
  s.fadeRate_ = 0;
  s.time = 0;
}

void AnimationMixer::stopAll() {
  for (auto& s : states_) stop(*s);
}

void AnimationMixer::advance(float dt) {
  for (auto& p : states_) {
    AnimationState& s = *p;
    if (!s.enabled_) continue;
    s.time += dt * s.speed;
    float length = s.clip_->length;
    // The test below 0 ends a state that plays backwards. Looping times are left to grow, since
    // clipSampleTime() wraps them when sampling.
    if (s.wrap == WrapMode::Once && (s.time >= length || s.time < 0)) {
      stop(s);
      continue;
    }
    if (s.wrap == WrapMode::Clamp) s.time = std::clamp(s.time, 0.0f, length);

    if (s.fadeRate_ > 0) {
      float step = s.fadeRate_ * dt;
      // Lands exactly on the target instead of overshooting: at weight 0.9 with a step of 0.2 the
      // weight becomes 1, not 1.1.
      if (std::fabs(s.targetWeight_ - s.weight_) <= step) {
        s.weight_ = s.targetWeight_;
        s.fadeRate_ = 0;
      } else {
        s.weight_ += s.targetWeight_ > s.weight_ ? step : -step;
      }
    }
    // A finished fade-out is disabled and rewound. The target test spares a state that has just
    // begun to fade in and still has weight 0.
    if (s.weight_ <= 0 && s.targetWeight_ <= 0) stop(s);
  }
}

// ---- Blending -------------------------------------------------------------------------------------

void AnimationMixer::sample(Pose& pose) {
  pose.skeleton = skeleton_;
  if (!skeleton_) {
    pose.local.clear();
    return;
  }
  const size_t n = skeleton_->size();
  // remaining_ is the weight that higher layers have left for each bone; total_ is what has been
  // blended in so far and later serves as the divisor.
  remaining_.assign(n, 1.0f);
  layerSum_.assign(n, 0.0f);
  total_.assign(n, 0.0f);
  position_.assign(n, Vec3(0));
  // All zeros rather than the identity, so the sum holds nothing but what the states add.
  rotation_.assign(n, Quat(0, 0, 0, 0));

  order_.clear();
  for (auto& s : states_)
    if (s->enabled_ && s->weight_ > 0) order_.push_back(s.get());
  // Highest layer first; within a layer the declaration order keeps the result repeatable.
  std::stable_sort(order_.begin(), order_.end(), [](auto* a, auto* b) { return a->layer > b->layer; });

  for (size_t first = 0; first < order_.size();) {
    size_t last = first;
    while (last < order_.size() && order_[last]->layer == order_[first]->layer) ++last;

    // The layer's sums need a full pass of their own, because each share below depends on the
    // finished sum.
    std::fill(layerSum_.begin(), layerSum_.end(), 0.0f);
    for (size_t i = first; i < last; ++i)
      for (const ClipChannel& ch : order_[i]->clip_->channels)
        if (order_[i]->animates(ch.bone)) layerSum_[ch.bone] += order_[i]->weight_;

    for (size_t i = first; i < last; ++i) {
      AnimationState& s = *order_[i];
      float t = clipSampleTime(s.time, s.clip_->length, s.wrap);
      for (const ClipChannel& ch : s.clip_->channels) {
        int b = ch.bone;
        if (!s.animates(b) || remaining_[b] <= 0) continue;
        // Weights 1 and 0.5 with 1 remaining add up to 1.5, so the shares become about 0.67 and
        // 0.33. With a sum of 0.5 the weights are used as they are.
        float share = layerSum_[b] > remaining_[b] ? s.weight_ * remaining_[b] / layerSum_[b] : s.weight_;
        BoneTransform x = ch.sample(t);
        // q and -q are the same turn; add them on the same side so they do not cancel.
        if (total_[b] > 0 && glm::dot(rotation_[b], x.rotation) < 0) x.rotation = -x.rotation;
        position_[b] += x.position * share;
        rotation_[b] += x.rotation * share;
        total_[b] += share;
      }
    }
    // Taken off only after the whole layer, so its states all share the same remainder. A layer
    // summing to 0.4 leaves 0.6 for the next; min() stops the remainder from going negative.
    for (size_t b = 0; b < n; ++b) remaining_[b] -= std::min(layerSum_[b], remaining_[b]);
    first = last;
  }

  pose.local.resize(n);
  for (size_t b = 0; b < n; ++b) {
    if (total_[b] > 0) {
      // Dividing by the total means a lone state at weight 0.3 still gives its full position;
      // normalising does the same for the rotation.
      pose.local[b].position = position_[b] / total_[b];
      pose.local[b].rotation = glm::normalize(rotation_[b]);
    } else {
      pose.local[b] = skeleton_->bones()[b].rest;
    }
  }
}

}  // namespace mh
