#include "engine/audio/clip_library.h"

#include <algorithm>

#include "engine/audio/standard_clips.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"

namespace mh {

std::shared_ptr<const ClipLibrary> ClipLibrary::standard() {
  static const std::shared_ptr<const ClipLibrary> library = [] {
    auto made = std::make_shared<ClipLibrary>();
    for (AudioClip& clip : synthesiseStandardClips()) made->add(std::move(clip));
    return made;
  }();
  return library;
}

void ClipLibrary::add(AudioClip clip) {
  std::string name = clip.name;
  clips_[std::move(name)] = std::make_shared<const AudioClip>(std::move(clip));
}

ClipPtr ClipLibrary::find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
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
    if (auto clip = loadWav(file, error))
      add(std::move(*clip));
    else
      errors.push_back(error);
  }
  for (auto& e : errors) Log::line("Sound file skipped: " + e);
  return errors;
}

}  // namespace mh
