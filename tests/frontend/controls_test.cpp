/*
 * Tests how a control is assigned to an action, first as a plain function and then through the
 * settings page. The table test feeds withControl one change at a time and compares the resulting
 * bindings and the list of controls that moved. The page tests build a ControlsPage with its rows,
 * start a capture, send input and step a frame, then read the labels, the message, the live
 * bindings and the stored text. Stored settings are applied before the page is built, and handing
 * the same store to a second World stands for a new run.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/text.h"
#include "game/frontend/controls_page.h"
#include "game/frontend/stored_settings.h"
#include "game/keys/keys.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

using game::withControl;
using Moves = std::vector<std::pair<std::string, std::string>>;

// An action's controls form one list, but key slots and pad slots are counted separately: for
// Fire1, key slot 1 is j and pad slot 0 is pad x, although pad x is third in the list.
InputBindings sample() {
  InputBindings b;
  b.set("Fire1", {"left ctrl", "j", "pad x"});
  b.set("Fire2", {"left alt", "k", "pad b"});
  b.set("Jump", {"space"});
  b.set("Submit", {"pad a", "j"});  // a menu button: not on the page, so never a conflict
  return b;
}
// Conflicts are looked for among these actions only, which is why Submit is left out.
const std::vector<std::string> kPage = {"Fire1", "Fire2", "Jump"};

TEST(ControlsConflicts, AControlMovesToItsNewActionAndTheOtherTakesTheOldOneOrLosesIt) {
  // The slot index is zero-based within keys or within pads, as the pad flag says. In moved, each
  // pair names the action that lost the control and what it got instead, with empty text when it
  // got nothing.
  struct Case {
    const char* what;
    std::string action;
    bool pad;
    int slot;
    std::string control;
    std::vector<std::string> fire1, fire2, jump;
    Moves moved;
  };
  const Case cases[] = {
      {"a free key replaces the slot's",
       "Fire1",
       false,
       1,
       "b",
       {"left ctrl", "b", "pad x"},
       sample().controls("Fire2"),
       {"space"},
       {}},
      {"another action's key: they swap",
       "Fire1",
       false,
       1,
       "k",
       {"left ctrl", "k", "pad x"},
       {"left alt", "j", "pad b"},
       {"space"},
       {{"Fire2", "j"}}},
      {"the bite's J to the jump: the bite takes Space",
       "Jump",
       false,
       0,
       "j",
       {"left ctrl", "space", "pad x"},
       sample().controls("Fire2"),
       {"j"},
       {{"Fire1", "space"}}},
      {"an empty slot takes the key; the other loses it",
       "Jump",
       false,
       1,
       "k",
       sample().controls("Fire1"),
       {"left alt", "pad b"},
       {"space", "k"},
       {{"Fire2", ""}}},
      {"the action's own other slot: the two trade",
       "Fire1",
       false,
       0,
       "j",
       {"j", "left ctrl", "pad x"},
       sample().controls("Fire2"),
       {"space"},
       {}},
      {"pad slots count pad controls only",
       "Fire1",
       true,
       0,
       "pad b",
       {"left ctrl", "j", "pad b"},
       {"left alt", "k", "pad x"},
       {"space"},
       {{"Fire2", "pad x"}}},
      {"the same control again changes nothing",
       "Fire1",
       false,
       0,
       "left ctrl",
       sample().controls("Fire1"),
       sample().controls("Fire2"),
       {"space"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Moves moved;
    const InputBindings out = withControl(sample(), kPage, c.action, c.pad, c.slot, c.control, &moved);
    EXPECT_EQ(out.controls("Fire1"), c.fire1);
    EXPECT_EQ(out.controls("Fire2"), c.fire2);
    EXPECT_EQ(out.controls("Jump"), c.jump);
    // Submit shares j with Fire1, and must keep it even in the rows where j changes hands.
    EXPECT_EQ(out.controls("Submit"), sample().controls("Submit"));
    EXPECT_EQ(moved, c.moved);
  }
}

// The page with its rows, on a store of its own, as the main menu builds it.
struct Page {
  explicit Page(std::shared_ptr<PrefsStore> store) {
    // The store has to be in place before the settings are applied, and both come before the page
    // exists, so that its rows show the stored bindings from the first frame.
    world.system<Prefs>().use(std::move(store));
    game::applyStoredSettings(world);
    SceneObject& root = world.create("Settings");
    page = &root.add<game::ControlsPage>();
    page->actions = {"Fire1", "Fire2", "Horizontal+"};
    page->labels = {"Bite", "Swipe", "Turn right"};
    page->panel = &world.create("Panel");
    SceneObject& rows = world.create("Rows", page->panel.get());
    page->rows = &rows;
    for (const std::string& action : page->actions) {
      SceneObject& row = world.create(action, &rows);
      // The row, slot and Label names form the path that slot() looks up, and the slot names are
      // also the second word of the text passed to Capture.
      for (const char* slot : {"Key1", "Key2", "Pad1", "Pad2"})
        world.create("Label", &world.create(slot, &row)).add<Text>();
    }
    page->captureOverlay = &world.create("Capture", page->panel.get());
    page->capturePrompt = &world.create("Prompt", page->captureOverlay.get()).add<Text>();
    page->message = &world.create("Message", page->panel.get()).add<Text>();
    // The labels are read only after a frame has passed, so the constructor steps one before a
    // test looks at them.
    stepFrames(world, 1);
  }
  std::string slot(const std::string& action, const char* name) {
    return world.findPath("Panel/Rows/" + action + "/" + name + "/Label")->get<Text>()->text;
  }
  // Press and release fall in the same frame, which is still enough for a capture or for
  // buttonDown. Pad controls are sent with a source such as "gamepad 1"; keys leave it empty.
  void tap(const char* control, const char* source = "") {
    Input& in = world.system<Input>();
    in.pressKey(control, source);
    in.releaseKey(control, source);
    stepFrames(world, 1);
  }
  Input& input() { return world.system<Input>(); }
  Prefs& prefs() { return world.system<Prefs>(); }

  World world;
  game::ControlsPage* page = nullptr;
};

TEST(ControlsPage, ACapturedKeyIsUsedAtOnceStoredAndFoundAgainByANewWorld) {
  auto store = PrefsStore::inMemory();
  Page p(store);
  EXPECT_EQ(p.slot("Fire1", "Key1"), "Left Ctrl");
  EXPECT_EQ(p.slot("Fire1", "Pad2"), "RT");
  // The text is the action, a space and the slot name; Key2 is the second key slot, the one that
  // holds j by default.
  p.page->Capture("Fire1 Key2");
  EXPECT_TRUE(p.page->captureOverlay->activeSelf());
  EXPECT_NE(p.page->capturePrompt->text.find("key or mouse button for Bite"), std::string::npos);
  p.tap("pad y", "gamepad 1");  // a pad button does not fill a key slot
  EXPECT_TRUE(p.page->capturing());
  p.tap("b");
  EXPECT_FALSE(p.page->capturing());
  EXPECT_FALSE(p.page->captureOverlay->activeSelf());
  EXPECT_EQ(p.slot("Fire1", "Key2"), "B");
  EXPECT_EQ(p.page->message->text, "Bite: B.");
  // Only the changed action is written, but with its whole list, so the untouched left ctrl and
  // the two pad controls are stored along with b.
  EXPECT_EQ(p.prefs().get(keys::kInputBindings), "Fire1=left ctrl,b,pad x,pad right trigger");

  p.tap("b");
  EXPECT_TRUE(p.input().buttonDown("Fire1")) << "the new key bites in the same run";
  p.tap("j");
  EXPECT_FALSE(p.input().buttonDown("Fire1")) << "the old one no longer";

  World next;
  next.system<Prefs>().use(store);
  game::applyStoredSettings(next);
  EXPECT_EQ(next.system<Input>().bindings().controls("Fire1"), p.input().bindings().controls("Fire1"));
}

TEST(ControlsPage, EscapeCancelsAConflictIsNamedAndResetForgetsEveryChange) {
  Page p(PrefsStore::inMemory());
  p.page->Capture("Fire1 Key1");
  p.page->CancelCapture();  // what the overlay's CancelAction does on Escape
  EXPECT_FALSE(p.page->capturing());
  EXPECT_EQ(p.page->message->text, "Nothing changed.");
  p.page->Capture("Fire1 Key1");
  p.tap("escape");  // Escape is never taken as a control, even without the overlay
  EXPECT_TRUE(p.page->capturing());
  p.page->CancelCapture();

  p.page->Capture("Fire1 Key1");
  // K was Fire2's second key and Left Ctrl was in the slot being filled, so the two swap: Fire2
  // keeps Left Alt first and gets Left Ctrl second.
  p.tap("k");
  EXPECT_EQ(p.page->message->text, "K moved from Swipe to Bite; Swipe takes Left Ctrl.");
  EXPECT_EQ(p.slot("Fire2", "Key1"), "Left Alt");
  EXPECT_EQ(p.slot("Fire2", "Key2"), "Left Ctrl");
  p.page->Capture("Horizontal+ Pad1");  // walking on a pad is the stick's
  EXPECT_FALSE(p.page->capturing());

  // The pad's B is the menus' Cancel too; the menu's Cancel comes before the page's frame, and a
  // pad slot waiting for a button takes it instead of giving up.
  p.page->Capture("Fire1 Pad1");
  stepFrames(p.world, 1);
  p.input().pressKey("pad b", "gamepad 1");
  // Only the input's frame start runs here, not a full step, so the press is known while the page
  // has not yet had its turn. CancelCapture then finds the waiting button and assigns it.
  p.world.system<Input>().frameStart(p.world);  // this frame's input, as the Ui sees it first
  p.page->CancelCapture();
  EXPECT_FALSE(p.page->capturing());
  EXPECT_EQ(p.slot("Fire1", "Pad1"), "B");
  // Fire2 had B in this slot and takes the X that Fire1 gave up.
  EXPECT_EQ(p.slot("Fire2", "Pad1"), "X");
  p.input().releaseKey("pad b", "gamepad 1");

  p.page->ResetDefaults();
  EXPECT_EQ(p.input().bindings(), p.input().defaultBindings());
  // Getting the fallback back shows that the entry was removed from the store, not overwritten
  // with empty text or with the defaults.
  EXPECT_EQ(p.prefs().getString(std::string(keys::kInputBindings.name), "missing"), "missing");
  EXPECT_EQ(p.slot("Fire1", "Key1"), "Left Ctrl");
}

TEST(ControlsPage, ADamagedStoredTextKeepsTheDefaultsOfWhatIsDamaged) {
  auto store = PrefsStore::inMemory();
  // One good entry and three to ignore: a control that is not known, an action that does not
  // exist, and a piece without an equals sign. Fire2 therefore keeps its default keys while Fire1
  // takes b.
  store->setString(keys::kInputBindings.name, "Fire1=b;Fire2=nonsense;Teleport=t;junk");
  // Has to exist before the page is built, because the stored text is read, and its complaints
  // logged, inside Page's constructor.
  LogCapture log;
  Page p(store);
  EXPECT_EQ(p.slot("Fire1", "Key1"), "B");
  EXPECT_EQ(p.slot("Fire2", "Key1"), "Left Alt");
  EXPECT_EQ(log.count("Settings: \"InputBindings\": ignored"), 3);
}

}  // namespace
}  // namespace mh::test
