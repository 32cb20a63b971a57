#pragma once
// SkinPlayer: the shop's fur category. A skin is a texture set on the shared fur material `MatSkin`;
// while the shirt or pants index is 0 those materials show the skin too, so shirt 0 and pants 0
// look like bare fur. A skin's ownership key is its texture's name. The field names are bound by
// scene files and the key names by saved stores: keep their spelling.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/reflect.h"
#include "engine/core/refs.h"
#include "engine/ui/text.h"
#include "game/shop/shop_items.h"

namespace mh::game {

class PlayerInApp;

struct SkinPlayer {
  std::vector<TextureRef> SkinTextures;
  MaterialRef MatSkin;  // the lion's fur, shared by every scene
  std::vector<int32_t> SkinPrice;
  int32_t SkinIndex = 0;
  std::string _SkinIndex = "SkinsPlayer";
  Handle<Text> TxtPrice;
  Handle<PlayerInApp> inApp;
  std::vector<Handle<Text>> SkinTxt;
  std::vector<Handle<SceneObject>> LockSkin;
  shop::Selection selection;

  // Puts skin `SkinIndex` on the fur (and on a shirt or pants at index 0), updates the buying state.
  void SkinActiveFunc();
  void setPrice();
  void SetToZero();
  void onPurchase();
  void SetPriceToFree();

  const TextureRef* texture(int index) const { return shop::entry(SkinTextures, index); }
  std::string ownershipKey(int index) const;
  int savedIndex();

  template <class D>
  static void describe(D& d) {
    d.field("SkinTextures", &SkinPlayer::SkinTextures).field("MatSkin", &SkinPlayer::MatSkin);
    d.field("SkinPrice", &SkinPlayer::SkinPrice).field("SkinIndex", &SkinPlayer::SkinIndex);
    d.field("_SkinIndex", &SkinPlayer::_SkinIndex).field("TxtPrice", &SkinPlayer::TxtPrice);
    d.field("SkinTxt", &SkinPlayer::SkinTxt).field("LockSkin", &SkinPlayer::LockSkin);
  }
};

}  // namespace mh::game
