#pragma once
// SoundVolumeC: gives the audio source on its object the volume stored under `key` when it is
// created, so the click sound of every menu scene is as loud as the settings panel left it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class SoundVolumeC : public Component {
 public:
  std::string key = "Sound";
  float fallback = 1.0f;  // a store that never held the key: full volume, as the settings read it

  void onCreated() override;

  template <class D>
  static void describe(D& d) {
    d.field("key", &SoundVolumeC::key).field("fallback", &SoundVolumeC::fallback);
  }
};

}  // namespace mh::game
