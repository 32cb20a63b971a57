/*
 * Tests the sound and profile settings, the mixer levels and the page switcher. Panel builds the
 * objects SettingGameC refers to and runs one frame, so its tests begin after the stored values
 * have been applied. Lasting storage is checked by giving a second World the same store, or by
 * reopening the file the first one wrote. The remaining components are tested in small Worlds
 * built inside each test.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/frontend/musicmanger.h"
#include "game/frontend/scoll.h"
#include "game/frontend/setting_game.h"
#include "game/frontend/sound_volume.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

// The profile and sound panel with every reference it reads, on a store the test chooses.
struct Panel {
  // The store goes in before any component is added, because the first frame at the end reads from
  // it. A caller that keeps its own pointer can hand the same store to another Panel, or fill it
  // beforehand.
  explicit Panel(std::shared_ptr<PrefsStore> store) {
    world.system<Prefs>().use(std::move(store));
    SceneObject& root = world.create("Settings");
    s = &root.add<game::SettingGameC>();
    s->MusicGame = &world.create("Music Source").add<AudioSource>();
    s->ClickSound = &world.create("UI Sound").add<AudioSource>();
    s->MusicSlider = &world.create("MusicSlider", &root).add<Slider>();
    s->ClickSlider = &world.create("ClickSlider", &root).add<Slider>();
    for (auto* field : {&s->PlayerName, &s->AgeField, &s->CountryName, &s->emailAdressC}) {
      InputField& f = world.create("Field", &root).add<InputField>();
      // A known text in each field lets a test tell a field left alone from one filled from the
      // store.
      f.text = "configured";
      *field = &f;
    }
    // Both tabs start inactive, so the one found active was chosen by the component.
    for (const char* name : {"Sound", "Profile"}) {
      SceneObject& tab = world.create(name, &root);
      tab.setActive(false);
      tabs.push_back(&tab);
    }
    s->SoundPanel = tabs[0];
    SceneObject& underline = world.create("Underline", &root);
    underline.setActive(false);
    s->CurrentUnderLineImage = &underline;
    // Three pictures, so the indices that select one are 0 to 2.
    s->spPlayerAvatar = {{"Avatar0"}, {"Avatar1"}, {"Avatar2"}};
    s->PlayerAvatar = &world.create("Avatar", &root).add<Image>();
    s->PlayerActuallAvatar = &world.create("MenuAvatar").add<Image>();
    s->PlayerNameOnMenu = &world.create("MenuName").add<Text>();
    s->PlayerAge = &world.create("MenuAge").add<Text>();
    stepFrames(world, 1);
  }
  Prefs& prefs() { return world.system<Prefs>(); }

  World world;
  game::SettingGameC* s = nullptr;
  std::vector<SceneObject*> tabs;
};

TEST(SettingGameC, AnEmptyStoreShowsUnknownTwelveTheFirstAvatarAndFullVolumes) {
  Panel p(PrefsStore::inMemory());
  EXPECT_EQ(p.s->PlayerNameOnMenu->text, "Unknown");
  EXPECT_EQ(p.s->PlayerAge->text, "12");
  EXPECT_EQ(p.s->indxPlayerAvatar, 0);
  EXPECT_EQ(p.s->PlayerActuallAvatar->sprite.name, "Avatar0");
  // The fallback of -1 differs from the expected 0, so this passes only if the index was really
  // written.
  EXPECT_EQ(p.prefs().getInt("AvatarPlayer", -1), 0);  // stored again at start
  EXPECT_FLOAT_EQ(p.s->MusicGame->volume(), 1.0f);
  EXPECT_FLOAT_EQ(p.s->ClickSound->volume(), 1.0f);
  EXPECT_FLOAT_EQ(p.s->MusicSlider->value(), 1.0f);
  EXPECT_EQ(p.s->PlayerName->text, "configured");  // absent keys keep the field's own text
  EXPECT_TRUE(p.tabs[0]->activeSelf());
  EXPECT_TRUE(p.s->CurrentUnderLineImage->activeSelf());
}

TEST(SettingGameC, NameAndAgeUpdateTheMenuAtOnceCountryAndMailOnlyTheStore) {
  Panel p(PrefsStore::inMemory());
  const std::string name = "<b>Leo</b> & {Kimba}";  // free text: stored and shown as typed
  // The text is set without notifying, so nothing is stored until SetName is called; the other
  // fields below work the same way.
  p.s->PlayerName->setTextWithoutNotify(name);
  p.s->SetName();
  p.s->AgeField->setTextWithoutNotify("9");
  p.s->Setage();
  p.s->CountryName->setTextWithoutNotify("Kenya");
  p.s->SetCountryName();
  p.s->emailAdressC->setTextWithoutNotify("leo@example.com");
  p.s->SetEmail();
  EXPECT_EQ(p.prefs().getString("PlayerName"), name);
  EXPECT_EQ(p.s->PlayerNameOnMenu->text, name);
  EXPECT_EQ(p.s->PlayerAge->text, "9");
  // Country and mail have no text on the menu, so the store is the one place to check them.
  EXPECT_EQ(p.prefs().getString("Country"), "Kenya");
  EXPECT_EQ(p.prefs().getString("Email"), "leo@example.com");
}

TEST(SettingGameC, SliderVolumesAndProfileSurviveANewStart) {
  // Held outside the block so that it outlives the first Panel, whose World is destroyed at the
  // closing brace.
  auto store = PrefsStore::inMemory();
  {
    Panel p(store);
    // The slider moves silently, and MusicButton then takes its value, stores it and applies it to
    // the source. The click volume goes the same way through ClickButton.
    p.s->MusicSlider->setValueWithoutNotify(0.25f);
    p.s->MusicButton();
    p.s->ClickSlider->setValueWithoutNotify(0.5f);
    p.s->ClickButton();
    p.s->GetAvatarIndex(2);
    p.s->PlayerName->setTextWithoutNotify("Leo");
    p.s->SetName();
    EXPECT_FLOAT_EQ(p.prefs().getFloat("Music"), 0.25f);
    EXPECT_FLOAT_EQ(p.s->MusicGame->volume(), 0.25f);
    EXPECT_FLOAT_EQ(p.s->ClickSound->volume(), 0.5f);
    EXPECT_EQ(p.s->PlayerAvatar->sprite.name, "Avatar2");
  }
  // This Panel has new objects with the configured texts and untouched sliders, so the values
  // expected below can only have come from the store.
  Panel again(store);
  EXPECT_FLOAT_EQ(again.s->MusicSlider->value(), 0.25f);
  EXPECT_FLOAT_EQ(again.s->MusicGame->volume(), 0.25f);
  EXPECT_FLOAT_EQ(again.s->ClickSlider->value(), 0.5f);
  EXPECT_EQ(again.s->PlayerName->text, "Leo");
  EXPECT_EQ(again.s->PlayerNameOnMenu->text, "Leo");
  EXPECT_EQ(again.s->PlayerActuallAvatar->sprite.name, "Avatar2");
}

TEST(SettingGameC, TabsAndUnderlinesSwitchOneAtATime) {
  Panel p(PrefsStore::inMemory());
  // The Sound tab was activated by the first frame, so MyCanvas has to switch it off as well as
  // show the new one.
  p.s->MyCanvas(p.tabs[1]);
  EXPECT_FALSE(p.tabs[0]->activeSelf());
  EXPECT_TRUE(p.tabs[1]->activeSelf());
  SceneObject& other = p.world.create("Underline2");
  p.s->CurrentImage(&other);
  EXPECT_TRUE(other.activeSelf());
}

TEST(SettingGameC, AnAvatarIndexOutsideThePicturesKeepsThePictureShown) {
  auto store = PrefsStore::inMemory();
  // Written before the Panel is built, since the index is read in its first frame. With three
  // pictures, 7 selects none: the number is kept as stored, and the image stays as empty as it was
  // created.
  store->setInt("AvatarPlayer", 7);
  Panel p(store);
  EXPECT_EQ(p.s->indxPlayerAvatar, 7);
  EXPECT_TRUE(p.s->PlayerActuallAvatar->sprite.empty());
}

TEST(SoundVolumeC, TheClickSourceOfAnotherSceneTakesTheStoredVolume) {
  World world;
  world.system<Prefs>().setFloat("Sound", 0.3f);
  SceneObject& o = world.create("UI Sound");
  // Kept inactive while both components are added, then activated. No frame is stepped, so the
  // stored volume must be applied on activation.
  o.setActive(false);
  auto& source = o.add<AudioSource>();
  o.add<game::SoundVolumeC>();
  o.setActive(true);
  EXPECT_FLOAT_EQ(source.volume(), 0.3f);
  World fresh;
  auto& loud = fresh.create("UI Sound").add<AudioSource>();
  // Set to half first, so the 1.0 expected below must come from the default for a missing key and
  // not from the source's own starting volume. Here the object is active already, and adding the
  // component is enough.
  loud.setVolume(0.5f);
  fresh.findPath("UI Sound")->add<game::SoundVolumeC>();
  EXPECT_FLOAT_EQ(loud.volume(), 1.0f);
}

TEST(musicmanger, StartAppliesTheStoredLevelsClampedByTheSlidersAndLeavingStoresAndFlushesThem) {
  TempDir dir;
  {
    World world;
    // A store on disk this time, because the test ends by opening the same file again.
    world.system<Prefs>().use(PrefsStore::open(dir / "prefs.db"));
    world.system<Prefs>().setFloat("musicVolume", -120);  // below the slider's range
    world.system<Prefs>().setFloat("sfxVolume", -12);
    SceneObject& o = world.create("Mixer");
    auto& m = o.add<game::musicmanger>();
    for (auto* slider : {&m.musicSlider, &m.sfxSlider}) {
      Slider& s = world.create("Slider", &o).add<Slider>();
      // The range has to be set before the first frame, when the stored levels pass through the
      // sliders: -120 is clamped to -80, while -12 lies inside and is kept.
      s.setRange(-80, 0);
      *slider = &s;
    }
    stepFrames(world, 1);
    float level = 1;
    ASSERT_TRUE(m.audioMixer().getFloat("musicVolume", level));
    EXPECT_FLOAT_EQ(level, -80);
    ASSERT_TRUE(m.audioMixer().getFloat("sfxVolume", level));
    EXPECT_FLOAT_EQ(level, -12);

    m.musicSlider->setValue(-20);  // bound to SetMusicVolume in the scene
    m.SetMusicVolume(m.musicSlider->value());
    // The stored value is still the original -120, so neither the clamping at start nor the slider
    // move has written to the store.
    EXPECT_FLOAT_EQ(world.system<Prefs>().getFloat("musicVolume"), -120);  // only the mixer so far
    // Removing the object is what stores the levels. The frame lets that happen, and the end of
    // the block then destroys the World before the file is reopened.
    world.remove(o);
    stepFrames(world, 1);
  }
  // A second process on the same file: the levels reached the disk.
  auto reopened = PrefsStore::open(dir / "prefs.db");
  EXPECT_FLOAT_EQ(reopened->getFloat("musicVolume"), -20);
  // The sound level was never moved, yet it is there with its starting value.
  EXPECT_FLOAT_EQ(reopened->getFloat("sfxVolume"), -12);
}

TEST(ScollC, ExactlyOnePageAndOneIndicatorShow) {
  World world;
  SceneObject& root = world.create("Pages");
  auto& c = root.add<game::ScollC>();
  // Three plain objects serve as both pages and indicators, since the component only switches them
  // on and off.
  std::vector<SceneObject*> pages;
  for (int i = 0; i < 3; ++i) {
    pages.push_back(&world.create("Page", &root));
    pages.back()->setActive(false);
  }
  // A page and an indicator are tracked separately, so both of these must be active after the
  // first frame.
  c.CurrentScroll = pages[0];
  c.CurrentActiveImage = pages[2];
  stepFrames(world, 1);
  EXPECT_TRUE(pages[0]->activeSelf());
  EXPECT_TRUE(pages[2]->activeSelf());
  c.GetCUrrentScroll(pages[1]);
  EXPECT_FALSE(pages[0]->activeSelf());
  EXPECT_TRUE(pages[1]->activeSelf());
  // pages[0] was switched off as a page above and comes back as the indicator. Only the previous
  // indicator, pages[2], is switched off by this call.
  c.GetCurrentImage(pages[0]);
  EXPECT_FALSE(pages[2]->activeSelf());
  EXPECT_TRUE(pages[0]->activeSelf());
}

}  // namespace
}  // namespace mh::test
