/*
 * Requests, shows and drops the game's ads in five formats, and passes their events on to the
 * controller's listener lists. Network callbacks capture a Link instead of the controller: they
 * log at once, then post any work that touches the controller to the main thread. A loaded ad gets
 * its event handlers first and is stored in its member by such a post, so the Show methods find
 * nothing new until that has run. Initialization starts the first loads, and a return to the
 * foreground shows the app-open ad if it is still fresh.
 */
#include "game/ads/ad_controller.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/keys/keys.h"

namespace mh::game {

namespace {

// The earliest moment the clock can show: an app-open ad is stale until one has loaded.
LocalDateTime minimumDate() { return *LocalDateTime::fromLocal(1, 1, 1, 0, 0, 0, std::chrono::minutes(0)); }

}  // namespace

AdController::AdController() : APPOPEN_TIMEOUT(std::chrono::hours(4)), appOpenExpireTime(minimumDate()) {}

// Queues work for the main thread. The work is dropped if the network core has already gone. The
// handle is looked up only when the queued call runs, so a controller removed in the meantime is
// skipped instead of being reached through a dangling pointer.
void AdController::Link::post(std::function<void(AdController&)> work) const {
  auto core = network.lock();
  if (!core) return;
  core->postToMainThread([self = self, work = std::move(work)] {
    if (AdController* c = self.get()) work(*c);
  });
}

AdNetwork& AdController::network() const { return world().system<AdNetwork>(); }
// Must be made while the controller is still in its world, since it reads the network system;
// after that the copy held by a callback needs neither.
AdController::Link AdController::link() { return Link{Handle<AdController>(this), network().core()}; }
LocalDateTime AdController::now() const { return world().system<Platform>().now(); }

void AdController::PrintStatus(const std::string& message) { Log::line(message); }

AdRequest AdController::CreateAdRequest() const { return network().buildRequest(requestKeyword); }

// ---- Start-up ----

void AdController::onCreated() {
  // Both callbacks below can outlive this controller, so they hold the link and not this.
  const Link self = link();
  network().Initialize([self](const InitStatus& status) { HandleInitCompleteAction(self, status); });
  appState_ = network().subscribeAppState([self](AppState state) { OnAppStateChanged(self, state); });
}

void AdController::onRemoved() {
  // No app-state change may reach a controller that has gone with its scene.
  appState_.reset();
}

// The status is not looked at: the first loads start whatever initialization reported.
void AdController::HandleInitCompleteAction(const Link& link, const InitStatus&) {
  PrintStatus("Initialization complete.");
  link.post([](AdController& c) { c.LoadAfterInit(); });
}

void AdController::LoadAfterInit() {
  const std::string scene = world().sceneName();
  RequestAndLoadInterstitialAd();
  RequestAndLoadRewardedInterstitialAd();
  RequestAndLoadAppOpenAd();
  RequestAndLoadRewardedAd();
  // The banner belongs to these two scenes only, while the four full-screen formats above are
  // requested in every scene that has a controller.
  if (scene == "Snow" || scene == "Jungle") RequestBannerAd();
}

// ---- Banner ----

void AdController::RequestBannerAd() {
  PrintStatus("Requesting Banner ad.");
  // The old banner is destroyed before its pointer is replaced, as nothing here could reach it
  // afterwards.
  if (bannerView) bannerView->Destroy();
  bannerView = network().createBanner(bannerAdUnitId, AdSize::Banner(), AdPosition::Top);
  const Link self = link();
  BannerEvents events;
  events.OnBannerAdLoaded = [self] {
    PrintStatus("Banner ad loaded.");
    self.post([](AdController& c) { invoke(c.OnAdLoadedEvent); });
  };
  events.OnBannerAdLoadFailed = [self](const AdError& error) {
    PrintStatus("Banner ad failed to load with error: " + error.GetMessage());
    self.post([](AdController& c) { invoke(c.OnAdFailedToLoadEvent); });
  };
  events.OnAdFullScreenContentOpened = [self] {
    PrintStatus("Banner ad opening.");
    self.post([](AdController& c) { invoke(c.OnAdOpeningEvent); });
  };
  events.OnAdFullScreenContentClosed = [self] {
    PrintStatus("Banner ad closed.");
    self.post([](AdController& c) { invoke(c.OnAdClosedEvent); });
  };
  // Handlers go on before LoadAd, so that even an immediate result finds them in place.
  bannerView->setEvents(std::move(events));
  bannerView->LoadAd(CreateAdRequest());
}

void AdController::DestroyBannerAd() {
  if (bannerView) bannerView->Destroy();
}

// ---- Interstitial ----

void AdController::RequestAndLoadInterstitialAd() {
  if (interstitialAd) interstitialAd->Destroy();  // the reference stays until a new ad arrives
  const Link self = link();
  network().load(AdFormat::Interstitial, interstitialAdUnitId, CreateAdRequest(),
                 [self](const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& error) {
                   // An error and a missing ad are handled separately, because the callback may
                   // bring neither. Both leave the controller's current reference as it was.
                   if (error) return PrintStatus("Interstitial ad failed to load with error: " + error->GetMessage());
                   if (!ad) return PrintStatus("Interstitial ad failed to load.");
                   PrintStatus("Interstitial ad loaded.");
                   FullScreenAdEvents events;
                   events.OnAdFullScreenContentOpened = [self] {
                     PrintStatus("Interstitial ad opening.");
                     self.post([](AdController& c) { invoke(c.OnAdOpeningEvent); });
                   };
                   events.OnAdFullScreenContentClosed = [self] {
                     PrintStatus("Interstitial ad closed.");
                     // Listeners run first, then the replacement is requested, so an interstitial
                     // that has been shown and closed is followed by a fresh one without any
                     // outside call.
                     self.post([](AdController& c) {
                       invoke(c.OnAdClosedEvent);
                       c.RequestAndLoadInterstitialAd();
                     });
                   };
                   events.OnAdFullScreenContentFailed = [](const AdError& e) {
                     PrintStatus("Interstitial ad failed to show with error: " + e.GetMessage());
                   };
                   // Set before the ad is handed over, so it cannot be shown from the controller
                   // without its handlers.
                   ad->setEvents(std::move(events));
                   // The lambda shares ownership of the ad, which keeps it alive until the main
                   // thread stores it. If the controller has gone by then, that share is simply
                   // released.
                   self.post([ad](AdController& c) { c.interstitialAd = ad; });
                 });
}

void AdController::ShowInterstitialAd() {
  // Does nothing when no ad has arrived or the one held cannot be shown; callers get no sign of
  // it.
  if (interstitialAd && interstitialAd->CanShowAd()) interstitialAd->Show();
}

void AdController::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->Destroy();
}

// ---- Rewarded video and rewarded interstitial ----

namespace {

// Opened and closed raise the lists; a failed show is only logged. `failedToShow` is the line's head.
FullScreenAdEvents rewardedEvents(const AdController::Link& self, const std::string& failedToShow) {
  FullScreenAdEvents events;
  events.OnAdFullScreenContentOpened = [self] { self.post([](AdController& c) { invoke(c.OnAdOpeningEvent); }); };
  // Unlike the interstitial, closing does not request the next ad; that takes another call to the
  // matching load method.
  events.OnAdFullScreenContentClosed = [self] { self.post([](AdController& c) { invoke(c.OnAdClosedEvent); }); };
  events.OnAdFullScreenContentFailed = [failedToShow](const AdError& e) {
    AdController::PrintStatus(failedToShow + e.GetMessage());
  };
  return events;
}

}  // namespace

void AdController::RequestAndLoadRewardedAd() {
  const Link self = link();
  network().load(AdFormat::Rewarded, rewardedAdUnitId, CreateAdRequest(),
                 [self](const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& error) {
                   if (error) return PrintStatus("Rewarded ad failed to load with error: " + error->GetMessage());
                   if (!ad) return;
                   ad->setEvents(rewardedEvents(self, "Rewarded ad failed to show with error: "));
                   self.post([ad](AdController& c) { c.rewardedAd = ad; });
                 });
}

void AdController::ShowRewardedAd() {
  if (!rewardedAd) return;
  // Pays into the store itself, not through the controller, so a reward that arrives after the
  // controller has gone is still paid. Whatever amount the network reports, the reward is 100; it
  // goes to the device at once, since the player watched a whole video for it.
  std::shared_ptr<PrefsStore> store = world().system<Prefs>().shared();
  // The callback holds its own share of the store, which keeps the store alive until the reward
  // comes.
  rewardedAd->Show([store](const AdReward&) {
    store->addInt(keys::kTotalScore.name, kRewardPoints, 0);
    store->save();
  });
}

void AdController::RequestAndLoadRewardedInterstitialAd() {
  const Link self = link();
  network().load(AdFormat::RewardedInterstitial, rewardedInterstitialAdUnitId, CreateAdRequest(),
                 [self](const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& error) {
                   if (error)
                     return PrintStatus("Rewarded intersitial ad failed to load with error: " + error->GetMessage());
                   if (!ad) return;
                   ad->setEvents(rewardedEvents(self, "Rewarded intersitial ad failed to show with error: "));
                   self.post([ad](AdController& c) { c.rewardedInterstitialAd = ad; });
                 });
}

void AdController::ShowRewardedInterstitialAd() {
  if (rewardedInterstitialAd) rewardedInterstitialAd->Show([](const AdReward&) {});
}

// ---- App-open ad and app state ----

void AdController::RequestAndLoadAppOpenAd() {
  // The previous ad is dropped before the request goes out, so none counts as available until the
  // new one is stored.
  DestroyAppOpenAd();
  const Link self = link();
  network().load(
      AdFormat::AppOpen, appOpenAdUnitId, CreateAdRequest(),
      [self](const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& error) {
        if (error) return PrintStatus("App open ad failed to load with error: " + error->GetMessage());
        if (!ad) return;
        FullScreenAdEvents events;
        events.OnAdFullScreenContentOpened = [self] {
          self.post([](AdController& c) {
            invoke(c.OnAdOpeningEvent);
            c.RequestAndLoadAppOpenAd();
          });
        };
        events.OnAdFullScreenContentClosed = [self] { self.post([](AdController& c) { invoke(c.OnAdClosedEvent); }); };
        events.OnAdFullScreenContentFailed = [](const AdError& e) {
          PrintStatus("App open ad failed to show with error: " + e.GetMessage());
        };
        ad->setEvents(std::move(events));
        // The device clock is read on the main thread; the load completed at most a frame earlier.
        self.post([ad](AdController& c) {
          // The ad and its expiry are set in the same main-thread call, so a check can never pair
          // a new ad with an old deadline.
          c.appOpenAd = ad;
          c.appOpenExpireTime = c.now() + c.APPOPEN_TIMEOUT;
        });
      },
      AdOrientation::Portrait);
}

// Drops the reference as well as destroying the ad, so IsAppOpenAdAvailable is false straight away
// and a second call does nothing.
void AdController::DestroyAppOpenAd() {
  if (!appOpenAd) return;
  appOpenAd->Destroy();
  appOpenAd.reset();
}

bool AdController::IsAppOpenAdAvailable() const {
  // The deadline itself is already too late: an ad stored at 10:00 with the four-hour timeout can
  // be shown at 13:59 but not at 14:00.
  return appOpenAd && appOpenAd->CanShowAd() && now() < appOpenExpireTime;
}

void AdController::ShowAppOpenAd() {
  if (IsAppOpenAdAvailable()) appOpenAd->Show();
}

// Every state change is logged, but only Foreground leads to an ad. Availability is judged when
// the posted work runs, not when the change was reported.
void AdController::OnAppStateChanged(const Link& link, AppState state) {
  PrintStatus(std::string("App State is ") + appStateName(state));
  link.post([state](AdController& c) {
    if (state == AppState::Foreground) c.ShowAppOpenAd();
  });
}

// ---- Inspector and consent ----

void AdController::OpenAdInspector() {
  // An error handed back here is dropped without being logged.
  network().OpenAdInspector([](const std::optional<AdError>&) {});
}

void AdController::LoadConsentScene() { world().loadScene(consentSceneName); }

}  // namespace mh::game
