#pragma once
// Where ads come from and how they are shown: the network asks its back end. `decideLoad` runs on
// the network's thread; everything else on the main thread. A back end reports a show's progress
// through the ShowSession it is handed, from whichever frame it gets there.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/ad_types.h"

namespace mh {

class World;
class FullScreenAd;
class BannerView;

struct LoadDecision {
  std::optional<AdError> error;
  bool fill = true;  // false with no error: the network answers with neither an ad nor an error
  std::chrono::milliseconds latency{0};
  std::string creative;  // what the ad will show (a picture's name, a test label)
  // Non-zero: nothing to decide yet (creatives still on their way); ask again after this long.
  std::chrono::milliseconds retryAfter{0};
};

class ShowSession {
 public:
  explicit ShowSession(std::shared_ptr<FullScreenAd> ad) : ad_(std::move(ad)) {}
  const FullScreenAd& ad() const { return *ad_; }
  void opened();
  void impression();
  void clicked();
  void rewarded(const AdReward& reward);
  void closed();
  void failed(const std::string& message);

 private:
  std::shared_ptr<FullScreenAd> ad_;
};

class AdBackend {
 public:
  virtual ~AdBackend() = default;
  virtual std::string name() const = 0;
  virtual std::chrono::milliseconds initLatency() const { return std::chrono::milliseconds(0); }
  virtual LoadDecision decideLoad(AdFormat format, const std::string& unitId, const AdRequest& request) = 0;
  virtual void show(World& world, ShowSession session) = 0;
  virtual void showBanner(World&, const BannerView&) {}
  virtual void hideBanner(World&, const BannerView&) {}
  // Shows what the network holds; calls `closed` when the player closes it.
  virtual void openInspector(World& world, std::string report, std::function<void()> closed) = 0;
  virtual void frame(World&) {}
};

}  // namespace mh
