#include "game/shop/player_in_app.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"

namespace mh::game {

void PlayerInApp::onCreated() {
  linkRecords();
  const std::string where = object().path();
  shop::checkLengths(
      where, "hat", {hatsItem.Hats.size(), hatsItem.HatsPrice.size(), hatsItem.HatTxt.size(), hatsItem.LockHat.size()});
  shop::checkLengths(
      where, "skin",
      {skinItem.SkinTextures.size(), skinItem.SkinPrice.size(), skinItem.SkinTxt.size(), skinItem.LockSkin.size()});
  shop::checkLengths(where, "shirt",
                     {shirtItem.ShirtTextures.size(), shirtItem.ShirtPrice.size(), shirtItem.ShirtTxt.size(),
                      shirtItem.LockShirt.size()});
  shop::checkLengths(
      where, "pants",
      {pantItem.PantTextures.size(), pantItem.PantPrice.size(), pantItem.PantTxt.size(), pantItem.LockPant.size()});
}

void PlayerInApp::linkRecords() { hatsItem.inApp = skinItem.inApp = shirtItem.inApp = pantItem.inApp = this; }

// The shop's start: the lion puts on the saved outfit, owned items read "Free", every price reads 0
// and Play is shown.
void PlayerInApp::onFirstFrame() {
  linkRecords();
  GetSavedValuesFunc();
  shirtItem.SetFirstName();
  pantItem.SetFirstName();
  shop::setOwned(world(), hatsItem.ownershipKey(0));
  shop::setOwned(world(), skinItem.ownershipKey(0));
  shop::setOwned(world(), shirtItem.MyShirtName);
  shop::setOwned(world(), pantItem.MyPantName);
  SetToPlayAble();
  ButtonHats(hatsItem.HatIndex);
  shirtItem.ShirtActiveFunc();
  pantItem.PantActiveFunc();
  skinItem.SkinActiveFunc();
  LockAndTextCall();
  OnExitScene();
}

void PlayerInApp::ButtonHats(int hatId) {
  hatsItem.HatactiveFunc(false);
  hatsItem.HatIndex = hatId;
  hatsItem.HatactiveFunc(true);
}

void PlayerInApp::ButtonSkins(int skinId) {
  skinItem.SkinIndex = skinId;
  skinItem.SkinActiveFunc();
}

void PlayerInApp::ButtonShirt(int shirtId) {
  shirtItem.ShirtIndex = shirtId;
  shirtItem.ShirtActiveFunc();
}

void PlayerInApp::ButtonPant(int pantId) {
  pantItem.PantIndex = pantId;
  pantItem.PantActiveFunc();
}

bool PlayerInApp::knownItem(int id, size_t count, const char* items) const {
  if (id >= 0 && size_t(id) < count) return true;
  Log::line("PlayerInApp on " + object().path() + ": there is no item " + std::to_string(id) + " among the " +
            std::to_string(count) + " " + items);
  return false;
}

void PlayerInApp::chooseHat(int hatId) {
  if (!knownItem(hatId, hatsItem.Hats.size(), "hats")) return;
  hatsItem.selection.strayKept = false;
  ButtonHats(hatId);
}

void PlayerInApp::chooseSkin(int skinId) {
  if (!knownItem(skinId, skinItem.SkinTextures.size(), "fur skins")) return;
  skinItem.selection.strayKept = false;
  ButtonSkins(skinId);
}

void PlayerInApp::chooseShirt(int shirtId) {
  if (!knownItem(shirtId, shirtItem.ShirtTextures.size(), "shirts")) return;
  shirtItem.selection.strayKept = false;
  ButtonShirt(shirtId);
}

void PlayerInApp::choosePant(int pantId) {
  if (!knownItem(pantId, pantItem.PantTextures.size(), "pants")) return;
  pantItem.selection.strayKept = false;
  ButtonPant(pantId);
}

// Compares with the balance as last read; a balance equal to the price is enough.
void PlayerInApp::CheckOnBuy() {
  if (TotalScore < TotalPricePlayer) {
    Log::line(std::to_string(TotalPricePlayer));
    shop::showText(_RequireScoreInstruction, "You Need " + std::to_string(TotalPricePlayer - TotalScore) +
                                                 " points to purchase this.You Can Watch video To Get 100 Points");
    shop::show(NotEnoughCanvas, true);
  } else {
    shop::show(BuyNowCanvas, true);
  }
}

// Buys the whole outfit on show: the price is the sum of the shown items not yet owned.
void PlayerInApp::BuyNowItem() {
  Prefs& prefs = world().system<Prefs>();
  TotalScore = prefs.getInt(saveScore, 0);
  // The balance may have changed since the confirmation opened: never let it go below zero.
  if (TotalScore < TotalPricePlayer) {
    shop::show(BuyNowCanvas, false);
    SetTotalScoreTxtFunc();
    CheckOnBuy();
    return;
  }
  prefs.setInt(saveScore, TotalScore - TotalPricePlayer);
  SetTotalScoreTxtFunc();
  hatsItem.onPurchase();
  skinItem.onPurchase();
  shirtItem.onPurchase();
  pantItem.onPurchase();
  GetAllUnlockedValues();
  LockAndTextCall();
  GetTotalPlayerPrice();
  shop::show(BuyNowCanvas, false);
  prefs.save();  // paid for: to the device now, so not even a power cut loses it
}

void PlayerInApp::CloseCanvas(SceneObject* panel) {
  if (panel) panel->setActive(false);
  GetPlayButton(false);
}

void PlayerInApp::PlayGame() { world().loadScene(kNextScene); }

void PlayerInApp::SetTotalScoreTxtFunc() {
  TotalScore = world().system<Prefs>().getInt(saveScore, 0);
  shop::showText(_totalscore, std::to_string(TotalScore));
}

void PlayerInApp::GetPlayButton(bool yes) {
  shop::show(PlayButton, yes);
  shop::show(BuyButton, !yes);
}

void PlayerInApp::GetAllUnlockedValues() { GetPlayButton(nHat == 1 && nSkin == 1 && nShirt == 1 && nPant == 1); }

void PlayerInApp::GetTotalPlayerPrice() {
  TotalPricePlayer = HatScore + SkinScore + ShirtScore + PantScore;
  shop::showText(_TotalPricePlayer, std::to_string(TotalPricePlayer));
}

void PlayerInApp::GetSavedValuesFunc() {
  SetTotalScoreTxtFunc();
  hatsItem.HatIndex = hatsItem.savedIndex();
  skinItem.SkinIndex = skinItem.savedIndex();
  pantItem.PantIndex = pantItem.savedIndex();
  shirtItem.ShirtIndex = shirtItem.savedIndex();
}

void PlayerInApp::LockAndTextCall() {
  hatsItem.SetPriceToFree();
  skinItem.SetPriceToFree();
  shirtItem.SetPriceToFree();
  pantItem.SetPriceToFree();
}

void PlayerInApp::SetToPlayAble() {
  shop::setOwned(world(), hatsItem.ownershipKey(0));
  shop::setOwned(world(), skinItem.ownershipKey(0));
  shop::setOwned(world(), shirtItem.ownershipKey(0));
  shop::setOwned(world(), pantItem.ownershipKey(0));
}

// Puts the saved outfit back on show and clears the prices. The shirt and pants materials keep an
// unbought texture on show unless their saved index is 0; the next start of the shop sets them.
void PlayerInApp::OnExitScene() {
  shop::setMainTexture(world(), skinItem.MatSkin, skinItem.texture(skinItem.savedIndex()));
  if (SceneObject* hat = hatsItem.hat(hatsItem.HatIndex)) hat->setActive(false);
  GetSavedValuesFunc();
  if (SceneObject* hat = hatsItem.hat(hatsItem.HatIndex)) hat->setActive(true);
  skinItem.SkinActiveFunc();
  hatsItem.SetToZero();
  skinItem.SetToZero();
  shirtItem.SetToZero();
  pantItem.SetToZero();
  GetPlayButton(true);
  GetTotalPlayerPrice();
}

}  // namespace mh::game
