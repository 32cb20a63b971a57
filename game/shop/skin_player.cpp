/*
 * Puts the fur at SkinIndex on the lion, shows its price and keeps its ownership and selection
 * keys. SkinActiveFunc saves an owned fur as the selection at once; an unowned one is only tried
 * on until onPurchase marks it owned. Both derive the key from SkinIndex, so the index must not
 * change between trying on and buying.
 */
#include "game/shop/skin_player.h"

#include "game/keys/keys.h"
#include "game/shop/player_in_app.h"

namespace mh::game {

void SkinPlayer::SkinActiveFunc() {
  PlayerInApp* shop = inApp.get();
  if (!shop) return;
  World& world = shop->world();
  shop::setMainTexture(world, MatSkin, texture(SkinIndex));
  const bool owned = shop::isOwned(world, ownershipKey(SkinIndex));
  if (!owned) {
    shop->GetPlayButton(false);
    shop->nSkin = 0;
  }
  setPrice();
  shop->GetTotalPlayerPrice();
  if (owned) {
    shop->nSkin = 1;
    shop::saveSelection(world, _SkinIndex, SkinIndex, selection);
    shop->GetAllUnlockedValues();
  }
  // A shirt or pants at index 0 shows the fur, so a new fur must be painted there as well, or they
  // would keep the old one.
  if (shop->shirtItem.ShirtIndex == 0) shop::setMainTexture(world, shop->shirtItem.MatShirt, texture(SkinIndex));
  if (shop->pantItem.PantIndex == 0) shop::setMainTexture(world, shop->pantItem.MatPant, texture(SkinIndex));
}

void SkinPlayer::setPrice() {
  if (PlayerInApp* shop = inApp.get()) {
    shop->SkinScore = shop::priceAt(SkinPrice, SkinIndex);
    shop::showText(TxtPrice, std::to_string(shop->SkinScore));
  }
}

void SkinPlayer::SetToZero() {
  if (PlayerInApp* shop = inApp.get()) shop->SkinScore = 0;
  shop::showText(TxtPrice, "0");
}

void SkinPlayer::onPurchase() {
  PlayerInApp* shop = inApp.get();
  if (!shop) return;
  shop::setOwned(shop->world(), ownershipKey(SkinIndex));
  // Lifts the hold on a stray stored index; otherwise saveSelection would skip the write.
  selection.strayKept = false;
  shop::saveSelection(shop->world(), _SkinIndex, SkinIndex, selection);
  shop->nSkin = 1;
  SetToZero();
}

// Zeroes the stored prices of owned furs, so a later setPrice gives 0 for them.
void SkinPlayer::SetPriceToFree() {
  PlayerInApp* shop = inApp.get();
  if (!shop) return;
  for (size_t i = 0; i < SkinTextures.size(); ++i)
    if (shop::isOwned(shop->world(), ownershipKey(int(i)))) shop::markFree(SkinTxt, LockSkin, SkinPrice, i);
}

std::string SkinPlayer::ownershipKey(int index) const {
  const TextureRef* t = texture(index);
  return t ? keys::skinOwned(t->name).name : std::string();
}

int SkinPlayer::savedIndex() {
  PlayerInApp* shop = inApp.get();
  return shop ? shop::savedSelection(shop->world(), _SkinIndex, SkinTextures.size(), "fur skins", selection) : 0;
}

}  // namespace mh::game
