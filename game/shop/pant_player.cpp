/*
 * Puts the chosen pants on the shared material and reports their ownership and price to the shop.
 * PantActiveFunc stores the key of the pants on show in MyPantName, and onPurchase later marks
 * that same key as owned. PantIndex has to be set before PantActiveFunc runs.
 */
#include "game/shop/pant_player.h"

#include "game/keys/keys.h"
#include "game/shop/player_in_app.h"

namespace mh::game {

void PantPlayer::PantActiveFunc() {
  PlayerInApp* shop = inApp.get();
  if (!shop) return;
  World& world = shop->world();
  shop::setMainTexture(world, MatPant, shop::entry(PantTextures, PantIndex));
  MyPantName = ownershipKey(PantIndex);
  // Must follow the texture call above, because it replaces that result for index 0 with the skin
  // at SkinIndex.
  if (PantIndex == 0) shop::setMainTexture(world, MatPant, shop->skinItem.texture(shop->skinItem.SkinIndex));
  if (!shop::isOwned(world, MyPantName)) {
    shop->GetPlayButton(false);
    shop->nPant = 0;
  } else {
    shop->nPant = 1;
    shop::saveSelection(world, _PantIndex, PantIndex, selection);
    shop->GetAllUnlockedValues();
  }
  // PantScore feeds the total: at 200, with the other three scores at 0, TotalPricePlayer becomes
  // 200.
  setPrice();
  shop->GetTotalPlayerPrice();
}

void PantPlayer::setPrice() {
  if (PlayerInApp* shop = inApp.get()) {
    shop->PantScore = shop::priceAt(PantPrice, PantIndex);
    shop::showText(TxtPrice, std::to_string(shop->PantScore));
  }
}

void PantPlayer::SetToZero() {
  if (PlayerInApp* shop = inApp.get()) shop->PantScore = 0;
  shop::showText(TxtPrice, "0");
}

void PantPlayer::onPurchase() {
  PlayerInApp* shop = inApp.get();
  if (!shop) return;
  shop::setOwned(shop->world(), MyPantName);
  selection.strayKept = false;
  shop::saveSelection(shop->world(), _PantIndex, PantIndex, selection);
  shop->nPant = 1;
  SetToZero();
}

void PantPlayer::SetPriceToFree() {
  PlayerInApp* shop = inApp.get();
  if (!shop) return;
  for (size_t i = 0; i < PantTextures.size(); ++i) {
    PurchasedPants = ownershipKey(int(i));
    if (shop::isOwned(shop->world(), PurchasedPants)) shop::markFree(PantTxt, LockPant, PantPrice, i);
  }
}

// Lets the shop mark entry 0 as owned at start, before PantActiveFunc replaces the key with that
// of the saved pants.
void PantPlayer::SetFirstName() { MyPantName = ownershipKey(0); }

std::string PantPlayer::ownershipKey(int index) const {
  const TextureRef* t = shop::entry(PantTextures, index);
  return t && !t->empty() ? keys::pantsOwned(t->name).name : std::string();
}

int PantPlayer::savedIndex() {
  PlayerInApp* shop = inApp.get();
  return shop ? shop::savedSelection(shop->world(), _PantIndex, PantTextures.size(), "pants", selection) : 0;
}

}  // namespace mh::game
