#pragma once
// A headless game session: the world stepped at a fixed dt, with everything that reaches it from
// outside (input events, and script commands that act on the world directly) passed through here
// so that a replay file can be written of it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "tools/script/replay_file.h"

namespace mh::script {

class Session {
 public:
  Session(World& world, float dt);

  World& world() const { return world_; }
  float dt() const { return dt_; }
  // Frames stepped in this session.
  int64_t frames() const { return frames_; }

  void step(int64_t count = 1) { step(count, dt_); }
  // Frames at another frame time (a replay of windowed play).
  void step(int64_t count, float dt);
  // Steps until `seconds` of frames at the fixed dt have passed (rounded up to whole frames).
  void stepSeconds(double seconds);
  int64_t framesFor(double seconds) const;

  // Input for the next frame, fed to the world's Input and kept for the replay.
  void feed(InputEvent event);
  // A command that acted on the world directly, kept for the replay. Call it after it ran.
  void noteAction(std::vector<std::string> words);

  // Starts writing a replay: the header describes the world as it is now.
  void record(std::unique_ptr<ReplayWriter> writer) { writer_ = std::move(writer); }
  bool recording() const { return writer_ != nullptr; }
  // Writes what is still pending and the end line with the digest. Returns false (with `error`)
  // when the file could not be written.
  bool finishRecording(const std::string& digest, std::string& error);

 private:
  void flushPending();
  World& world_;
  float dt_;
  int64_t frames_ = 0;
  std::unique_ptr<ReplayWriter> writer_;
  ReplayEntry pending_;
};

}  // namespace mh::script
