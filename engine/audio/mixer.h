#pragma once
// The audio mixer: output groups in a tree under "Master", each with a level in decibels, and
// named float parameters exposed on group levels ("musicVolume" on "Music", "sfxVolume" on "SFX").
// A source's loudness is its volume times the linear gain of its group and every group above it.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

class AudioMixer {
 public:
  static constexpr float kMinDecibels = -80;  // this level and below is silence
  static constexpr float kMaxDecibels = 20;
  static constexpr const char* kMaster = "Master";

  // Master, with Music and SFX under it, and the parameters masterVolume, musicVolume and
  // sfxVolume on them, all at 0 dB.
  AudioMixer();

  // Adds a group under `parent`. Returns false when the name is taken or the parent unknown.
  bool addGroup(std::string name, std::string_view parent = kMaster);
  bool hasGroup(std::string_view name) const { return groups_.count(name) != 0; }
  // Exposes the level of `group` as parameter `name`. False when the group is unknown or the name taken.
  bool exposeParameter(std::string name, std::string_view group);

  // Sets an exposed parameter in decibels, clamped to [kMinDecibels, kMaxDecibels]. False (and a
  // log line) for an unknown parameter or a value that is not a number.
  bool setFloat(std::string_view name, float decibels);
  // Reads an exposed parameter; false when there is no such parameter.
  bool getFloat(std::string_view name, float& decibels) const;
  std::vector<std::string> parameters() const;

  // Linear gain of a group including all groups above it; an unknown group counts as Master.
  float gain(std::string_view group) const;
  static float decibelsToGain(float decibels);

  // Called after every change of a level (the audio system re-applies gains to what is playing).
  void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  struct Group {
    std::string parent;  // empty for Master
    float decibels = 0;
  };
  std::map<std::string, Group, std::less<>> groups_;
  std::map<std::string, std::string, std::less<>> parameters_;  // parameter -> group
  std::function<void()> listener_;
};

}  // namespace mh
