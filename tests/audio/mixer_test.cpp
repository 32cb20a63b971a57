/*
 * Checks how mixer levels in decibels turn into linear gains, both on voices already sounding and
 * when asked of a group by name. A parameter sets the level of one group, and a group's gain is
 * multiplied by those of its ancestors up to Master. The recording back end shows the gain each
 * voice ends up with.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/audio/audio_fixture.h"

namespace mh::test {
namespace {

using MixerTest = AudioTest;

TEST_F(MixerTest, ParametersInDecibelsBecomeTheGainOfWhatPlaysInTheirGroup) {
  // The music is started once and stays the same voice for all the cases, so each new level has to
  // reach a sound already playing.
  AudioSource& music = source("Music Source", "music", "Music", true);
  AudioSource& click = source("Click", "click", "SFX");
  music.play();
  click.play();
  struct Case {
    float decibels;
    float gain;
  };
  // Out-of-range levels clamp to [-80, 20]; -80 dB is silence rather than 0.0001.
  for (Case c : {Case{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {6.0206f, 2}, {-80, 0}, {-200, 0}, {40, 10}}) {
    SCOPED_TRACE(c.decibels);
    ASSERT_TRUE(audio().mixer().setFloat("musicVolume", c.decibels));
    // The world is not stepped after the level is set, so the gain must reach the back end at
    // once. Gain is 10^(dB/20): -20 gives 0.1, and 40 is first held to 20, giving 10.
    EXPECT_NEAR(played->gainOf(lastVoice("music")), c.gain, 1e-4);
    EXPECT_FLOAT_EQ(played->gainOf(lastVoice("click")), 1);  // the effects group is not touched
  }
  float stored = 0;
  ASSERT_TRUE(audio().mixer().getFloat("musicVolume", stored));
  EXPECT_FLOAT_EQ(stored, 20);  // the clamped level is what reads back
}

TEST_F(MixerTest, GroupGainsMultiplyDownTheTree) {
  AudioMixer& mixer = audio().mixer();
  ASSERT_TRUE(mixer.addGroup("Voices", "SFX"));
  ASSERT_TRUE(mixer.exposeParameter("voiceVolume", "Voices"));
  EXPECT_FALSE(mixer.addGroup("Voices", "Master"));         // name taken
  EXPECT_FALSE(mixer.addGroup("Footsteps", "Nowhere"));     // unknown parent
  EXPECT_FALSE(mixer.exposeParameter("sfxVolume", "SFX"));  // parameter taken

  mixer.setFloat("masterVolume", -6.0206f);
  mixer.setFloat("sfxVolume", -6.0206f);
  mixer.setFloat("voiceVolume", -20);
  // Master 0.5 × SFX 0.5 × Voices 0.1 = 0.025. Music hangs under Master alone, so the SFX level
  // leaves it at 0.5.
  EXPECT_NEAR(mixer.gain("Voices"), 0.025f, 1e-5);
  EXPECT_NEAR(mixer.gain("SFX"), 0.25f, 1e-5);
  EXPECT_NEAR(mixer.gain("Music"), 0.5f, 1e-5);
  EXPECT_NEAR(mixer.gain("NoSuchGroup"), 0.5f, 1e-5);  // counts as Master
}

TEST_F(MixerTest, UnknownParametersAndNaNAreRefusedAndChangeNothing) {
  LogCapture log;
  AudioMixer& mixer = audio().mixer();
  // A known level is set first, so that reading -10 back at the end proves the refused NaN did not
  // overwrite it.
  mixer.setFloat("sfxVolume", -10);
  EXPECT_FALSE(mixer.setFloat("MusicVolume", 0));  // names are exact
  EXPECT_TRUE(log.contains("no exposed parameter \"MusicVolume\""));
  EXPECT_FALSE(mixer.setFloat("sfxVolume", std::nanf("")));
  float value = 0;
  EXPECT_FALSE(mixer.getFloat("MusicVolume", value));
  ASSERT_TRUE(mixer.getFloat("sfxVolume", value));
  EXPECT_FLOAT_EQ(value, -10);
}

}  // namespace
}  // namespace mh::test
