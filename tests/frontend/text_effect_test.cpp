/*
 * Checks the typewriter effect that reveals a label's text one character at a time, the first at
 * once and another every 0.125 s. Showing the label starts a run: the effect takes the label's
 * current text as its story and types it back into the same Text. Tests therefore fill the label
 * while it is hidden, activate it, then step frames and compare what is shown.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/frontend/text_effect.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

// A power of two is exact in binary floating point, so adding up frame times gives no rounding
// error and the tests can name the very frame a character appears.
constexpr float kDt = 1.0f / 64;  // 0.125 s is exactly 8 frames

class TextEffectTest : public ::testing::Test {
 protected:
  // A hidden label holding `text`, with its typewriter on the same object.
  void makeLabel(std::string text) {
    label = &world.create("Label");
    // Hidden before the effect is added, so that no typing begins until a test shows the label.
    label->setActive(false);
    Text& t = label->add<Text>();
    t.text = std::move(text);
    effect = &label->add<game::TextEffect>();
    effect->txt = &t;
  }
  const std::string& shown() const { return label->get<Text>()->text; }
  void frames(int n) { stepFrames(world, n, kDt); }

  World world;
  SceneObject* label = nullptr;
  game::TextEffect* effect = nullptr;
};

TEST_F(TextEffectTest, SixteenCharactersStandComplete1875MillisecondsAfterTheFirst) {
  makeLabel("Hunt well, lion!");
  ASSERT_EQ(std::string("Hunt well, lion!").size(), 16u);
  label->setActive(true);
  EXPECT_EQ(shown(), "H");  // the first character comes at once
  EXPECT_EQ(effect->story, "Hunt well, lion!");
  frames(8);
  EXPECT_EQ(shown(), "Hu");
  // Frame 119 in all. The 15 characters after the first need 15 * 8 = 120 frames, so one is still
  // missing here.
  frames(14 * 8 - 1);  // 1.875 s less one frame
  EXPECT_EQ(shown(), "Hunt well, lion");
  frames(1);
  EXPECT_EQ(shown(), "Hunt well, lion!");
  frames(40);
  EXPECT_EQ(shown(), "Hunt well, lion!");
}

TEST_F(TextEffectTest, HidingStopsTheTypingAndShowingAgainStartsOverFromWhatTheLabelHolds) {
  makeLabel("abcdef");
  label->setActive(true);
  frames(16);
  EXPECT_EQ(shown(), "abc");
  label->setActive(false);
  frames(40);
  EXPECT_EQ(shown(), "abc");
  label->setActive(true);
  // The story is taken afresh from the half-typed label, so "def" is lost for good and later
  // frames stop at "abc".
  EXPECT_EQ(effect->story, "abc");
  frames(16);
  EXPECT_EQ(shown(), "abc");
}

TEST_F(TextEffectTest, DailogOnAHiddenLabelTypesItOnAShownOneReplacesAndTheOldRunGoesOn) {
  makeLabel("");
  effect->dailog("Hi");
  EXPECT_TRUE(label->activeSelf());
  EXPECT_EQ(shown(), "H");
  frames(8);
  EXPECT_EQ(shown(), "Hi");

  effect->dailog("xyz");  // shown: at once
  EXPECT_EQ(shown(), "xyz");

  label->setActive(false);
  label->get<Text>()->text = "1234";
  label->setActive(true);
  // By now the run over "1234" has typed "12", leaving "3" and "4" to come in the next 16 frames.
  frames(8);
  effect->dailog("new");
  frames(16);
  EXPECT_EQ(shown(), "new34");  // the earlier run appends the rest of its own story
}

TEST_F(TextEffectTest, AnAccentedLetterIsTypedWhole) {
  // Each é is two bytes in UTF-8. Typing byte by byte would show half a character, which is not
  // valid text.
  makeLabel("\xc3\xa9t\xc3\xa9");  // "été"
  label->setActive(true);
  EXPECT_EQ(shown(), "\xc3\xa9");
  frames(8);
  EXPECT_EQ(shown(), "\xc3\xa9t");
}

}  // namespace
}  // namespace mh::test
