// Gamepads plugged in and pulled out while the game runs, on SDL's virtual joysticks: only SDL's
// game controller subsystem is started, no window and no real device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/gamepads.h"
#include "engine/input/pad_mappings.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/platform.h"

namespace mh::test {
namespace {

// The makers' USB ids tell SDL the type. (The names stay plain: SDL maps some pads by name.)
struct Model {
  // Zero ids stand for no known maker. The type defaults to a game controller, which SDL can map
  // without help; tests that need an unmapped joystick pass SDL_JOYSTICK_TYPE_UNKNOWN instead.
  Uint16 vendor = 0, product = 0;
  const char* name = "Test pad";
  Uint16 type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
};
const Model kXbox{0x045e, 0x028e, "Test pad one"};
const Model kPlayStation{0x054c, 0x09cc, "Test pad two"};

// Drives the real path of a pad: a virtual device changes, pump() takes the resulting SDL events
// to SdlInput, and that feeds Gamepads and Input. Input state is read after frame(), while the
// connected list, the prompt style and the notices are checked straight after pumping.
class GamepadTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  void TearDown() override {
    // SdlInput must go before SDL_Quit, so that its destructor and the closing of the joysticks
    // run while SDL is still up.
    sdl.reset();
    for (SDL_Joystick* j : attached) SDL_JoystickClose(j);
    attached.clear();
    SDL_Quit();
  }

  // With pumped false the device's events stay in SDL's queue, as for a joystick that was there
  // before the game polled for the first time.
  SDL_Joystick* attach(const Model& m, bool pumped = true) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = m.type;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = m.vendor;
    desc.product_id = m.product;
    desc.name = m.name;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    // The test keeps a handle of its own, because SDL sets virtual buttons and axes through an
    // open joystick.
    SDL_Joystick* j = SDL_JoystickOpen(index);
    attached.push_back(j);
    if (pumped) pump();
    return j;
  }
  void detach(SDL_Joystick* j) {
    // Detaching wants a device index, and indices shift as devices come and go. The instance id is
    // stable, so it is used to find the current index.
    const SDL_JoystickID id = SDL_JoystickInstanceID(j);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    std::erase(attached, j);
    SDL_JoystickClose(j);
    // The removal reaches SdlInput here, after the test has given up its own handle.
    pump();
  }
  void press(SDL_Joystick* j, SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(j, b, down ? 1 : 0);
    pump();
  }
  void pump() {
    // SDL_PollEvent also updates the joysticks, which is what turns a virtual button or axis set
    // earlier into an event.
    SDL_Event e;
    while (SDL_PollEvent(&e)) sdl->handle(e);
  }
  void frame() { world.step(1.0f / 60); }
  // Key events are handed to SdlInput directly, since there is no window to receive them. Only the
  // type and the key code are filled in; the rest is zero.
  SDL_Event key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
  }

  // The order of these members matters: world comes first because the others are built from it,
  // and it is destroyed last, after the subscription and SdlInput. They are all constructed before
  // SetUp starts SDL.
  World world;
  Input& in = world.system<Input>();
  Gamepads& pads = world.system<Gamepads>();
  std::unique_ptr<SdlInput> sdl = std::make_unique<SdlInput>(world);
  std::vector<SDL_Joystick*> attached;
  int noticesHeard = 0;
  AppStateNotifier::Subscription notices = world.system<Platform>().appState().subscribeNotices([this](AppNotice n) {
    if (n == AppNotice::ControllerDisconnected) ++noticesHeard;
  });
};

TEST_F(GamepadTest, PluggedInPadIsOpenedAndItsButtonsDriveTheInput) {
  SDL_Joystick* pad = attach(kXbox);
  ASSERT_EQ(pads.connected().size(), 1u);
  EXPECT_EQ(pads.connected()[0].name, "Test pad one");
  EXPECT_EQ(pads.lastUsed(), InputDevice::KeyboardMouse);  // plugged in, not yet picked up
  EXPECT_FALSE(pads.promptStyle());

  press(pad, SDL_CONTROLLER_BUTTON_A, true);
  // Setting the axis alone sends nothing; the pump below delivers it. 32767 is the end of the
  // range and must read as exactly 1.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pump();
  frame();
  EXPECT_TRUE(in.buttonDown("Jump"));
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 1.0f);
  EXPECT_EQ(pads.lastUsed(), InputDevice::Gamepad);
  EXPECT_EQ(pads.promptStyle(), PadStyle::Xbox);

  sdl->handle(key(SDLK_w));  // the player goes back to the keyboard: prompts name keys again
  EXPECT_FALSE(pads.promptStyle());
}

TEST_F(GamepadTest, PullingThePadOutMidPressReleasesWhatItHeld) {
  SDL_Joystick* pad = attach(kXbox);
  press(pad, SDL_CONTROLLER_BUTTON_X, true);  // Fire1
  // The negative end of the range is one larger than the positive, and must still read as exactly
  // -1.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, -32768);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);  // Fire2
  pump();
  frame();
  ASSERT_TRUE(in.button("Fire1"));
  ASSERT_TRUE(in.button("Fire2"));
  ASSERT_FLOAT_EQ(in.axis("Mouse X"), -1.0f);

  // No button-up or axis event comes from the test: letting go of everything must follow from the
  // removal itself.
  detach(pad);
  frame();
  EXPECT_TRUE(in.buttonUp("Fire1"));
  EXPECT_FALSE(in.button("Fire2"));
  EXPECT_EQ(in.axis("Mouse X"), 0);
  EXPECT_TRUE(pads.connected().empty());
  EXPECT_EQ(noticesHeard, 1);
  EXPECT_FALSE(pads.promptStyle());
  frame();
  EXPECT_FALSE(in.button("Fire1"));  // nothing stuck afterwards either
}

TEST_F(GamepadTest, OnlyLosingThePadInUseInterruptsPlay) {
  struct Case {
    const char* what;
    bool keyboardAfter;  // the player went over to the keyboard before the pad went
    bool otherPad;       // the pad pulled out is another one than the pad in use
    int notices;
  };
  // The fixture is shared by the cases, so each one has to end with no pad attached.
  for (const Case& c : {Case{"the pad in use", false, false, 1}, Case{"a pad put down", true, false, 0},
                        Case{"a second pad nobody holds", false, true, 0}}) {
    SCOPED_TRACE(c.what);
    noticesHeard = 0;
    SDL_Joystick* used = attach(kXbox);
    SDL_Joystick* other = attach(kPlayStation);
    press(used, SDL_CONTROLLER_BUTTON_B, true);
    // Letting the button go does not end the pad's use; it stays the device in use until another
    // one is touched.
    press(used, SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_EQ(pads.promptStyle(), PadStyle::Xbox);  // the pad used last, not the one plugged in last
    if (c.keyboardAfter) sdl->handle(key(SDLK_a));
    detach(c.otherPad ? other : used);
    EXPECT_EQ(noticesHeard, c.notices);
    EXPECT_EQ(pads.connected().size(), 1u);
    // Clears the remaining pad for the next case. A notice raised here does not matter, as the
    // counter is reset at the top of the loop.
    detach(c.otherPad ? used : other);
    frame();
  }
}

TEST_F(GamepadTest, TheMakersPadsGetTheirOwnButtonLabels) {
  struct Case {
    Model model;
    PadStyle style;
  };
  for (const Case& c :
       {Case{kXbox, PadStyle::Xbox}, Case{{0x045e, 0x02ea, "Test pad 2"}, PadStyle::Xbox},
        Case{kPlayStation, PadStyle::PlayStation}, Case{{0x054c, 0x0ce6, "Test pad 4"}, PadStyle::PlayStation},
        Case{{0x057e, 0x2009, "Test pad 5"}, PadStyle::Nintendo}, Case{{0, 0, "Test pad 6"}, PadStyle::Generic}}) {
    SCOPED_TRACE(c.model.name);
    SDL_Joystick* pad = attach(c.model);
    // The style is known only once the pad has been used; plugging it in is not enough. Start
    // serves as a button that all the pads have.
    press(pad, SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(pads.promptStyle(), c.style);
    detach(pad);
  }
}

TEST_F(GamepadTest, JoysticksWithoutAMappingAreNamedInTheLogAndTheMappingFilesMakePads) {
  // Joysticks SDL has no mapping for, there when the game starts: the mapping files are read before
  // the first events, and a joystick they map is opened as a pad.
  LogCapture log;
  // Left unpumped, so that the device events wait in the queue until the mapping file has been
  // read. Pumping now would have both joysticks seen without a mapping.
  SDL_Joystick* mapped = attach({0x1234, 0x0001, "Odd pad", SDL_JOYSTICK_TYPE_UNKNOWN}, false);
  SDL_Joystick* unmapped = attach({0x1234, 0x0002, "Odd stick", SDL_JOYSTICK_TYPE_UNKNOWN}, false);
  // A GUID is 32 hex digits, plus the terminating null.
  char guid[33], otherGuid[33];
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(mapped), guid, sizeof guid);
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(unmapped), otherGuid, sizeof otherGuid);
  const auto file = std::filesystem::path(::testing::TempDir()) / "odd_pad_db.txt";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before addPadMappings reads it.
  std::ofstream(file) << guid << ",Odd pad,a:b0,b:b1,x:b2,y:b3,start:b6,leftx:a0,lefty:a1,\n";
  EXPECT_EQ(addPadMappings(file).added, 1);
  pump();

  ASSERT_EQ(pads.connected().size(), 1u);
  EXPECT_EQ(pads.connected()[0].name, "Odd pad");
  // One line, not two: the mapped joystick must not be reported.
  EXPECT_EQ(log.count("has no game controller mapping"), 1);
  EXPECT_TRUE(log.contains(std::string("\"Odd stick\" (GUID ") + otherGuid + ")"));
  press(mapped, SDL_CONTROLLER_BUTTON_A, true);  // joystick button 0, "a" under the mapping
  frame();
  EXPECT_TRUE(in.buttonDown("Jump"));
}

TEST_F(GamepadTest, SdlReadsMappingsFromTheEnvironmentToo) {
  const Model odd{0x1234, 0x0003, "Odd pad", SDL_JOYSTICK_TYPE_UNKNOWN};
  char guid[33];
  // Attached once just to learn its GUID. The same description gives the same GUID later, which is
  // what lets the mapping match.
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(attach(odd)), guid, sizeof guid);
  EXPECT_TRUE(pads.connected().empty());
  // SDL reads the variable when its game controller subsystem starts, so SDL is shut down, the
  // variable set, and SDL started again. It is unset right after, to keep it from other tests.
  TearDown();

  ::setenv("SDL_GAMECONTROLLERCONFIG", (std::string(guid) + ",Odd pad,a:b0,b:b1,leftx:a0,lefty:a1,").c_str(), 1);
  SetUp();
  ::unsetenv("SDL_GAMECONTROLLERCONFIG");
  // TearDown destroyed the old SdlInput, and attach() pumps through this pointer, so it has to be
  // replaced first.
  sdl = std::make_unique<SdlInput>(world);
  attach(odd);
  ASSERT_EQ(pads.connected().size(), 1u);
  EXPECT_EQ(pads.connected()[0].name, "Odd pad");
}

}  // namespace
}  // namespace mh::test
