#pragma once
// The replay file: everything needed to run a game session again frame for frame. One JSON object
// a line, so a session cut short (a crash) still leaves every frame written so far:
//
//   {"maneholt replay":1,"seed":7,"dt":0.0166667,"content":"","scene":"","clock":"...","screen":[1280,720],
//    "prefs":[["int","TotalScore",300],["string","PlayerName","Ann"]]}
//   {"frame":0,"actions":[["load","Meadow"]]}
//   {"frame":42,"input":[{"kind":"ButtonPress","name":"Fire1","source":"bot"}, ...]}
//   {"end":900,"digest":"9c1e5f0a12345678"}
//
// An entry says what happens before its frame is stepped: actions (script commands that act on the
// world directly: loads, clicks, store writes, the clock) run first, then its input events are fed.
// Frames without an entry have neither. An entry may carry its frame's own dt when the frame time
// varied (windowed play); otherwise the header's dt holds. The writer does not care where the
// input came from: a script, the hunting bot or a window's event loop.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_value.h"

namespace mh::script {

struct ReplayHeader {
  uint64_t seed = 1;
  float dt = 1.0f / 60.0f;
  std::string content;  // the content directory, absolute; empty for the built-in one
  std::string scene;    // the scene loaded before the first frame; empty for none
  std::string clock;    // the device clock's reading at the start, ISO 8601
  Vec2 screen{1280, 720};
  std::vector<PrefEntry> prefs;  // the whole store at the start
};

struct ReplayEntry {
  int64_t frame = 0;
  std::optional<float> dt;
  std::vector<std::vector<std::string>> actions;  // script command words
  std::vector<InputEvent> input;
  bool empty() const { return !dt && actions.empty() && input.empty(); }
};

struct Replay {
  ReplayHeader header;
  std::vector<ReplayEntry> entries;  // in frame order, at most one per frame
  // From the end line; missing when the session was cut short.
  std::optional<int64_t> frames;
  std::string digest;
};

class ReplayWriter {
 public:
  // Creates (or replaces) the file and writes the header. Null with `error` when it cannot.
  static std::unique_ptr<ReplayWriter> create(const std::filesystem::path& path, const ReplayHeader& header,
                                              std::string& error);
  // Entries must come in increasing frame order; empty ones are skipped.
  void write(const ReplayEntry& entry);
  void end(int64_t frames, const std::string& digest);
  // False once a write has failed (a full disk); the message says so.
  bool ok(std::string* error = nullptr) const;

 private:
  explicit ReplayWriter(const std::filesystem::path& path);
  void line(const std::string& text);
  std::filesystem::path path_;
  std::ofstream out_;
  int64_t lastFrame_ = -1;
};

// Reads a whole replay file. Nothing, with `error` naming the file and line, when it is not one.
std::optional<Replay> readReplay(const std::filesystem::path& path, std::string& error);
// The same from a stream, `name` standing for the file in messages.
std::optional<Replay> readReplay(std::istream& in, const std::string& name, std::string& error);

}  // namespace mh::script
