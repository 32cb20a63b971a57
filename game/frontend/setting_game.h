#pragma once
// SettingGameC: the profile and sound panel of the menu. Keeps the player's name, age, country,
// e-mail address and avatar, drives the music and click-sound sources from two sliders and
// switches the panel's tabs. Every value lives in the preferences store under the key names its
// string fields hold; profile texts are stored exactly as typed and shown as plain text. Field and
// operation names are bound by scene files: keep their spelling.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace mh::game {

class SettingGameC : public Component {
 public:
  std::string strSound = "Sound";
  std::string strMusic = "Music";
  std::string strPlayrName = "PlayerName";
  std::string strAge = "PlayerAge";
  std::string _AvatarStrng = "AvatarPlayer";
  std::string strCountry = "Country";
  std::string stremailadress = "Email";
  Handle<AudioSource> MusicGame;
  Handle<AudioSource> ClickSound;
  Handle<Slider> MusicSlider;
  Handle<Slider> ClickSlider;
  float MusicValue = 0;
  float ClickValue = 0;
  Handle<InputField> PlayerName;
  Handle<InputField> CountryName;
  Handle<InputField> emailAdressC;
  Handle<InputField> AgeField;
  Handle<SceneObject> SoundPanel;
  Handle<SceneObject> CurrentPanel;
  Handle<SceneObject> CurrentUnderLineImage;
  int indxPlayerAvatar = 0;
  Handle<Image> PlayerAvatar;
  std::vector<TextureRef> spPlayerAvatar;
  Handle<Image> PlayerActuallAvatar;
  Handle<Text> PlayerNameOnMenu;
  Handle<Text> PlayerAge;

  void GetAvatarIndex(int avatar);
  void MyCanvas(Handle<SceneObject> panel);
  void CurrentImage(Handle<SceneObject> image);
  void SetName();
  void Setage();
  void SetCountryName();
  void SetEmail();
  void MusicButton();
  void ClickButton();

  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("strSound", &SettingGameC::strSound).field("strMusic", &SettingGameC::strMusic);
    d.field("strPlayrName", &SettingGameC::strPlayrName).field("strAge", &SettingGameC::strAge);
    d.field("_AvatarStrng", &SettingGameC::_AvatarStrng).field("strCountry", &SettingGameC::strCountry);
    d.field("stremailadress", &SettingGameC::stremailadress);
    d.field("MusicGame", &SettingGameC::MusicGame).field("ClickSound", &SettingGameC::ClickSound);
    d.field("MusicSlider", &SettingGameC::MusicSlider).field("ClickSlider", &SettingGameC::ClickSlider);
    d.field("MusicValue", &SettingGameC::MusicValue).field("ClickValue", &SettingGameC::ClickValue);
    d.field("PlayerName", &SettingGameC::PlayerName).field("CountryName", &SettingGameC::CountryName);
    d.field("emailAdressC", &SettingGameC::emailAdressC).field("AgeField", &SettingGameC::AgeField);
    d.field("SoundPanel", &SettingGameC::SoundPanel).field("CurrentPanel", &SettingGameC::CurrentPanel);
    d.field("CurrentUnderLineImage", &SettingGameC::CurrentUnderLineImage);
    d.field("indxPlayerAvatar", &SettingGameC::indxPlayerAvatar).field("PlayerAvatar", &SettingGameC::PlayerAvatar);
    d.field("spPlayerAvatar", &SettingGameC::spPlayerAvatar);
    d.field("PlayerActuallAvatar", &SettingGameC::PlayerActuallAvatar);
    d.field("PlayerNameOnMenu", &SettingGameC::PlayerNameOnMenu).field("PlayerAge", &SettingGameC::PlayerAge);
    d.op("GetAvatarIndex", &SettingGameC::GetAvatarIndex).op("MyCanvas", &SettingGameC::MyCanvas);
    d.op("CurrentImage", &SettingGameC::CurrentImage).op("SetName", &SettingGameC::SetName);
    d.op("Setage", &SettingGameC::Setage).op("SetCountryName", &SettingGameC::SetCountryName);
    d.op("SetEmail", &SettingGameC::SetEmail).op("MusicButton", &SettingGameC::MusicButton);
    d.op("ClickButton", &SettingGameC::ClickButton);
  }

 private:
  void restoreField(const Handle<InputField>& field, const std::string& key);
  void showAvatar(const Handle<Image>& image);
};

}  // namespace mh::game
