/*
 * Keeps a tree of groups with decibel levels and turns a group's place in it into one linear gain.
 * Parameters are names mapped to groups: setFloat finds the group through that map, stores the
 * clamped level and calls the listener so that playing voices can follow.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace mh {

AudioMixer::AudioMixer() {
  // Inserted directly, because addGroup needs a parent that already exists.
  groups_[kMaster] = Group{};
  addGroup("Music");
  addGroup("SFX");
  exposeParameter("masterVolume", kMaster);
  exposeParameter("musicVolume", "Music");
  exposeParameter("sfxVolume", "SFX");
}

bool AudioMixer::addGroup(std::string name, std::string_view parent) {
  if (name.empty() || hasGroup(name) || !hasGroup(parent)) return false;
  groups_[std::move(name)] = Group{std::string(parent), 0};
  return true;
}

bool AudioMixer::exposeParameter(std::string name, std::string_view group) {
  if (name.empty() || parameters_.count(name) || !hasGroup(group)) return false;
  parameters_[std::move(name)] = std::string(group);
  return true;
}

bool AudioMixer::setFloat(std::string_view name, float decibels) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) {
    Log::line("Audio mixer has no exposed parameter \"" + std::string(name) + "\"");
    return false;
  }
  if (std::isnan(decibels)) {
    Log::line("Audio mixer parameter \"" + std::string(name) + "\" cannot be set to NaN");
    return false;
  }
  // The lookup cannot miss: exposeParameter accepts only known groups, and groups are never
  // removed.
  groups_.find(it->second)->second.decibels = std::clamp(decibels, kMinDecibels, kMaxDecibels);
  if (listener_) listener_();
  return true;
}

bool AudioMixer::getFloat(std::string_view name, float& decibels) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  decibels = groups_.find(it->second)->second.decibels;
  return true;
}

std::vector<std::string> AudioMixer::parameters() const {
  std::vector<std::string> out;
  for (auto& [name, group] : parameters_) out.push_back(name);
  return out;
}

float AudioMixer::decibelsToGain(float decibels) {
  // At the floor of -80 dB the formula would still give 0.0001; returning 0 makes it true silence.
  if (decibels <= kMinDecibels) return 0;
  return std::pow(10.0f, decibels / 20.0f);
}

// Multiplies levels from the group up to Master, whose empty parent ends the loop. Music at -20 dB
// under Master at -20 dB gives 0.1 × 0.1 = 0.01.
float AudioMixer::gain(std::string_view group) const {
  auto it = groups_.find(group);
  if (it == groups_.end()) it = groups_.find(kMaster);
  float g = 1;
  for (;;) {
    g *= decibelsToGain(it->second.decibels);
    if (it->second.parent.empty()) return g;
    it = groups_.find(it->second.parent);
  }
}

}  // namespace mh
