/*
 * Builds WAV files byte by byte in memory and checks what the decoder and the sound folder loader
 * make of them. The small helpers stack up: numbers go into chunks, chunks into a RIFF file, and
 * the result goes to decodeWav, which gives either a clip or an error text. Later tests write such
 * bytes to a temporary folder and load it through a world's Audio system, where a file's name
 * without its extension becomes the clip's name.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/audio/clip_library.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "tests/audio/audio_fixture.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

using Bytes = std::vector<uint8_t>;

// RIFF numbers are little-endian, so the low byte goes first whatever the byte order of the
// machine running the test.
void put16(Bytes& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
// A body of odd length gets a zero pad byte that the size field does not count. A reader that
// ignores the padding would look for the next chunk one byte too early.
void chunk(Bytes& b, const char* id, const Bytes& body, uint32_t declared = 0) {
  b.insert(b.end(), id, id + 4);
  put32(b, declared ? declared : uint32_t(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2) b.push_back(0);
}
// The two derived fields are bytes per second and bytes per frame: 16-bit stereo at 44100 Hz gives
// 176400 and 4.
Bytes fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  Bytes f;
  put16(f, tag);
  put16(f, channels);
  put32(f, rate);
  put32(f, rate * channels * bits / 8);
  put16(f, uint16_t(channels * bits / 8));
  put16(f, bits);
  return f;
}
Bytes riff(const Bytes& chunks) {
  Bytes b = {'R', 'I', 'F', 'F'};
  // The RIFF size counts what follows it, so the four letters of WAVE are added to the chunks.
  put32(b, uint32_t(chunks.size() + 4));
  b.insert(b.end(), {'W', 'A', 'V', 'E'});
  b.insert(b.end(), chunks.begin(), chunks.end());
  return b;
}
Bytes wav(const Bytes& format, const Bytes& data) {
  Bytes c;
  chunk(c, "fmt ", format);
  chunk(c, "data", data);
  return riff(c);
}
Bytes pcm16(std::initializer_list<int16_t> samples) {
  Bytes b;
  for (int16_t s : samples) put16(b, uint16_t(s));
  return b;
}
Bytes floats(std::initializer_list<float> samples) {
  Bytes b;
  for (float s : samples) {
    uint32_t u;
    // Copies the bit pattern; a cast would convert the value to an integer instead.
    std::memcpy(&u, &s, 4);
    put32(b, u);
  }
  return b;
}

TEST(Wav, DecodesTheSampleFormatsTheGameShipsIn) {
  struct Case {
    const char* what;
    Bytes file;
    int channels;
    std::vector<float> samples;
  };
  Bytes withList;  // an extra chunk of odd size before the data (editors add these)
  chunk(withList, "fmt ", fmt(1, 1, 44100, 16));
  // Five bytes of body force a pad byte, so the data chunk is found only if the skip rounds up to
  // an even length.
  chunk(withList, "LIST", {'I', 'N', 'F', 'O', 'x'});
  chunk(withList, "data", pcm16({100 * 128, -100 * 128}));
  // Samples are scaled by the size of the negative range: 16384 / 32768 = 0.5, and the largest
  // positive value stays just under 1. 8-bit samples are centred on 128, so 192 gives 64 / 128 =
  // 0.5. The 24-bit bytes 00 00 40 are 0x400000, half of 2^23.
  const Case cases[] = {
      {"16-bit mono", wav(fmt(1, 1, 44100, 16), pcm16({0, 16384, -32768, 32767})), 1, {0, 0.5f, -1, 32767 / 32768.0f}},
      {"8-bit unsigned", wav(fmt(1, 1, 44100, 8), {128, 192, 0, 255}), 1, {0, 0.5f, -1, 127 / 128.0f}},
      {"24-bit", wav(fmt(1, 1, 44100, 24), {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}), 1, {0.5f, -0.5f}},
      {"32-bit float, out-of-range clamped", wav(fmt(3, 1, 44100, 32), floats({0.25f, -2.0f})), 1, {0.25f, -1}},
      {"16-bit stereo", wav(fmt(1, 2, 44100, 16), pcm16({16384, -16384, 8192, 0})), 2, {0.5f, -0.5f, 0.25f, 0}},
      {"extra chunks skipped", riff(withList), 1, {100 / 256.0f, -100 / 256.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto clip = decodeWav(c.file, "x", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels, c.channels);
    // Must stop the test on a mismatch, because the loop below indexes both vectors by the
    // expected size.
    ASSERT_EQ(clip->samples.size(), c.samples.size());
    for (size_t i = 0; i < c.samples.size(); ++i) EXPECT_NEAR(clip->samples[i], c.samples[i], 1e-6) << i;
  }
}

TEST(Wav, OtherRatesAreResampledToTheMixingRate) {
  Bytes data;
  // One hundred frames at half the mixing rate become two hundred. Output frame i lies at source
  // position i / 2, so the ramp of 100 per source frame reads as 50 x i.
  for (int i = 0; i < 100; ++i) put16(data, uint16_t(int16_t(i * 100)));
  std::string error;
  auto clip = decodeWav(wav(fmt(1, 1, 22050, 16), data), "slow", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->frames(), 200u) << "the whole clip, its tail included";
  // Away from the ends the ramp stays a ramp, at half the slope per output frame.
  for (size_t i = 40; i < 160; i += 17) EXPECT_NEAR(clip->samples[i], float(i) * 50 / 32768.0f, 2e-3) << i;
}

TEST(Wav, MoreThanTwoChannelsAreMixedDownToStereo) {
  std::string error;
  // Six samples in six channels make a single frame, so one stereo frame must come out.
  auto clip = decodeWav(wav(fmt(1, 6, 44100, 16), pcm16({1000, 1000, 1000, 1000, 1000, 1000})), "surround", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->frames(), 1u);
}

TEST(Wav, MalformedFilesGiveAClearErrorAndNoClip) {
  Bytes truncated = wav(fmt(1, 1, 44100, 16), pcm16({1, 2, 3, 4}));
  // The data chunk still declares eight bytes but only five are left.
  truncated.resize(truncated.size() - 3);
  Bytes noData;
  chunk(noData, "fmt ", fmt(1, 1, 44100, 16));
  Bytes noFormat;
  chunk(noFormat, "data", pcm16({1}));
  // Ours says what the first bytes are not; past them the reason is SDL's own wording.
  const std::pair<Bytes, std::string> cases[] = {
      {{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF/WAVE file"},
      {{}, "not a RIFF/WAVE file"},
      {truncated, ""},
      {riff(noData), ""},
      {riff(noFormat), ""},
      {wav(fmt(0x55, 1, 44100, 4), {1, 2}), ""},  // an encoding nobody reads
      {wav(fmt(1, 1, 44100, 12), {1, 2}), ""},
      {wav(fmt(1, 1, 0, 16), pcm16({1})), ""},
  };
  for (auto& [bytes, message] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes.size()) + " bytes, " + message);
    std::string error;
    EXPECT_FALSE(decodeWav(bytes, "bad", error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

TEST(Wav, SoundFilesReplaceAndAddClipsByNameAndBrokenOnesAreSkipped) {
  art::registerGameArt();  // the built-in "bite" and "hit" the files replace or leave
  TempDir dir;
  auto write = [&](const std::string& name, const Bytes& bytes) {
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  };
  write("bite.wav", wav(fmt(1, 1, 44100, 16), pcm16({1000, 2000, 3000})));
  // The upper-case extension must be accepted too, while the clip name keeps its own capital
  // letter.
  write("Growl.WAV", wav(fmt(1, 1, 44100, 16), pcm16({5})));
  write("hit.wav", {'n', 'o', 'p', 'e'});
  write("notes.txt", {'h', 'i'});

  // The capture has to exist before the load, or the message about the skipped file would be
  // missed.
  LogCapture log;
  World world;
  auto errors = world.system<Audio>().loadSounds(dir.path());
  // Only the broken WAV is reported; the text file is passed over without an error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("hit.wav: not a RIFF/WAVE file"), std::string::npos) << errors[0];
  EXPECT_TRUE(log.contains("Sound file skipped:"));

  const ClipLibrary& clips = world.system<Audio>().clips();
  EXPECT_EQ(clips.find("bite")->frames(), 3u);  // the file wins over the built-in sound
  EXPECT_TRUE(clips.contains("Growl"));
  EXPECT_EQ(clips.find("hit")->frames(), ClipLibrary::standard()->find("hit")->frames());  // built-in kept
  EXPECT_FALSE(clips.contains("notes"));
  // A fresh world must still have the built-in length, which shows that the load changed this
  // world's library and not the shared one. The temporary world lives until the end of the
  // statement, long enough for the clip to be read.
  EXPECT_EQ(ClipLibrary::standard()->find("bite")->frames(), World().system<Audio>().clips().find("bite")->frames())
      << "other worlds keep the standard clips";
  EXPECT_NE(ClipLibrary::standard()->find("bite")->frames(), 3u);
}

TEST(Wav, MissingFileIsAnErrorNamingIt) {
  std::string error;
  EXPECT_FALSE(loadWav("/nonexistent/roar.wav", error));
  EXPECT_NE(error.find("/nonexistent/roar.wav"), std::string::npos);
}

}  // namespace
}  // namespace mh::test
