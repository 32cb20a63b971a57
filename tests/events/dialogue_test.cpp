// The dialogue step and its typed text: the reveal's timing on real time, the press that completes
// it, the press that moves the event on, and the widgets shown and hidden.
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/events/animate_text.h"
#include "tests/events/event_fixture.h"

namespace mh::test {
namespace {

using P = game::ParametersType;

class DialogueTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    box.add<Image>();
    name.add<Text>();
    line.add<Text>();
    for (SceneObject* o : {&box, &name, &line}) o->setActive(false);
  }
  game::EventActivator& talk(const std::string& message) {
    auto& a = event(game::StartConditions::None, {kind(P::Dialogue,
                                                       [&](game::EventSetting& s) {
                                                         s.message = message;
                                                         s.showText = line.get<Text>();
                                                         s.nameText = name.get<Text>();
                                                         s.textBoxVar = box.get<Image>();
                                                         s.stringVar = "Ranger";
                                                       }),
                                                  mark(1)});
    stepFrames(world, 1);
    a.ActivateEvent();
    return a;
  }
  void press(const char* key = "e") {
    world.system<Input>().pressKey(key);
    world.system<Input>().releaseKey(key);
  }
  const std::string& shown() { return line.get<Text>()->text; }

  SceneObject& box = world.create("Box");
  SceneObject& name = world.create("Name");
  SceneObject& line = world.create("Line");
};

TEST_F(DialogueTest, TheMessageIsTypedOneCharacterPerDelayAndAPressCompletesItFirst) {
  talk("Hunt three deer.");
  EXPECT_TRUE(box.activeSelf() && name.activeSelf() && line.activeSelf());
  EXPECT_EQ(name.get<Text>()->text, "Ranger");
  // One character every 0.05 s of real time, and the tick frame adds no time: at 64 frames a
  // second a character every fifth frame.
  const float dt = 1.0f / 64;
  stepFrames(world, 25, dt);
  EXPECT_EQ(shown(), "Hunt ");
  world.setTimeScale(0);  // real time: the typing goes on
  stepFrames(world, 10, dt);
  EXPECT_EQ(shown(), "Hunt th");
  world.setTimeScale(1);
  press("e");
  press("return");  // two keys in one frame are one press
  stepFrames(world, 1);
  EXPECT_EQ(shown(), "Hunt three deer.");
  EXPECT_FALSE(marked(1));
  press("return");
  stepFrames(world, 1);
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(box.activeSelf() || name.activeSelf() || line.activeSelf());
}

TEST_F(DialogueTest, AnEmptyMessageEndsItsRevealAtTheFirstTickAndTheNextPressCloses) {
  talk("");
  stepFrames(world, 10, 0.01f);
  auto* typing = line.get<game::AnimateText>();
  EXPECT_FALSE(typing->begin);
  EXPECT_EQ(shown(), "");
  world.system<Input>().pressButton("Jump", "pad");
  stepFrames(world, 1);
  EXPECT_TRUE(marked(1));
}

// What starts an event on "e" (the player's prompt) comes before the dialogue's text in the
// frame: the same press must not also complete the first line.
struct StartOnE : Component {
  game::EventActivator* a = nullptr;
  void onFrame() override {
    if (world().system<Input>().keyDown("e")) a->ActivateEvent();
  }
};

TEST_F(DialogueTest, APressInTheFrameThatOpenedItDoesNotCompleteTheLine) {
  SceneObject& starter = world.create("Starter");
  auto& start = starter.add<StartOnE>();
  line.add<game::AnimateText>();  // a dialogue line used before, after the starter in the frame
  auto& a = event(game::StartConditions::None, {kind(P::Dialogue, [&](game::EventSetting& s) {
                    s.message = "Drink.";
                    s.showText = line.get<Text>();
                  })});
  start.a = &a;
  stepFrames(world, 1);
  press("e");
  stepFrames(world, 1);
  EXPECT_TRUE(line.get<game::AnimateText>()->begin);
  EXPECT_NE(shown(), "Drink.");
}

TEST_F(DialogueTest, APressAfterTheRevealWithoutASourceDoesNothing) {
  auto& typing = line.add<game::AnimateText>();
  line.setActive(true);
  typing.StartAnimate("Hi");
  stepFrames(world, 20, 0.01f);
  EXPECT_EQ(shown(), "Hi");
  press();
  stepFrames(world, 1);
  EXPECT_EQ(shown(), "Hi");
  EXPECT_TRUE(line.activeSelf());
}

TEST_F(DialogueTest, BagaSetsTheTimeScaleAndStopsTheRevealHalfWay) {
  talk("A long line that takes a while to type out.");
  world.setTimeScale(0.25f);
  stepFrames(world, 6, 0.01f);
  line.get<game::AnimateText>()->Baga();
  EXPECT_EQ(world.time().timeScale, 1);
  stepSeconds(world, 1.6f, 0.01f);
  const std::string part = shown();
  EXPECT_LT(part.size(), 44u);
  stepFrames(world, 20, 0.01f);
  EXPECT_EQ(shown(), part);
  press();
  stepFrames(world, 1);
  EXPECT_TRUE(marked(1));
}

}  // namespace
}  // namespace mh::test
