/*
 * Keeps portrait shots in one process-wide map keyed by texture name, refusing unusable ones on
 * entry.
 */
#include "engine/render/portrait_shots.h"

#include <stdexcept>

namespace mh {

PortraitShots& PortraitShots::global() {
  static PortraitShots shots;
  return shots;
}

void PortraitShots::add(std::string textureName, PortraitShot shot) {
  if (shot.model.empty() || shot.size <= 0 || shot.size > 1024)
    throw std::invalid_argument("portrait \"" + textureName + "\" needs a model and a size of 1 to 1024 pixels");
  shots_[std::move(textureName)] = std::move(shot);
}

const PortraitShot* PortraitShots::find(std::string_view textureName) const {
  auto it = shots_.find(textureName);
  // Points into the map: adding other names leaves it valid, while adding this name again
  // overwrites the shot it points to.
  return it == shots_.end() ? nullptr : &it->second;
}

// Names come out sorted, in the map's key order.
std::vector<std::string> PortraitShots::names() const {
  std::vector<std::string> out;
  for (const auto& [name, shot] : shots_) out.push_back(name);
  return out;
}

}  // namespace mh
