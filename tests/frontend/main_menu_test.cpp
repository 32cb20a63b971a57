/*
 * Calls the main menu's methods directly and checks what they leave behind: star fills, active
 * panels, opened links, a log line and the quit request. The fixture builds the menu tree in code
 * with its panels switched off, so a panel found active was activated by the menu. Links are read
 * back from a recording handler, newest last.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "game/frontend/main_menu.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

constexpr const char* kMail = "mailto:?subject=Maneholt%20Review&body=.%0D%0A";

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registered instance is static and shared by the tests of this process. A second menu
    // does not displace the first, so what an earlier test left must be cleared before this one's
    // menu is added.
    game::MainMenu::ins.reset();
    SceneObject& root = world.create("Menu");
    menu = &root.add<game::MainMenu>();
    menu->RateLink = "https://store.example/app/maneholt";
    menu->MoreGamesLink = "https://store.example/dev/maker";
    SceneObject& rate = world.create("Rate", &root);
    rate.setActive(false);
    menu->canvasRate = &rate;
    // Five stars at indices 0 to 4, the same zero-based numbers GetStar takes.
    for (int i = 0; i < 5; ++i) menu->StarsArray.push_back(&world.create("Star", &rate).add<Image>());
    SceneObject& confirm = world.create("RateButton", &rate);
    confirm.setActive(false);
    menu->RateButton = &confirm;
    SceneObject& panel = world.create("MainPanel", &root);
    panel.setActive(false);
    menu->MainPanel = &panel;
  }
  std::vector<float> fills() const {
    std::vector<float> out;
    for (const auto& star : menu->StarsArray) out.push_back(star->fill);
    return out;
  }
  const std::vector<std::string>& opened() {
    // The cast is unchecked: it relies on the test World's platform using a RecordingLinkHandler.
    return static_cast<RecordingLinkHandler&>(world.system<Platform>().links()).opened();
  }

  World world;
  game::MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, RegistersAndShowsTheMainPanelOnItsFirstFrame) {
  EXPECT_EQ(game::MainMenu::ins.get(), menu);
  world.create("Second").add<game::MainMenu>();
  EXPECT_EQ(game::MainMenu::ins.get(), menu);
  stepFrames(world, 1);
  EXPECT_TRUE(menu->MainPanel->activeSelf());
}

TEST_F(MainMenuTest, StarsFillUpToTheTappedOneAndTheRatingGoesToMailOrStore) {
  struct Case {
    int bb;
    std::vector<float> fills;
    std::string link;
  };
  // The tap is zero-based, so bb 2 fills three stars. Up to three stars lead to the mail; bb 3 and
  // 4, four and five stars, lead to the store.
  const Case cases[] = {
      {0, {1, 0, 0, 0, 0}, kMail},
      {2, {1, 1, 1, 0, 0}, kMail},
      {3, {1, 1, 1, 1, 0}, "https://store.example/app/maneholt"},
      {4, {1, 1, 1, 1, 1}, "https://store.example/app/maneholt"},
  };
  for (const Case& c : cases) {
    // RateNow leaves the rating canvas closed, so each round opens it again.
    menu->RateWindow();
    menu->GetStar(c.bb);
    EXPECT_EQ(fills(), c.fills) << "star " << c.bb;
    EXPECT_TRUE(menu->RateButton->activeSelf());
    menu->RateNow();
    // Calling back() on an empty vector is undefined, so stop here if nothing was opened.
    ASSERT_FALSE(opened().empty());
    EXPECT_EQ(opened().back(), c.link) << "star " << c.bb;
    EXPECT_FALSE(menu->canvasRate->activeSelf());
  }
}

TEST_F(MainMenuTest, ALaterLowerTapEmptiesTheStarsAboveIt) {
  menu->GetStar(4);
  menu->GetStar(1);
  EXPECT_EQ(fills(), (std::vector<float>{1, 1, 0, 0, 0}));
  // StarsGiven holds the index of the tapped star: 1 here, although two stars are filled.
  EXPECT_EQ(menu->StarsGiven, 1);
}

TEST_F(MainMenuTest, RatingBeforeAnyTapCountsAsOneStarAndOpensTheMail) {
  menu->RateNow();
  EXPECT_EQ(opened(), std::vector<std::string>{kMail});
}

TEST_F(MainMenuTest, EscapingSendsSpacesAsPercent20AndLeavesNoPlus) {
  // These first two results are the subject and body found in kMail. A space becomes %20 and a
  // literal plus %2B, so no plus is left to be read as a space.
  EXPECT_EQ(game::MainMenu::MyEscapeURL("Maneholt Review"), "Maneholt%20Review");
  EXPECT_EQ(game::MainMenu::MyEscapeURL(".\r\n"), ".%0D%0A");
  EXPECT_EQ(game::MainMenu::MyEscapeURL("a+b c&d=e?"), "a%2Bb%20c%26d%3De%3F");
  menu->email = "someone@example.com";
  menu->SendEmail();
  // The address set above is dropped, and the link opened below has no recipient after "mailto:".
  EXPECT_EQ(menu->email, "");
  EXPECT_EQ(opened().back(), kMail);
}

TEST_F(MainMenuTest, MoreGamesOpensItsLinkAndAHostileLinkIsRefused) {
  menu->MoreGames();
  EXPECT_EQ(opened().back(), "https://store.example/dev/maker");
  LogCapture log;
  menu->MoreGamesLink = "javascript:alert(1)";
  menu->MoreGames();
  // The one entry is the store link opened above; the refused link adds a log line instead.
  EXPECT_EQ(opened().size(), 1u);
  EXPECT_TRUE(log.contains("Link refused"));
}

TEST_F(MainMenuTest, ExitAsksTheGameToQuit) {
  EXPECT_FALSE(world.system<Platform>().quitRequested());
  menu->ExitGame();
  EXPECT_TRUE(world.system<Platform>().quitRequested());
}

TEST_F(MainMenuTest, PlayLeadsToTheShop) {
  // The comma operator creates the object first and then yields true, which reports the load as
  // successful.
  world.scenes().add("InAppScene", [](World& w, std::string&) { return w.create("Shop"), true; });
  menu->PlayButton();
  stepFrames(world, 1);
  EXPECT_EQ(world.sceneName(), "InAppScene");
}

}  // namespace
}  // namespace mh::test
