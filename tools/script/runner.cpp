#include "tools/script/runner.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui.h"
#include "game/frontend/stored_settings.h"
#include "tools/script/command.h"
#include "tools/script/digest.h"
#include "tools/script/script_words.h"

namespace mh::script {
namespace {

struct ScriptLine {
  int number = 0;
  std::vector<std::string> words;
  Command command;
};

// Every line parsed, or false after reporting each bad one.
// Far more than any test or demonstration; every line is parsed before anything runs, so a huge
// file would be held whole in memory (a 50 MB one took close to a gigabyte).
constexpr std::uintmax_t kMaxScriptBytes = 4u << 20;

bool readScript(const std::string& file, std::vector<ScriptLine>& lines, std::ostream& err) {
  std::ifstream in(file);
  if (!in) {
    err << "maneholt: cannot read the script " << file << "\n";
    return false;
  }
  std::error_code ec;
  if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxScriptBytes) {
    err << "maneholt: the script " << file << " is larger than " << (kMaxScriptBytes >> 20) << " MiB\n";
    return false;
  }
  bool good = true;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::string why;
    auto words = splitWords(text, why);
    if (words && words->empty()) continue;
    std::optional<Command> command;
    if (words) command = parseCommand(*words, why);
    if (!command) {
      err << file << ":" << number << ": " << why << "\n";
      good = false;
      continue;
    }
    lines.push_back({number, std::move(*words), std::move(*command)});
  }
  return good;
}

ReplayHeader headerFor(World& world, const ScriptRun& run) {
  ReplayHeader h;
  h.seed = run.seed;
  h.dt = run.dt;
  h.content = run.content;
  h.scene = world.sceneName();
  h.clock = world.system<Platform>().now().toIso8601();
  h.screen = world.system<Ui>().screenSize();
  h.prefs = world.system<Prefs>().store().list();
  return h;
}

}  // namespace

int runScript(World& world, const ScriptRun& run, std::ostream& out, std::ostream& err) {
  std::vector<ScriptLine> lines;
  if (!readScript(run.script, lines, err)) return 2;

  // Only a script that looks at the log keeps it: the capture holds every line since the run began,
  // which over a soak's thousands of levels is memory the game itself never uses.
  const bool readsLog = std::any_of(lines.begin(), lines.end(), [](const ScriptLine& l) {
    return l.words.size() >= 2 && l.words[0] == "expect" && (l.words[1] == "log" || l.words[1] == "nolog");
  });
  std::optional<LogCapture> log;
  if (readsLog) log.emplace();
  // A scripted run's clock stands still unless the script sets or advances it, so a run does not
  // depend on when it happens.
  world.system<Platform>().manualClock();
  Session session(world, run.dt);
  if (!run.record.empty()) {
    std::string why;
    auto writer = ReplayWriter::create(run.record, headerFor(world, run), why);
    if (!writer) {
      err << "maneholt: " << why << "\n";
      return 2;
    }
    session.record(std::move(writer));
  }

  ScriptContext context{session, log ? &*log : nullptr, out};
  int unmet = 0;
  bool failed = false;
  for (const ScriptLine& line : lines) {
    Outcome outcome = line.command.run(context);
    // A scene that could not be loaded, with no fallback to go to: nothing the script does next
    // would play in the scene it meant.
    if (!world.fallbackFailure().empty())
      outcome = Outcome::failed("the game cannot go on: " + world.fallbackFailure());
    if (outcome.kind == Outcome::Kind::Done) {
      if (line.command.action) session.noteAction(line.words);
      continue;
    }
    err << run.script << ":" << line.number << ": " << outcome.message << "\n";
    if (outcome.kind == Outcome::Kind::Unmet) {
      ++unmet;
      continue;
    }
    failed = true;
    break;
  }

  if (session.recording()) {
    const Digest digest = digestOf(world);
    std::string why;
    if (!session.finishRecording(digest.hash, why)) {
      err << "maneholt: " << why << "\n";
      return 2;
    }
    out << "recorded " << session.frames() << " frames to " << run.record << ", digest " << digest.hash << "\n";
  }
  if (unmet > 0) err << run.script << ": " << unmet << (unmet == 1 ? " expectation" : " expectations") << " not met\n";
  return failed || unmet > 0 ? 1 : 0;
}

int playReplay(World& world, const Replay& replay, const std::string& file, std::ostream& out, std::ostream& err) {
  const ReplayHeader& h = replay.header;
  auto store = PrefsStore::inMemory();  // a replay never touches the player's own store
  for (const PrefEntry& e : h.prefs) {
    if (auto* i = std::get_if<int32_t>(&e.value))
      store->setInt(e.key, *i);
    else if (auto* f = std::get_if<float>(&e.value))
      store->setFloat(e.key, *f);
    else
      store->setString(e.key, std::get<std::string>(e.value));
  }
  world.system<Prefs>().use(store);
  game::applyStoredSettings(world);  // the recorded run's bindings and look, not the scratch store's
  auto clock = LocalDateTime::parseIso8601(h.clock);
  if (!clock) {
    err << file << ":1: the clock \"" << h.clock << "\" is not an ISO 8601 date and time\n";
    return 2;
  }
  world.system<Platform>().manualClock().set(*clock);
  world.system<Ui>().setScreenSize(int(h.screen.x), int(h.screen.y));
  if (!h.scene.empty()) {
    std::string why;
    if (!world.loadSceneNow(h.scene, &why)) {
      err << file << ": cannot load scene \"" << h.scene << "\": " << why << "\n";
      return 1;
    }
  }

  Session session(world, h.dt);
  ScriptContext context{session, nullptr, out};
  const int64_t total = replay.frames.value_or(replay.entries.empty() ? 0 : replay.entries.back().frame);
  size_t next = 0;
  for (int64_t frame = 0; frame <= total; ++frame) {
    float dt = h.dt;
    if (next < replay.entries.size() && replay.entries[next].frame == frame) {
      const ReplayEntry& entry = replay.entries[next++];
      for (const auto& words : entry.actions) {
        std::string why;
        auto command = parseCommand(words, why);
        if (command && !command->action) why = "\"" + words[0] + "\" is not an action";
        if (!command || !command->action) {
          err << file << ": frame " << frame << ": " << why << "\n";
          return 2;
        }
        const Outcome outcome = command->run(context);
        if (outcome.kind != Outcome::Kind::Done) {
          err << file << ": frame " << frame << ": " << outcome.message << "\n";
          return 1;
        }
      }
      for (const InputEvent& e : entry.input) session.feed(e);
      if (entry.dt) dt = *entry.dt;
    }
    if (frame < total) session.step(1, dt);
  }

  const Digest digest = digestOf(world);
  out << digest.text;
  if (!replay.frames) {
    // Nothing to compare with: the run may have gone either way, so this is not a match.
    err << file << ": the recording was cut short (no end line); played the " << total
        << " frames it holds, but there is no recorded digest to compare with\n";
    return 1;
  }
  if (digest.hash != replay.digest) {
    err << file << ": the replay ended differently from the recorded run: digest " << digest.hash << ", recorded "
        << replay.digest << "\n";
    return 1;
  }
  return 0;
}

}  // namespace mh::script
