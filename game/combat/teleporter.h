#pragma once
// TeleporterC: a trigger volume that takes the lion to another map. The lion keeps its status and
// travels with its camera; the next map's spawn marker puts it at the named spawn point.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class TeleporterC : public Component {
 public:
  std::string teleportToMap = "Level1";
  std::string spawnPointName = "PlayerSpawn1";
  bool allowMountEnter = true;  // false: ignore the lion while it is frozen

  void ChangeMap();

  void onTriggerEntered(const Contact& contact) override;

  template <class D>
  static void describe(D& d) {
    d.field("teleportToMap", &TeleporterC::teleportToMap).field("spawnPointName", &TeleporterC::spawnPointName);
    d.field("allowMountEnter", &TeleporterC::allowMountEnter);
    d.op("ChangeMap", &TeleporterC::ChangeMap);
  }
};

}  // namespace mh::game
