/*
 * Enters the ad components in the global type registry, each under its class name, which is also
 * the name that bindings such as CrossPromotionAd's use.
 */
#include "game/ads/register.h"

#include "engine/core/reflect.h"
#include "game/ads/ad_consent.h"
#include "game/ads/ad_controller.h"
#include "game/ads/cross_promo.h"
#include "game/ads/cross_promotion_ad.h"

namespace mh::game {

void registerAdsTypes() {
  auto& types = TypeRegistry::global();
  types.add<AdConsent>("AdConsent");
  types.add<AdController>("AdController");
  types.add<CrossPromo>("CrossPromo");
  types.add<CrossPromotionAd>("CrossPromotionAd");
}

}  // namespace mh::game
