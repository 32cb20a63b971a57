#pragma once
// The catalogue of clips by name, the names that scene files give sound fields. The standard
// library holds the synthesised clips; WAV files from a sounds directory replace or add clips.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.h"

namespace mh {

class ClipLibrary {
 public:
  // The synthesised clips, made once per process on first use.
  static std::shared_ptr<const ClipLibrary> standard();

  // Adds the clip under its name, replacing a clip of that name.
  void add(AudioClip clip);
  ClipPtr find(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  std::vector<std::string> names() const;

  // Adds every *.wav file of `directory` under its stem. A file that cannot be read is skipped and
  // logged; its error is returned, and a clip of that name already here stays. A missing directory
  // is not an error (the game ships without sound files).
  std::vector<std::string> loadDirectory(const std::filesystem::path& directory);

 private:
  std::map<std::string, ClipPtr, std::less<>> clips_;
};

}  // namespace mh
