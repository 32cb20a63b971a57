#pragma once
// The catalogue of clips by name, the names that scene files give sound fields. The standard
// library holds the clips a game registers: made clips, or recipes that are synthesised the first
// time a clip's samples are wanted (a run that never plays a sound through a device makes none).
// WAV files from a sounds directory replace or add clips.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/lazy_clip.h"

namespace mh {

// A clip to synthesise when first wanted, with its length known up front.
struct ClipRecipe {
  std::string name;
  size_t frames = 0;
  int channels = 1;
  LazyClip::Make make;
};

class ClipLibrary {
 public:
  using ClipMaker = std::function<std::vector<AudioClip>()>;

  // The clips of every registered maker, each maker run once per process, when standard() is
  // first asked after it was registered. A later clip of the same name replaces an earlier one.
  static std::shared_ptr<const ClipLibrary> standard();
  // Registers clips for the standard library (process-wide, main thread). Register them before
  // the first world is made: a world keeps the library it started with.
  static void addStandardClips(ClipMaker make);
  // Registers recipes for the standard library, under the same rules; none is synthesised here.
  static void addStandardRecipes(std::vector<ClipRecipe> recipes);

  // Adds the clip under its name, replacing a clip of that name.
  void add(AudioClip clip);
  void add(LazyClipPtr clip);
  // The clip with its samples (synthesised now if they were not yet).
  ClipPtr find(std::string_view name) const;
  // The clip, its samples perhaps not made yet.
  LazyClipPtr entry(std::string_view name) const;
  bool contains(std::string_view name) const { return entry(name) != nullptr; }
  std::vector<std::string> names() const;

  // Adds every *.wav file of `directory` under its stem. A file that cannot be read is skipped and
  // logged, its error returned: a clip of that name already here stays, else a silent clip of that
  // name stands in, so that what names the sound still loads. A missing directory is not an error
  // (the game ships without sound files).
  std::vector<std::string> loadDirectory(const std::filesystem::path& directory);

 private:
  std::map<std::string, LazyClipPtr, std::less<>> clips_;
};

}  // namespace mh
