#pragma once
// The device services game code reaches through its world: links, quitting, the screen and
// cursor, the device clock, the app's foreground/background state and the store page. Headless by
// default: links are recorded rather than opened and the clock is the machine's; the game installs
// the desktop link handler when it has a window.
#include <memory>
#include <string_view>

#include "engine/core/world_system.h"
#include "engine/platform/app_state.h"
#include "engine/platform/clock.h"
#include "engine/platform/link_handler.h"
#include "engine/platform/screen.h"
#include "engine/platform/store_page.h"

namespace mh {

class World;

class Platform : public WorldSystem {
 public:
  explicit Platform(World& world);

  // ---- Links ----
  bool openLink(std::string_view url) { return links_->open(url); }
  LinkHandler& links() { return *links_; }
  void setLinkHandler(std::unique_ptr<LinkHandler> handler);

  // ---- Quitting: the frame loop ends after the frame that asked ----
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  Screen& screen() { return screen_; }
  StorePage& store() { return store_; }
  AppStateNotifier& appState() { return appState_; }

  // ---- The device clock ----
  LocalDateTime now() const { return clock_->now(); }
  void setClock(std::unique_ptr<Clock> clock);
  // Swaps in a manual clock standing at the current moment (once; later calls return the same
  // clock) so a script or test can set and advance the date.
  ManualClock& manualClock();

  // ---- Developer options: switched on by --dev or the developer overlay; tools meant for the
  // game's developers (debug panels) show only while they are on ----
  bool developerOptions() const { return developerOptions_; }
  void setDeveloperOptions(bool on) { developerOptions_ = on; }

  void frameStart(World&) override { links_->poll(); }

 private:
  std::unique_ptr<LinkHandler> links_;
  std::unique_ptr<Clock> clock_;
  ManualClock* manual_ = nullptr;
  Screen screen_;
  StorePage store_;
  AppStateNotifier appState_;
  bool quitRequested_ = false;
  bool developerOptions_ = false;
};

}  // namespace mh
