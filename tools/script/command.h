#pragma once
// One script command: parsed once from its words (so a malformed line is reported before anything
// runs), then run against a session.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tools/script/session.h"

namespace mh {
class LogCapture;
}

namespace mh::script {

struct ScriptContext {
  Session& session;
  const LogCapture* log;  // every line logged since the run began; null when nothing captures
  std::ostream& out;      // where print writes
};

struct Outcome {
  enum class Kind { Done, Unmet, Failed };
  Kind kind = Kind::Done;
  // Unmet: "expected ..., found ..."; Failed: why the command could not run.
  std::string message;

  static Outcome done() { return {}; }
  static Outcome unmet(std::string m) { return {Kind::Unmet, std::move(m)}; }
  static Outcome failed(std::string m) { return {Kind::Failed, std::move(m)}; }
};

struct Command {
  std::function<Outcome(ScriptContext&)> run;
  // Acts on the world directly rather than through input: a replay runs it again at its frame.
  bool action = false;
};

// Nothing, with `error` set, for an unknown command or malformed arguments.
std::optional<Command> parseCommand(const std::vector<std::string>& words, std::string& error);

// The halves of the table, one per file.
std::optional<Command> parseExpect(const std::vector<std::string>& words, std::string& error);
std::optional<Command> parsePrint(const std::vector<std::string>& words, std::string& error);

}  // namespace mh::script
