#pragma once
// PantPlayer: the shop's pants category. Pants are a texture set on the shared pants material
// `MatPant`; pants 0 show the current fur skin instead of their own texture (bare fur). The
// ownership key of pants is their texture's name followed by " Pants". The field names are bound by scene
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

struct PantPlayer {
  std::vector<TextureRef> PantTextures;
  MaterialRef MatPant;  // shared by every scene
  std::vector<int32_t> PantPrice;
  int32_t PantIndex = 0;
  std::string _PantIndex = "PantsPlayer";
  Handle<Text> TxtPrice;
  Handle<PlayerInApp> inApp;
  std::vector<Handle<Text>> PantTxt;
  std::vector<Handle<SceneObject>> LockPant;
  std::string MyPantName;      // ownership key of the pants on show
  std::string PurchasedPants;  // ownership key being looked at
  shop::Selection selection;

  void PantActiveFunc();
  void setPrice();
  void SetToZero();
  void onPurchase();
  void SetPriceToFree();
  void SetFirstName();

  std::string ownershipKey(int index) const;
  int savedIndex();

  template <class D>
  static void describe(D& d) {
    d.field("PantTextures", &PantPlayer::PantTextures).field("MatPant", &PantPlayer::MatPant);
    d.field("PantPrice", &PantPlayer::PantPrice).field("PantIndex", &PantPlayer::PantIndex);
    d.field("_PantIndex", &PantPlayer::_PantIndex).field("TxtPrice", &PantPlayer::TxtPrice);
    d.field("PantTxt", &PantPlayer::PantTxt).field("LockPant", &PantPlayer::LockPant);
    d.field("MyPantName", &PantPlayer::MyPantName).field("PurchasedPants", &PantPlayer::PurchasedPants);
  }
};

}  // namespace mh::game
