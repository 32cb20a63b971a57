// The expect and print commands: reading the world back and comparing it with the script.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/materials.h"
#include "engine/render/textures.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"
#include "tools/script/command.h"
#include "tools/script/compare.h"
#include "tools/script/digest.h"
#include "tools/script/lookup.h"

namespace mh::script {
namespace {

using Words = std::vector<std::string>;

// Joins the words from index `from` on with single blanks, to repeat the script's own words in a
// message. A `from` past the end gives an empty string.
std::string wordsText(const Words& w, size_t from) {
  std::string s;
  for (size_t i = from; i < w.size(); ++i) s += (i > from ? " " : "") + w[i];
  return s;
}

// A comparison that doesn't hold is unmet, with both sides written out. Outcome::failed is used
// below for checks that can't be made at all, such as a log that isn't captured.
Outcome check(bool holds, const std::string& expected, const std::string& found) {
  if (holds) return Outcome::done();
  return Outcome::unmet("expected " + expected + ", found " + found);
}

// Writes `error` when the word isn't an operator, so the parsers below can return at once without
// adding a message.
std::optional<CompareOp> op(const std::string& text, std::string& error) {
  auto o = parseCompareOp(text);
  if (!o) error = inQuotes(text) + " is not one of == != < <= > >=";
  return o;
}

std::optional<bool> truth(const std::string& text, std::string& error) {
  auto b = parseBool(text);
  if (!b) error = inQuotes(text) + " is not true or false";
  return b;
}

// ---- The store ----------------------------------------------------------------------------------

// What the store holds under `key`, written as "int 300", "string "Ann"", or "nothing".
std::string storedText(const PrefsStore& store, const std::string& key) {
  for (const PrefEntry& e : store.list()) {
    if (e.key != key) continue;
    if (auto* i = std::get_if<int32_t>(&e.value)) return "int " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&e.value)) return "float " + numberText(*f);
    return "string " + inQuotes(std::get<std::string>(e.value));
  }
  // expectPref tests for this exact wording, and for the "int ", "float " and "string " prefixes
  // above, to learn the stored kind. A change here must be made there too.
  return "nothing stored";
}

// The words are checked while the script is parsed; the store is read when the command runs. The
// lambda captures by copy, and capturing a reference that way copies the string it refers to, so
// the command doesn't need `w` to live on. The other expect parsers follow the same pattern.
std::optional<Command> expectPref(const Words& w, std::string& error) {
  if (w.size() != 6) {
    error = "expected \"expect pref int|float|string KEY OP VALUE\"";
    return std::nullopt;
  }
  const std::string& kind = w[2];
  const std::string& key = w[3];
  const std::string& value = w[5];
  auto o = op(w[4], error);
  if (!o) return std::nullopt;
  const std::string expected = "pref " + kind + " " + key + " " + w[4] + " " + value;
  if (kind == "int" || kind == "float") {
    std::optional<double> number = parseNumber(value);
    // For an int the value must pass parseInt, so 3.5 or 1e3 is refused here instead of being
    // compared with an int pref.
    if (kind == "int") number = parseInt(value) ? std::optional<double>(*parseInt(value)) : std::nullopt;
    if (!number) {
      error = inQuotes(value) + " is not " + (kind == "int" ? "an int" : "a float");
      return std::nullopt;
    }
    const bool isInt = kind == "int";
    return Command{[=, n = *number](ScriptContext& c) {
      const Prefs& prefs = c.session.world().system<Prefs>();
      // A missing key reads as the readers' default, 0, as the game itself would read it.
      const double found = isInt ? double(prefs.getInt(key)) : double(prefs.getFloat(key));
      const std::string stored = storedText(prefs.store(), key);
      // The blank after the kind ends the word. A float 3 stored under the key fails a check for
      // int 3 although the numbers agree, while a missing key passes this test and is compared as
      // 0.
      const bool rightKind = stored == "nothing stored" || stored.rfind(kind + " ", 0) == 0;
      return check(rightKind && compareNumbers(found, *o, n), expected, stored);
    }};
  }
  if (kind == "string")
    return Command{[=](ScriptContext& c) {
      const Prefs& prefs = c.session.world().system<Prefs>();
      const std::string stored = storedText(prefs.store(), key);
      // The same rule as for numbers: a key stored as an int or a float is unmet whatever the
      // operator, even !=.
      const bool rightKind = stored == "nothing stored" || stored.rfind("string ", 0) == 0;
      return check(rightKind && compareText(prefs.getString(key), *o, value),
                   "pref string " + key + " " + w[4] + " " + inQuotes(value), stored);
    }};
  error = inQuotes(kind) + " is not int, float or string";
  return std::nullopt;
}

// ---- The UI -------------------------------------------------------------------------------------

std::optional<Command> expectText(const Words& w, std::string& error) {
  if (w.size() != 5) {
    error = "expected \"expect text PATH OP \\\"TEXT\\\"\"";
    return std::nullopt;
  }
  auto o = op(w[3], error);
  if (!o) return std::nullopt;
  const std::string& path = w[2];
  const std::string& text = w[4];
  return Command{[=](ScriptContext& c) {
    const std::string expected = "text " + path + " " + w[3] + " " + inQuotes(text);
    auto found = labelText(c.session.world(), path);
    // An empty result has two causes, told apart for the message: no object at the path, or an
    // object without a label. Either way the check is unmet, under != as well.
    if (!found) return check(false, expected, c.session.world().findPath(path) ? "no label" : noObject(path));
    return check(compareText(*found, *o, text), expected, inQuotes(*found));
  }};
}

// expect active / shown / interactable PATH true|false
std::optional<Command> expectFlag(const Words& w, std::string& error) {
  if (w.size() != 4) {
    error = "expected \"expect " + w[1] + " PATH true|false\"";
    return std::nullopt;
  }
  auto want = truth(w[3], error);
  if (!want) return std::nullopt;
  const std::string& what = w[1];
  const std::string& path = w[2];
  return Command{[=, want = *want](ScriptContext& c) {
    const World& world = c.session.world();
    const std::string expected = what + " " + path + " " + w[3];
    const SceneObject* o = world.findPath(path);
    if (!o) return check(false, expected, noObject(path));
    // Can come back empty from buttonInteractable, when there is no button. Testing it before the
    // dereference below keeps a missing button apart from one that can't be pressed.
    std::optional<bool> found;
    if (what == "active")
      found = o->activeInHierarchy();
    else if (what == "shown")
      found = uiShown(*o);
    else
      found = buttonInteractable(world, path);
    if (!found) return check(false, expected, "no button");
    return check(*found == want, expected, *found ? "true" : "false");
  }};
}

std::optional<Command> expectFill(const Words& w, std::string& error) {
  if (w.size() != 5) {
    error = "expected \"expect fill PATH OP VALUE\"";
    return std::nullopt;
  }
  auto o = op(w[3], error);
  auto value = parseNumber(w[4]);
  if (!o) return std::nullopt;
  if (!value) {
    error = inQuotes(w[4]) + " is not a number";
    return std::nullopt;
  }
  const std::string& path = w[2];
  return Command{[=, v = *value](ScriptContext& c) {
    const std::string expected = "fill " + path + " " + w[3] + " " + w[4];
    auto found = imageFill(c.session.world(), path);
    if (!found) return check(false, expected, c.session.world().findPath(path) ? "no image" : noObject(path));
    return check(compareNumbers(*found, *o, v), expected, numberText(*found));
  }};
}

// ---- Reflected fields ---------------------------------------------------------------------------

struct FieldRef {
  std::string path, typeName, field;
  // Borrowed, not owned. It is non-null in a FieldRef that fieldRef returns, so readField
  // dereferences it unchecked.
  const TypeInfo* type = nullptr;
};

// Resolves the component type and the field name at parse time, so a misspelt name is a script
// error and not an unmet check. The object's path isn't looked up here, as the object may not
// exist yet.
std::optional<FieldRef> fieldRef(const std::string& path, const std::string& member, std::string& error) {
  FieldRef r{path, {}, {}, nullptr};
  if (!splitMember(member, r.typeName, r.field)) {
    error = inQuotes(member) + " is not Component.field";
    return std::nullopt;
  }
  r.type = typeNamed(r.typeName, error);
  if (!r.type) return std::nullopt;
  if (!r.type->field(r.field)) {
    error = r.typeName + " has no field " + inQuotes(r.field);
    return std::nullopt;
  }
  return r;
}

// The field's value, or nothing with `why` for what was found instead.
std::optional<Value> readField(World& world, const FieldRef& r, std::string& why) {
  // The path is looked up on each read, so a command holds no pointer to an object that could be
  // gone when it runs.
  SceneObject* o = world.findPath(r.path);
  if (!o) {
    why = noObject(r.path);
    return std::nullopt;
  }
  Component* c = componentOf(*o, *r.type);
  if (!c) {
    why = "no " + r.typeName + " on " + inQuotes(r.path);
    return std::nullopt;
  }
  Value v;
  if (!getField(*c, r.field, v, &why)) return std::nullopt;
  return v;
}

// Compares by the field's kind: numbers as numbers, text as text, vectors component by component,
// objects by path ("null" for none); anything else by its written form.
bool fieldHolds(const Value& found, CompareOp o, const std::string& want) {
  if (auto b = found.toBool()) {
    auto w = parseBool(want);
    // Compared as words. `want` must parse as a truth value first, so "!= yes" is false, and so is
    // an ordering operator.
    return w && (o == CompareOp::Equal || o == CompareOp::NotEqual) && compareText(*b ? "true" : "false", o, want);
  }
  if (found.kind() == Value::Kind::Int || found.kind() == Value::Kind::Float) {
    // A `want` that isn't a number fails under each operator, != included. An int field holding 3
    // matches "3.0" here, which expect pref int would refuse.
    auto w = parseNumber(want);
    return w && compareNumbers(*found.toFloat(), o, *w);
  }
  if (auto* s = found.toString()) return compareText(*s, o, want);
  if (found.kind() == Value::Kind::Object) {
    SceneObject* target = found.toObject();
    return compareText(target ? target->path() : "null", o, want);
  }
  // Filled by the one type that fits, with two to four numbers. If it is still empty afterwards,
  // the value is none of these four types and its written form is compared at the end.
  std::vector<float> parts;
  if (auto* v = found.as<Vec2>()) parts = {v->x, v->y};
  if (auto* v = found.as<Vec3>()) parts = {v->x, v->y, v->z};
  if (auto* v = found.as<Vec4>()) parts = {v->x, v->y, v->z, v->w};
  if (auto* v = found.as<Color>()) parts = {v->r, v->g, v->b, v->a};
  if (!parts.empty()) {
    auto w = parseNumberList(want);
    // The number of components must match: "1,2" against a Vec3 fails under == and != alike.
    // Ordering operators fail for vectors too.
    if (!w || w->size() != parts.size() || (o != CompareOp::Equal && o != CompareOp::NotEqual)) return false;
    bool equal = true;
    for (size_t i = 0; i < parts.size(); ++i) equal = equal && compareNumbers(parts[i], CompareOp::Equal, (*w)[i]);
    // Holds when the result agrees with the operator: (1, 2, 3) against "1 2 4" gives equal =
    // false, so != holds and == doesn't.
    return equal == (o == CompareOp::Equal);
  }
  return compareText(found.describe(), o, want);
}

// Writes a value for messages and for print. Objects show the same path or "null" that fieldHolds
// compares, so a script can copy what it sees.
std::string fieldText(const Value& v) {
  if (v.kind() == Value::Kind::Float) return numberText(*v.toFloat());
  if (auto* s = v.toString()) return inQuotes(*s);
  if (v.kind() == Value::Kind::Object) return v.toObject() ? v.toObject()->path() : "null";
  return v.describe();
}

std::optional<Command> expectField(const Words& w, std::string& error) {
  if (w.size() != 6) {
    error = "expected \"expect field PATH Component.field OP VALUE\"";
    return std::nullopt;
  }
  auto ref = fieldRef(w[2], w[3], error);
  if (!ref) return std::nullopt;
  auto o = op(w[4], error);
  if (!o) return std::nullopt;
  const std::string& want = w[5];
  return Command{[=, r = *ref](ScriptContext& c) {
    const std::string expected = "field " + wordsText(w, 2);
    std::string why;
    auto found = readField(c.session.world(), r, why);
    // A missing object or component is unmet under each operator, so != can't pass on something
    // that isn't there.
    if (!found) return check(false, expected, why);
    return check(fieldHolds(*found, *o, want), expected, fieldText(*found));
  }};
}

// ---- The log and the objects --------------------------------------------------------------------

std::optional<Command> expectLog(const Words& w, std::string& error) {
  if (w.size() != 3) {
    error = "expected \"expect " + w[1] + " \\\"SUBSTRING\\\"\"";
    return std::nullopt;
  }
  const bool wanted = w[1] == "log";
  const std::string& text = w[2];
  return Command{[=](ScriptContext& c) {
    // Tested first, since the count is read through this pointer, and without a capture nolog
    // would have nothing to go by.
    if (!c.log) return Outcome::failed("the log is not being captured");
    const int count = c.log->count(text);
    if (wanted) return check(count > 0, "a log line containing " + inQuotes(text), "none");
    return check(count == 0, "no log line containing " + inQuotes(text), std::to_string(count));
  }};
}

std::optional<Command> expectCount(const Words& w, std::string& error) {
  if (w.size() != 5) {
    error = "expected \"expect count TAG OP N\"";
    return std::nullopt;
  }
  auto o = op(w[3], error);
  if (!o) return std::nullopt;
  auto n = parseInt(w[4]);
  if (!n) {
    error = inQuotes(w[4]) + " is not a whole number";
    return std::nullopt;
  }
  const std::string& tag = w[2];
  return Command{[=, n = *n](ScriptContext& c) {
    // Live: active, and not on its way out at the end of this frame.
    int found = 0;
    for (const auto& obj : c.session.world().objects())
      if (obj->tag == tag && obj->activeInHierarchy() && !obj->removing()) ++found;
    // Counts go through the relative tolerance of 1e-5. Below 100,000 that allows less than 1, so
    // counts that differ by one stay apart: 3 against 4 allows 0.00004.
    return check(compareNumbers(found, *o, n), "count " + wordsText(w, 2), std::to_string(found));
  }};
}

// Takes a name without an operator. The match is exact, and an empty scene name is shown as "no
// scene".
std::optional<Command> expectScene(const Words& w, std::string& error) {
  if (w.size() != 3) {
    error = "expected \"expect scene NAME\"";
    return std::nullopt;
  }
  return Command{[name = w[2]](ScriptContext& c) {
    const std::string& found = c.session.world().sceneName();
    return check(found == name, "scene " + name, found.empty() ? "no scene" : found);
  }};
}

// expect heading A B OP DEGREES: the angle between the ways two objects face, seen from above (a
// follow camera and the lion it starts behind, say).
std::optional<Command> expectHeading(const Words& w, std::string& error) {
  if (w.size() != 6) {
    error = "expected \"expect heading PATH PATH OP DEGREES\"";
    return std::nullopt;
  }
  auto o = op(w[4], error);
  if (!o) return std::nullopt;
  auto degrees = parseNumber(w[5]);
  if (!degrees) {
    error = inQuotes(w[5]) + " is not a number";
    return std::nullopt;
  }
  return Command{[=, degrees = *degrees](ScriptContext& c) {
    const World& world = c.session.world();
    const SceneObject* a = world.findPath(w[2]);
    const SceneObject* b = world.findPath(w[3]);
    if (!a || !b) return check(false, "heading " + wordsText(w, 2), noObject(a ? w[3] : w[2]));
    // The height of the forward vector is left out, so a camera tilted down keeps its heading.
    // atan2(x, z) gives 0 along +z and a quarter turn along +x.
    auto yaw = [](const SceneObject& s) {
      const Vec3 f = s.transform().forward();
      return std::atan2(f.x, f.z);
    };
    // Two yaws can differ by up to a full turn, so the difference is wrapped into half a turn
    // either way: 170 and -170 degrees differ by 340, which wraps to -20.
    const float turn = std::remainder(yaw(*a) - yaw(*b), 2 * glm::pi<float>());
    // Dropping the sign makes the order of the two paths irrelevant and puts the result between 0
    // and 180 degrees.
    const double found = std::abs(glm::degrees(turn));
    return check(compareNumbers(found, *o, degrees), "heading " + wordsText(w, 2), numberText(found) + " degrees");
  }};
}

// ---- Shared materials ---------------------------------------------------------------------------

// expect texture MATERIAL OP NAME: the main texture of a material every scene of the run shares (the
// lion's fur, shirt and pants, dressed by the shop).
std::optional<Command> expectTexture(const Words& w, std::string& error) {
  if (w.size() != 5) {
    error = "expected \"expect texture MATERIAL OP NAME\"";
    return std::nullopt;
  }
  auto o = op(w[3], error);
  if (!o) return std::nullopt;
  return Command{[=, o = *o](ScriptContext& c) {
    const Material* m = c.session.world().system<Materials>().find(w[2]);
    const std::string expected = "texture " + wordsText(w, 2);
    if (!m) return check(false, expected, "no material " + inQuotes(w[2]));
    const std::string& found = m->mainTexture.name;
    // An empty name is compared like other text, so != NAME holds for a material without a
    // texture; "no texture" is just how the message words it.
    return check(compareText(found, o, w[4]), expected, found.empty() ? "no texture" : inQuotes(found));
  }};
}

// ---- The device ---------------------------------------------------------------------------------

std::optional<Command> expectClock(const Words& w, std::string& error) {
  if (w.size() != 4) {
    error = "expected \"expect clock OP ISO-8601\"";
    return std::nullopt;
  }
  auto o = op(w[2], error);
  if (!o) return std::nullopt;
  auto moment = LocalDateTime::parseIso8601(w[3]);
  if (!moment) {
    error = inQuotes(w[3]) + " is not an ISO 8601 date and time";
    return std::nullopt;
  }
  return Command{[=, m = *moment](ScriptContext& c) {
    // Compared as instants, like the game compares them.
    const LocalDateTime now = c.session.world().system<Platform>().now();
    const bool equal = now == m;
    bool holds = false;
    // Dates are compared exactly, through LocalDateTime's own operators, without the tolerance
    // numbers get. `now` is read once above, so equality and order are judged on the same moment.
    switch (*o) {
      case CompareOp::Equal: holds = equal; break;
      case CompareOp::NotEqual: holds = !equal; break;
      case CompareOp::Less: holds = now < m; break;
      case CompareOp::LessEqual: holds = now <= m; break;
      case CompareOp::Greater: holds = now > m; break;
      case CompareOp::GreaterEqual: holds = now >= m; break;
    }
    return check(holds, "clock " + w[2] + " " + w[3], now.toIso8601());
  }};
}

// The last link the game handed the device (scripted runs record links instead of opening them).
std::optional<Command> expectLink(const Words& w, std::string& error) {
  if (w.size() != 4) {
    error = "expected \"expect link OP \\\"URL\\\"\"";
    return std::nullopt;
  }
  auto o = op(w[2], error);
  if (!o) return std::nullopt;
  return Command{[=](ScriptContext& c) {
    // With a handler other than the recording one there is no list of links to read, so the
    // command fails outright instead of being unmet.
    auto* links = dynamic_cast<RecordingLinkHandler*>(&c.session.world().system<Platform>().links());
    if (!links) return Outcome::failed("links are not being recorded");
    const std::string expected = "link " + w[2] + " " + inQuotes(w[3]);
    // Must come before back(), which is undefined on an empty list. It also leaves != unmet until
    // a first link is opened.
    if (links->opened().empty()) return check(false, expected, "no link opened");
    return check(compareText(links->opened().back(), *o, w[3]), expected, inQuotes(links->opened().back()));
  }};
}

// The two pairs of words read different things: quitting or running comes from the quit request,
// background or foreground from the app state.
std::optional<Command> expectApp(const Words& w, std::string& error) {
  if (w.size() == 3 && (w[2] == "quitting" || w[2] == "running"))
    return Command{[quitting = w[2] == "quitting", name = w[2]](ScriptContext& c) {
      const bool found = c.session.world().system<Platform>().quitRequested();
      return check(found == quitting, "app " + name, found ? "quitting" : "running");
    }};
  if (w.size() != 3 || (w[2] != "background" && w[2] != "foreground")) {
    error = "expected \"expect app background|foreground|quitting|running\"";
    return std::nullopt;
  }
  const AppState want = w[2] == "background" ? AppState::Background : AppState::Foreground;
  return Command{[want, name = w[2]](ScriptContext& c) {
    const AppState found = c.session.world().system<Platform>().appState().state();
    return check(found == want, "app " + name, found == AppState::Background ? "background" : "foreground");
  }};
}

// What a long run watches for leaks: the world's objects, textures and sound clips, and the
// process's resident memory.
std::string statsLine(World& world) {
  // findSystem's result is tested before use, so a world without a texture or audio system reports
  // 0 for it.
  size_t textures = 0, clips = 0;
  if (auto* t = world.findSystem<Textures>()) textures = t->names().size();
  if (auto* a = world.findSystem<Audio>()) clips = a->clips().names().size();
  long pages = 0, resident = 0;
  // On Linux this file starts with the total and the resident size, both in pages. If it can't be
  // opened or doesn't yield both numbers, the line reports rss_kb 0.
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  // The page size turns pages into kilobytes: with pages of 4096 bytes, 2500 resident pages times
  // 4 give rss_kb 10000.
  return "stats objects " + std::to_string(world.objects().size()) + " textures " + std::to_string(textures) +
         " clips " + std::to_string(clips) + " rss_kb " + std::to_string(resident * (sysconf(_SC_PAGESIZE) / 1024));
}

}  // namespace

// Picks the parser by the second word and passes all words on, so indexes in the parsers count
// "expect" as word 0. Each parser checks the word count before it reads further. A new kind needs
// a branch here and its name in the message below.
std::optional<Command> parseExpect(const Words& w, std::string& error) {
  const std::string what = w.size() > 1 ? w[1] : "";
  if (what == "scene") return expectScene(w, error);
  if (what == "pref") return expectPref(w, error);
  if (what == "text") return expectText(w, error);
  if (what == "active" || what == "shown" || what == "interactable") return expectFlag(w, error);
  if (what == "fill") return expectFill(w, error);
  if (what == "texture") return expectTexture(w, error);
  if (what == "field") return expectField(w, error);
  if (what == "log" || what == "nolog") return expectLog(w, error);
  if (what == "count") return expectCount(w, error);
  if (what == "heading") return expectHeading(w, error);
  if (what == "clock") return expectClock(w, error);
  if (what == "app") return expectApp(w, error);
  if (what == "link") return expectLink(w, error);
  error = "expect: " + (what.empty() ? std::string("what?") : inQuotes(what) + " is not something to expect") +
          " (scene, pref, text, active, shown, interactable, fill, texture, field, log, nolog,"
          " count, heading, clock, app, link)";
  return std::nullopt;
}

// The word count is part of each match, so a known word with too few or too many others falls
// through to the usage message at the end.
std::optional<Command> parsePrint(const Words& w, std::string& error) {
  const std::string what = w.size() > 1 ? w[1] : "";
  if (what == "pref" && w.size() == 3)
    return Command{[key = w[2]](ScriptContext& c) {
      c.out << "pref " << key << ": " << storedText(c.session.world().system<Prefs>().store(), key) << "\n";
      return Outcome::done();
    }};
  if (what == "text" && w.size() == 3)
    return Command{[path = w[2]](ScriptContext& c) {
      auto text = labelText(c.session.world(), path);
      c.out << "text " << path << ": " << (text ? inQuotes(*text) : "no label") << "\n";
      return Outcome::done();
    }};
  if (what == "field" && w.size() == 4) {
    auto ref = fieldRef(w[2], w[3], error);
    // `error` already holds the precise reason from fieldRef, so the usage message is passed over.
    if (!ref) return std::nullopt;
    return Command{[r = *ref, member = w[3]](ScriptContext& c) {
      std::string why;
      auto v = readField(c.session.world(), r, why);
      // When the field can't be read, the reason is printed in place of the value and the command
      // still ends as done.
      c.out << "field " << r.path << " " << member << ": " << (v ? fieldText(*v) : why) << "\n";
      return Outcome::done();
    }};
  }
  if (what == "stats" && w.size() == 2)
    return Command{[](ScriptContext& c) {
      c.out << statsLine(c.session.world()) << std::endl;  // flushed: a soak run reads it as it comes
      return Outcome::done();
    }};
  if (what == "digest" && w.size() == 2)
    return Command{[](ScriptContext& c) {
      // The digest's lines bring their own line ends, so none is added.
      c.out << digestOf(c.session.world()).text;
      return Outcome::done();
    }};
  error =
      "expected \"print pref KEY\", \"print text PATH\", \"print field PATH Component.field\", \"print stats\" or "
      "\"print digest\"";
  return std::nullopt;
}

}  // namespace mh::script
