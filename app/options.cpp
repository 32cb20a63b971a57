/*
 * Turns the command line into an Options value in one pass over the arguments. A tool name is
 * recognised in first place only; after that each argument is looked up among the plain flags,
 * then among the options that take a value, and what is left is a tool argument or an error.
 * Values are checked as they are read, and the first bad one ends the parse with a message and no
 * Options. Rules that concern several options together wait until the loop is done, so the order
 * of the options does not matter to them.
 */
#include "app/options.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <map>

namespace mh::app {
namespace {

// Succeeds only if from_chars uses up the whole text, so "12x", " 5", "+5" and an empty text fail,
// as does a number outside T's range. On "12x" `out` already holds 12 when false comes back, so a
// caller must not use it after a failure.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A name listed here is accepted as a command, which main passes on to tools::run.
const char* const kTools[] = {"prefs", "validate"};

// "1280x720": both at least 64 and at most 16384 pixels.
bool parseWindowSize(const std::string& text, int& width, int& height) {
  // Splits at the first x: "1280x720x2" leaves "720x2" for the height, which parseNumber refuses,
  // and "x720" fails on its empty width.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) return false;
  if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
  // Written only once both numbers have passed, so a refused text leaves the caller's size as it
  // was.
  width = w, height = h;
  return true;
}

}  // namespace

// Nothing ties this text to the tables in parseOptions: an option added or changed there has to be
// changed here by hand. The literals join into one string, so each line needs its own \n.
std::string usage() {
  return "Usage: maneholt [OPTIONS]\n"
         "       maneholt prefs list | get KEY | set-int KEY V | set-float KEY V | set-string KEY V | delete KEY"
         " [--prefs PATH]\n"
         "       maneholt validate [PATH...]\n"
         "\n"
         "Options:\n"
         "  --help              show this text\n"
         "  --version           show the version and the commit it was built from\n"
         "  --headless          run without window, sound device or network\n"
         "  --scene NAME        start in this scene\n"
         "  --level N           play level N of the map scene (written under its level-index key)\n"
         "  --frames N          step N frames, then exit (headless, screenshot)\n"
         "  --dt S              fixed frame time in seconds for headless runs (default 1/60)\n"
         "  --seed K            seed of the game's random numbers (default 1)\n"
         "  --prefs PATH        preferences store file (default: $MANEHOLT_PREFS, else the user's data directory)\n"
         "  --content DIR       content directory (scenes, templates, sounds, textures)\n"
         "  --log PATH          append the log to PATH instead of the rotated log file (see Files)\n"
         "  --quiet             do not copy log lines to stderr\n"
         "  --dev               developer options on: debug panels show (the overlay also shows them)\n"
         "  --script FILE       run an automation script (with --headless)\n"
         "  --record FILE       record every frame's input to FILE\n"
         "  --replay FILE       play a recorded run back headless and print its digest\n"
         "  --screenshot PATH   render --frames N frames and write the last one as a PNG\n"
         "  --bench-frames N    render N frames at the fixed --dt and print their median and p95 times\n"
         "  --window WxH        size of the window in pixels (default: as the player left it, first 1280x720;\n"
         "                      720x1280 is a portrait phone)\n"
         "\n"
         "Commands:\n"
         "  prefs               list, read, write or delete entries of the preferences store\n"
         "  validate            check scene and template files (default: the whole content directory)\n"
         "\n"
         "In the game: F5 toggles full screen, F12 the developer overlay.\n"
         "\n"
         "Environment:\n"
         "  MANEHOLT_PREFS      preferences store file when no --prefs is given\n"
         "  XDG_STATE_HOME      the log files go to $XDG_STATE_HOME/maneholt/ (default ~/.local/state/maneholt/)\n"
         "  SDL_VIDEODRIVER     video driver; 'offscreen' or 'dummy' draws without a display\n"
         "  SDL_AUDIODRIVER     audio driver; 'dummy' plays silently\n"
         "\n"
         "Files:\n"
         "  content             share/maneholt/ beside an installed binary, else the build's content/ folder\n"
         "  log                 $XDG_STATE_HOME/maneholt/maneholt.log, the last runs kept as maneholt.log.1 ...;\n"
         "                      a crash writes crash-TIME-PID.txt beside it\n"
         "\n"
         "Exit status: 0 on success, 1 when the run failed, 2 on a wrong command line.\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  // Skips the program's name, so argc must be at least 1.
  std::vector<std::string> args(argv + 1, argv + argc);
  size_t i = 0;
  // Only the first argument is compared: in "--quiet prefs" the second word is no command and ends
  // as an unexpected argument.
  if (!args.empty())
    for (const char* tool : kTools)
      if (args[0] == tool) {
        o.command = tool;
        i = 1;
      }

  // Each function stores the value in `o` first and then says whether it is acceptable. A refused
  // value may therefore stay in `o`, which does no harm because the parse then returns nothing. An
  // option given twice keeps its last value. The two bounds on --dt also turn away "nan" and
  // "inf", which from_chars reads as numbers.
  std::map<std::string, std::function<bool(const std::string&)>> withValue = {
      {"--scene",
       [&](const std::string& v) {
         o.scene = v;
         return !v.empty();
       }},
      {"--level", [&](const std::string& v) { return parseNumber(v, o.level) && o.level >= 0; }},
      {"--frames", [&](const std::string& v) { return parseNumber(v, o.frames) && o.frames >= 0; }},
      {"--dt", [&](const std::string& v) { return parseNumber(v, o.dt) && o.dt > 0 && o.dt <= 1; }},
      {"--seed", [&](const std::string& v) { return parseNumber(v, o.seed); }},
      {"--prefs",
       [&](const std::string& v) {
         o.prefs = v;
         return !v.empty();
       }},
      {"--content",
       [&](const std::string& v) {
         o.content = v;
         return !v.empty();
       }},
      {"--log",
       [&](const std::string& v) {
         o.log = v;
         return !v.empty();
       }},
      {"--script",
       [&](const std::string& v) {
         o.script = v;
         return !v.empty();
       }},
      {"--record",
       [&](const std::string& v) {
         o.record = v;
         return !v.empty();
       }},
      {"--replay",
       [&](const std::string& v) {
         o.replay = v;
         return !v.empty();
       }},
      {"--screenshot",
       [&](const std::string& v) {
         o.screenshot = v;
         return !v.empty();
       }},
      {"--window",
       [&](const std::string& v) {
         // Tells --window 1280x720 apart from the default of the same size.
         o.windowGiven = true;
         return parseWindowSize(v, o.windowWidth, o.windowHeight);
       }},
      {"--bench-frames", [&](const std::string& v) { return parseNumber(v, o.benchFrames) && o.benchFrames > 0; }},
  };
  std::map<std::string, bool*> flags = {{"--help", &o.help},         {"-h", &o.help},       {"--version", &o.version},
                                        {"--headless", &o.headless}, {"--quiet", &o.quiet}, {"--dev", &o.dev}};

  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Flags and options are looked up before tool arguments, so "prefs list --prefs x.db" sets
    // o.prefs and the tool's own arguments hold just "list".
    if (auto f = flags.find(a); f != flags.end()) {
      *f->second = true;
      continue;
    }
    if (auto w = withValue.find(a); w != withValue.end()) {
      // Whatever follows is taken as the value, even with a leading dash: "--level -3" is reported
      // as an invalid value, not as an unknown option.
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return std::nullopt;
      }
      const std::string& v = args[++i];
      if (!w->second(v)) {
        error = "option " + a + ": invalid value \"" + v + "\"";
        return std::nullopt;
      }
      continue;
    }
    // Tool arguments may be negative numbers ("prefs set-float musicVolume -12").
    double number = 0;
    // After a tool name "-12" parses as a number and is kept, while "-x" falls through to the
    // error. The test for an empty argument lets an empty text reach the tool, as in set-string
    // with "".
    if (!o.command.empty() && (a.empty() || a[0] != '-' || parseNumber(a, number))) {
      o.commandArgs.push_back(a);
      continue;
    }
    // rfind from position 0 can match only at the start, so this asks whether the argument begins
    // with a dash.
    error = a.rfind('-', 0) == 0 ? "unknown option " + a : "unexpected argument \"" + a + "\"";
    return std::nullopt;
  }
  // A script or a recording drives a headless run; a window would silently ignore them.
  if (!o.headless && o.replay.empty() && o.command.empty() && (!o.script.empty() || !o.record.empty())) {
    // Names --script when both were given. With --headless, --record alone passes here and is
    // refused later by runHeadless.
    error = std::string(o.script.empty() ? "--record" : "--script") + " runs headless; add --headless";
    return std::nullopt;
  }
  // --help and --version do not cut the loop short, so a wrong argument beside them still gives an
  // error.
  return o;
}

}  // namespace mh::app
