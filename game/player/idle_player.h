#pragma once
// IdlePlayerC: the endless show of a lion that is only on display (menus, the shop): ten seconds of
// its idle clip, then five seconds of howling with the howl sound, and again.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"

namespace mh::game {

class IdlePlayerC : public Component {
 public:
  static constexpr float kIdleTime = 10.0f;
  static constexpr float kHowlTime = 5.0f;

  int AnimIndex = 0;             // the clip on show; the first pass starts with the configured one
  std::vector<ClipRef> p_Anims;  // 0: idle, 1: howl
  Handle<AudioSource> Howling;   // sounds whenever it is enabled

  Sequence MyANim();

  void onFirstFrame() override { MyANim(); }

  template <class D>
  static void describe(D& d) {
    d.field("AnimIndex", &IdlePlayerC::AnimIndex).field("p_Anims", &IdlePlayerC::p_Anims);
    d.field("Howling", &IdlePlayerC::Howling);
  }

 private:
  void show(int index);
};

}  // namespace mh::game
