#include "engine/audio/lazy_clip.h"

#include "engine/core/log.h"

namespace mh {

LazyClip::LazyClip(ClipPtr ready)
    : name_(ready->name), frames_(ready->frames()), channels_(ready->channels), clip_(std::move(ready)) {
  std::call_once(once_, [] {});
}

LazyClip::LazyClip(std::string name, size_t frames, int channels, Make make)
    : name_(std::move(name)), frames_(frames), channels_(channels), make_(std::move(make)) {}

ClipPtr LazyClip::get() const {
  std::call_once(once_, [this] {
    AudioClip clip = make_();
    clip.name = name_;
    // Voices are timed by the declared length; a recipe that disagrees would sound shorter or
    // longer than it is timed, so say so.
    if (clip.frames() != frames_ || clip.channels != channels_)
      Log::line("Audio clip \"" + name_ + "\" was declared " + std::to_string(frames_) + " frames but made " +
                std::to_string(clip.frames()));
    auto made = std::make_shared<const AudioClip>(std::move(clip));
    const std::lock_guard lock(madeMutex_);
    clip_ = std::move(made);
  });
  const std::lock_guard lock(madeMutex_);
  return clip_;
}

bool LazyClip::made() const {
  const std::lock_guard lock(madeMutex_);
  return clip_ != nullptr;
}

}  // namespace mh
