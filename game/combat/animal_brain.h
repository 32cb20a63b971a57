#pragma once
// What the three animal brains (NPCPatrollingC, AIsetC, AIfriendC) share: how they animate their
// model, how they start, how they bind their character status and how they pick the nearest
// character of a side. The model and animation fields stay each brain's own (scene files name
// them); BrainRig views them.
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/clip_animation.h"
#include "engine/core/component.h"
#include "engine/core/refs.h"
#include "engine/physics/character_mover.h"

namespace mh::game {

class StatusC;

// The clip animation on a brain's model, found once: brains cross-fade every frame, and a lookup
// by type walks the model's components. Looked up again when the model changes or the clip
// animation goes; the same one a fresh lookup would find.
class ClipCache {
 public:
  ClipAnimation* of(const Handle<SceneObject>& model);

 private:
  Handle<SceneObject> model_;
  Handle<ClipAnimation> clips_;
};

// A brain's model and how it is animated: through a state-machine animator ("useMecanim", whose
// "run" and "hurt" flags and states the brain sets) or through the clips on the model.
struct BrainRig {
  const bool& useMecanim;
  Handle<Animator>& animator;
  Handle<SceneObject>& model;
  ClipCache& clips;
};

// Walking or standing: the animator's "run" flag, or a cross-fade to the moving or the idle clip.
void playLocomotion(const BrainRig& rig, bool moving, const ClipRef& movingClip, const ClipRef& idleClip);
// An attack or skill: the animator state named after the clip, or the clip from its beginning.
void playAction(const BrainRig& rig, const ClipRef& clip);
// The animator's "hurt" flag while the brain flinches; clips show a flinch with playFlinch instead.
void showHurt(const BrainRig& rig, bool hurt);
// A flinch with clips: the hurt clip at once, then back to moving. The animator shows it itself.
void playFlinch(const BrainRig& rig, const ClipRef& hurtClip, const ClipRef& movingClip);

// A brain's first steps: tags its object with its side, takes the object itself as the model when
// none is set, and finds the model's animator when it uses one and none is set.
void startBrain(Component& brain, std::string_view tag, const BrainRig& rig);
// With clips: the first clip playing and the hurt clip on a layer of its own, so a flinch plays
// over whatever runs.
void startClips(const BrainRig& rig, const ClipRef& first, const ClipRef& hurtClip);
// The character mover the brain walks with; the log says so when there is none.
Handle<CharacterMover> findMover(Component& brain, std::string_view brainName);
// Tells the brain's character status how its model is animated (its death and hurt animations
// follow the brain's) and returns it; null when the object has no status.
StatusC* bindStatus(Component& brain, const BrainRig& rig);

// Keeps the nearest of the objects offered to it that carry one of two tags; the first of equals
// stays. Distances are compared squared.
class NearestTagged {
 public:
  NearestTagged(Vec3 from, std::string_view tag, std::string_view orTag = {}) : from_(from), tag_(tag), orTag_(orTag) {}
  void offer(SceneObject* candidate);
  SceneObject* nearest() const { return nearest_; }

 private:
  Vec3 from_;
  std::string_view tag_, orTag_;
  SceneObject* nearest_ = nullptr;
  float best_ = 0;
};

}  // namespace mh::game
