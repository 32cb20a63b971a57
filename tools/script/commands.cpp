/*
 * Turns the words of one script line into a Command, in two stages. parseCommand looks up the
 * first word in a table and passes all the words to that parser, which checks their form and
 * returns a closure; the work happens when the closure runs. Scenes and objects are looked up only
 * then, because earlier commands may load or change them. A malformed line gives nothing and sets
 * error, while a lookup that fails at run time gives Outcome::failed. Commands that step time or
 * feed input stay unmarked; those that change the world directly are wrapped by action.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/input/input_bindings.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "tools/script/ad_commands.h"
#include "tools/script/command.h"
#include "tools/script/compare.h"
#include "tools/script/hunt_bot.h"
#include "tools/script/lookup.h"
#include "tools/script/pad_commands.h"

namespace mh::script {
namespace {

using Words = std::vector<std::string>;
using Parser = std::optional<Command> (*)(const Words&, std::string&);

// count includes the command word, so "load SCENE" is 2. Parsers call this before they index into
// w, which keeps those reads in range.
bool arity(const Words& w, size_t count, const char* form, std::string& error) {
  if (w.size() == count) return true;
  error = std::string("expected \"") + form + "\"";
  return false;
}

// Sets Command::action. A command that changes the world directly but is built without this would
// be left out when a replay runs its actions again.
Command action(std::function<Outcome(ScriptContext&)> run) { return {std::move(run), true}; }

// Bounds on what one command may ask for. A script is a test or a demonstration: an hour of game
// time is far beyond any of them, and anything larger is a typo (or a hostile file) that would step
// for ever or wrap the frame count.
constexpr double kMaxSeconds = 3600;
constexpr int kMaxFrames = 216000;                   // an hour at 60 frames a second
// The bound also keeps the conversion to ticks in clock within 64 bits: 878400 hours is about
// 3.2e16 ticks, and an int64_t holds about 9.2e18.
constexpr double kMaxClockHours = 24.0 * 366 * 100;  // a century, either way

// A number of seconds in [0, kMaxSeconds], or nothing with `error` saying what is wrong.
std::optional<double> seconds(const std::string& command, const std::string& text, std::string& error) {
  auto s = parseNumber(text);
  // Zero is accepted, so "wait 0" is a valid line.
  if (!s || *s < 0) {
    error = command + ": " + inQuotes(text) + " is not a number of seconds";
    return std::nullopt;
  }
  if (*s > kMaxSeconds) {
    error = command + ": " + text + " seconds is more than the " + std::to_string(int(kMaxSeconds)) +
            " one command may take";
    return std::nullopt;
  }
  return s;
}

// ---- Scenes and time ----------------------------------------------------------------------------

std::optional<Command> load(const Words& w, std::string& error) {
  if (!arity(w, 2, "load SCENE", error)) return std::nullopt;
  const std::string& scene = w[1];
  // Capturing scene by value copies the string although it is declared as a reference. The closure
  // needs its own copy because it may run after the words are gone; the other parsers here do the
  // same.
  return action([scene](ScriptContext& c) {
    std::string why;
    if (!c.session.world().loadSceneNow(scene, &why))
      return Outcome::failed("cannot load scene " + inQuotes(scene) + ": " + why);
    return Outcome::done();
  });
}

std::optional<Command> wait(const Words& w, std::string& error) {
  if (!arity(w, 2, "wait SECONDS", error)) return std::nullopt;
  auto s = seconds("wait", w[1], error);
  if (!s) return std::nullopt;
  // Built without the action mark, because it only lets the session step on.
  return Command{[s = *s](ScriptContext& c) {
    c.session.stepSeconds(s);
    return Outcome::done();
  }};
}

std::optional<Command> frames(const Words& w, std::string& error) {
  if (!arity(w, 2, "frames N", error)) return std::nullopt;
  auto n = parseInt(w[1]);
  if (!n || *n < 0) {
    error = "frames: " + inQuotes(w[1]) + " is not a number of frames";
    return std::nullopt;
  }
  // The limit is inclusive: 216000 frames pass and 216001 are refused.
  if (*n > kMaxFrames) {
    error = "frames: " + w[1] + " is more than the " + std::to_string(kMaxFrames) + " one command may step";
    return std::nullopt;
  }
  return Command{[n = *n](ScriptContext& c) {
    c.session.step(n);
    return Outcome::done();
  }};
}

std::optional<Command> seed(const Words& w, std::string& error) {
  if (!arity(w, 2, "seed K", error)) return std::nullopt;
  uint64_t k = 0;
  // Parsed directly as unsigned 64-bit, so seeds beyond the int range work. A minus sign, a
  // leading space, an empty word or a number above 18446744073709551615 is refused, and the
  // comparison with the end refuses "12x".
  auto [ptr, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), k);
  if (ec != std::errc() || ptr != w[1].data() + w[1].size()) {
    error = "seed: " + inQuotes(w[1]) + " is not a whole number";
    return std::nullopt;
  }
  return action([k](ScriptContext& c) {
    c.session.world().random().reseed(k);
    return Outcome::done();
  });
}

// ---- The UI, as the pointer would use it --------------------------------------------------------

std::optional<Command> press(const Words& w, std::string& error) {
  if (!arity(w, 2, "press PATH", error)) return std::nullopt;
  const std::string& path = w[1];
  return action([path](ScriptContext& c) {
    // Looked up on each run, never while parsing: the path may belong to a scene that an earlier
    // command loads.
    SceneObject* o = c.session.world().findPath(path);
    if (!o) return Outcome::failed("press: " + noObject(path));
    // A hidden or locked button takes nothing, exactly as for a finger.
    c.session.world().system<Ui>().click(*o);
    return Outcome::done();
  });
}

std::optional<Command> type(const Words& w, std::string& error) {
  if (!arity(w, 3, "type PATH TEXT", error)) return std::nullopt;
  const std::string& path = w[1];
  const std::string& text = w[2];
  return action([path, text](ScriptContext& c) {
    SceneObject* o = c.session.world().findPath(path);
    // A missing object and an object without the component both leave field null; o then decides
    // which of the two the message names.
    InputField* field = o ? o->get<InputField>() : nullptr;
    if (!field) return Outcome::failed("type: " + (o ? "no input field on " + inQuotes(path) : noObject(path)));
    // Clicking starts the edit; a hidden or locked field never starts one and takes nothing.
    c.session.world().system<Ui>().click(*o);
    if (!field->editing()) return Outcome::done();
    // The edit is opened by the click above and closed by endEdit below, all within this command,
    // and the clearing must come before insert or it would wipe the new text.
    field->setTextWithoutNotify("");  // the typed text replaces what was there
    field->insert(text);
    field->endEdit();
    return Outcome::done();
  });
}

std::optional<Command> slide(const Words& w, std::string& error) {
  if (!arity(w, 3, "slide PATH VALUE", error)) return std::nullopt;
  auto value = parseNumber(w[2]);
  if (!value) {
    error = "slide: " + inQuotes(w[2]) + " is not a number";
    return std::nullopt;
  }
  const std::string& path = w[1];
  return action([path, v = float(*value)](ScriptContext& c) {
    SceneObject* o = c.session.world().findPath(path);
    Slider* slider = o ? o->get<Slider>() : nullptr;
    if (!slider) return Outcome::failed("slide: " + (o ? "no slider on " + inQuotes(path) : noObject(path)));
    // The value is set directly, without a click, so this test has to stand in for what the
    // pointer would meet. A hidden or locked slider is left alone and the command still counts as
    // done, as with press and type.
    if (uiShown(*o) && slider->interactive()) slider->setValue(v);
    return Outcome::done();
  });
}

// ---- Input --------------------------------------------------------------------------------------

constexpr const char* kScriptSource = "script";

// The names a keyboard gives its keys (see engine/input/input.h), and the mouse's and gamepads'
// buttons, which Input takes as keys too, in any case: a misspelt one would press nothing, silently.
bool isKeyName(std::string name) {
  // Control names are tried first, with the name as written; the lower-casing below serves the
  // remaining tests. name is taken by value so that it can be changed here.
  if (isControlName(name)) return true;  // keys, and the mouse's and pads' buttons ("mouse left", "pad a")
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  static const std::set<std::string> named = {
      "space",      "return",      "enter",     "escape",     "tab",      "backspace", "delete", "insert",
      "home",       "end",         "page up",   "page down",  "up",       "down",      "left",   "right",
      "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt"};
  if (named.count(name)) return true;
  // A single character must be printable ASCII other than the space, which has to be written out
  // as "space". The letter "f" alone is settled here and never reaches the function-key test.
  if (name.size() == 1) return name[0] > ' ' && name[0] < 127;
  if (name.size() >= 2 && name[0] == 'f') {
    auto n = parseInt(std::string_view(name).substr(1));
    // The tests on the second character refuse spellings such as "f+5" and "f05", which could
    // otherwise parse as 5 and pass as a key name. "f1" to "f12" are accepted; "f0" and "f13" are
    // not.
    return n && *n >= 1 && *n <= 12 && name[1] != '+' && name[1] != '0';
  }
  return false;
}

// Serves both "key" and "button"; the first word picks the event kinds, the source and the checks.
std::optional<Command> keyOrButton(const Words& w, std::string& error) {
  const bool key = w[0] == "key";
  if (!arity(w, 3, key ? "key NAME down|up|tap" : "button NAME down|up|tap", error)) return std::nullopt;
  const std::string& how = w[2];
  if (how != "down" && how != "up" && how != "tap") {
    error = w[0] + ": " + inQuotes(how) + " is not down, up or tap";
    return std::nullopt;
  }
  // Only keys are checked against known names. A button name goes through as given.
  if (key && !isKeyName(w[1])) {
    error = "key: " + inQuotes(w[1]) + " is not a key name (\"a\", \"space\", \"left shift\", \"f1\", ...)";
    return std::nullopt;
  }
  using K = InputEvent::Kind;
  // Button events carry the script's own source name, key events an empty one. The release is a
  // copy of the press with just the kind changed, so that both name the same key and source.
  InputEvent press{key ? K::KeyPress : K::ButtonPress, w[1], key ? "" : kScriptSource, 0, {}, 0};
  InputEvent release = press;
  release.kind = key ? K::KeyRelease : K::ButtonRelease;
  return Command{[how, press, release](ScriptContext& c) {
    // "down" feeds only the press, so a later "up" has to feed the release. "tap" fails both
    // comparisons' exclusions and feeds the two in this order.
    if (how != "up") c.session.feed(press);
    if (how != "down") c.session.feed(release);  // a tap: down and up within one frame
    return Outcome::done();
  }};
}

std::optional<Command> axis(const Words& w, std::string& error) {
  if (!arity(w, 3, "axis NAME VALUE", error)) return std::nullopt;
  auto value = parseNumber(w[2]);
  if (!value) {
    error = "axis: " + inQuotes(w[2]) + " is not a number";
    return std::nullopt;
  }
  // One event with the given value is fed; this command sends no return to zero afterwards.
  InputEvent e{InputEvent::Kind::Axis, w[1], kScriptSource, float(*value), {}, 0};
  return Command{[e](ScriptContext& c) {
    c.session.feed(e);
    return Outcome::done();
  }};
}

// ---- Bound operations ---------------------------------------------------------------------------

// The argument as the operation takes it. Objects are named by path and found when the call runs.
std::optional<Value> operationArg(const OpInfo& op, const std::string& text, std::string& error) {
  // A text that doesn't parse breaks out of the switch to the shared error below. Object arguments
  // never get here, since call keeps them as paths, and an operation without an argument has been
  // refused one before this point.
  switch (op.arg) {
    case Value::Kind::Bool:
      if (auto b = parseBool(text)) return Value(*b);
      break;
    case Value::Kind::Int:
      if (auto i = parseInt(text)) return Value(int32_t(*i));
      break;
    case Value::Kind::Float:
      if (auto f = parseNumber(text)) return Value(float(*f));
      break;
    case Value::Kind::String: return Value(text);
    case Value::Kind::Vec3:
      // The list must hold exactly three numbers; two or four are an error, not padded or cut.
      if (auto v = parseNumberList(text); v && v->size() == 3) return Value(Vec3((*v)[0], (*v)[1], (*v)[2]));
      break;
    default: break;
  }
  error = op.name + " takes " + Value::kindName(op.arg) + "; " + inQuotes(text) + " is not one";
  return std::nullopt;
}

std::optional<Command> call(const Words& w, std::string& error) {
  if (w.size() != 3 && w.size() != 4) {
    error = "expected \"call PATH Component.Operation [ARG]\"";
    return std::nullopt;
  }
  std::string typeName, opName;
  if (!splitMember(w[2], typeName, opName)) {
    error = "call: " + inQuotes(w[2]) + " is not Component.Operation";
    return std::nullopt;
  }
  // The component type and operation are resolved while parsing, so a misspelt name is reported
  // before anything runs. Whether the object at the path has that component is known only at run
  // time.
  const TypeInfo* type = typeNamed(typeName, error);
  if (!type) return std::nullopt;
  const OpInfo* op = type->op(opName);
  if (!op) {
    error = "call: " + typeName + " has no operation " + inQuotes(opName);
    return std::nullopt;
  }
  const bool hasArg = w.size() == 4;
  if (op->arg == Value::Kind::None && hasArg) {
    error = "call: " + w[2] + " takes no argument";
    return std::nullopt;
  }
  // An object argument may be left out, which passes an empty value. Any other kind must be given,
  // because there is no default to fall back on.
  if (op->arg != Value::Kind::None && !hasArg && op->arg != Value::Kind::Object) {
    error = "call: " + w[2] + " needs an argument (" + Value::kindName(op->arg) + ")";
    return std::nullopt;
  }
  std::optional<Value> arg;
  std::string argPath;
  // Only the path is kept for an object; other arguments are converted now, so that a bad value is
  // caught while parsing.
  if (op->arg == Value::Kind::Object) {
    argPath = hasArg ? w[3] : "";
  } else if (hasArg) {
    arg = operationArg(*op, w[3], error);
    if (!arg) return std::nullopt;
  }
  const std::string& path = w[1];
  // Everything used is copied, but type and op are copied as pointers, so the type information
  // must outlive the command. The names are captured too because the binding is built from
  // strings, not from those pointers.
  return action([=](ScriptContext& c) {
    World& world = c.session.world();
    SceneObject* o = world.findPath(path);
    if (!o) return Outcome::failed("call: " + noObject(path));
    // Checked before the call so that a missing component gives a failed outcome with a clear
    // message.
    if (!componentOf(*o, *type)) return Outcome::failed("call: no " + typeName + " on " + inQuotes(path));
    Value value = arg ? *arg : Value();
    // A missing path, an empty one and the word "null" all leave value empty, so an object
    // actually named "null" can't be passed by that bare name. A path that finds nothing is a
    // failure, not a null argument.
    if (op->arg == Value::Kind::Object && !argPath.empty() && argPath != "null") {
      SceneObject* target = world.findPath(argPath);
      if (!target) return Outcome::failed("call: the argument names " + noObject(argPath));
      value = Value(target);
    }
    // Exactly the path a button's binding takes.
    invoke({Binding{Handle<SceneObject>(o), typeName, opName, value}}, Value());
    return Outcome::done();
  });
}

// ---- The preferences store ----------------------------------------------------------------------

std::optional<Command> setPref(const Words& w, std::string& error) {
  if (w.size() != 5 || w[1] != "pref") {
    error = "expected \"set pref int|float|string KEY VALUE\"";
    return std::nullopt;
  }
  const std::string& kind = w[2];
  const std::string& key = w[3];
  const std::string& text = w[4];
  // Each kind has its own closure, since the stored type follows from the setter called. The
  // number is converted here, so that "set pref int KEY abc" fails while parsing and the store
  // isn't touched.
  if (kind == "int") {
    auto v = parseInt(text);
    if (!v) {
      error = "set pref: " + inQuotes(text) + " is not an int";
      return std::nullopt;
    }
    return action([key, v = *v](ScriptContext& c) {
      c.session.world().system<Prefs>().setInt(key, v);
      return Outcome::done();
    });
  }
  if (kind == "float") {
    auto v = parseNumber(text);
    if (!v) {
      error = "set pref: " + inQuotes(text) + " is not a float";
      return std::nullopt;
    }
    return action([key, v = float(*v)](ScriptContext& c) {
      c.session.world().system<Prefs>().setFloat(key, v);
      return Outcome::done();
    });
  }
  if (kind == "string")
    return action([key, text](ScriptContext& c) {
      c.session.world().system<Prefs>().setString(key, text);
      return Outcome::done();
    });
  error = "set pref: " + inQuotes(kind) + " is not int, float or string";
  return std::nullopt;
}

std::optional<Command> deletePref(const Words& w, std::string& error) {
  // The first size test guards the read of w[1]; the last one requires exactly one key.
  if (w.size() < 2 || w[1] != "pref" || w.size() != 3) {
    error = "expected \"delete pref KEY\"";
    return std::nullopt;
  }
  return action([key = w[2]](ScriptContext& c) {
    c.session.world().system<Prefs>().deleteKey(key);
    return Outcome::done();
  });
}

// ---- The device ---------------------------------------------------------------------------------

std::optional<Command> clock(const Words& w, std::string& error) {
  if (w.size() == 3 && w[1] == "set") {
    auto moment = LocalDateTime::parseIso8601(w[2]);
    if (!moment) {
      error = "clock set: " + inQuotes(w[2]) + " is not an ISO 8601 date and time";
      return std::nullopt;
    }
    return action([m = *moment](ScriptContext& c) {
      c.session.world().system<Platform>().manualClock().set(m);
      return Outcome::done();
    });
  }
  if (w.size() == 3 && w[1] == "advance") {
    auto hours = parseNumber(w[2]);
    if (!hours) {
      error = "clock advance: " + inQuotes(w[2]) + " is not a number of hours";
      return std::nullopt;
    }
    if (std::abs(*hours) > kMaxClockHours) {
      error = "clock advance: " + w[2] + " hours is more than a century";
      return std::nullopt;
    }
    // A tick is a ten-millionth of a second, so an hour is 3.6e10 ticks and "clock advance 1.5"
    // moves the clock by 5.4e10. Negative hours are allowed and give a negative span. Rounding
    // avoids losing a tick when the product falls just below a whole number.
    const Ticks span(int64_t(std::llround(*hours * 3600.0 * 1e7)));
    return action([span](ScriptContext& c) {
      c.session.world().system<Platform>().manualClock().advance(span);
      return Outcome::done();
    });
  }
  error = "expected \"clock set ISO-8601\" or \"clock advance HOURS\"";
  return std::nullopt;
}

std::optional<Command> app(const Words& w, std::string& error) {
  if (w.size() != 2 || (w[1] != "background" && w[1] != "foreground")) {
    error = "expected \"app background|foreground\"";
    return std::nullopt;
  }
  const bool background = w[1] == "background";
  return action([background](ScriptContext& c) {
    AppStateNotifier& state = c.session.world().system<Platform>().appState();
    // Going to the background only takes the focus away. Coming back also clears the minimised
    // flag, which the background branch doesn't set.
    if (background) {
      state.setWindowFocused(false);
    } else {
      state.setWindowMinimised(false);
      state.setWindowFocused(true);
    }
    return Outcome::done();
  });
}

// ---- The hunting bot ----------------------------------------------------------------------------

std::optional<Command> bot(const Words& w, std::string& error) {
  if ((w.size() != 3 && w.size() != 4) || w[1] != "hunt") {
    error = "expected \"bot hunt SECONDS [KILLS]\"";
    return std::nullopt;
  }
  // Without the fourth word kills is 0, which passes the test below, so the error message reads
  // w[3] only when that word exists. An unreadable count leaves kills empty and is refused, as is
  // a negative one.
  std::optional<int> kills = w.size() == 4 ? parseInt(w[3]) : 0;
  if (!kills || *kills < 0) {
    error = "bot hunt: " + inQuotes(w[3]) + " is not a number of kills";
    return std::nullopt;
  }
  auto s = seconds("bot hunt", w[2], error);
  if (!s) return std::nullopt;
  return Command{[s = *s, k = *kills](ScriptContext& c) {
    std::string why;
    // A new bot is made on each run, so nothing carries over from one "bot hunt" to the next. A
    // run that returns false becomes a failed outcome, with why as its reason.
    HuntBot hunter(c.session);
    if (!hunter.run(s, why, k)) return Outcome::failed("bot hunt: " + why);
    return Outcome::done();
  }};
}

// Built on the first call and kept from then on. A new command needs a parser with this signature
// and a row here; "key" and "button" share one parser, which tells them apart by the first word.
const std::map<std::string, Parser>& table() {
  static const std::map<std::string, Parser> commands = {
      {"load", load},    {"wait", wait},          {"frames", frames},     {"seed", seed},          {"press", press},
      {"type", type},    {"slide", slide},        {"key", keyOrButton},   {"button", keyOrButton}, {"axis", axis},
      {"call", call},    {"set", setPref},        {"delete", deletePref}, {"clock", clock},        {"app", app},
      {"bot", bot},      {"expect", parseExpect}, {"print", parsePrint},  {"ads", parseAds},       {"net", parseNet},
      {"pad", parsePad},
  };
  return commands;
}

}  // namespace

// On success error is left as it was, so callers must test the returned optional and not the
// string.
std::optional<Command> parseCommand(const std::vector<std::string>& words, std::string& error) {
  if (words.empty()) {
    error = "empty command";
    return std::nullopt;
  }
  auto it = table().find(words[0]);
  if (it == table().end()) {
    error = "unknown command " + inQuotes(words[0]);
    return std::nullopt;
  }
  // The parser gets all the words, the command name included, so its arguments start at index 1.
  return it->second(words, error);
}

}  // namespace mh::script
