#pragma once
// Running an automation script against a world the app has set up, and playing a replay back.
//
// Exit codes: 0 when every expectation held; 1 when one did not, or a command could not do what it
// says (a press on a path with no object, a scene that does not load), each reported as
// "FILE:LINE: ..."; 2 when the script cannot be read or a line is malformed or unknown (nothing
// runs then). Failed expectations do not stop the script; a failed command does.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "tools/script/replay_file.h"

namespace mh {
class World;
}

namespace mh::script {

struct ScriptRun {
  std::string script;  // the file
  std::string record;  // write a replay here; empty for none
  float dt = 1.0f / 60.0f;
  uint64_t seed = 1;
  std::string content;  // the content directory the world reads, absolute; empty for the built-in one
};

int runScript(World& world, const ScriptRun& run, std::ostream& out, std::ostream& err);

// Plays `replay` (read from `file`) on a freshly set-up world seeded with its seed: its store,
// clock, screen and scene first, then every frame's actions and input. Prints the final digest to
// `out`. Returns 0 when the digest matches the recorded one; 1 when it differs, an action fails or
// the recording was cut short before its end line (it is played, but nothing says how it ended);
// 2 when an action is not one this build knows.
int playReplay(World& world, const Replay& replay, const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace mh::script
