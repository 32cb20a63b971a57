"""The ad objects a scene carries: its ad controller (the ad units, the request keyword and the
consent scene are configuration) and the run's one house-ad loader (a second copy in a later scene
removes itself)."""
from kit.objects import call, comp, obj
from kit.ui import button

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


def watch_video_button(layout, name="WatchVideo"):
    """The "Watch video: +100" button of the menus, the level selections and the shop's not-enough
    panel: it shows the scene's rewarded video, which pays 100 points when it has run. The scene
    needs the objects of ad_objects()."""
    return button(name, "Watch video: +100", layout, [call(ADS, "AdController.ShowRewardedAd")])
