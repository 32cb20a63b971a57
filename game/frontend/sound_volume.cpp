/*
 * Looks up the audio source beside it on creation; without one, the store is not read.
 */
#include "game/frontend/sound_volume.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"

namespace mh::game {

void SoundVolumeC::onCreated() {
  if (AudioSource* source = object().get<AudioSource>())
    source->setVolume(world().system<Prefs>().getFloat(key, fallback));
}

}  // namespace mh::game
