#pragma once
// Reading the UI by object path ("HUD/EnemyBar"), for tests and automation scripts. Each returns
// nothing when there is no object at the path or it lacks the component asked about.
#include <optional>
#include <string>
#include <string_view>

namespace mh {

class World;

std::optional<std::string> labelText(const World& world, std::string_view path);
// The fill fraction as set (not clamped).
std::optional<float> imageFill(const World& world, std::string_view path);
std::optional<bool> buttonInteractable(const World& world, std::string_view path);
// Active in the hierarchy and not under a switched-off canvas; false when there is no such object.
bool isShown(const World& world, std::string_view path);

}  // namespace mh
