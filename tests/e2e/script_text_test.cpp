// The parts of the script runner that read and write text: script lines and replay files.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_support.h"
#include "tools/script/replay_file.h"
#include "tools/script/script_words.h"

namespace mh::script {
namespace {

using Words = std::vector<std::string>;

TEST(ScriptWords, SplitsOnBlanksKeepsQuotesAndDropsComments) {
  const struct {
    const char* line;
    Words words;
  } cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"press HUD/Pause", {"press", "HUD/Pause"}},
      {"\tframes  3 \r", {"frames", "3"}},
      {"expect text HUD/Time == \"01:50\" # after the pause", {"expect", "text", "HUD/Time", "==", "01:50"}},
      {"type Name \"Ann \\\"the\\\" Lion\"", {"type", "Name", "Ann \"the\" Lion"}},
      {"expect log \"# not a comment\"", {"expect", "log", "# not a comment"}},
      {"set pref string Note \"\"", {"set", "pref", "string", "Note", ""}},
      {"load Meadow#comment", {"load", "Meadow"}},
  };
  // The table pins the less obvious splits: a carriage return counts as a blank, a # ends the line
  // even in the middle of a word (Meadow#comment gives Meadow) but not inside quotes, and a pair
  // of quotes with nothing in it gives an empty word rather than none.
  for (const auto& c : cases) {
    std::string error;
    auto words = splitWords(c.line, error);
    ASSERT_TRUE(words) << c.line << ": " << error;
    EXPECT_EQ(*words, c.words) << c.line;
  }
}

TEST(ScriptWords, RejectsOpenQuotesAndTextGluedToAQuote) {
  // In the last line the backslash escapes the second quote, so the text never closes. A failed
  // split must return nothing and also fill in the error.
  for (const char* line : {"expect text A == \"open", "type Name \"a\"b", "print \"\\\""}) {
    std::string error;
    EXPECT_FALSE(splitWords(line, error)) << line;
    EXPECT_FALSE(error.empty()) << line;
  }
}

TEST(ScriptWords, JoinedWordsSplitBackToThemselves) {
  // Joined bare, the empty word would vanish, the one with a space would become two, and #hash
  // would be dropped as a comment.
  const Words words = {"type", "Screen/Name", "two words", "", "quote\"and\\slash", "#hash", "plain"};
  std::string error;
  auto back = splitWords(joinWords(words), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, words);
}

class ReplayFileTest : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::string& text) {
    auto path = dir / "run.replay";
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // a reader opens the path. Writing again replaces the old text, which lets one test go through
    // many files.
    std::ofstream(path) << text;
    return path;
  }
  test::TempDir dir;
};

TEST_F(ReplayFileTest, ReadsBackWhatWasWritten) {
  ReplayHeader header;
  // The largest 64-bit unsigned value: reading it as a signed number or through a double would not
  // give it back.
  header.seed = 18446744073709551615ull;
  header.dt = 1.0f / 30.0f;
  header.content = "/games/content";
  header.scene = "Meadow";
  header.clock = "2024-03-09T18:05:02.1234567+01:00";
  header.screen = {800, 600};
  header.prefs = {{"Coins", int32_t(-3)}, {"Music", 0.1f}, {"Name", std::string("Ann \"Lion\"")}};

  ReplayEntry first;
  first.frame = 0;
  first.actions = {{"load", "Meadow"}, {"type", "Screen/Name", "two words"}};
  ReplayEntry second;
  second.frame = 41;
  second.dt = 0.021f;
  second.input = {{InputEvent::Kind::Axis, "Vertical", "bot", 0.70710677f, {}, 0},
                  {InputEvent::Kind::TouchMove, "", "", 0, {12.5f, -3}, 2},
                  {InputEvent::Kind::Text, "é", "", 0, {}, 0}};

  std::string error;
  const auto path = dir / "run.replay";
  {
    auto writer = ReplayWriter::create(path, header, error);
    ASSERT_TRUE(writer) << error;
    writer->write(first);
    // Frame 7 lies between 0 and 41, so its order is no reason to refuse it; only two entries are
    // expected back below.
    writer->write(ReplayEntry{7, {}, {}, {}});  // empty: not written
    writer->write(second);
    // The end count has to cover the last entry, here frame 41 of 60, as the reader rejects an
    // entry beyond it.
    writer->end(60, "00ff00ff00ff00ff");
    EXPECT_TRUE(writer->ok());
  }

  auto replay = readReplay(path, error);
  ASSERT_TRUE(replay) << error;
  const ReplayHeader& h = replay->header;
  EXPECT_EQ(h.seed, header.seed);
  EXPECT_EQ(h.dt, header.dt);  // exactly: frames must step by the same float
  EXPECT_EQ(h.content, header.content);
  EXPECT_EQ(h.scene, header.scene);
  EXPECT_EQ(h.clock, header.clock);
  EXPECT_EQ(h.screen, header.screen);
  ASSERT_EQ(h.prefs.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(h.prefs[i].key, header.prefs[i].key);
    EXPECT_EQ(h.prefs[i].value, header.prefs[i].value);
  }
  ASSERT_EQ(replay->entries.size(), 2u);
  EXPECT_EQ(replay->entries[0].frame, 0);
  EXPECT_EQ(replay->entries[0].actions, first.actions);
  // An entry written without its own step reads back with dt empty, not filled in with the
  // header's 1/30.
  EXPECT_FALSE(replay->entries[0].dt);
  EXPECT_EQ(replay->entries[1].frame, 41);
  EXPECT_EQ(replay->entries[1].dt, second.dt);
  EXPECT_EQ(replay->entries[1].input, second.input);
  EXPECT_EQ(replay->frames, 60);
  EXPECT_EQ(replay->digest, "00ff00ff00ff00ff");
}

TEST_F(ReplayFileTest, ASessionCutShortStillReads) {
  // ASSERT_TRUE returns void and cannot stand in a lambda that returns a value, so the lambda uses
  // EXPECT_TRUE and the test asserts on the result before using it.
  auto replay = [&] {
    std::string error;
    auto r = readReplay(write("{\"maneholt replay\":1,\"seed\":1,\"dt\":0.02,\"content\":\"\",\"scene\":\"\","
                              "\"clock\":\"\",\"screen\":[1,1],\"prefs\":[]}\n"
                              "{\"frame\":3,\"input\":[{\"kind\":\"KeyPress\",\"name\":\"a\"}]}\n"),
                        error);
    EXPECT_TRUE(r) << error;
    return r;
  }();
  ASSERT_TRUE(replay);
  // Without an end line the frame count stays empty, while the entry before the cut is kept.
  EXPECT_FALSE(replay->frames);
  ASSERT_EQ(replay->entries.size(), 1u);
  EXPECT_EQ(replay->entries[0].input[0].kind, InputEvent::Kind::KeyPress);
}

TEST_F(ReplayFileTest, BrokenFilesNameTheLineAndTheFault) {
  const std::string header =
      "{\"maneholt replay\":1,\"seed\":1,\"dt\":0.02,\"content\":\"\",\"scene\":\"\",\"clock\":\"\","
      "\"screen\":[1,1],\"prefs\":[]}\n";
  // Some cases are well-formed JSON whose number does not fit its type: 1099511627776 is 2^40, too
  // big for a 32-bit int, 1e300 is beyond a float's range of about 3.4e38, and frame
  // 18446744073709551615 is more than a signed 64-bit count holds.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "the file is empty"},
      {"{\"seed\":1}\n", ":1: this is not a replay file"},
      {"{\"maneholt replay\":2}\n", ":1: replay format 2 is not one this build reads"},
      {header.substr(0, 40) + "\n", ":1: not a JSON line"},
      {"{\"maneholt replay\":1,\"seed\":-1,\"dt\":0.02}\n", ":1: seed is not a whole number"},
      {"{\"maneholt replay\":1,\"seed\":1,\"dt\":0,\"content\":\"\"}\n", ":1: dt is outside (0, 1]"},
      {header.substr(0, header.size() - 4) + "[[\"int\",\"Coins\",\"ten\"]]}\n",
       ":1: stored key \"Coins\" does not hold an int"},
      {header + "{\"frame\":2}\n{\"frame\":2}\n", ":3: frame 2 comes out of order"},
      {header + "{\"frame\":-4}\n", ":2: frame is not a count"},
      {header + "{\"frame\":1,\"input\":[{\"kind\":\"Teleport\"}]}\n", ":2: unknown input event kind \"Teleport\""},
      {header + "{\"frame\":1,\"input\":[{\"kind\":\"Axis\",\"value\":\"far\"}]}\n", ":2: value is not a number"},
      {header + "{\"frame\":1,\"actions\":[[]]}\n", ":2: an action is not a list of words"},
      {header + "{\"frame\":1,\"speed\":3}\n", ":2: unknown entry field \"speed\""},
      {header + "{\"frame\":9}\n{\"end\":5,\"digest\":\"x\"}\n", ":3: an entry lies beyond the last frame"},
      {header + "{\"end\":5,\"digest\":\"x\"}\n{\"frame\":6}\n", ":3: lines after the end line"},
      {header + "{\"end\":9223372036854775807,\"digest\":\"x\"}\n",
       ":2: end 9223372036854775807 is beyond the longest"},
      {header + "{\"frame\":18446744073709551615}\n", ":2: frame is not a count"},
      {header.substr(0, header.size() - 4) + "[[\"int\",\"Coins\",1099511627776]]}\n",
       ":1: stored key \"Coins\" does not hold an int"},
      {header.substr(0, header.size() - 4) + "[[\"float\",\"Music\",1e300]]}\n",
       ":1: stored key \"Music\" does not hold a float"},
      {header + "{\"frame\":1,\"input\":[{\"kind\":\"Axis\",\"value\":1e300}]}\n", ":2: value is not a number"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(readReplay(write(c.text), error)) << c.text;
    // The message need only be a part of the error, so the wording around it is free; an empty
    // file has no line to name.
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    EXPECT_NE(error.find("run.replay"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace mh::script
