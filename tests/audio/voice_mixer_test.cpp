/*
 * Feeds short hand-made clips to a VoiceMixer and checks the interleaved stereo floats it writes,
 * left sample first. Each test starts voices under ids, mixes a few frames and compares sums
 * worked out by hand. A voice keeps its position and gain between mixes, so the order of the calls
 * matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/voice_mixer.h"

namespace mh::test {
namespace {

ClipPtr clipOf(std::vector<float> samples, int channels = 1) {
  auto c = std::make_shared<AudioClip>();
  c->name = "test";
  c->channels = channels;
  c->samples = std::move(samples);
  return c;
}

std::vector<float> mix(VoiceMixer& m, int frames) {
  std::vector<float> out(size_t(frames) * 2, 99.0f);  // stale data must be overwritten
  m.mix(out.data(), frames);
  return out;
}

TEST(VoiceMixer, SumsVoicesAtTheirGainIntoBothChannelsAndClips) {
  VoiceMixer m;
  m.start(1, clipOf({0.5f, 0.5f, 0.5f, 0.5f}), true, 0.5f);
  m.start(2, clipOf({0.2f, -0.2f}, 2), true, 1.0f);  // stereo keeps its sides
  // Left is 0.5 x 0.5 + 0.2 = 0.45, right is 0.25 - 0.2 = 0.05.
  auto out = mix(m, 2);
  EXPECT_FLOAT_EQ(out[0], 0.45f);
  EXPECT_FLOAT_EQ(out[1], 0.05f);
  m.start(3, clipOf({0.9f, 0.9f}), true, 1.0f);
  out = mix(m, 2);
  EXPECT_FLOAT_EQ(out[0], 1.0f);  // 1.35 clipped
  EXPECT_FLOAT_EQ(out[1], 0.95f);
}

TEST(VoiceMixer, OneShotsEndAndLoopsWrap) {
  VoiceMixer m;
  m.start(1, clipOf({0.1f, 0.2f, 0.3f}), false, 1.0f);
  m.start(2, clipOf({0.01f, 0.02f}), true, 1.0f);
  // The one-shot has three frames, so frames 3 and 4 hold the loop alone, at 0.02 and then 0.01.
  auto out = mix(m, 5);
  const std::vector<float> left = {out[0], out[2], out[4], out[6], out[8]};
  const std::vector<float> expected = {0.11f, 0.22f, 0.31f, 0.02f, 0.01f};
  for (size_t i = 0; i < left.size(); ++i) EXPECT_NEAR(left[i], expected[i], 1e-6) << i;
  EXPECT_EQ(m.voiceCount(), 1u);  // the finished one-shot is dropped
  m.stop(2);
  out = mix(m, 1);
  EXPECT_EQ(out[0], 0.0f);
}

TEST(VoiceMixer, GainChangesRampOverOneBufferInsteadOfJumping) {
  VoiceMixer m;
  m.start(1, clipOf(std::vector<float>(16, 1.0f)), true, 1.0f);
  m.setGain(1, 0.0f);
  // Four frames take the gain from 1 to 0 in steps of 0.25, and the last frame lands on the
  // target.
  auto out = mix(m, 4);
  EXPECT_FLOAT_EQ(out[0], 0.75f);
  EXPECT_FLOAT_EQ(out[2], 0.5f);
  EXPECT_FLOAT_EQ(out[6], 0.0f);
  out = mix(m, 2);
  EXPECT_FLOAT_EQ(out[0], 0.0f);  // stays where it arrived
}

}  // namespace
}  // namespace mh::test
