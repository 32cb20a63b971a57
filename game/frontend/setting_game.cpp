/*
 * Fills the panel from the preferences store on the first frame, then writes each change back as
 * its operation is called. The setters for name, age, volumes and avatar read the value back from
 * the store and show or apply that, so what the player sees is what was stored. Handles are
 * checked before use, so a scene may leave out widgets it does not need.
 */
#include "game/frontend/setting_game.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/keys/keys.h"

namespace mh::game {

namespace {
void show(const Handle<SceneObject>& object, bool shown) {
  if (SceneObject* o = object.get()) o->setActive(shown);
}
// A field that is not bound reads as empty text, the same as one left blank.
std::string fieldText(const Handle<InputField>& field) {
  const InputField* f = field.get();
  return f ? f->text : std::string();
}
void setLabel(const Handle<Text>& label, std::string text) {
  if (Text* t = label.get()) t->text = std::move(text);
}
}  // namespace

void SettingGameC::onFirstFrame() {
  Prefs& prefs = world().system<Prefs>();
  indxPlayerAvatar = prefs.getInt(_AvatarStrng, keys::kAvatarPlayer.fallback);

  MusicValue = prefs.getFloat(strMusic, keys::kMusic.fallback);
  if (AudioSource* music = MusicGame.get()) music->setVolume(MusicValue);
  // Set without notifying, so restoring the slider does not count as a change by the player.
  if (Slider* slider = MusicSlider.get()) slider->setValueWithoutNotify(MusicValue);

  ClickValue = prefs.getFloat(strSound, keys::kSound.fallback);
  if (AudioSource* click = ClickSound.get()) click->setVolume(ClickValue);
  if (Slider* slider = ClickSlider.get()) slider->setValueWithoutNotify(ClickValue);

  restoreField(PlayerName, strPlayrName);
  restoreField(AgeField, strAge);
  restoreField(CountryName, strCountry);
  restoreField(emailAdressC, stremailadress);

  // Replaces whatever panel the scene file put in CurrentPanel, so the menu starts on the sound
  // panel and MyCanvas later hides the right one.
  CurrentPanel = SoundPanel;
  show(CurrentUnderLineImage, true);
  show(CurrentPanel, true);

  GetAvatarIndex(indxPlayerAvatar);
  showAvatar(PlayerActuallAvatar);

  // The labels fall back to the keys' defaults, while the input fields above keep their own text,
  // so with nothing stored the two may differ.
  setLabel(PlayerNameOnMenu, prefs.getString(strPlayrName, keys::kPlayerName.fallback));
  setLabel(PlayerAge, prefs.getString(strAge, keys::kPlayerAge.fallback));
}

// The stored text, or the field's own when the key was never written.
void SettingGameC::restoreField(const Handle<InputField>& field, const std::string& key) {
  InputField* f = field.get();
  if (!f) return;
  f->setTextWithoutNotify(world().system<Prefs>().getString(key, f->text));
}

// Stores the index first, then updates both pictures from the value read back. The first frame
// calls this too, with the index it has just read.
void SettingGameC::GetAvatarIndex(int avatar) {
  Prefs& prefs = world().system<Prefs>();
  prefs.setInt(_AvatarStrng, avatar);
  indxPlayerAvatar = prefs.getInt(_AvatarStrng);
  showAvatar(PlayerAvatar);
  showAvatar(PlayerActuallAvatar);
}

void SettingGameC::showAvatar(const Handle<Image>& image) {
  Image* picture = image.get();
  if (!picture) return;
  // The negative test comes before the cast, which would turn -1 into a huge index. With 4
  // pictures, 0 to 3 pass and 4 is refused; an empty list refuses every index.
  if (indxPlayerAvatar < 0 || size_t(indxPlayerAvatar) >= spPlayerAvatar.size()) {
    // A hand-edited store: keep the picture shown rather than reading past the list.
    Log::line("SettingGameC: avatar " + std::to_string(indxPlayerAvatar) + " is not among the " +
              std::to_string(spPlayerAvatar.size()) + " pictures");
    return;
  }
  picture->sprite = spPlayerAvatar[size_t(indxPlayerAvatar)];
}

void SettingGameC::MyCanvas(Handle<SceneObject> panel) {
  // The old panel is hidden before the new one is shown, so picking the current tab again leaves
  // it visible.
  show(CurrentPanel, false);
  CurrentPanel = panel;
  show(CurrentPanel, true);
}

void SettingGameC::CurrentImage(Handle<SceneObject> image) {
  show(CurrentUnderLineImage, false);
  CurrentUnderLineImage = image;
  show(CurrentUnderLineImage, true);
}

void SettingGameC::SetName() {
  Prefs& prefs = world().system<Prefs>();
  prefs.setString(strPlayrName, fieldText(PlayerName));
  setLabel(PlayerNameOnMenu, prefs.getString(strPlayrName));
}

void SettingGameC::Setage() {
  Prefs& prefs = world().system<Prefs>();
  prefs.setString(strAge, fieldText(AgeField));
  setLabel(PlayerAge, prefs.getString(strAge));
}

void SettingGameC::SetCountryName() { world().system<Prefs>().setString(strCountry, fieldText(CountryName)); }

void SettingGameC::SetEmail() { world().system<Prefs>().setString(stremailadress, fieldText(emailAdressC)); }

// Takes the level from the slider itself, not from an argument. Without a slider it returns early,
// leaving the store and the source unchanged.
void SettingGameC::MusicButton() {
  const Slider* slider = MusicSlider.get();
  if (!slider) return;
  Prefs& prefs = world().system<Prefs>();
  prefs.setFloat(strMusic, slider->value());
  MusicValue = prefs.getFloat(strMusic);
  if (AudioSource* music = MusicGame.get()) music->setVolume(MusicValue);
}

void SettingGameC::ClickButton() {
  const Slider* slider = ClickSlider.get();
  if (!slider) return;
  Prefs& prefs = world().system<Prefs>();
  prefs.setFloat(strSound, slider->value());
  ClickValue = prefs.getFloat(strSound);
  if (AudioSource* click = ClickSound.get()) click->setVolume(ClickValue);
}

}  // namespace mh::game
