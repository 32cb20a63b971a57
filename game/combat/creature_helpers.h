#pragma once
// What the animals' and companions' behaviours share: turning on the ground plane, driving either
// clip animation or a state-machine animator on their model, and voices on their sound source.
// Every helper skips quietly what the character does not have (no model, no clip, no source).
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/clip_animation.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/refs.h"

namespace mh {
class SceneObject;
class Transform;
}  // namespace mh

namespace mh::game {

inline constexpr float kClipFade = 0.2f;

// `point` moved to height `y`: where a character on the ground aims at something above or below it.
inline Vec3 atHeight(Vec3 point, float y) { return {point.x, y, point.z}; }

// Turns `self` to face `target` without pitching: the target is taken at self's own height.
void faceLevel(Transform& self, Vec3 target);

// The clip animation on the model, or null.
ClipAnimation* clipsOf(const Handle<SceneObject>& model);
void crossFadeClip(const Handle<SceneObject>& model, const ClipRef& clip, float fade = kClipFade);
void crossFadeClip(ClipAnimation* clips, const ClipRef& clip, float fade = kClipFade);
// Starts the clip from its beginning at once.
void playClipNow(const Handle<SceneObject>& model, const ClipRef& clip);
// Puts the clip on a layer of its own, so it plays over the others.
void putClipOnLayer(const Handle<SceneObject>& model, const ClipRef& clip, int layer);

void setAnimatorBool(const Handle<Animator>& animator, std::string_view name, bool value);
// Plays the animator state named after the clip.
void playAnimatorState(const Handle<Animator>& animator, const ClipRef& clip);

// Plays `clip` once on the character's sound source.
void playVoice(SceneObject& character, const SoundRef& clip);

}  // namespace mh::game
