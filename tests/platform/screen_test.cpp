/*
 * Checks the Platform's screen, cursor, quit and store-page state without a real window.
 * Resolution calls change the reported size at once and leave a request, which takeRequest hands
 * over and clears. The store page joins an address and an id into a link that openLink must
 * accept.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace mh::test {
namespace {

// What the full-screen key does: windowed 1280 × 720 ⇄ full screen at the display's resolution.
void toggleFullScreen(Screen& screen) {
  // Decides by the state already asked for, so two toggles in a row work before the window layer
  // has taken either request.
  if (screen.fullScreen())
    screen.setResolution(1280, 720, false);
  else
    screen.setResolution(screen.displayWidth(), screen.displayHeight(), true);
}

TEST(Screen, ResolutionRequestsAreTakenAtOnceAndHandedToTheWindowLayerOnce) {
  World world;
  Screen& screen = world.system<Platform>().screen();
  screen.displayResolutionChanged(2560, 1440);
  // Learning the display's size is not a request to change the mode.
  EXPECT_FALSE(screen.takeRequest());

  toggleFullScreen(screen);
  EXPECT_TRUE(screen.fullScreen());
  EXPECT_EQ(screen.width(), 2560);
  toggleFullScreen(screen);
  EXPECT_EQ(screen.takeRequest(), (DisplayMode{1280, 720, false}));  // the latest wins
  EXPECT_FALSE(screen.takeRequest());
  EXPECT_EQ(screen.height(), 720);

  // The window layer's report overrides the size asked for: 1270 replaces 1280.
  screen.windowResized(1270, 700);  // what the window really got
  EXPECT_EQ(screen.width(), 1270);

  LogCapture log;
  EXPECT_FALSE(screen.setResolution(0, 720, true));
  EXPECT_TRUE(log.contains("Screen resolution 0 x 720 refused"));
  // The refused call asked for full screen, so the unchanged flag shows that no part of it was
  // applied.
  EXPECT_FALSE(screen.fullScreen());
}

TEST(Platform, CursorQuitAndStorePageState) {
  World world;
  Platform& platform = world.system<Platform>();
  Screen& screen = platform.screen();
  EXPECT_FALSE(screen.cursorLocked());
  EXPECT_TRUE(screen.cursorVisible());
  screen.setCursorLocked(true);
  screen.setCursorVisible(false);
  EXPECT_TRUE(screen.cursorLocked());
  EXPECT_FALSE(screen.cursorVisible());

  EXPECT_FALSE(platform.quitRequested());
  platform.requestQuit();
  EXPECT_TRUE(platform.quitRequested());

  StorePage& store = platform.store();
  EXPECT_EQ(store.url(), std::string(StorePage::kDefaultPageAddress) + StorePage::kDefaultId);
  ASSERT_TRUE(store.setId("com.example.lion_2"));
  ASSERT_TRUE(store.setPageAddress("https://store.example/app/"));
  EXPECT_EQ(store.url(), "https://store.example/app/com.example.lion_2");
  LogCapture log;
  for (const char* bad : {"", "a&b=c", "../x", "a b", "a\nb"}) EXPECT_FALSE(store.setId(bad)) << bad;
  EXPECT_FALSE(store.setPageAddress("javascript:alert(1)//"));
  // Refused ids and addresses leave the earlier values in place, so the link stays usable.
  EXPECT_EQ(store.url(), "https://store.example/app/com.example.lion_2");
  EXPECT_TRUE(platform.openLink(store.url()));
}

}  // namespace
}  // namespace mh::test
