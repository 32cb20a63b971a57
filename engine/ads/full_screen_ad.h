#pragma once
// A loaded full-screen ad (interstitial, rewarded, rewarded interstitial or app-open), shared
// between its holder and the network. Show, CanShowAd and Destroy are called on the main thread;
// the notifications attached with `events()` are called on the ad network's thread. An ad shows
// once: showing a shown or destroyed ad reports "failed to show".
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/ads/ad_types.h"

namespace mh {

struct AdNetworkCore;

struct FullScreenAdEvents {
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void(const AdValue&)> OnAdPaid;
};

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  using RewardHandler = std::function<void(const AdReward&)>;

  FullScreenAd(std::weak_ptr<AdNetworkCore> core, AdFormat format, std::string unitId, int serial,
               std::string creative);

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  int serial() const { return serial_; }                     // the network's count of ads it has made
  const std::string& creative() const { return creative_; }  // what the back end will show

  // Attaches the notifications (replacing earlier ones).
  void setEvents(FullScreenAdEvents events);
  bool CanShowAd() const;
  // Rewarded formats call `onReward` (on the network's thread) for each reward earned.
  void Show(RewardHandler onReward = {});
  void Destroy();
  bool destroyed() const;

  // ---- For the network and its back ends ----
  enum class Event { Opened, Closed, Impression, Clicked };
  void raise(Event event);
  void raiseFailedToShow(const AdError& error);
  void raiseReward(const AdReward& reward);
  std::shared_ptr<AdNetworkCore> network() const { return core_.lock(); }

 private:
  std::weak_ptr<AdNetworkCore> core_;
  AdFormat format_;
  std::string unitId_;
  int serial_;
  std::string creative_;
  mutable std::mutex mutex_;
  FullScreenAdEvents events_;
  RewardHandler onReward_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace mh
