#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/null_backend.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "tests/audio/audio_fixture.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

using SourceTest = AudioTest;

double clipSeconds(Audio& audio, const std::string& name) { return audio.clips().find(name)->seconds(); }

TEST_F(SourceTest, OneShotPlaysOverTheSourcesOwnClipAndStopsOnItsOwn) {
  AudioSource& lion = source("Lion", "roar", "SFX", true);
  lion.setVolume(0.8f);
  lion.play();
  stepFrames(world, 3);
  lion.playOneShot(SoundRef{"bite"}, 0.5f);

  const VoiceId roar = lastVoice("roar"), bite = lastVoice("bite");
  EXPECT_TRUE(played->isSounding(roar));
  EXPECT_TRUE(played->isSounding(bite));
  EXPECT_TRUE(lion.isPlaying());
  EXPECT_FLOAT_EQ(played->gainOf(bite), 0.4f);  // source volume × one-shot scale
  const auto record = played->playedClip("bite").back();
  EXPECT_EQ(record.group, "SFX");
  EXPECT_FALSE(record.loop);
  EXPECT_NEAR(record.time, 3.0 / 60, 1e-6);  // when it started, on the unscaled clock

  stepSeconds(world, float(clipSeconds(audio(), "bite")) + 0.05f);
  EXPECT_FALSE(played->isSounding(bite));
  EXPECT_TRUE(played->isSounding(roar));  // the looping clip goes on

  lion.playOneShot(SoundRef{"bite"});
  lion.stop();  // stops the one-shot too
  EXPECT_EQ(played->soundingCount(), 0u);
  EXPECT_FALSE(lion.isPlaying());
}

TEST_F(SourceTest, VolumeIsClampedToZeroToOneHoweverItIsSet) {
  AudioSource& s = source("S", "music", "", true);
  s.play();
  struct Case {
    float set;
    float expect;
  };
  for (Case c : {Case{0.25f, 0.25f}, {1.5f, 1}, {-0.2f, 0}, {std::nanf(""), 0}}) {
    SCOPED_TRACE(c.set);
    s.setVolume(c.set);
    EXPECT_FLOAT_EQ(s.volume(), c.expect);
    EXPECT_FLOAT_EQ(played->gainOf(lastVoice("music")), c.expect);  // applied to what is sounding at once
  }
  // A scene file or script writes the field directly; the clamp holds there too.
  ASSERT_TRUE(setField(s, "volume", Value(3.0f)));
  EXPECT_FLOAT_EQ(s.volume(), 1);
  world.step(1.0f / 60);
  EXPECT_FLOAT_EQ(played->gainOf(lastVoice("music")), 1);
  s.playOneShot(SoundRef{"click"}, 4.0f);
  EXPECT_FLOAT_EQ(played->gainOf(lastVoice("click")), 1);
}

TEST_F(SourceTest, PlaysWheneverItIsEnabled) {
  SceneObject& howler = world.create("Howler");
  howler.setActive(false);
  AudioSource& s = howler.add<AudioSource>();
  s.clip = SoundRef{"howl"};
  s.playOnEnable = true;
  EXPECT_TRUE(played->played().empty());  // inactive: nothing yet

  howler.setActive(true);
  ASSERT_EQ(played->playedClip("howl").size(), 1u);
  EXPECT_TRUE(s.isPlaying());
  howler.setActive(false);  // hiding silences it
  EXPECT_FALSE(played->isSounding(lastVoice("howl")));
  EXPECT_FALSE(s.isPlaying());
  s.setEnabled(false);
  howler.setActive(true);  // the object is back but the component is off
  EXPECT_EQ(played->playedClip("howl").size(), 1u);
  s.setEnabled(true);  // each enabling starts the clip again from the top
  EXPECT_EQ(played->playedClip("howl").size(), 2u);

  // Without the flag, enabling plays nothing.
  SceneObject& quiet = world.create("Quiet");
  quiet.setActive(false);
  quiet.add<AudioSource>().clip = SoundRef{"howl"};
  quiet.setActive(true);
  EXPECT_EQ(played->playedClip("howl").size(), 2u);
}

TEST_F(SourceTest, ClipEndsAfterItsLengthInRealTimeUnlessLooping) {
  AudioSource& once = source("Once", "success");
  AudioSource& looped = source("Looped", "click", "", true);
  world.setTimeScale(0);  // a paused game still hears its sounds end
  once.play();
  looped.play();
  stepSeconds(world, float(clipSeconds(audio(), "success")) - 0.1f);
  EXPECT_TRUE(once.isPlaying());
  stepSeconds(world, 0.2f);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_FALSE(played->isSounding(lastVoice("success")));
  EXPECT_TRUE(looped.isPlaying());

  looped.play();  // playing again restarts: still one voice of its own
  EXPECT_EQ(played->soundingCount(), 1u);
}

// Timing a voice needs only the clip's declared length: the null back end never has it made.
TEST_F(SourceTest, VoicesOnTheNullBackEndEndOnTimeWithoutMakingTheClip) {
  auto library = std::make_shared<ClipLibrary>();
  library->add(std::make_shared<const LazyClip>("test unmade", size_t(kAudioSampleRate / 2), 1, []() -> AudioClip {
    ADD_FAILURE() << "made";
    return {};
  }));
  audio().setClips(library);
  AudioSource& s = source("Unmade", "test unmade");
  s.play();
  stepSeconds(world, 0.4f);
  EXPECT_TRUE(s.isPlaying());
  stepSeconds(world, 0.2f);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(library->entry("test unmade")->made());
}

TEST_F(SourceTest, DisabledSourcesUnknownClipsAndGroupsAreReportedNotPlayed) {
  LogCapture log;
  AudioSource& off = source("Off", "click");
  off.setEnabled(false);
  off.play();
  EXPECT_TRUE(log.contains("Audio source on Off cannot play while disabled"));

  AudioSource& typo = source("Typo", "rawr");
  typo.play();
  EXPECT_TRUE(log.contains("Audio clip \"rawr\" not found (Typo)"));
  EXPECT_TRUE(played->played().empty());

  AudioSource& lost = source("Lost", "click", "Voices");
  lost.play();
  lost.play();
  EXPECT_EQ(log.count("Audio mixer has no group \"Voices\""), 1);
  ASSERT_EQ(played->played().size(), 2u);
  EXPECT_EQ(played->played().back().group, "Master");
}

TEST_F(SourceTest, RemovingTheObjectSilencesItsSources) {
  AudioSource& s = source("Deer", "hurt", "SFX", true);
  s.play();
  s.playOneShot(SoundRef{"hit"});
  world.remove(s.object());
  world.step(1.0f / 60);
  EXPECT_EQ(played->soundingCount(), 0u);
  EXPECT_EQ(audio().voiceCount(), 0u);
}

TEST_F(SourceTest, ANewBackEndTakesOverWhatIsSounding) {
  AudioSource& s = source("Music Source", "music", "Music", true);
  s.play();
  auto next = std::make_unique<NullAudioBackend>();
  NullAudioBackend* second = next.get();
  audio().setBackend(std::move(next));
  played = second;  // the first back end is gone
  ASSERT_EQ(second->playedClip("music").size(), 1u);
  EXPECT_TRUE(second->isSounding(second->played().back().id));
  EXPECT_TRUE(second->played().back().loop);
}

TEST_F(SourceTest, MutingSilencesEveryVoiceAndUnmutingGivesBackTheCurrentGains) {
  AudioSource& music = source("Music", "music", "Music", true);
  music.setVolume(0.5f);
  music.play();
  audio().setMuted(true);
  EXPECT_FLOAT_EQ(played->gainOf(lastVoice("music")), 0);
  EXPECT_TRUE(played->isSounding(lastVoice("music")));  // still playing, so it goes on where it was
  // What starts or changes while muted stays silent, and the player's levels are left alone.
  AudioSource& lion = source("Lion", "roar", "SFX");
  lion.play();
  EXPECT_FLOAT_EQ(played->gainOf(lastVoice("roar")), 0);
  music.setVolume(0.25f);
  ASSERT_TRUE(audio().mixer().setFloat("musicVolume", -6));
  EXPECT_FLOAT_EQ(played->gainOf(lastVoice("music")), 0);
  float level = 0;
  ASSERT_TRUE(audio().mixer().getFloat("musicVolume", level));
  EXPECT_FLOAT_EQ(level, -6);

  audio().setMuted(false);
  EXPECT_NEAR(played->gainOf(lastVoice("music")), 0.25f * AudioMixer::decibelsToGain(-6), 1e-6);
  EXPECT_FLOAT_EQ(played->gainOf(lastVoice("roar")), 1);
}

TEST_F(SourceTest, SceneFilesConfigureSourcesThroughTheirDeclaredFields) {
  const TypeInfo* type = TypeRegistry::global().find("AudioSource");
  ASSERT_NE(type, nullptr);
  AudioSource& s = world.create("Menu").add<AudioSource>();
  std::string error;
  ASSERT_TRUE(setField(s, "clip", Value("click"), &error)) << error;
  ASSERT_TRUE(setField(s, "loop", Value(true), &error)) << error;
  ASSERT_TRUE(setField(s, "outputGroup", Value("SFX"), &error)) << error;
  ASSERT_TRUE(setField(s, "playOnEnable", Value(false), &error)) << error;
  ASSERT_NE(type->op("play"), nullptr);
  ASSERT_TRUE(type->op("play")->call(type->self(s), Value()));
  ASSERT_EQ(played->played().size(), 1u);
  EXPECT_EQ(played->played()[0].clip, "click");
  EXPECT_TRUE(played->played()[0].loop);
  EXPECT_EQ(played->played()[0].group, "SFX");
  ASSERT_TRUE(type->op("playOneShot")->call(type->self(s), Value("bite")));
  EXPECT_EQ(played->played().back().clip, "bite");
}

// A game without a sound device, or a headless run of hours, keeps only the latest starts: the
// record of every sound ever started grew without bound (some 4 kB a level played).
TEST(NullBackend, KeepsTheLatestStartsNotEveryOneEver) {
  NullAudioBackend backend;
  constexpr size_t kStarts = 10 * NullAudioBackend::kKept + 7;
  for (size_t i = 1; i <= kStarts; ++i) {
    VoiceStart v;
    v.id = VoiceId(i);
    backend.start(v);
    backend.stop(v.id);
  }
  const auto& played = backend.played();
  EXPECT_GE(played.size(), NullAudioBackend::kKept);
  EXPECT_LE(played.size(), 2 * NullAudioBackend::kKept);
  for (size_t k = 0; k < played.size(); ++k)  // the newest ones, in order
    EXPECT_EQ(played[k].id, VoiceId(kStarts - played.size() + 1 + k));
  EXPECT_EQ(backend.soundingCount(), 0u);
}

}  // namespace
}  // namespace mh::test
