#pragma once
// PlayerInApp: the cosmetics shop ("InAppScene"). The player tries on hats, fur skins, shirts and
// pants on the lion and buys the outfit on show with points from the balance. Hats are objects on
// the lion's model, shown in the levels through "HatsPlayer"; fur, shirt and pants are textures on
// three materials that every lion model shares, so what the shop puts on them is what the lion
// wears in the map for the rest of the run. Everything it remembers is in the preferences store: the
// balance, one selection key per category and one ownership key per item (1 = owned).
//
// Type, field and operation names are bound by scene files and button bindings: keep their spelling.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"
#include "game/shop/hats_player.h"
#include "game/shop/pant_player.h"
#include "game/shop/shirt_player.h"
#include "game/shop/skin_player.h"

namespace mh::game {

class PlayerInApp : public Component {
 public:
  static constexpr const char* kNextScene = "GameModes";

  int32_t HatScore = 0, SkinScore = 0, ShirtScore = 0, PantScore = 0;  // price of each item on show
  int32_t TotalPricePlayer = 0;                                        // price of the outfit on show
  int32_t TotalScore = 0;                                              // the balance as last read
  int32_t nHat = 0, nSkin = 0, nShirt = 0, nPant = 0;                  // 1: the item on show is owned
  std::string saveScore = "TotalScore";                                // name of the balance key
  Handle<Text> _TotalPricePlayer;
  Handle<Text> _totalscore;
  Handle<SceneObject> PlayButton, BuyButton;  // exactly one of the two is shown
  Handle<SceneObject> NotEnoughCanvas;
  Handle<SceneObject> BuyNowCanvas;
  Handle<Text> _RequireScoreInstruction;
  HatsPlayer hatsItem;
  SkinPlayer skinItem;
  ShirtPlayer shirtItem;
  PantPlayer pantItem;

  void ButtonHats(int hatId);
  void ButtonSkins(int skinId);
  void ButtonShirt(int shirtId);
  void ButtonPant(int pantId);
  void CheckOnBuy();
  void BuyNowItem();
  void CloseCanvas(SceneObject* panel);
  void PlayGame();
  void WatchVid() {}
  void soreupdate() { SetTotalScoreTxtFunc(); }
  void SetTotalScoreTxtFunc();
  void GetPlayButton(bool yes);
  void GetAllUnlockedValues();
  void GetTotalPlayerPrice();
  void GetSavedValuesFunc();
  void LockAndTextCall();
  void SetToPlayAble();
  void OnExitScene();

  void onCreated() override;
  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("HatScore", &PlayerInApp::HatScore).field("SkinScore", &PlayerInApp::SkinScore);
    d.field("ShirtScore", &PlayerInApp::ShirtScore).field("PantScore", &PlayerInApp::PantScore);
    d.field("TotalPricePlayer", &PlayerInApp::TotalPricePlayer).field("TotalScore", &PlayerInApp::TotalScore);
    d.field("nHat", &PlayerInApp::nHat).field("nSkin", &PlayerInApp::nSkin);
    d.field("nShirt", &PlayerInApp::nShirt).field("nPant", &PlayerInApp::nPant);
    d.field("saveScore", &PlayerInApp::saveScore);
    d.field("_TotalPricePlayer", &PlayerInApp::_TotalPricePlayer).field("_totalscore", &PlayerInApp::_totalscore);
    d.field("PlayButton", &PlayerInApp::PlayButton).field("BuyButton", &PlayerInApp::BuyButton);
    d.field("NotEnoughCanvas", &PlayerInApp::NotEnoughCanvas).field("BuyNowCanvas", &PlayerInApp::BuyNowCanvas);
    d.field("_RequireScoreInstruction", &PlayerInApp::_RequireScoreInstruction);
    d.field("hatsItem", &PlayerInApp::hatsItem).field("skinItem", &PlayerInApp::skinItem);
    d.field("shirtItem", &PlayerInApp::shirtItem).field("pantItem", &PlayerInApp::pantItem);
    // The item buttons are the player's choice: they also let a stray stored index be replaced.
    d.op("ButtonHats", &PlayerInApp::chooseHat).op("ButtonSkins", &PlayerInApp::chooseSkin);
    d.op("ButtonShirt", &PlayerInApp::chooseShirt).op("ButtonPant", &PlayerInApp::choosePant);
    d.op("CheckOnBuy", &PlayerInApp::CheckOnBuy).op("BuyNowItem", &PlayerInApp::BuyNowItem);
    d.op("CloseCanvas", &PlayerInApp::CloseCanvas).op("PlayGame", &PlayerInApp::PlayGame);
    d.op("WatchVid", &PlayerInApp::WatchVid).op("soreupdate", &PlayerInApp::soreupdate);
    d.op("SetTotalScoreTxtFunc", &PlayerInApp::SetTotalScoreTxtFunc).op("GetPlayButton", &PlayerInApp::GetPlayButton);
    d.op("GetAllUnlockedValues", &PlayerInApp::GetAllUnlockedValues);
    d.op("GetTotalPlayerPrice", &PlayerInApp::GetTotalPlayerPrice);
    d.op("GetSavedValuesFunc", &PlayerInApp::GetSavedValuesFunc).op("LockAndTextCall", &PlayerInApp::LockAndTextCall);
    d.op("SetToPlayAble", &PlayerInApp::SetToPlayAble).op("OnExitScene", &PlayerInApp::OnExitScene);
  }

 private:
  void linkRecords();
  bool knownItem(int id, size_t count, const char* items) const;
  void chooseHat(int hatId);
  void chooseSkin(int skinId);
  void chooseShirt(int shirtId);
  void choosePant(int pantId);
};

}  // namespace mh::game
