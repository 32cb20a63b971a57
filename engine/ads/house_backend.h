#pragma once
// The default back end: the maker's own games. Creatives (a picture already in the world's
// textures, the game's link and a caption) are handed in by the game as its house-ad list and
// pictures arrive; a load with no creative for its kind answers "No fill.". A full-screen ad is an
// overlay over everything in the window (see ad_overlay.h); a banner sits along the top edge of the
// screen in the scene that asked for it.
#include <mutex>
#include <string>
#include <vector>

#include "engine/ads/ad_backend.h"
#include "engine/core/handle.h"

namespace mh {

class SceneObject;

struct HouseCreative {
  std::string texture;  // a name in the world's textures
  std::string link;     // opened when the picture is tapped
  std::string caption;
};

class HouseBackend : public AdBackend {
 public:
  static constexpr float kCloseAfter = 3;   // seconds before an interstitial's close button appears
  static constexpr float kRewardAfter = 5;  // seconds a rewarded ad runs before it pays
  static constexpr std::chrono::milliseconds kRetry{250};

  std::string name() const override { return "house"; }
  // `banners` fill banners; `fullScreen` fill every full-screen format.
  void setCreatives(std::vector<HouseCreative> fullScreen, std::vector<HouseCreative> banners);
  // While the game is still fetching its list and pictures, loads are answered once they are here
  // (or "No fill." after a while) instead of at once with "No fill.".
  void expectCreatives(bool on);
  size_t creativeCount(bool banner) const;

  LoadDecision decideLoad(AdFormat format, const std::string& unitId, const AdRequest& request) override;
  void show(World& world, ShowSession session) override;
  void showBanner(World& world, const BannerView& banner) override;
  void hideBanner(World& world, const BannerView& banner) override;
  void openInspector(World& world, std::string report, std::function<void()> closed) override;

 private:
  std::vector<HouseCreative> list(bool banner) const;
  HouseCreative find(bool banner, const std::string& key) const;
  mutable std::mutex mutex_;
  std::vector<HouseCreative> banners_;
  std::vector<HouseCreative> fullScreen_;
  bool expecting_ = false;
  size_t nextBanner_ = 0;
  size_t nextFullScreen_ = 0;
  std::vector<std::pair<int, Handle<SceneObject>>> bannerObjects_;
};

}  // namespace mh
