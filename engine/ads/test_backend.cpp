/*
 * Answers loads and shows from per-format settings and records what was asked of it, so that a
 * test can compare the two. The arrays are indexed by the format's enum value and hold five
 * entries, one for each AdFormat. Loads and shows may come from different threads than the test's
 * reads, so access is locked and the getters return copies.
 */
#include "engine/ads/test_backend.h"

#include <algorithm>

#include "engine/ads/banner_view.h"
#include "engine/ads/full_screen_ad.h"

namespace mh {

void TestAdBackend::configure(AdFormat format, FormatSetting setting) {
  std::lock_guard lock(mutex_);
  settings_[size_t(format)] = std::move(setting);
}

TestAdBackend::FormatSetting TestAdBackend::setting(AdFormat format) const {
  std::lock_guard lock(mutex_);
  return settings_[size_t(format)];
}

LoadDecision TestAdBackend::decideLoad(AdFormat format, const std::string& unitId, const AdRequest& request) {
  std::lock_guard lock(mutex_);
  loads_.push_back({format, unitId, request.keywords});
  FormatSetting& s = settings_[size_t(format)];
  LoadDecision d;
  d.latency = s.latency;
  // With `latency` 50 and `latencies` {10, 20}, successive loads take 10, 20, 50 and 50 ms. The
  // list is used up in the stored setting, so setting() shows what is left.
  if (!s.latencies.empty()) {
    d.latency = s.latencies.front();
    s.latencies.erase(s.latencies.begin());
  }
  // Counted before the outcome is chosen: if the first load fails, the next one's creative still
  // ends in #2.
  d.creative = std::string("test ") + adFormatName(format) + " #" + std::to_string(++loadCount_[size_t(format)]);
  // A load error outranks `fill`, so it applies even when `fill` is Ad.
  if (!s.loadError.empty())
    d.error = AdError{s.loadError};
  else if (s.fill == Fill::NoFill)
    d.error = AdError{"No fill."};
  else if (s.fill == Fill::Nothing)
    d.fill = false;
  return d;
}

void TestAdBackend::show(World&, ShowSession session) {
  const AdFormat format = session.ad().format();
  // A copy, taken before the lock below because setting() locks the same mutex.
  const FormatSetting s = setting(format);
  // A failed show is not recorded, so shown() lists just the ads that opened.
  if (!s.showError.empty()) return session.failed(s.showError);
  {
    std::lock_guard lock(mutex_);
    shown_[size_t(format)].push_back(session.ad().serial());
  }
  session.opened();
  if (format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial)
    session.rewarded({s.rewardType, s.rewardAmount});
  session.closed();
}

void TestAdBackend::showBanner(World&, const BannerView& banner) {
  std::lock_guard lock(mutex_);
  banners_.push_back(banner.serial());
}

void TestAdBackend::hideBanner(World&, const BannerView& banner) {
  std::lock_guard lock(mutex_);
  banners_.erase(std::remove(banners_.begin(), banners_.end(), banner.serial()), banners_.end());
}

void TestAdBackend::openInspector(World&, std::string, std::function<void()> closed) {
  {
    std::lock_guard lock(mutex_);
    ++inspectors_;
  }
  // Called with the lock released, so the callback may read inspectorsOpened().
  closed();
}

std::vector<TestAdBackend::Load> TestAdBackend::loads() const {
  std::lock_guard lock(mutex_);
  return loads_;
}

std::vector<int> TestAdBackend::shown(AdFormat format) const {
  std::lock_guard lock(mutex_);
  return shown_[size_t(format)];
}

std::vector<int> TestAdBackend::bannersOnScreen() const {
  std::lock_guard lock(mutex_);
  return banners_;
}

int TestAdBackend::inspectorsOpened() const {
  std::lock_guard lock(mutex_);
  return inspectors_;
}

}  // namespace mh
