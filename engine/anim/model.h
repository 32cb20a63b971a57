#pragma once
// An animated model as data: its skeleton, its clips by name and the state machine an Animator runs
// on it. Models are registered by name in the ModelRegistry; scene files name the model, and the
// ClipAnimation or Animator on an object plays it.
//
//   Model dog{"Dog"};
//   int spine = dog.skeleton.addBone("Spine");
//   dog.skeleton.addBone("Head", "Spine", {{0, 0.4f, 0.8f}});
//   dog.addClip("Walk", 1.0f).animate(spine, [](float t) { return BoneTransform{{}, angleAxis(5 * std::sin(t * 6.28f),
//   kRight)}; }); ModelRegistry::global().add(std::move(dog));
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/skeleton.h"

namespace mh {

// ---- The state machine's declaration ----
struct AnimatorParameter {
  enum class Kind { Bool, Trigger };
  std::string name;
  Kind kind = Kind::Bool;
  bool initial = false;  // Bool only
};

struct AnimatorCondition {
  std::string parameter;
  bool value = true;  // a Bool parameter must equal it; a Trigger must be set (and is used up)
};

struct AnimatorStateInfo {
  std::string name;
  std::string clip;  // a clip of the model; a clip that plays once holds its last pose here
  float speed = 1;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (but never into the state already playing)
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  float fade = 0.25f;                         // seconds of cross-fade
  float exitTime = -1;                        // when >= 0, also waits until `from` reaches this normalised time
};

struct AnimatorGraph {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorStateInfo> states;
  std::vector<AnimatorTransition> transitions;
  std::string entry;  // the state an Animator starts in; empty: the first state

  const AnimatorParameter* parameter(std::string_view name) const;
  const AnimatorStateInfo* state(std::string_view name) const;
};

// ---- The model ----
struct Model {
  std::string name;
  Skeleton skeleton;
  std::vector<Clip> clips;
  AnimatorGraph animator;

  // The new clip; the reference holds until the next addClip.
  Clip& addClip(std::string clipName, float length, WrapMode wrap = WrapMode::Loop);
  const Clip* clip(std::string_view clipName) const;
  // Index of the named bone; an unknown name is a programming error.
  int bone(std::string_view boneName) const;

  // Empty when the model is consistent, else what is wrong with it.
  std::string check() const;
};

class ModelRegistry {
 public:
  static ModelRegistry& global();

  // Registers (or replaces) the model under its name. A model that fails check() is a programming
  // error. Objects already playing a replaced model keep the one they have.
  std::shared_ptr<const Model> add(Model model);
  std::shared_ptr<const Model> find(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<const Model>, std::less<>> models_;
};

}  // namespace mh
