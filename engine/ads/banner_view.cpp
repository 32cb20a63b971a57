/*
 * Carries a banner between the main thread and the ad network's thread. LoadAd queues the decision
 * on the network's thread; the answer either raises the failure notification, or posts loaded() to
 * the main thread and raises the loaded one. loaded() stores the creative and has the back end
 * show it, and Destroy takes it down again. The mutex is let go before a handler or the back end
 * is called, so either may call back into the banner.
 */
#include "engine/ads/banner_view.h"

#include "engine/ads/ad_network.h"

namespace mh {

BannerView::BannerView(std::weak_ptr<AdNetworkCore> core, std::string unitId, AdSize size, AdPosition position,
                       int serial)
    : core_(std::move(core)), unitId_(std::move(unitId)), size_(size), position_(position), serial_(serial) {}

void BannerView::setEvents(BannerEvents events) {
  std::lock_guard lock(mutex_);
  events_ = std::move(events);
}

bool BannerView::destroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

bool BannerView::shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

void BannerView::LoadAd(const AdRequest& request) {
  auto core = core_.lock();
  if (!core) return;
  ++core->loadsStarted;
  std::shared_ptr<AdBackend> backend = core->backend;
  auto answer = [self = shared_from_this()](const LoadDecision& d) {
    // A decision with `fill` false and no error still counts as a failure, told as "No fill."
    if (d.error || !d.fill) return self->raiseLoadFailed(d.error.value_or(AdError{"No fill."}));
    // On screen from the next frame; the notification does not wait for it.
    if (auto c = self->core_.lock()) c->postToMainThread([self, creative = d.creative] { self->loaded(creative); });
    self->raiseLoaded();
  };
  // Weak, because a task in the core's own queue that held it strongly would keep it alive.
  std::weak_ptr<AdNetworkCore> weak = core;
  core->thread.post([weak, backend, unit = unitId_, request, answer = std::move(answer)]() mutable {
    if (auto c = weak.lock()) c->decide(backend, AdFormat::Banner, unit, request, std::move(answer));
  });
}

void BannerView::loaded(std::string creative) {
  auto core = core_.lock();
  {
    std::lock_guard lock(mutex_);
    // Destroy may have run after this call was posted; then nothing is put on screen.
    if (destroyed_ || !core || !core->world) return;
    creative_ = std::move(creative);
    shown_ = true;
  }
  core->backend->showBanner(*core->world, *this);
}

void BannerView::Destroy() {
  bool wasShown;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    destroyed_ = true;
    // A banner destroyed before loaded() ran has nothing to hide.
    wasShown = shown_;
    shown_ = false;
  }
  auto core = core_.lock();
  if (wasShown && core && core->world) core->backend->hideBanner(*core->world, *this);
}

void BannerView::raiseLoaded() {
  std::function<void()> h;
  {
    std::lock_guard lock(mutex_);
    h = events_.OnBannerAdLoaded;
  }
  if (h) h();
}

void BannerView::raiseLoadFailed(const AdError& error) {
  std::function<void(const AdError&)> h;
  {
    std::lock_guard lock(mutex_);
    h = events_.OnBannerAdLoadFailed;
  }
  if (h) h(error);
}

}  // namespace mh
