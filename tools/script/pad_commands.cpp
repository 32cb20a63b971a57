/*
 * Builds gamepad commands in two stages. parsePad() and its helpers check the words and turn them
 * into plain values, and the command they return carries those values until it runs against the
 * world's VirtualPads. That system owns the SDL handles and starts SDL on the first attach. Each
 * change to a pad is followed by pump(), which lets SDL turn the new state into events and passes
 * those of the virtual pads to SdlInput. Button and axis commands act on the pad attached last.
 */
#include "tools/script/pad_commands.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/world.h"
#include "engine/core/world_system.h"
#include "engine/input/gamepads.h"
#include "engine/input/sdl_input.h"
#include "tools/script/compare.h"
#include "tools/script/lookup.h"

namespace mh::script {
namespace {

using Words = std::vector<std::string>;

// The USB ids SDL tells the makers' pads by. The names stay plain: SDL maps some pads by name.
struct PadModel {
  const char* style;
  Uint16 vendor, product;
  const char* name;
};
constexpr PadModel kModels[] = {
    {"xbox", 0x045e, 0x028e, "Script pad (xbox)"},
    {"playstation", 0x054c, 0x09cc, "Script pad (playstation)"},
    {"nintendo", 0x057e, 0x2009, "Script pad (nintendo)"},
    {"generic", 0, 0, "Script pad (generic)"},
};

// The world's virtual pads, with the desktop mapping that reads them.
class VirtualPads : public WorldSystem {
 public:
  explicit VirtualPads(World& world) : world_(world) {}
  ~VirtualPads() override {
    // Going first, this makes pump() do nothing during the detaching below, so no event is passed
    // on while this system is being destroyed. SDL is quit last because closing the joysticks
    // still needs it.
    input_.reset();
    while (!attached_.empty()) detach();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  VirtualPads(const VirtualPads&) = delete;
  VirtualPads& operator=(const VirtualPads&) = delete;

  bool attach(const PadModel& model, std::string& error) {
    if (!start(error)) return false;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Sized by SDL's controller enums, which lets the button and axis commands pass a controller
    // enum value straight in as a joystick index.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = model.vendor;
    desc.product_id = model.product;
    desc.name = model.name;
    // A device index, valid only until the device list changes, so it is used at once; later code
    // goes by the handle and its instance id.
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
      error = std::string("cannot attach a virtual pad: ") + SDL_GetError();
      return false;
    }
    SDL_Joystick* joystick = SDL_JoystickOpen(index);  // the handle that sets its buttons
    if (!joystick) {
      error = std::string("cannot open the virtual pad: ") + SDL_GetError();
      SDL_JoystickDetachVirtual(index);
      return false;
    }
    // Done before pump(), because mine() finds a pad's events by looking in this list.
    attached_.push_back(joystick);
    pump();
    return true;
  }

  bool detach() {
    if (attached_.empty()) return false;
    SDL_Joystick* joystick = attached_.back();
    attached_.pop_back();
    // Read while the handle is open, then matched against the present device indexes, which may
    // have shifted since attach().
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    SDL_JoystickClose(joystick);
    // The removal event arrives after the pad has left attached_, so ours() recognises it by this
    // list, which must be filled before pump().
    gone_.push_back(id);
    pump();
    return true;
  }

  SDL_Joystick* last() const { return attached_.empty() ? nullptr : attached_.back(); }

  // Hands SDL's events about our pads to the desktop mapping, as the window's loop does.
  void pump() {
    if (!input_) return;
    SDL_Event e;
    // Empties the whole SDL queue: events that are not ours are dropped, those of real pads
    // included.
    while (SDL_PollEvent(&e))
      if (ours(e)) input_->handle(e);
  }

 private:
  bool start(std::string& error) {
    // input_ marks a finished start. If SDL fails, nothing is set, so the next attach tries again
    // and the destructor has no subsystem to quit.
    if (input_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      error = std::string("cannot start SDL's game controllers: ") + SDL_GetError();
      return false;
    }
    started_ = true;
    input_ = std::make_unique<SdlInput>(world_);
    return true;
  }

  bool ours(const SDL_Event& e) const {
    // SDL puts a device index in an added event but an instance id in removed, axis and button
    // events, hence the different tests. Joystick and controller device events keep that number in
    // the same place, so cdevice serves both.
    switch (e.type) {
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_JOYDEVICEADDED: return SDL_JoystickIsVirtual(e.cdevice.which) == SDL_TRUE;
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_JOYDEVICEREMOVED:
        return std::count(gone_.begin(), gone_.end(), e.cdevice.which) > 0 || mine(e.cdevice.which);
      case SDL_CONTROLLERAXISMOTION: return mine(e.caxis.which);
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: return mine(e.cbutton.which);
      default: return false;
    }
  }
  bool mine(SDL_JoystickID id) const {
    return std::any_of(attached_.begin(), attached_.end(),
                       [&](SDL_Joystick* j) { return SDL_JoystickInstanceID(j) == id; });
  }

  World& world_;
  bool started_ = false;
  std::unique_ptr<SdlInput> input_;
  std::vector<SDL_Joystick*> attached_;
  std::vector<SDL_JoystickID> gone_;
};

std::optional<SDL_GameControllerButton> buttonNamed(const std::string& name) {
  // Runs parallel to Gamepads::padButtonNames(): the place of a name there picks the button here,
  // so that list may not outgrow these fourteen or change its order alone.
  const SDL_GameControllerButton buttons[] = {SDL_CONTROLLER_BUTTON_A,
                                              SDL_CONTROLLER_BUTTON_B,
                                              SDL_CONTROLLER_BUTTON_X,
                                              SDL_CONTROLLER_BUTTON_Y,
                                              SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                              SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                              SDL_CONTROLLER_BUTTON_BACK,
                                              SDL_CONTROLLER_BUTTON_START,
                                              SDL_CONTROLLER_BUTTON_DPAD_UP,
                                              SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                              SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                              SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                              SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                              SDL_CONTROLLER_BUTTON_RIGHTSTICK};
  const auto& names = Gamepads::padButtonNames();  // in the same order
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return buttons[i];
  return std::nullopt;
}

Command padAction(const std::function<Outcome(VirtualPads&)>& run) {
  // The pads are looked up when the command runs, not when it is parsed, so they belong to the
  // world the session has at that moment.
  return {[run](ScriptContext& c) { return run(c.session.world().system<VirtualPads>()); }, true};
}

Outcome needPad(const char* command) {
  return Outcome::failed(std::string("pad ") + command + ": no pad is attached (\"pad attach\" first)");
}

std::optional<Command> attach(const Words& w, std::string& error) {
  const std::string style = w.size() == 3 ? w[2] : "xbox";
  auto model =
      std::find_if(std::begin(kModels), std::end(kModels), [&](const PadModel& m) { return style == m.style; });
  if (w.size() > 3 || model == std::end(kModels)) {
    error = "expected \"pad attach [xbox|playstation|nintendo|generic]\"";
    return std::nullopt;
  }
  return padAction([model](VirtualPads& pads) {
    std::string why;
    return pads.attach(*model, why) ? Outcome::done() : Outcome::failed("pad attach: " + why);
  });
}

std::optional<Command> button(const Words& w, std::string& error) {
  auto pressed = w.size() == 4 ? buttonNamed(w[2]) : std::nullopt;
  const std::string how = w.size() == 4 ? w[3] : "";
  if (!pressed || (how != "down" && how != "up" && how != "tap")) {
    error =
        "expected \"pad button NAME down|up|tap\" with NAME one of a, b, x, y, \"left shoulder\", "
        "\"right shoulder\", back, start, \"dpad up\", \"dpad down\", \"dpad left\", \"dpad right\", "
        "\"left stick\", \"right stick\"";
    return std::nullopt;
  }
  return padAction([b = *pressed, how](VirtualPads& pads) {
    SDL_Joystick* pad = pads.last();
    if (!pad) return needPad("button");
    if (how != "up") {
      // A tap passes both tests and pumps after each. With a single pump at the end SDL would find
      // the button up again and report no press.
      SDL_JoystickSetVirtualButton(pad, b, 1);
      pads.pump();
    }
    if (how != "down") {  // a tap: down and up within one frame
      SDL_JoystickSetVirtualButton(pad, b, 0);
      pads.pump();
    }
    return Outcome::done();
  });
}

std::optional<Command> axis(const Words& w, std::string& error) {
  static const std::pair<const char*, SDL_GameControllerAxis> axes[] = {
      {"leftx", SDL_CONTROLLER_AXIS_LEFTX},
      {"lefty", SDL_CONTROLLER_AXIS_LEFTY},
      {"rightx", SDL_CONTROLLER_AXIS_RIGHTX},
      {"righty", SDL_CONTROLLER_AXIS_RIGHTY},
      {"lefttrigger", SDL_CONTROLLER_AXIS_TRIGGERLEFT},
      {"righttrigger", SDL_CONTROLLER_AXIS_TRIGGERRIGHT}};
  auto named = w.size() == 4 ? std::find_if(std::begin(axes), std::end(axes), [&](auto& a) { return w[2] == a.first; })
                             : std::end(axes);
  auto value = w.size() == 4 ? parseNumber(w[3]) : std::nullopt;
  // Relies on SDL numbering the two triggers after the stick axes.
  const bool trigger = named != std::end(axes) && named->second >= SDL_CONTROLLER_AXIS_TRIGGERLEFT;
  if (named == std::end(axes) || !value || std::abs(*value) > 1 || (trigger && *value < 0)) {
    error =
        "expected \"pad axis leftx|lefty|rightx|righty VALUE\" with VALUE in -1..1 or "
        "\"pad axis lefttrigger|righttrigger VALUE\" with VALUE in 0..1";
    return std::nullopt;
  }
  // A trigger's travel spans the joystick axis' whole range: at rest it reads -32768.
  const auto raw = Sint16(trigger ? std::lround(*value * 65535) - 32768 : std::lround(*value * 32767));
  // raw is in joystick units. A trigger at 0 gives -32768, at 0.5 it gives lround(32767.5) - 32768
  // = 0, and at 1 it gives 32767; a stick at -1 gives -32767, so both directions are equally long.
  return padAction([a = named->second, raw](VirtualPads& pads) {
    SDL_Joystick* pad = pads.last();
    if (!pad) return needPad("axis");
    SDL_JoystickSetVirtualAxis(pad, a, raw);
    pads.pump();
    return Outcome::done();
  });
}

}  // namespace

std::optional<Command> parsePad(const Words& w, std::string& error) {
  // A missing or unknown action, or extra words after "detach", falls through to the general
  // message at the end; the helpers set their own.
  const std::string what = w.size() >= 2 ? w[1] : "";
  if (what == "attach") return attach(w, error);
  if (what == "button") return button(w, error);
  if (what == "axis") return axis(w, error);
  if (what == "detach" && w.size() == 2)
    return padAction([](VirtualPads& pads) { return pads.detach() ? Outcome::done() : needPad("detach"); });
  error = "expected \"pad attach [STYLE]\", \"pad detach\", \"pad button NAME down|up|tap\" or \"pad axis NAME VALUE\"";
  return std::nullopt;
}

}  // namespace mh::script
