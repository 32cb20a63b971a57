#pragma once
// CrossPromotionAd: one house-ad slot in a screen. It stays invisible (and ignores touches) until
// its picture has arrived: on its first frame it picks a game from the loaded list, downloads the
// game's picture for the slot's kind and shows it at its native size; a tap opens the game's store
// page. A slot whose scene came before the list stays invisible.
//
// Outside contract: type, field, enum and operation names are bound by scene files
// ("Intersitital" is spelled so).
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "game/ads/game.h"

namespace mh::game {

class CrossPromotionAd : public Component {
 public:
  enum class AdType : int32_t { Banner = 0, Intersitital = 1, Native = 2 };

  AdType adType = AdType::Banner;
  Handle<RawImage> Icon;
  Handle<Button> button;
  Game currentGame;

  void InitializeComponent();
  Sequence LoadTexture();
  std::string CurrentGameAdType() const;
  void GameLink();

  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("adType", &CrossPromotionAd::adType);
    d.op("GameLink", &CrossPromotionAd::GameLink);
  }
};

}  // namespace mh::game

MH_ENUM_NAMES(mh::game::CrossPromotionAd::AdType, "Banner", "Intersitital", "Native");
