#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

// Keeps the first object of its name across scene loads; a later one (the same scene loaded again,
// a level restarted) removes itself, so the music player is never doubled. When the later one is an
// audio source with another clip, the kept one switches to that clip.
class KeepOneAcrossLoads : public Component {
 public:
  void onCreated() override;
  template <class D>
  static void describe(D&) {}

 private:
  void takeOverClip(SceneObject& kept);
};

}  // namespace mh::game
