#pragma once
// Game: one entry of the house-ad list, the maker's other game to promote. Outside contract: the
// member names are the list's JSON member names.
#include <string>

#include "engine/core/reflect.h"

namespace mh::game {

struct Game {
  std::string GameId;
  std::string GameLink;
  std::string Interstitial;
  std::string Banner;
  std::string Native;

  template <class D>
  static void describe(D& d) {
    d.field("GameId", &Game::GameId)
        .field("GameLink", &Game::GameLink)
        .field("Interstitial", &Game::Interstitial)
        .field("Banner", &Game::Banner)
        .field("Native", &Game::Native);
  }
};

}  // namespace mh::game
