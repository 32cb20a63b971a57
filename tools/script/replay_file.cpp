/*
 * Writes and reads a recorded session as lines of JSON: a header, then an entry for each frame
 * that had something in it, then an end line with the frame count and a digest. The writer leaves
 * out event fields that are empty or zero. The reader is strict: its helpers check types and
 * ranges before converting and throw Bad, which readReplay() turns into a message with the file
 * name and line number. Both sides insist on rising frame numbers.
 */
#include "tools/script/replay_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace mh::script {

using nlohmann::json;
using ordered = nlohmann::ordered_json;  // written in a readable key order

namespace {

constexpr const char* kMagic = "maneholt replay";
constexpr int kVersion = 1;

// A kind's place in this list is taken as its enum value, one way in eventJson() and the other way
// in readEvent().
const std::vector<std::string>& kindNames() {
  static const std::vector<std::string> names = EnumNames<InputEvent::Kind>::names();
  return names;
}

ordered eventJson(const InputEvent& e) {
  ordered j = {{"kind", kindNames()[size_t(e.kind)]}};
  // A left-out field comes back as InputEvent constructs it, so those defaults must match the
  // values skipped here.
  if (!e.name.empty()) j["name"] = e.name;
  if (!e.source.empty()) j["source"] = e.source;
  if (e.value != 0) j["value"] = e.value;
  if (e.position != Vec2(0)) j["position"] = {e.position.x, e.position.y};
  if (e.touch != 0) j["touch"] = e.touch;
  return j;
}

ordered prefJson(const PrefEntry& entry) {
  ordered value = std::visit([](const auto& v) { return ordered(v); }, entry.value);
  // The kind goes first because the number alone does not tell readPref() which type to restore: 2
  // could be an int or a float.
  return ordered::array({std::string(prefKindName(entry.value)), entry.key, value});
}

// Thrown inside the reader only, with the message for the user.
struct Bad {
  std::string why;
};

const json& member(const json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end()) throw Bad{"no \"" + std::string(name) + "\""};
  return *it;
}

std::string text(const json& j, const char* what) {
  if (!j.is_string()) throw Bad{std::string(what) + " is not a string"};
  return j.get<std::string>();
}

// A number that a float holds (1e300 is finite, but no float).
float finite(const json& j, const char* what) {
  // The range is tested as a double, before narrowing, and the comparison is negated so that a NaN
  // fails too.
  if (!j.is_number() || !(std::fabs(j.get<double>()) <= FLT_MAX)) throw Bad{std::string(what) + " is not a number"};
  return j.get<float>();
}

// The longest replay read: a day at 60 frames a second. A larger frame number is a damaged or
// hostile file, and playing it would step for ever.
constexpr int64_t kMaxFrames = int64_t(24) * 3600 * 60;

int64_t whole(const json& j, const char* what) {
  if (!j.is_number_integer() || j.get<int64_t>() < 0) throw Bad{std::string(what) + " is not a count"};
  // The limit is 24 * 3600 * 60 = 5184000, itself still accepted. An unsigned number too large for
  // int64_t has already turned negative in the test above and been refused there.
  if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(kMaxFrames) : j.get<int64_t>() > kMaxFrames)
    throw Bad{std::string(what) + " " + j.dump() + " is beyond the longest replay (" + std::to_string(kMaxFrames) +
              " frames)"};
  return j.get<int64_t>();
}

Vec2 pair(const json& j, const char* what) {
  if (!j.is_array() || j.size() != 2) throw Bad{std::string(what) + " is not [x, y]"};
  return {finite(j[0], what), finite(j[1], what)};
}

InputEvent readEvent(const json& j) {
  if (!j.is_object()) throw Bad{"an input event is not an object"};
  InputEvent e;
  const std::string kind = text(member(j, "kind"), "kind");
  auto it = std::find(kindNames().begin(), kindNames().end(), kind);
  if (it == kindNames().end()) throw Bad{"unknown input event kind \"" + kind + "\""};
  e.kind = InputEvent::Kind(it - kindNames().begin());
  // Unknown fields are refused instead of skipped. A touch that is no integer or does not fit 32
  // bits ends in the same branch, as its tests are part of the condition.
  for (auto& [key, value] : j.items()) {
    if (key == "kind") continue;
    if (key == "name")
      e.name = text(value, "name");
    else if (key == "source")
      e.source = text(value, "source");
    else if (key == "value")
      e.value = finite(value, "value");
    else if (key == "position")
      e.position = pair(value, "position");
    else if (key == "touch" && value.is_number_integer() && value.get<double>() >= INT32_MIN &&
             value.get<double>() <= INT32_MAX)
      e.touch = value.get<int32_t>();
    else
      throw Bad{"unknown input event field \"" + key + "\""};
  }
  return e;
}

PrefEntry readPref(const json& j) {
  if (!j.is_array() || j.size() != 3) throw Bad{"a stored key is not [kind, key, value]"};
  const std::string kind = text(j[0], "a stored key's kind");
  PrefEntry entry{text(j[1], "a stored key's name"), 0};
  // Called only after the type tests, as get<double>() throws on a string. A double holds all
  // 32-bit integers exactly, so the int bounds are exact and nothing wraps in the conversion.
  const auto fits = [&](double low, double high) { return j[2].get<double>() >= low && j[2].get<double>() <= high; };
  if (kind == "int" && j[2].is_number_integer() && fits(INT32_MIN, INT32_MAX))
    entry.value = j[2].get<int32_t>();
  else if (kind == "float" && j[2].is_number() && fits(-FLT_MAX, FLT_MAX))
    entry.value = j[2].get<float>();
  else if (kind == "string" && j[2].is_string())
    entry.value = j[2].get<std::string>();
  else
    throw Bad{"stored key \"" + entry.key + "\" does not hold " + (kind == "int" ? "an int" : "a " + kind)};
  return entry;
}

ReplayHeader readHeader(const json& j) {
  if (!j.is_object() || !j.contains(kMagic)) throw Bad{"this is not a replay file"};
  if (j[kMagic] != kVersion) throw Bad{"replay format " + j[kMagic].dump() + " is not one this build reads"};
  ReplayHeader h;
  const json& seed = member(j, "seed");
  // Not read with whole(), whose frame limit would refuse large seeds; the full unsigned 64-bit
  // range is allowed.
  if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<int64_t>() >= 0))
    throw Bad{"seed is not a whole number"};
  h.seed = seed.get<uint64_t>();
  h.dt = finite(member(j, "dt"), "dt");
  // Tested after narrowing to float, so 1e-60, which becomes 0, is refused as well.
  if (h.dt <= 0 || h.dt > 1) throw Bad{"dt is outside (0, 1]"};
  h.content = text(member(j, "content"), "content");
  h.scene = text(member(j, "scene"), "scene");
  h.clock = text(member(j, "clock"), "clock");
  h.screen = pair(member(j, "screen"), "screen");
  const json& prefs = member(j, "prefs");
  if (!prefs.is_array()) throw Bad{"prefs is not a list"};
  for (const json& p : prefs) h.prefs.push_back(readPref(p));
  return h;
}

ReplayEntry readEntry(const json& j) {
  ReplayEntry e;
  e.frame = whole(member(j, "frame"), "frame");
  for (auto& [key, value] : j.items()) {
    if (key == "frame") continue;
    if (key == "dt") {
      e.dt = finite(value, "dt");
      if (*e.dt <= 0 || *e.dt > 1) throw Bad{"dt is outside (0, 1]"};
    } else if (key == "actions") {
      if (!value.is_array()) throw Bad{"actions is not a list"};
      for (const json& a : value) {
        if (!a.is_array() || a.empty()) throw Bad{"an action is not a list of words"};
        std::vector<std::string> words;
        for (const json& w : a) words.push_back(text(w, "an action's word"));
        e.actions.push_back(std::move(words));
      }
    } else if (key == "input") {
      if (!value.is_array()) throw Bad{"input is not a list"};
      for (const json& ev : value) e.input.push_back(readEvent(ev));
    } else {
      throw Bad{"unknown entry field \"" + key + "\""};
    }
  }
  return e;
}

}  // namespace

ReplayWriter::ReplayWriter(const std::filesystem::path& path) : path_(path), out_(path, std::ios::trunc) {}

std::unique_ptr<ReplayWriter> ReplayWriter::create(const std::filesystem::path& path, const ReplayHeader& header,
                                                   std::string& error) {
  std::unique_ptr<ReplayWriter> w(new ReplayWriter(path));
  if (!w->out_) {
    error = "cannot write the replay file " + path.string();
    return nullptr;
  }
  ordered prefs = ordered::array();
  for (const PrefEntry& p : header.prefs) prefs.push_back(prefJson(p));
  ordered j = {{kMagic, kVersion},
               {"seed", header.seed},
               {"dt", header.dt},
               {"content", header.content},
               {"scene", header.scene},
               {"clock", header.clock},
               {"screen", {header.screen.x, header.screen.y}},
               {"prefs", prefs}};
  w->line(j.dump());
  return w;
}

// Expects text without a line break; dump() without indentation gives that, escaping any inside
// strings.
void ReplayWriter::line(const std::string& text) {
  // Flushed line by line: a session that crashes keeps every frame before the crash.
  out_ << text << '\n';
  out_.flush();
}

void ReplayWriter::write(const ReplayEntry& entry) {
  // Empty entries return before the order test and do not move lastFrame_, so they may come with
  // any frame number.
  if (entry.empty()) return;
  // After frame 7 only 8 or higher is taken, the same rule readReplay() applies; a repeat would
  // make the file unreadable.
  if (entry.frame <= lastFrame_) throw std::logic_error("replay entries must come in increasing frame order");
  lastFrame_ = entry.frame;
  ordered j = {{"frame", entry.frame}};
  if (entry.dt) j["dt"] = *entry.dt;
  if (!entry.actions.empty()) j["actions"] = entry.actions;
  if (!entry.input.empty()) {
    ordered input = ordered::array();
    for (const InputEvent& e : entry.input) input.push_back(eventJson(e));
    j["input"] = std::move(input);
  }
  line(j.dump());
}

void ReplayWriter::end(int64_t frames, const std::string& digest) {
  // Must be the last line written: the reader refuses any non-empty line after it.
  line(ordered({{"end", frames}, {"digest", digest}}).dump());
}

bool ReplayWriter::ok(std::string* error) const {
  // Stream errors stick, so one call at the end also reports a write that failed long before.
  if (out_.good()) return true;
  if (error) *error = "writing the replay file " + path_.string() + " failed";
  return false;
}

std::optional<Replay> readReplay(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the replay file " + path.string();
    return std::nullopt;
  }
  return readReplay(in, path.string(), error);
}

std::optional<Replay> readReplay(std::istream& in, const std::string& name, std::string& error) {
  Replay replay;
  std::string line;
  int number = 0;
  bool ended = false;
  try {
    while (std::getline(in, line)) {
      // Counted before blank lines are skipped, so messages name the line an editor shows.
      ++number;
      // Comes before the test for a passed end line, so blank lines may follow that line.
      if (line.empty()) continue;
      if (ended) throw Bad{"lines after the end line"};
      // Exceptions are turned off here; broken JSON, such as a last line cut short, comes back as
      // a discarded value.
      const json j = json::parse(line, nullptr, false);
      if (j.is_discarded()) throw Bad{"not a JSON line"};
      if (number == 1) {
        replay.header = readHeader(j);
      } else if (j.is_object() && j.contains("end")) {
        replay.frames = whole(j["end"], "end");
        replay.digest = text(member(j, "digest"), "digest");
        // With an end of 100, a last entry at frame 100 passes and one at 101 does not. A file
        // with no end line is accepted and leaves replay.frames as constructed, so a recording
        // that broke off between two lines still loads.
        if (!replay.entries.empty() && replay.entries.back().frame > *replay.frames)
          throw Bad{"an entry lies beyond the last frame"};
        ended = true;
      } else {
        if (!j.is_object()) throw Bad{"an entry is not an object"};
        ReplayEntry e = readEntry(j);
        if (!replay.entries.empty() && e.frame <= replay.entries.back().frame)
          throw Bad{"frame " + std::to_string(e.frame) + " comes out of order"};
        replay.entries.push_back(std::move(e));
      }
    }
  } catch (const Bad& bad) {
    error = name + ":" + std::to_string(number) + ": " + bad.why;
    return std::nullopt;
  } catch (const json::exception& e) {  // a value of the right JSON kind but out of range
    error = name + ":" + std::to_string(number) + ": " + e.what();
    return std::nullopt;
  }
  // The loop above never ran, so no header was read and nothing was thrown.
  if (number == 0) {
    error = name + ": the file is empty";
    return std::nullopt;
  }
  return replay;
}

}  // namespace mh::script
