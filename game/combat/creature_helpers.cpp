/*
 * Small wrappers through which behaviours turn a character and drive its clips, animator and
 * voice. Clip helpers look up the ClipAnimation through clipsOf on each call, so callers need not
 * cache it; animator helpers resolve an Animator handle directly.
 */
#include "game/combat/creature_helpers.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"

namespace mh::game {

// Replacing the height keeps the aim horizontal: from y 1, a target at (4, 3, 0) is faced as (4,
// 1, 0).
void faceLevel(Transform& self, Vec3 target) { self.lookAt(atHeight(target, self.position().y)); }

ClipAnimation* clipsOf(const Handle<SceneObject>& model) {
  SceneObject* o = model.get();
  return o ? o->get<ClipAnimation>() : nullptr;
}

void crossFadeClip(const Handle<SceneObject>& model, const ClipRef& clip, float fade) {
  if (clip.empty()) return;
  crossFadeClip(clipsOf(model), clip, fade);
}

// Checks the clip itself because callers may come here directly with a ClipAnimation, which may be
// null.
void crossFadeClip(ClipAnimation* clips, const ClipRef& clip, float fade) {
  if (clips && !clip.empty()) clips->crossFade(clip.name, fade);
}

void playClipNow(const Handle<SceneObject>& model, const ClipRef& clip) {
  if (clip.empty()) return;
  if (ClipAnimation* clips = clipsOf(model)) clips->playFromStart(clip.name);
}

void putClipOnLayer(const Handle<SceneObject>& model, const ClipRef& clip, int layer) {
  if (clip.empty()) return;
  ClipAnimation* clips = clipsOf(model);
  if (AnimationState* state = clips ? clips->state(clip.name) : nullptr) state->layer = layer;
}

void setAnimatorBool(const Handle<Animator>& animator, std::string_view name, bool value) {
  if (Animator* a = animator.get()) a->setBool(name, value);
}

void playAnimatorState(const Handle<Animator>& animator, const ClipRef& clip) {
  if (clip.empty()) return;
  if (Animator* a = animator.get()) a->play(clip.name);
}

void playVoice(SceneObject& character, const SoundRef& clip) {
  if (clip.empty()) return;
  if (auto* source = character.get<AudioSource>()) source->playOneShot(clip);
}

}  // namespace mh::game
