/*
 * Carries two volume levels from the preferences store through the sliders into the mixer on the
 * first frame, and from the mixer back to the store on disabling. In between, the setters write to
 * the mixer alone, so the store does not follow each slider movement.
 */
#include "game/frontend/musicmanger.h"

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/keys/keys.h"

namespace mh::game {

AudioMixer& musicmanger::audioMixer() const { return world().system<Audio>().mixer(); }

void musicmanger::onFirstFrame() {
  Prefs& prefs = world().system<Prefs>();
  Slider* music = musicSlider.get();
  Slider* sfx = sfxSlider.get();
  if (music) music->setValueWithoutNotify(prefs.get(keys::kMusicVolume));
  if (sfx) sfx->setValueWithoutNotify(prefs.get(keys::kSfxVolume));
  // The sliders' values, after they clamped what was stored to their range.
  if (music) SetMusicVolume(music->value());
  if (sfx) SetSfxVolume(sfx->value());
}

void musicmanger::onDisabled() {
  Prefs& prefs = world().system<Prefs>();
  float level = 0;
  // A level the mixer cannot report leaves its stored value as it was.
  if (audioMixer().getFloat(kMusicParameter, level)) prefs.set(keys::kMusicVolume, level);
  if (audioMixer().getFloat(kSfxParameter, level)) prefs.set(keys::kSfxVolume, level);
  prefs.save();
}

void musicmanger::SetMusicVolume(float volume) { audioMixer().setFloat(kMusicParameter, volume); }

void musicmanger::SetSfxVolume(float volume) { audioMixer().setFloat(kSfxParameter, volume); }

}  // namespace mh::game
