#pragma once
// A back end for tests and scripts: each format fills or not, after a latency, with a load error or
// a show error as configured; a show opens, pays the configured reward (rewarded formats) and
// closes at once. It keeps count of what was loaded and shown; the n-th load of a format makes an
// ad whose creative reads "test FORMAT #n".
#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ads/ad_backend.h"

namespace mh {

class TestAdBackend : public AdBackend {
 public:
  enum class Fill { Ad, NoFill, Nothing };  // Nothing: neither an ad nor an error
  struct FormatSetting {
    Fill fill = Fill::Ad;
    std::chrono::milliseconds latency{0};
    std::vector<std::chrono::milliseconds> latencies;  // taken one per load before `latency` applies
    std::string loadError;                             // non-empty: every load fails with it
    std::string showError;                             // non-empty: every show fails with it
    double rewardAmount = 10;
    std::string rewardType = "coins";
  };

  std::string name() const override { return "test"; }
  void configure(AdFormat format, FormatSetting setting);
  FormatSetting setting(AdFormat format) const;

  LoadDecision decideLoad(AdFormat format, const std::string& unitId, const AdRequest& request) override;
  void show(World& world, ShowSession session) override;
  void showBanner(World&, const BannerView& banner) override;
  void hideBanner(World&, const BannerView& banner) override;
  void openInspector(World& world, std::string report, std::function<void()> closed) override;

  struct Load {
    AdFormat format;
    std::string unitId;
    std::vector<std::string> keywords;
  };
  std::vector<Load> loads() const;
  // Serials of the ads shown (banners: shown and not yet hidden), in order.
  std::vector<int> shown(AdFormat format) const;
  std::vector<int> bannersOnScreen() const;
  int inspectorsOpened() const;

 private:
  mutable std::mutex mutex_;
  std::array<FormatSetting, 5> settings_{};
  std::array<int, 5> loadCount_{};
  std::vector<Load> loads_;
  std::array<std::vector<int>, 5> shown_;
  std::vector<int> banners_;
  int inspectors_ = 0;
};

}  // namespace mh
