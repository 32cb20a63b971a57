#pragma once
// State-machine animator: runs the state machine declared in its model's data. Game code sets bool
// and trigger parameters and may jump to a state by name; each frame, after game code has run, the
// first transition whose conditions hold (transitions from any state first, then those from the
// current state, in declaration order) cross-fades to its target and uses up the triggers it waited
// for. Triggers that no transition uses stay set until one does or they are reset.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/mixer.h"
#include "engine/core/component.h"

namespace mh {

class Animator : public Component, public PoseSource {
 public:
  std::string model;  // name in the ModelRegistry

  // Unknown parameters (and a bool set as a trigger or the other way round) are logged once per
  // name and change nothing.
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;

  // Cuts to the state, from its start. False (and a log line) for unknown states.
  bool play(std::string_view stateName);
  bool crossFade(std::string_view stateName, float fade);

  std::string_view currentState() const;  // the state playing or being faded into
  bool isInState(std::string_view stateName) const { return currentState() == stateName; }
  float normalizedTime() const;  // of the current state
  bool inTransition() const;     // a cross-fade is still under way

  const Pose& pose() override;
  void onFirstFrame() override;
  void onAfterFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("model", &Animator::model);
    d.op("Play", &Animator::playOp);
    d.op("SetTrigger", &Animator::setTriggerOp);
    d.op("ResetTrigger", &Animator::resetTriggerOp);
  }

 private:
  bool ready();
  bool ready() const { return const_cast<Animator*>(this)->ready(); }
  bool* parameter(std::string_view name, AnimatorParameter::Kind kind);
  void report(std::string_view what);
  void enter(AnimationState& state, float fade);
  bool conditionsHold(const AnimatorTransition& t) const;
  void takeTransition();
  void playOp(const std::string& name) { play(name); }
  void setTriggerOp(const std::string& name) { setTrigger(name); }
  void resetTriggerOp(const std::string& name) { resetTrigger(name); }

  std::shared_ptr<const Model> model_;
  std::string resolved_;
  AnimationMixer mixer_;
  AnimationState* current_ = nullptr;
  std::map<std::string, bool, std::less<>> values_;  // bools and triggers by name
  std::set<std::string, std::less<>> reported_;
  Pose pose_;
  bool poseDirty_ = true;
};

}  // namespace mh
