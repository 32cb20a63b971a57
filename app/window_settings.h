#pragma once
// The window as the player left it: its size, place and full-screen mode come from the
// preferences store when the game starts (fitted to the desktop, so it never opens off screen) and
// go back to the store when the player resizes, moves or switches it, once the change has settled.
// Screenshot and benchmark runs take none of it: their window is the command line's.
#include <SDL.h>

#include "app/options.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/stored_settings.h"

namespace mh::app {

class WindowSettingsKeeper {
 public:
  WindowSettingsKeeper(SDL_Window* window, Prefs& prefs, const Options& options, bool keeps);

  // Gives the (still hidden) window the stored size, place and mode. --window wins over the
  // stored size.
  void applyAtStart();
  bool vsync() const { return settings_.vsync; }

  // The window moved, was resized or switched mode; `now` in seconds.
  void windowChanged(double now);
  // Writes what changed once nothing has for a moment, and at the end of the run.
  void flushIfSettled(double now);
  void flush();

 private:
  SDL_Window* window_;
  Prefs& prefs_;
  const Options& options_;
  bool keeps_;
  game::WindowSettings settings_;
  bool dirty_ = false;
  double changedAt_ = 0;
};

}  // namespace mh::app
