/*
 * Carries out the animation, start-up and target-picking steps the animal brains share. Each
 * playback helper branches on useMecanim, driving either the animator's flags and states or the
 * model's clips. BrainRig holds references, so startBrain fills in the brain's own model and
 * animator fields; it has to run before bindStatus and startClips, which use the model it settles
 * on.
 */
#include "game/combat/animal_brain.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/combat/creature_helpers.h"
#include "game/combat/status.h"

namespace mh::game {

namespace {
constexpr int kHurtLayer = 10;
}

ClipAnimation* ClipCache::of(const Handle<SceneObject>& model) {
  SceneObject* o = model.get();
  ClipAnimation* c = clips_.get();
  // The cached animation is reused only while the model is the same and the animation is neither
  // gone nor being removed; anything else falls through to a new lookup, which may store null.
  if (o && model_.get() == o && c && !c->removing()) return c;
  model_ = o;
  c = o ? o->get<ClipAnimation>() : nullptr;
  clips_ = c;
  return c;
}

void playLocomotion(const BrainRig& rig, bool moving, const ClipRef& movingClip, const ClipRef& idleClip) {
  if (rig.useMecanim)
    setAnimatorBool(rig.animator, "run", moving);
  else
    crossFadeClip(rig.clips.of(rig.model), moving ? movingClip : idleClip);
}

void playAction(const BrainRig& rig, const ClipRef& clip) {
  if (rig.useMecanim)
    playAnimatorState(rig.animator, clip);
  else
    playClipNow(rig.model, clip);
}

void showHurt(const BrainRig& rig, bool hurt) {
  if (rig.useMecanim) setAnimatorBool(rig.animator, "hurt", hurt);
}

void playFlinch(const BrainRig& rig, const ClipRef& hurtClip, const ClipRef& movingClip) {
  if (rig.useMecanim) return;
  playClipNow(rig.model, hurtClip);
  // The cross-fade follows at once, without waiting for the hurt clip; that one shows over it
  // thanks to the layer startClips gave it.
  crossFadeClip(rig.clips.of(rig.model), movingClip);
}

void startBrain(Component& brain, std::string_view tag, const BrainRig& rig) {
  brain.object().tag = std::string(tag);
  // The model must be settled before the next line, which reads the animator from it.
  if (!rig.model) rig.model = &brain.object();
  if (rig.useMecanim && !rig.animator) rig.animator = rig.model->get<Animator>();
}

void startClips(const BrainRig& rig, const ClipRef& first, const ClipRef& hurtClip) {
  if (rig.useMecanim) return;
  if (ClipAnimation* clips = clipsOf(rig.model); clips && !first.empty()) clips->play(first.name);
  putClipOnLayer(rig.model, hurtClip, kHurtLayer);
}

// Logs a missing mover once at the start and returns an empty handle, so callers test it before
// each move.
Handle<CharacterMover> findMover(Component& brain, std::string_view brainName) {
  Handle<CharacterMover> mover = brain.object().get<CharacterMover>();
  if (!mover)
    Log::line(std::string(brainName) + " on " + brain.object().path() +
              " has no character mover and stays where it is");
  return mover;
}

StatusC* bindStatus(Component& brain, const BrainRig& rig) {
  StatusC* status = brain.object().get<StatusC>();
  if (status) {
    status->useMecanim = rig.useMecanim;
    status->mainModel = rig.model;
  }
  return status;
}

// Ignores null and objects with neither tag. An empty second tag is skipped explicitly, or
// untagged objects would match it. An offset of (3, 0, 4) scores 25, and the strict comparison
// keeps the earlier of two equal candidates.
void NearestTagged::offer(SceneObject* candidate) {
  if (!candidate || (candidate->tag != tag_ && (orTag_.empty() || candidate->tag != orTag_))) return;
  const Vec3 d = candidate->transform().position() - from_;
  const float d2 = glm::dot(d, d);
  if (!nearest_ || d2 < best_) {
    nearest_ = candidate;
    best_ = d2;
  }
}

}  // namespace mh::game
