#pragma once
// ShirtPlayer: the shop's shirt category. A shirt is a texture set on the shared shirt material
// `MatShirt`; shirt 0 shows the current fur skin instead of its own texture (bare fur). A shirt's
// ownership key is its texture's name followed by " Shirts". The field names are bound by scene
// files and the key names by saved stores: keep their spelling.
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

struct ShirtPlayer {
  std::vector<TextureRef> ShirtTextures;
  MaterialRef MatShirt;  // shared by every scene
  std::vector<int32_t> ShirtPrice;
  int32_t ShirtIndex = 0;
  std::string _ShirtIndex = "ShirtsPlayer";
  Handle<Text> TxtPrice;
  Handle<PlayerInApp> inApp;
  std::vector<Handle<Text>> ShirtTxt;
  std::vector<Handle<SceneObject>> LockShirt;
  std::string MyShirtName;      // ownership key of the shirt on show
  std::string PurchasedShirts;  // ownership key being looked at
  shop::Selection selection;

  void ShirtActiveFunc();
  void setPrice();
  void SetToZero();
  void onPurchase();
  void SetPriceToFree();
  void SetFirstName();

  std::string ownershipKey(int index) const;
  int savedIndex();

  template <class D>
  static void describe(D& d) {
    d.field("ShirtTextures", &ShirtPlayer::ShirtTextures).field("MatShirt", &ShirtPlayer::MatShirt);
    d.field("ShirtPrice", &ShirtPlayer::ShirtPrice).field("ShirtIndex", &ShirtPlayer::ShirtIndex);
    d.field("_ShirtIndex", &ShirtPlayer::_ShirtIndex).field("TxtPrice", &ShirtPlayer::TxtPrice);
    d.field("ShirtTxt", &ShirtPlayer::ShirtTxt).field("LockShirt", &ShirtPlayer::LockShirt);
    d.field("MyShirtName", &ShirtPlayer::MyShirtName).field("PurchasedShirts", &ShirtPlayer::PurchasedShirts);
  }
};

}  // namespace mh::game
