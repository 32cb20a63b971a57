#include "app/window_settings.h"

#include <vector>

#include "engine/core/log.h"

namespace mh::app {

namespace {

constexpr double kSettle = 0.5;  // seconds without a change before a drag or resize is written

std::vector<game::DesktopArea> displays() {
  std::vector<game::DesktopArea> out;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) out.push_back({r.x, r.y, r.w, r.h});
  }
  return out;
}

}  // namespace

WindowSettingsKeeper::WindowSettingsKeeper(SDL_Window* window, Prefs& prefs, const Options& options, bool keeps)
    : window_(window), prefs_(prefs), options_(options), keeps_(keeps) {
  if (keeps_) settings_ = game::readWindowSettings(prefs_);
  if (!keeps_ || options_.windowGiven) {
    settings_.width = options_.windowWidth;
    settings_.height = options_.windowHeight;
  }
  if (!keeps_) settings_.vsync = false;  // screenshots and benchmarks run as fast as they can
}

void WindowSettingsKeeper::applyAtStart() {
  if (!keeps_) return;
  // Smaller than this would be stored and then refused as damaged on the next start.
  SDL_SetWindowMinimumSize(window_, game::WindowSettings::kMinWidth, game::WindowSettings::kMinHeight);
  settings_ = game::fitToDesktop(settings_, displays());
  SDL_SetWindowSize(window_, settings_.width, settings_.height);
  if (settings_.x == keys::kWindowCentred || settings_.y == keys::kWindowCentred)
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  else
    SDL_SetWindowPosition(window_, settings_.x, settings_.y);
  if (settings_.fullScreen && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::line(std::string("Window: cannot go full screen: ") + SDL_GetError());
}

void WindowSettingsKeeper::windowChanged(double now) {
  if (!keeps_) return;
  settings_.fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  // Full screen covers the display; the windowed size and place stay for the way back.
  if (!settings_.fullScreen && !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) {
    SDL_GetWindowSize(window_, &settings_.width, &settings_.height);
    SDL_GetWindowPosition(window_, &settings_.x, &settings_.y);
  }
  dirty_ = true;
  changedAt_ = now;
}

void WindowSettingsKeeper::flushIfSettled(double now) {
  if (dirty_ && now - changedAt_ >= kSettle) flush();
}

void WindowSettingsKeeper::flush() {
  if (!keeps_ || !dirty_) return;
  dirty_ = false;
  game::writeWindowSettings(prefs_, settings_);
}

}  // namespace mh::app
