#include "game/combat/level_reports.h"

#include "engine/core/component.h"

namespace mh::game {

namespace {
// The owner's handle goes empty when it is removed; the raw listener is only read through it.
Handle<Component> listenerOwner;
LevelReports* registered = nullptr;
}  // namespace

LevelReports* LevelReports::listener() { return listenerOwner ? registered : nullptr; }

void LevelReports::listen(Component& owner, LevelReports& reports) {
  listenerOwner = &owner;
  registered = &reports;
}

}  // namespace mh::game
