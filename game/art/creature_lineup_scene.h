#pragma once
// "CreatureLineup": every creature standing side by side on flat ground, seen from the side, and
// "LionCloseup": the lion three-quarters on, close; for looking at the models.
namespace mh {
class World;
void addCreatureLineupScenes(World& world);
}  // namespace mh
