#pragma once
// A world whose audio plays into a recording back end, with helpers to put sources in it. The
// sources play the game's clips ("bite", "howl", "music", ...), so the game's art is registered.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_backend.h"
#include "engine/audio/register.h"
#include "engine/core/world.h"
#include "game/art/register.h"

namespace mh::test {

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    art::registerGameArt();  // before the world's audio starts with the standard clips
    registerAudioTypes();
    auto backend = std::make_unique<NullAudioBackend>();
    played = backend.get();
    audio().setBackend(std::move(backend));
  }

  Audio& audio() { return world.system<Audio>(); }

  AudioSource& source(const std::string& name, const std::string& clip, const std::string& group = "",
                      bool loop = false) {
    AudioSource& s = world.create(name).add<AudioSource>();
    s.clip = SoundRef{clip};
    s.outputGroup = group;
    s.loop = loop;
    return s;
  }

  // The id of the most recent voice started for `clip`.
  VoiceId lastVoice(const std::string& clip) const {
    auto starts = played->playedClip(clip);
    return starts.empty() ? 0 : starts.back().id;
  }

  World world;
  NullAudioBackend* played = nullptr;
};

}  // namespace mh::test
