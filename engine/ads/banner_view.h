#pragma once
// A banner: made with a unit, a size and a position, then loaded with a request. Once loaded the
// back end shows it at its position until it is destroyed. LoadAd and Destroy are called on the
// main thread; the notifications on the ad network's thread.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/ads/ad_types.h"

namespace mh {

class AdNetwork;
struct AdNetworkCore;

struct BannerEvents {
  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdValue&)> OnAdPaid;
};

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(std::weak_ptr<AdNetworkCore> core, std::string unitId, AdSize size, AdPosition position, int serial);

  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  int serial() const { return serial_; }

  void setEvents(BannerEvents events);
  void LoadAd(const AdRequest& request);
  void Destroy();
  bool destroyed() const;
  bool shown() const;  // loaded and on screen

  // ---- For the network ----
  void loaded(std::string creative);  // main thread
  void raiseLoaded();
  void raiseLoadFailed(const AdError& error);
  const std::string& creative() const { return creative_; }

 private:
  std::weak_ptr<AdNetworkCore> core_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  int serial_;
  std::string creative_;
  mutable std::mutex mutex_;
  BannerEvents events_;
  bool destroyed_ = false;
  bool shown_ = false;
};

}  // namespace mh
