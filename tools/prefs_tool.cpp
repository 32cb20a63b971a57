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

template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

std::string shown(const PrefValue& value) {
  if (auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&value)) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(*f));  // enough digits to read back the same float
    return text;
  }
  return std::get<std::string>(value);
}

}  // namespace

int prefsTool(const ToolArgs& args, std::ostream& out, std::ostream& err) {
  const auto& a = args.args;
  static const std::map<std::string, size_t> arity = {{"list", 1},      {"get", 2},        {"set-int", 3},
                                                      {"set-float", 3}, {"set-string", 3}, {"delete", 2}};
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
  int32_t intValue = 0;
  float floatValue = 0;
  if (command == "set-int" && !parseNumber(a[2], intValue)) {
    err << "maneholt prefs: \"" << a[2] << "\" is not a 32-bit integer\n";
    return 2;
  }
  // A stored NaN or infinity would reach every volume and position that reads the key.
  if (command == "set-float" && (!parseNumber(a[2], floatValue) || !std::isfinite(floatValue))) {
    err << "maneholt prefs: \"" << a[2] << "\" is not a finite number\n";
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
      out << e.key << '\t' << prefKindName(e.value) << '\t' << shown(e.value) << '\n';
    return 0;
  }
  if (command == "get") {
    for (const PrefEntry& e : store->list())
      if (e.key == a[1]) {
        out << prefKindName(e.value) << ' ' << shown(e.value) << '\n';
        return 0;
      }
    err << "maneholt prefs: no key \"" << a[1] << "\" in " << path.string() << "\n";
    return 1;
  }
  if (command == "set-int") store->setInt(a[1], intValue);
  if (command == "set-float") store->setFloat(a[1], floatValue);
  if (command == "set-string") store->setString(a[1], a[2]);
  if (command == "delete") store->deleteKey(a[1]);
  if (!store->save()) {
    err << "maneholt prefs: could not write " << path.string() << "\n";
    return 1;
  }
  return 0;
}

int runPrefsTool(const ToolArgs& args) { return prefsTool(args, std::cout, std::cerr); }

}  // namespace mh::tools
