/*
 * Lets an ad be shown once and turns what the back end reports into handler calls. Show claims the
 * ad under the mutex, then hands the back end a ShowSession that holds it; each session step posts
 * a task to the network's thread, and the task calls the raise methods. Undelayed tasks run in the
 * order posted, so a back end that calls opened(), rewarded() and closed() in turn has them heard
 * in that order.
 */
#include "engine/ads/full_screen_ad.h"

#include "engine/ads/ad_network.h"

namespace mh {

FullScreenAd::FullScreenAd(std::weak_ptr<AdNetworkCore> core, AdFormat format, std::string unitId, int serial,
                           std::string creative)
    : core_(std::move(core)),
      format_(format),
      unitId_(std::move(unitId)),
      serial_(serial),
      creative_(std::move(creative)) {}

void FullScreenAd::setEvents(FullScreenAdEvents events) {
  std::lock_guard lock(mutex_);
  events_ = std::move(events);
}

bool FullScreenAd::CanShowAd() const {
  std::lock_guard lock(mutex_);
  return !shown_ && !destroyed_;
}

bool FullScreenAd::destroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

void FullScreenAd::Destroy() {
  std::lock_guard lock(mutex_);
  destroyed_ = true;
}

void FullScreenAd::Show(RewardHandler onReward) {
  auto core = core_.lock();
  if (!core || !core->world) return;
  std::string refusal;
  {
    // Test and claim happen under one lock, before the back end is called, so a second Show is
    // refused even while the first is on screen. A refused call leaves the first call's reward
    // handler in place.
    std::lock_guard lock(mutex_);
    if (destroyed_)
      refusal = "The ad has been destroyed.";
    else if (shown_)
      refusal = "The ad has already been shown.";
    else
      shown_ = true, onReward_ = std::move(onReward);
  }
  if (!refusal.empty()) {
    // Posted rather than called, so the failure handler does not run inside Show; the captured
    // pointer keeps the ad alive until then.
    core->thread.post([self = shared_from_this(), refusal] { self->raiseFailedToShow(AdError{refusal}); });
    return;
  }
  core->backend->show(*core->world, ShowSession(shared_from_this()));
}

// The handler is copied under the lock and called after it is let go: it may call Destroy,
// CanShowAd or setEvents, which take the same non-recursive mutex.
void FullScreenAd::raise(Event event) {
  std::function<void()> handler;
  {
    std::lock_guard lock(mutex_);
    switch (event) {
      case Event::Opened: handler = events_.OnAdFullScreenContentOpened; break;
      case Event::Closed: handler = events_.OnAdFullScreenContentClosed; break;
      case Event::Impression: handler = events_.OnAdImpressionRecorded; break;
      case Event::Clicked: handler = events_.OnAdClicked; break;
    }
  }
  if (handler) handler();
}

void FullScreenAd::raiseFailedToShow(const AdError& error) {
  std::function<void(const AdError&)> handler;
  {
    std::lock_guard lock(mutex_);
    handler = events_.OnAdFullScreenContentFailed;
  }
  if (handler) handler(error);
}

void FullScreenAd::raiseReward(const AdReward& reward) {
  RewardHandler handler;
  {
    std::lock_guard lock(mutex_);
    handler = onReward_;
  }
  if (handler) handler(reward);
}

// ---- ShowSession: each step becomes a notification on the network's thread ----

namespace {
void onAdThread(const std::shared_ptr<FullScreenAd>& ad, std::function<void()> task) {
  // With the network gone, the notification is dropped.
  if (auto core = ad->network()) core->thread.post(std::move(task));
}
}  // namespace

void ShowSession::opened() {
  // Both are raised in one task, so no other task comes between them.
  onAdThread(ad_, [ad = ad_] {
    ad->raise(FullScreenAd::Event::Opened);
    ad->raise(FullScreenAd::Event::Impression);
  });
}
void ShowSession::impression() {
  onAdThread(ad_, [ad = ad_] { ad->raise(FullScreenAd::Event::Impression); });
}
void ShowSession::clicked() {
  onAdThread(ad_, [ad = ad_] { ad->raise(FullScreenAd::Event::Clicked); });
}
void ShowSession::rewarded(const AdReward& reward) {
  onAdThread(ad_, [ad = ad_, reward] { ad->raiseReward(reward); });
}
void ShowSession::closed() {
  onAdThread(ad_, [ad = ad_] { ad->raise(FullScreenAd::Event::Closed); });
}
void ShowSession::failed(const std::string& message) {
  onAdThread(ad_, [ad = ad_, message] { ad->raiseFailedToShow(AdError{message}); });
}

}  // namespace mh
