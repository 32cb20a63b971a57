#include "engine/audio/clip_library.h"

#include <algorithm>

#include "engine/audio/wav.h"
#include "engine/core/log.h"

namespace mh {

namespace {
struct StandardClips {
  // Each adds its clips to the library it is given.
  std::vector<std::function<void(ClipLibrary&)>> makers;
  size_t made = 0;  // makers already in `library`
  std::shared_ptr<const ClipLibrary> library = std::make_shared<ClipLibrary>();
};
StandardClips& standardClips() {
  static StandardClips s;
  return s;
}
}  // namespace

std::shared_ptr<const ClipLibrary> ClipLibrary::standard() {
  StandardClips& s = standardClips();
  if (s.made < s.makers.size()) {
    // A new library, so worlds holding the old one keep exactly what they started with.
    auto grown = std::make_shared<ClipLibrary>(*s.library);
    for (; s.made < s.makers.size(); ++s.made) s.makers[s.made](*grown);
    s.library = std::move(grown);
  }
  return s.library;
}

void ClipLibrary::addStandardClips(ClipMaker make) {
  standardClips().makers.push_back([make = std::move(make)](ClipLibrary& library) {
    for (AudioClip& clip : make()) library.add(std::move(clip));
  });
}

void ClipLibrary::addStandardRecipes(std::vector<ClipRecipe> recipes) {
  standardClips().makers.push_back([recipes = std::move(recipes)](ClipLibrary& library) {
    for (const ClipRecipe& r : recipes)
      library.add(std::make_shared<const LazyClip>(r.name, r.frames, r.channels, r.make));
  });
}

void ClipLibrary::add(AudioClip clip) {
  add(std::make_shared<const LazyClip>(std::make_shared<const AudioClip>(std::move(clip))));
}

void ClipLibrary::add(LazyClipPtr clip) {
  std::string name = clip->name();
  clips_[std::move(name)] = std::move(clip);
}

LazyClipPtr ClipLibrary::entry(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

ClipPtr ClipLibrary::find(std::string_view name) const {
  LazyClipPtr clip = entry(name);
  return clip ? clip->get() : nullptr;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  for (auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

std::vector<std::string> ClipLibrary::loadDirectory(const std::filesystem::path& directory) {
  std::vector<std::string> errors;
  std::error_code ec;
  if (!std::filesystem::is_directory(directory, ec)) return errors;
  std::vector<std::filesystem::path> files;
  for (auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".wav" && entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  if (ec) errors.push_back(directory.string() + ": " + ec.message());
  std::sort(files.begin(), files.end());  // the same order on every machine
  for (auto& file : files) {
    std::string error;
    if (auto clip = loadWav(file, error)) {
      add(std::move(*clip));
      continue;
    }
    // A scene naming the sound still loads and plays on: silence stands in for a file that
    // cannot be read, unless a built-in sound of that name is there to keep.
    const bool standIn = !contains(file.stem().string());
    if (standIn) add(AudioClip{file.stem().string(), 1, {}});
    errors.push_back(error + (standIn ? " (playing silence in its place)" : " (keeping the built-in sound)"));
  }
  for (auto& e : errors) Log::line("Sound file skipped: " + e);
  return errors;
}

}  // namespace mh
