#pragma once
// A clip of the library whose samples may not exist yet. Its name and length are known from the
// start, so voices can be timed without the samples (headless runs never make them); the samples
// are made the first time something asks for them, once, and shared from then on.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/clip.h"

namespace mh {

class LazyClip {
 public:
  using Make = std::function<AudioClip()>;

  // A clip that is already made (WAV files, clips made at registration).
  explicit LazyClip(ClipPtr ready);
  // A clip made on first use by `make`, which must produce `frames` frames of `channels` channels.
  LazyClip(std::string name, size_t frames, int channels, Make make);

  const std::string& name() const { return name_; }
  size_t frames() const { return frames_; }
  int channels() const { return channels_; }
  double seconds() const { return double(frames_) / kAudioSampleRate; }

  // The samples, made on the first call (from any thread; a second caller waits for the first).
  ClipPtr get() const;
  bool made() const;

 private:
  std::string name_;
  size_t frames_;
  int channels_;
  Make make_;
  mutable std::once_flag once_;
  mutable std::mutex madeMutex_;
  mutable ClipPtr clip_;
};

using LazyClipPtr = std::shared_ptr<const LazyClip>;

}  // namespace mh
