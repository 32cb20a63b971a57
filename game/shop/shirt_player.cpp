/*
 * Puts the shirt at ShirtIndex on the lion, shows its price and keeps its ownership and selection
 * keys. ShirtActiveFunc saves an owned shirt as the selection at once, while an unowned one is
 * only tried on until onPurchase marks it owned. MyShirtName carries the key from the first to the
 * second, so ShirtActiveFunc must run before a purchase.
 */
#include "game/shop/shirt_player.h"

#include "game/keys/keys.h"
#include "game/shop/player_in_app.h"

namespace mh::game {

void ShirtPlayer::ShirtActiveFunc() {
  PlayerInApp* shop = inApp.get();
  if (!shop) return;
  World& world = shop->world();
  shop::setMainTexture(world, MatShirt, shop::entry(ShirtTextures, ShirtIndex));
  MyShirtName = ownershipKey(ShirtIndex);
  // Replaces the texture set just above. If the fur index has no texture, setMainTexture does
  // nothing and shirt 0 keeps its own.
  if (ShirtIndex == 0) shop::setMainTexture(world, MatShirt, shop->skinItem.texture(shop->skinItem.SkinIndex));
  if (!shop::isOwned(world, MyShirtName)) {
    shop->GetPlayButton(false);
    shop->nShirt = 0;
  } else {
    shop->nShirt = 1;
    shop::saveSelection(world, _ShirtIndex, ShirtIndex, selection);
    shop->GetAllUnlockedValues();
  }
  setPrice();
  shop->GetTotalPlayerPrice();
}

void ShirtPlayer::setPrice() {
  if (PlayerInApp* shop = inApp.get()) {
    shop->ShirtScore = shop::priceAt(ShirtPrice, ShirtIndex);
    shop::showText(TxtPrice, std::to_string(shop->ShirtScore));
  }
}

void ShirtPlayer::SetToZero() {
  if (PlayerInApp* shop = inApp.get()) shop->ShirtScore = 0;
  shop::showText(TxtPrice, "0");
}

void ShirtPlayer::onPurchase() {
  PlayerInApp* shop = inApp.get();
  if (!shop) return;
  shop::setOwned(shop->world(), MyShirtName);
  // With the flag still set, saveSelection would write nothing and the bought shirt would not be
  // remembered.
  selection.strayKept = false;
  shop::saveSelection(shop->world(), _ShirtIndex, ShirtIndex, selection);
  shop->nShirt = 1;
  SetToZero();
}

void ShirtPlayer::SetPriceToFree() {
  PlayerInApp* shop = inApp.get();
  if (!shop) return;
  for (size_t i = 0; i < ShirtTextures.size(); ++i) {
    PurchasedShirts = ownershipKey(int(i));
    // The price entry becomes 0 too, so a later setPrice gives 0 for an owned shirt.
    if (shop::isOwned(shop->world(), PurchasedShirts)) shop::markFree(ShirtTxt, LockShirt, ShirtPrice, i);
  }
}

void ShirtPlayer::SetFirstName() { MyShirtName = ownershipKey(0); }

std::string ShirtPlayer::ownershipKey(int index) const {
  const TextureRef* t = shop::entry(ShirtTextures, index);
  return t && !t->empty() ? keys::shirtOwned(t->name).name : std::string();
}

int ShirtPlayer::savedIndex() {
  PlayerInApp* shop = inApp.get();
  return shop ? shop::savedSelection(shop->world(), _ShirtIndex, ShirtTextures.size(), "shirts", selection) : 0;
}

}  // namespace mh::game
