/*
 * Tracks the hat on show and tells the shop whether it is owned and what it costs. HatactiveFunc
 * looks up the ownership key, sets nHat, then refreshes the Play or Buy button and the total. A
 * purchase comes back through onPurchase, after which the shop calls SetPriceToFree to mark the
 * owned hats.
 */
#include "game/shop/hats_player.h"

#include "engine/core/scene_object.h"
#include "game/keys/keys.h"
#include "game/shop/player_in_app.h"

namespace mh::game {

void HatsPlayer::HatactiveFunc(bool yes) {
  PlayerInApp* shop = inApp.get();
  if (!shop) return;
  if (SceneObject* shown = hat(HatIndex)) shown->setActive(yes);
  // Taking a hat off runs the same ownership steps: ButtonHats then lets the new hat decide.
  if (!shop::isOwned(shop->world(), ownershipKey(HatIndex))) {
    shop->GetPlayButton(false);
    shop->nHat = 0;
  } else {
    // Set before GetAllUnlockedValues, which shows Play only when all four category flags are 1.
    shop->nHat = 1;
    shop::saveSelection(shop->world(), _HatIndex, HatIndex, selection);  // trying on an owned hat wears it
    shop->GetAllUnlockedValues();
  }
  // The total is a sum of the category scores, so HatScore must be current first.
  setPrice();
  shop->GetTotalPlayerPrice();
}

void HatsPlayer::setPrice() {
  if (PlayerInApp* shop = inApp.get()) {
    shop->HatScore = shop::priceAt(HatsPrice, HatIndex);
    shop::showText(TxtPrice, std::to_string(shop->HatScore));
  }
}

void HatsPlayer::SetToZero() {
  if (PlayerInApp* shop = inApp.get()) shop->HatScore = 0;
  shop::showText(TxtPrice, "0");
}

// Runs for an already owned hat too, since the shop buys the whole outfit; zeroing HatScore keeps
// the hat out of the next total.
void HatsPlayer::onPurchase() {
  PlayerInApp* shop = inApp.get();
  if (!shop) return;
  shop::setOwned(shop->world(), ownershipKey(HatIndex));
  selection.strayKept = false;  // buying is choosing
  shop::saveSelection(shop->world(), _HatIndex, HatIndex, selection);
  shop->nHat = 1;
  SetToZero();
}

void HatsPlayer::SetPriceToFree() {
  PlayerInApp* shop = inApp.get();
  if (!shop) return;
  for (size_t i = 0; i < Hats.size(); ++i)
    if (shop::isOwned(shop->world(), ownershipKey(int(i)))) shop::markFree(HatTxt, LockHat, HatsPrice, i);
}

std::string HatsPlayer::ownershipKey(int index) const {
  const SceneObject* h = hat(index);
  return h ? keys::hatOwned(h->name).name : std::string();
}

int HatsPlayer::savedIndex() {
  PlayerInApp* shop = inApp.get();
  return shop ? shop::savedSelection(shop->world(), _HatIndex, Hats.size(), "hats", selection) : 0;
}

}  // namespace mh::game
