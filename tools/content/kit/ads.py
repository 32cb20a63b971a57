"""The ad objects a scene carries: its ad controller (the ad units, the request keyword and the
consent scene are configuration) and the run's one house-ad loader (a second copy in a later scene
removes itself)."""
from kit.objects import comp, obj

ADS = "Ads"

UNITS = {
    "bannerAdUnitId": "house-banner",
    "interstitialAdUnitId": "house-interstitial",
    "rewardedAdUnitId": "house-rewarded",
    "rewardedInterstitialAdUnitId": "house-rewarded-interstitial",
    "appOpenAdUnitId": "house-app-open",
}


def ad_objects():
    return [
        obj(ADS, comp("AdController", requestKeyword="game", consentSceneName="Consent", **UNITS)),
        obj("CrossPromo", comp("CrossPromo", url="file:ads/house_ads.json")),
    ]
