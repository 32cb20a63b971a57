#pragma once
// Per-lion tables: scene lists with one entry per lion, read at the index stored under
// "PlayerIndex". A list too short for the index is a scene fault: it is logged and the value left
// as it was, never read past the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace mh::game {

inline std::optional<int> perLion(const std::vector<int>& list, int index, const Component& owner,
                                  std::string_view listName) {
  if (index >= 0 && size_t(index) < list.size()) return list[size_t(index)];
  Log::line(owner.object().path() + ": " + std::string(listName) + " has no entry for lion " + std::to_string(index));
  return std::nullopt;
}

}  // namespace mh::game
