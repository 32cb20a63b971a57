#pragma once
// The desktop mapping: SDL events become feeds of an Input; keys and the gamepad's buttons drive
// whatever buttons the Input binds them to (README.md lists the game's). The app passes every
// event of its SDL loop to handle(); tests build events by hand, so nothing here needs SDL's video
// or controller subsystems to be running.
//
// Gamepads come and go while the game runs: a pad is opened when SDL reports it added (at start-up
// too) and closed when it is removed, letting go of every button and stick it held. The world's
// Gamepads hears which pads there are and which device was used last.
#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "engine/input/gamepads.h"
#include "engine/input/input.h"

namespace mh {

class World;

class SdlInput {
 public:
  // Mouse motion in pixels and wheel notches are scaled by this into "Mouse X/Y/ScrollWheel".
  static constexpr float kMouseScale = 0.1f;
  // Stick deflections below this read as exactly 0 (a resting stick is never quite centred).
  static constexpr float kStickDeadZone = 0.2f;
  // Trigger travel beyond which a trigger counts as a pressed button.
  static constexpr float kTriggerPress = 0.5f;
  // Mouse motion of more pixels than this in one event counts as the player using the mouse.
  static constexpr int kMouseNudge = 3;

  // Feeds the world's Input and Gamepads.
  explicit SdlInput(World& world);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Feeds the event's input; returns false for events that are not input.
  bool handle(const SDL_Event& event);

  // With the cursor locked the mouse always looks; otherwise only while the right button is held.
  void setCursorLocked(bool locked) { cursorLocked_ = locked; }
  // Finger positions come normalised; this turns them into pixels.
  void setScreenSize(int width, int height);

  // The key's name as Input knows it ("a", "left shift", "f5"), or empty for keys without one.
  static std::string keyName(SDL_Keycode key);
  // Whose labels a pad of SDL's type wears.
  static PadStyle padStyle(SDL_GameControllerType type);

 private:
  struct Pad {
    float stick[4] = {0, 0, 0, 0};  // left x, left y, right x, right y
    bool trigger[2] = {false, false};
    bool dpad[4] = {false, false, false, false};  // up, down, left, right
    SDL_GameController* handle = nullptr;
    std::set<std::string> sources;  // every source id this pad has fed, released when it goes
  };
  static std::string padSource(SDL_JoystickID id);
  void padAxis(SDL_JoystickID id, int axis, float value);
  void padButton(SDL_JoystickID id, int button, bool pressed);
  void padAdded(int deviceIndex);
  void padRemoved(SDL_JoystickID id);
  void joystickAdded(int deviceIndex);
  void feedSticks(SDL_JoystickID id, Pad& pad);
  void feedDpad(SDL_JoystickID id, Pad& pad);
  void releaseEverything();

  Input& input_;
  Gamepads& gamepads_;
  bool cursorLocked_ = false;
  bool lookButton_ = false;
  bool primaryButton_ = false;
  float width_ = 1280, height_ = 720;
  std::set<std::string> heldKeys_;
  std::map<SDL_JoystickID, Pad> pads_;
  std::map<SDL_FingerID, int32_t> fingers_;
  int32_t nextFinger_ = 1;
};

}  // namespace mh
