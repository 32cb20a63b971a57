#pragma once
// Scenes for looking at the models: "CreatureLineup", every creature standing side by side on flat
// ground, seen from the side; "LionCloseup", the lion three-quarters on, close, in its crown; and
// "LionHats", eight lions, one in each of the shop's hats. The line-ups fit any window's shape.
namespace mh {
class World;
void addCreatureLineupScenes(World& world);
}  // namespace mh
