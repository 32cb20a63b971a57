/*
 * Drives an AnimationMixer from the state machine in a model's data. ready() looks the model up by
 * name and, when the name has changed, rebuilds the mixer's states, the parameter values and the
 * entry state; the public calls go through it before they use the model. Setters write into
 * values_, onAfterFrame() lets a transition read them and then moves time on, and pose() samples
 * the mixer when asked. current_ points at one of the mixer's states and is null until one is
 * entered.
 */
#include "engine/anim/animator.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace mh {

// Cheap once the model is found. An unknown name leaves model_ null, so each call looks again and
// a model registered later is picked up. Changing `model` discards the parameter values set so
// far.
bool Animator::ready() {
  if (model_ && resolved_ == model) return true;
  model_ = model.empty() ? nullptr : ModelRegistry::global().find(model);
  resolved_ = model;
  current_ = nullptr;
  values_.clear();
  mixer_.setSkeleton(model_ ? &model_->skeleton : nullptr);
  if (!model_) return false;
  const AnimatorGraph& g = model_->animator;
  for (const AnimatorStateInfo& info : g.states) {
    AnimationState& s = mixer_.addState(info.name, *model_->clip(info.clip));
    s.speed = info.speed;
    // A state machine state does not end by itself: a clip that plays once holds its last pose
    // until a transition leaves it.
    if (s.wrap == WrapMode::Once) s.wrap = WrapMode::Clamp;
  }
  // Bools start at their declared value; triggers start unset whatever `initial` says.
  for (const AnimatorParameter& p : g.parameters)
    values_[p.name] = p.kind == AnimatorParameter::Kind::Bool && p.initial;
  // Without a named entry the first declared state is used. A graph with no states leaves current_
  // null, and onAfterFrame then does nothing.
  if (!g.states.empty()) enter(*mixer_.state(g.entry.empty() ? g.states.front().name : g.entry), 0);
  return true;
}

// The text itself is the key, so a mistake repeated each frame gives one line. The set is kept
// when the model changes.
void Animator::report(std::string_view what) {
  if (reported_.insert(std::string(what)).second)
    Log::line("Animator on " + object().path() + " (model \"" + model + "\"): " + std::string(what));
}

// The pointer leads into values_ and holds until ready() next rebuilds the map, so use it at once.
bool* Animator::parameter(std::string_view name, AnimatorParameter::Kind kind) {
  if (!ready()) {
    report("there is no such model");
    return nullptr;
  }
  const AnimatorParameter* p = model_->animator.parameter(name);
  if (!p || p->kind != kind) {
    report(std::string("no ") + (kind == AnimatorParameter::Kind::Bool ? "bool" : "trigger") + " parameter \"" +
           std::string(name) + "\"");
    return nullptr;
  }
  return &values_.find(name)->second;
}

void Animator::setBool(std::string_view name, bool value) {
  if (bool* v = parameter(name, AnimatorParameter::Kind::Bool)) *v = value;
}

bool Animator::getBool(std::string_view name) const {
  if (!ready()) return false;
  const AnimatorParameter* p = model_->animator.parameter(name);
  return p && p->kind == AnimatorParameter::Kind::Bool && values_.find(name)->second;
}

void Animator::setTrigger(std::string_view name) {
  if (bool* v = parameter(name, AnimatorParameter::Kind::Trigger)) *v = true;
}

void Animator::resetTrigger(std::string_view name) {
  if (bool* v = parameter(name, AnimatorParameter::Kind::Trigger)) *v = false;
}

bool Animator::isTriggerSet(std::string_view name) const {
  if (!ready()) return false;
  const AnimatorParameter* p = model_->animator.parameter(name);
  return p && p->kind == AnimatorParameter::Kind::Trigger && values_.find(name)->second;
}

// Fading into the state already current cannot blend, so it restarts instead, as a fade of 0 does.
// Both branches begin the state at its start.
void Animator::enter(AnimationState& state, float fade) {
  if (fade > 0 && &state != current_) {
    mixer_.crossFade(state, fade);
    state.time = 0;
  } else {
    mixer_.play(state, /*restart*/ true);
  }
  current_ = &state;
  poseDirty_ = true;
}

bool Animator::play(std::string_view stateName) { return crossFade(stateName, 0); }

bool Animator::crossFade(std::string_view stateName, float fade) {
  AnimationState* s = ready() ? mixer_.state(stateName) : nullptr;
  if (!s) {
    // model_ is up to date here because ready() has just run, so it tells a missing model from a
    // missing state.
    report(model_ ? "no state \"" + std::string(stateName) + "\"" : "there is no such model");
    return false;
  }
  enter(*s, fade);
  return true;
}

std::string_view Animator::currentState() const {
  return ready() && current_ ? std::string_view(current_->name()) : std::string_view();
}

float Animator::normalizedTime() const { return ready() && current_ ? current_->normalizedTime() : 0; }

bool Animator::inTransition() const {
  if (!ready() || !current_) return false;
  // A state being faded out stays enabled beside the current one; that is what marks the fade.
  for (auto& s : mixer_.states())
    if (s.get() != current_ && s->enabled()) return true;
  return false;
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
  // A negative exitTime sets no time limit. With 0.9, a state at 0.85 is held back, and at 0.92
  // the conditions alone decide.
  if (t.exitTime >= 0 && current_->normalizedTime() < t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions)
    if (values_.find(c.parameter)->second != c.value) return false;
  return true;
}

void Animator::takeTransition() {
  const AnimatorGraph& g = model_->animator;
  const AnimatorTransition* chosen = nullptr;
  // Transitions from any state skip the one already current; otherwise a bool that stays true
  // would restart its target each frame. A transition that names its own state as source may still
  // re-enter it.
  for (const AnimatorTransition& t : g.transitions)
    if (t.from.empty() && t.to != current_->name() && conditionsHold(t)) {
      chosen = &t;
      break;
    }
  if (!chosen)
    for (const AnimatorTransition& t : g.transitions)
      if (t.from == current_->name() && conditionsHold(t)) {
        chosen = &t;
        break;
      }
  if (!chosen) return;
  // Just the chosen transition's triggers are cleared; bools keep their value. If two transitions
  // wait for the same trigger, the first to be taken uses it up.
  for (const AnimatorCondition& c : chosen->conditions)
    if (g.parameter(c.parameter)->kind == AnimatorParameter::Kind::Trigger) values_.find(c.parameter)->second = false;
  enter(*mixer_.state(chosen->to), chosen->fade);
}

// Sampling waits until a pose is wanted, and further calls return the stored one until a frame or
// a state change marks it dirty.
const Pose& Animator::pose() {
  if (poseDirty_ || pose_.skeleton != (model_ ? &model_->skeleton : nullptr)) {
    ready();
    mixer_.sample(pose_);
    poseDirty_ = false;
  }
  return pose_;
}

void Animator::onFirstFrame() {
  if (!ready()) report("there is no such model");
}

void Animator::onAfterFrame() {
  if (!ready() || !current_) return;
  // Transitions are judged on the time reached last frame, before the mixer advances, so a state
  // entered here already moves on by this frame's deltaTime.
  takeTransition();
  mixer_.advance(world().time().deltaTime);
  poseDirty_ = true;
}

}  // namespace mh
