#pragma once
// AdController: the game's only contact with the ad network. On first activation it initialises
// the network and subscribes to app-state changes; once initialisation completes it loads one ad
// of each full-screen format (and a banner in the two map scenes) and from then on shows them when
// its public operations are called, pays 100 points per rewarded-video reward, reloads the
// interstitial after it closes and the app-open ad as soon as it opens.
//
// Threads: the network calls every handler here on its own thread. Those handlers write their log
// line (and pay a reward into the thread-safe store) at once and touch nothing of the controller:
// whatever stores an ad, raises a notification list or starts a load is posted to the main loop,
// where it runs only if the controller's object is still there.
//
// Outside contract: the type, field and operation names are bound by scene files; the log lines
// are the system's own ("intersitial" is spelled so).
#include <memory>
#include <string>

#include "engine/ads/ad_network.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/refs.h"
#include "engine/platform/date_time.h"

namespace mh::game {

class AdController : public Component {
 public:
  static constexpr int kRewardPoints = 100;

  AdController();

  Ticks APPOPEN_TIMEOUT;
  LocalDateTime appOpenExpireTime;
  std::shared_ptr<FullScreenAd> appOpenAd;
  std::shared_ptr<BannerView> bannerView;
  std::shared_ptr<FullScreenAd> interstitialAd;
  std::shared_ptr<FullScreenAd> rewardedAd;
  std::shared_ptr<FullScreenAd> rewardedInterstitialAd;
  Bindings OnAdLoadedEvent;
  Bindings OnAdFailedToLoadEvent;
  Bindings OnAdOpeningEvent;
  Bindings OnAdClosedEvent;

  // Configuration.
  std::string bannerAdUnitId = "house-banner";
  std::string interstitialAdUnitId = "house-interstitial";
  std::string rewardedAdUnitId = "house-rewarded";
  std::string rewardedInterstitialAdUnitId = "house-rewarded-interstitial";
  std::string appOpenAdUnitId = "house-app-open";
  std::string requestKeyword = "game";
  std::string consentSceneName = "Consent";

  void RequestBannerAd();
  void DestroyBannerAd();
  void RequestAndLoadInterstitialAd();
  void ShowInterstitialAd();
  void DestroyInterstitialAd();
  void RequestAndLoadRewardedAd();
  void ShowRewardedAd();
  void RequestAndLoadRewardedInterstitialAd();
  void ShowRewardedInterstitialAd();
  bool IsAppOpenAdAvailable() const;
  void RequestAndLoadAppOpenAd();
  void DestroyAppOpenAd();
  void ShowAppOpenAd();
  void OpenAdInspector();
  void LoadConsentScene();

  // The way back from the network's thread: posts work to the main loop for the controller, which
  // runs only while the controller is there.
  struct Link {
    Handle<AdController> self;
    std::weak_ptr<AdNetworkCore> network;
    void post(std::function<void(AdController&)> work) const;
  };
  // Network-thread handlers: they reach the controller only through the link.
  static void HandleInitCompleteAction(const Link& link, const InitStatus& status);
  static void OnAppStateChanged(const Link& link, AppState state);
  static void PrintStatus(const std::string& message);
  AdRequest CreateAdRequest() const;

  void onCreated() override;
  void onRemoved() override;

  template <class D>
  static void describe(D& d) {
    d.field("OnAdLoadedEvent", &AdController::OnAdLoadedEvent)
        .field("OnAdFailedToLoadEvent", &AdController::OnAdFailedToLoadEvent)
        .field("OnAdOpeningEvent", &AdController::OnAdOpeningEvent)
        .field("OnAdClosedEvent", &AdController::OnAdClosedEvent)
        .field("bannerAdUnitId", &AdController::bannerAdUnitId)
        .field("interstitialAdUnitId", &AdController::interstitialAdUnitId)
        .field("rewardedAdUnitId", &AdController::rewardedAdUnitId)
        .field("rewardedInterstitialAdUnitId", &AdController::rewardedInterstitialAdUnitId)
        .field("appOpenAdUnitId", &AdController::appOpenAdUnitId)
        .field("requestKeyword", &AdController::requestKeyword)
        .field("consentSceneName", &AdController::consentSceneName);
    d.op("RequestBannerAd", &AdController::RequestBannerAd)
        .op("DestroyBannerAd", &AdController::DestroyBannerAd)
        .op("RequestAndLoadInterstitialAd", &AdController::RequestAndLoadInterstitialAd)
        .op("ShowInterstitialAd", &AdController::ShowInterstitialAd)
        .op("DestroyInterstitialAd", &AdController::DestroyInterstitialAd)
        .op("RequestAndLoadRewardedAd", &AdController::RequestAndLoadRewardedAd)
        .op("ShowRewardedAd", &AdController::ShowRewardedAd)
        .op("RequestAndLoadRewardedInterstitialAd", &AdController::RequestAndLoadRewardedInterstitialAd)
        .op("ShowRewardedInterstitialAd", &AdController::ShowRewardedInterstitialAd)
        .op("RequestAndLoadAppOpenAd", &AdController::RequestAndLoadAppOpenAd)
        .op("DestroyAppOpenAd", &AdController::DestroyAppOpenAd)
        .op("ShowAppOpenAd", &AdController::ShowAppOpenAd)
        .op("OpenAdInspector", &AdController::OpenAdInspector)
        .op("LoadConsentScene", &AdController::LoadConsentScene);
  }

 private:
  AdNetwork& network() const;
  Link link();
  void LoadAfterInit();
  LocalDateTime now() const;
  AdNetwork::AppStateSubscription appState_;
};

}  // namespace mh::game
