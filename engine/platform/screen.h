#pragma once
// The game's screen as game code sees it: size in pixels, full-screen mode, the display's own
// resolution, and the mouse cursor's lock and visibility. Game code changes the wanted state here;
// the window layer applies requests between frames and reports what the window really is.
#include <optional>

namespace mh {

struct DisplayMode {
  int width = 0;
  int height = 0;
  bool fullScreen = false;
  bool operator==(const DisplayMode&) const = default;
};

class Screen {
 public:
  int width() const { return mode_.width; }
  int height() const { return mode_.height; }
  bool fullScreen() const { return mode_.fullScreen; }
  // The display's current resolution (what full screen at native size means).
  int displayWidth() const { return displayWidth_; }
  int displayHeight() const { return displayHeight_; }

  // Asks for a window of this size, full screen or not. The size is taken at once (headless runs
  // have nothing else to tell them); a real window reports its actual size afterwards. Sizes below
  // 1 pixel are refused with a log line.
  bool setResolution(int width, int height, bool fullScreen);
  void setFullScreen(bool on) { setResolution(mode_.width, mode_.height, on); }

  // The window layer takes the request that game code made since the last call, if any...
  std::optional<DisplayMode> takeRequest();
  // ...and reports what the window and the display are.
  void windowResized(int width, int height) { mode_.width = width, mode_.height = height; }
  void windowFullScreenChanged(bool on) { mode_.fullScreen = on; }
  void displayResolutionChanged(int width, int height) { displayWidth_ = width, displayHeight_ = height; }

  // Whether the window's frames wait for the display's refresh; the window layer applies a change
  // between frames.
  bool vsync() const { return vsync_; }
  void setVsync(bool on) { vsync_ = on; }

  bool cursorLocked() const { return cursorLocked_; }
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorLocked(bool locked) { cursorLocked_ = locked; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }

 private:
  DisplayMode mode_{1280, 720, false};
  int displayWidth_ = 1920;
  int displayHeight_ = 1080;
  bool requested_ = false;
  bool cursorLocked_ = false;
  bool cursorVisible_ = true;
  bool vsync_ = true;
};

}  // namespace mh
