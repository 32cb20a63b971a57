#include <cmath>
#include <cstring>

#include "fuzz/fuzz_inputs.h"
#include "tools/prefs_tool.h"

namespace mh::fuzz {
namespace {

bool sameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (auto* f = std::get_if<float>(&a)) {
    const float g = std::get<float>(b);
    return (std::isnan(*f) && std::isnan(g)) || std::memcmp(f, &g, sizeof g) == 0;
  }
  return a == b;
}

bool onOneField(const std::string& shown) {
  for (unsigned char c : shown)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

// A number the tool accepts is shown so that it reads back as the same value; whatever a key or
// value holds, it is shown on one line without a tab.
std::string prefsValueInput(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  static const char* const kinds[] = {"int", "float", "string", "bool"};
  const std::string_view kind = kinds[data[0] % 4];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto value = tools::parsePrefValue(kind, text);
  if (kind == "bool") return value ? "an unknown kind was accepted" : "";
  if (!onOneField(tools::showPrefText(text))) return "shown text holds a control character";
  if (!value) return kind == "string" ? "a string was refused" : "";
  const std::string shown = tools::showPrefValue(*value);
  if (!onOneField(shown)) return "a shown value holds a control character";
  if (kind == "string") return std::get<std::string>(*value) == text ? "" : "a string changed";
  const auto back = tools::parsePrefValue(kind, shown);
  if (!back || !sameValue(*value, *back)) return "\"" + shown + "\" does not read back as the value shown";
  return {};
}

}  // namespace mh::fuzz
