#pragma once
// HatsPlayer: the shop's hat category. The hats are objects on the lion's model, one shown at a
// time. Its selection key is "HatsPlayer", which the level's hat display (ActiveHelemtC) reads with
// a hat list in the same order; a hat's ownership key is its object name. The field names are bound
// by scene files and the key names by saved stores: keep their spelling.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"
#include "game/shop/shop_items.h"

namespace mh::game {

class PlayerInApp;

struct HatsPlayer {
  std::vector<Handle<SceneObject>> Hats;  // on the lion
  std::vector<int32_t> HatsPrice;         // an owned hat's entry is 0 while the shop runs
  int32_t HatIndex = 0;                   // the hat on show
  std::string _HatIndex = "HatsPlayer";   // name of the selection key
  Handle<Text> TxtPrice;                  // price of the hat on show
  Handle<PlayerInApp> inApp;              // the owning shop, linked by it
  std::vector<Handle<Text>> HatTxt;       // per-item price labels on the hat buttons
  std::vector<Handle<SceneObject>> LockHat;
  shop::Selection selection;

  // Shows (or hides) hat `HatIndex` and updates the buying state with its ownership.
  void HatactiveFunc(bool yes);
  void setPrice();
  void SetToZero();
  void onPurchase();
  void SetPriceToFree();

  // The ownership key of hat `index` (its object name; empty for a missing hat).
  std::string ownershipKey(int index) const;
  int savedIndex();
  SceneObject* hat(int index) const { return shop::objectAt(Hats, index); }

  template <class D>
  static void describe(D& d) {
    d.field("Hats", &HatsPlayer::Hats).field("HatsPrice", &HatsPlayer::HatsPrice);
    d.field("HatIndex", &HatsPlayer::HatIndex).field("_HatIndex", &HatsPlayer::_HatIndex);
    d.field("TxtPrice", &HatsPlayer::TxtPrice).field("HatTxt", &HatsPlayer::HatTxt);
    d.field("LockHat", &HatsPlayer::LockHat);
  }
};

}  // namespace mh::game
