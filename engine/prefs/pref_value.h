#pragma once
// The three kinds of value the preferences store holds.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace mh {

using PrefValue = std::variant<int32_t, float, std::string>;

// "int", "float" or "string": the kind's name in the database and in the developer tool.
std::string_view prefKindName(const PrefValue& value);

struct PrefEntry {
  std::string key;
  PrefValue value;
};

}  // namespace mh
