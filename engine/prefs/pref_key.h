#pragma once
// Typed key names: a key constant carries its kind and the default most readers pass, so game code
// reads `prefs.get(keys::kTotalScore)` instead of repeating a string literal and a default.
#include <cstdint>
#include <string>
#include <string_view>

namespace mh {

struct IntKey {
  std::string_view name;
  int32_t fallback = 0;
};

struct FloatKey {
  std::string_view name;
  float fallback = 0.0f;
};

struct StringKey {
  std::string_view name;
  std::string_view fallback = {};
};

// An integer key whose name is made at run time ("TempItem" + index, a texture name + " Shirts").
// It owns its name, so it converts to an IntKey for as long as it lives, which covers the call it is
// made for: `prefs.get(keys::shirtOwned(name))`.
struct OwnedIntKey {
  std::string name;
  int32_t fallback = 0;
  operator IntKey() const { return {name, fallback}; }  // NOLINT: a made key is used like a constant one
};

}  // namespace mh
