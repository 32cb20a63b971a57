/*
 * Reads or edits a preferences store from the command line. prefsTool checks the command, its word
 * count, the value and the key before it resolves the path and opens the store, so bad arguments
 * exit with 2 and leave the file alone. After that, list and get print and return early, while the
 * set commands and delete fall through to one shared save. Text echoed from keys and values goes
 * through showPrefText, so control characters in it never reach the terminal raw.
 */
#include "tools/prefs_tool.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

#include "engine/prefs/prefs_files.h"
#include "engine/prefs/prefs_store.h"

namespace mh::tools {
namespace {

constexpr const char* kUsage =
    "usage: maneholt prefs list | get KEY | set-int KEY V | set-float KEY V | set-string KEY V | delete KEY"
    " [--prefs PATH]\n";

// from_chars stops at the first character it can't use, so comparing ptr with end is what refuses
// trailing text. A leading space or plus sign is refused too, and 2147483648 fails as an int32_t
// through ec. For a float it accepts "inf" and "nan", which the caller has to filter out.
template <class T>
bool parseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Bytes are read as unsigned: with a signed char, the bytes of UTF-8 letters would be negative and
// count as control characters.
bool hasControl(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

}  // namespace

std::optional<PrefValue> parsePrefValue(std::string_view kind, std::string_view text) {
  if (kind == "int") {
    int32_t v = 0;
    if (parseNumber(text, v)) return v;
  } else if (kind == "float") {
    // A stored NaN or infinity would reach every volume and position that reads the key.
    float v = 0;
    if (parseNumber(text, v) && std::isfinite(v)) return v;
  } else if (kind == "string") {
    return std::string(text);
  }
  return std::nullopt;
}

std::string showPrefText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    // Escaping the backslash itself keeps the output unambiguous: a stored backslash followed by n
    // prints as \\n, a stored line break as \n. Nothing here undoes the escapes, since set-string
    // stores its text as typed.
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c < 0x20 || c == 0x7f) {
      // Room for the backslash, the x, two hex digits and the terminator: byte 0x1b gives \x1b.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", unsigned(c));
      out += escaped;
    } else {
      out += char(c);
    }
  }
  return out;
}

std::string showPrefValue(const PrefValue& value) {
  if (auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&value)) {
    char text[32];
    // For example, 0.1f prints as 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", double(*f));  // enough digits to read back the same float
    return text;
  }
  // std::get throws if the value holds a type that has no branch above.
  return showPrefText(std::get<std::string>(value));
}

int prefsTool(const ToolArgs& args, std::ostream& out, std::ostream& err) {
  const auto& a = args.args;
  // Word counts include the command itself.
  static const std::map<std::string, size_t> arity = {{"list", 1},      {"get", 2},        {"set-int", 3},
                                                      {"set-float", 3}, {"set-string", 3}, {"delete", 2}};
  // No arguments and an unknown command both end up as end(), which is tested before expected is
  // dereferenced.
  auto expected = a.empty() ? arity.end() : arity.find(a[0]);
  if (expected == arity.end() || a.size() != expected->second) {
    err << kUsage;
    return 2;
  }
  const std::string& command = a[0];
  if (a.size() > 1 && a[1].empty()) {
    err << "maneholt prefs: the key is empty\n";
    return 2;
  }
  std::optional<PrefValue> value;
  if (command.starts_with("set-")) {
    const std::string_view kind = std::string_view(command).substr(4);
    value = parsePrefValue(kind, a[2]);
    // The string kind takes any text, so only the two number kinds can fail here.
    if (!value) {
      err << "maneholt prefs: \"" << showPrefText(a[2]) << "\" is not "
          << (kind == "int" ? "a 32-bit integer" : "a finite number") << "\n";
      return 2;
    }
  }
  // A key is a name: one with a line break or another control character in it could never be
  // listed, typed or told apart from another.
  if (command.starts_with("set-") && hasControl(a[1])) {
    err << "maneholt prefs: the key \"" << showPrefText(a[1]) << "\" holds a control character\n";
    return 2;
  }

  const auto path = resolvePrefsPath(args.prefsPath);
  if (path.empty()) {
    err << "maneholt prefs: no home directory to find the store in; give --prefs PATH\n";
    return 1;
  }
  std::string error;
  auto store = PrefsStore::open(path, &error);
  if (!store) {
    err << "maneholt prefs: " << error << "\n";
    return 1;
  }

  if (command == "list") {
    for (const PrefEntry& e : store->list())
      out << showPrefText(e.key) << '\t' << prefKindName(e.value) << '\t' << showPrefValue(e.value) << '\n';
    return 0;
  }
  if (command == "get") {
    for (const PrefEntry& e : store->list())
      if (e.key == a[1]) {
        out << prefKindName(e.value) << ' ' << showPrefValue(e.value) << '\n';
        return 0;
      }
    err << "maneholt prefs: no key \"" << showPrefText(a[1]) << "\" in " << path.string() << "\n";
    return 1;
  }
  // For delete, value is empty and these three lines do nothing. For a set command exactly one of
  // them matches, by the type that parsePrefValue chose.
  if (auto* i = value ? std::get_if<int32_t>(&*value) : nullptr) store->setInt(a[1], *i);
  if (auto* f = value ? std::get_if<float>(&*value) : nullptr) store->setFloat(a[1], *f);
  if (auto* t = value ? std::get_if<std::string>(&*value) : nullptr) store->setString(a[1], *t);
  if (command == "delete") store->deleteKey(a[1]);
  // The exit code depends on the save alone: deleting a key that isn't there is not reported.
  if (!store->save()) {
    err << "maneholt prefs: could not write " << path.string() << "\n";
    return 1;
  }
  return 0;
}

int runPrefsTool(const ToolArgs& args) { return prefsTool(args, std::cout, std::cerr); }

}  // namespace mh::tools
