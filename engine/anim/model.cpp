/*
 * Finds parameters, states, clips and bones by name, checks a model for consistency and keeps the
 * registry of models. add() is the way into the registry: it runs check() and faults on the first
 * problem, so a model returned by find() has passed. From then on the model is shared as const,
 * which lets playback code rely on the checked lengths and bone indices.
 */
#include "engine/anim/model.h"

#include <cmath>
#include <set>

#include "engine/anim/fault.h"

namespace mh {

const AnimatorParameter* AnimatorGraph::parameter(std::string_view name) const {
  for (const auto& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

const AnimatorStateInfo* AnimatorGraph::state(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

Clip& Model::addClip(std::string clipName, float length, WrapMode wrap) {
  Clip c;
  c.name = std::move(clipName);
  c.length = length;
  c.wrap = wrap;
  clips.push_back(std::move(c));
  return clips.back();
}

const Clip* Model::clip(std::string_view clipName) const {
  for (const Clip& c : clips)
    if (c.name == clipName) return &c;
  return nullptr;
}

int Model::bone(std::string_view boneName) const {
  int i = skeleton.find(boneName);
  // animFault() does not return, so the index handed back is always valid.
  if (i < 0) animFault("model \"" + name + "\" has no bone \"" + std::string(boneName) + "\"");
  return i;
}

std::string Model::check() const {
  const std::string where = "model \"" + name + "\": ";
  if (name.empty()) return "a model needs a name";
  // Holds views into the model's own strings, which stay put because check() changes nothing.
  std::set<std::string_view> seen;
  for (const Clip& c : clips) {
    if (!seen.insert(c.name).second) return where + "clip \"" + c.name + "\" is declared twice";
    // The length is a divisor in fmod and in normalizedTime(). isfinite() also rejects NaN, which
    // the comparison with 0 would let through.
    if (!std::isfinite(c.length) || c.length <= 0) return where + "clip \"" + c.name + "\" needs a positive length";
    for (const ClipChannel& ch : c.channels) {
      // The mixer indexes its per-bone arrays with this number unchecked, so it relies on this
      // test.
      if (ch.bone < 0 || size_t(ch.bone) >= skeleton.size())
        return where + "clip \"" + c.name + "\" animates bone " + std::to_string(ch.bone) + ", which does not exist";
      if (!ch.sample) return where + "clip \"" + c.name + "\" has a channel without a sampler";
    }
  }

  const AnimatorGraph& g = animator;
  // Cleared between kinds: a state may share its name with a clip or a parameter, but not with
  // another state.
  seen.clear();
  for (const AnimatorParameter& p : g.parameters)
    if (!seen.insert(p.name).second) return where + "parameter \"" + p.name + "\" is declared twice";
  seen.clear();
  for (const AnimatorStateInfo& s : g.states) {
    if (!seen.insert(s.name).second) return where + "state \"" + s.name + "\" is declared twice";
    if (!clip(s.clip)) return where + "state \"" + s.name + "\" plays unknown clip \"" + s.clip + "\"";
  }
  if (!g.entry.empty() && !g.state(g.entry)) return where + "entry state \"" + g.entry + "\" does not exist";
  for (const AnimatorTransition& t : g.transitions) {
    const std::string what = where + "transition " + (t.from.empty() ? "(any)" : t.from) + " -> " + t.to + ": ";
    if (!t.from.empty() && !g.state(t.from)) return what + "unknown state \"" + t.from + "\"";
    if (!g.state(t.to)) return what + "unknown state \"" + t.to + "\"";
    // An exitTime below 0 means none is set, so a transition without conditions would have nothing
    // to wait for.
    if (t.conditions.empty() && t.exitTime < 0) return what + "needs a condition or an exit time";
    if (!std::isfinite(t.fade) || t.fade < 0) return what + "fade must be 0 or more seconds";
    for (const AnimatorCondition& c : t.conditions) {
      const AnimatorParameter* p = g.parameter(c.parameter);
      if (!p) return what + "unknown parameter \"" + c.parameter + "\"";
      if (p->kind == AnimatorParameter::Kind::Trigger && !c.value)
        return what + "trigger \"" + c.parameter + "\" can only be waited for, not its absence";
    }
  }
  return {};
}

ModelRegistry& ModelRegistry::global() {
  // Built on the first call, so code that runs during static initialisation can already register
  // models.
  static ModelRegistry registry;
  return registry;
}

std::shared_ptr<const Model> ModelRegistry::add(Model model) {
  std::string problem = model.check();
  if (!problem.empty()) animFault(problem);
  auto shared = std::make_shared<const Model>(std::move(model));
  // The key is read from shared because model has been moved from by now.
  models_[shared->name] = shared;
  return shared;
}

std::shared_ptr<const Model> ModelRegistry::find(std::string_view name) const {
  auto it = models_.find(name);
  return it == models_.end() ? nullptr : it->second;
}

}  // namespace mh
