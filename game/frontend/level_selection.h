#pragma once
// LevelSelection: on the parent of a map's level buttons. While `active` it numbers its children
// every frame ("Level 1", "Level 2", ... and their Unlock levelNo), and it serves the selection's
// other buttons (back). When the map's level-index key stands past the last button, the map is
// complete: `completedBadge` is shown. Field and operation names are bound by scene files: keep
// their spelling.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class LevelSelection : public Component {
 public:
  bool active = false;
  Handle<SceneObject> completedBadge;  // optional: shown once every level of the map is done

  void Play(std::string newName);
  void WatchVideo() {}

  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("active", &LevelSelection::active).field("completedBadge", &LevelSelection::completedBadge);
    d.op("Play", &LevelSelection::Play).op("WatchVideo", &LevelSelection::WatchVideo);
  }
};

}  // namespace mh::game
