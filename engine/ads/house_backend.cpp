/*
 * Fills loads from two lists of creatives, one for banners and one for the full-screen formats,
 * and builds the scene objects that show them. A load hands out just the creative's texture name;
 * show() and showBanner() look up the rest by that name later. The mutex guards the lists, the
 * counters and the banner objects. It is not recursive, so find() and creativeCount(), which lock
 * it themselves, must be called without it held.
 */
#include "engine/ads/house_backend.h"

#include <algorithm>

#include "engine/ads/ad_overlay.h"
#include "engine/ads/banner_view.h"
#include "engine/ads/full_screen_ad.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace mh {

void HouseBackend::setCreatives(std::vector<HouseCreative> fullScreen, std::vector<HouseCreative> banners) {
  std::lock_guard lock(mutex_);
  fullScreen_ = std::move(fullScreen);
  banners_ = std::move(banners);
  // Even empty lists end the wait: later loads then get "No fill." at once.
  expecting_ = false;
}

void HouseBackend::expectCreatives(bool on) {
  std::lock_guard lock(mutex_);
  expecting_ = on;
}

size_t HouseBackend::creativeCount(bool banner) const {
  std::lock_guard lock(mutex_);
  return (banner ? banners_ : fullScreen_).size();
}

LoadDecision HouseBackend::decideLoad(AdFormat format, const std::string&, const AdRequest&) {
  std::lock_guard lock(mutex_);
  const bool banner = format == AdFormat::Banner;
  const auto& list = banner ? banners_ : fullScreen_;
  LoadDecision d;
  if (list.empty()) {
    // While creatives are expected, the decision holds neither a creative nor an error, just the
    // 250 ms to wait before asking again.
    if (expecting_)
      d.retryAfter = kRetry;
    else
      d.error = AdError{"No fill."};
    return d;
  }
  // Turn about, so successive ads promote different games; the creative is named by its texture.
  size_t& next = banner ? nextBanner_ : nextFullScreen_;
  // The counter runs on and is cut to the list's length at use, so the index stays in range when a
  // shorter list is set: at 4 with three creatives it picks index 1 and becomes 5.
  d.creative = list[next++ % list.size()].texture;
  return d;
}

HouseCreative HouseBackend::find(bool banner, const std::string& key) const {
  std::lock_guard lock(mutex_);
  const auto& list = banner ? banners_ : fullScreen_;
  auto it = std::find_if(list.begin(), list.end(), [&](const HouseCreative& c) { return c.texture == key; });
  // The lists may have been replaced since the load; the ad then keeps its texture but has no link
  // or caption.
  return it == list.end() ? HouseCreative{key, "", ""} : *it;
}

void HouseBackend::show(World& world, ShowSession session) {
  const AdFormat format = session.ad().format();
  const HouseCreative creative = find(false, session.ad().creative());
  AdOverlay& overlay = AdOverlay::build(world, creative.texture, creative.caption);
  overlay.link = creative.link;
  const bool rewarded = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
  overlay.closeAfter = kCloseAfter;
  overlay.rewardAfter = rewarded ? kRewardAfter : 0;
  overlay.start(std::move(session), AdReward{"points", 1});
}

void HouseBackend::showBanner(World& world, const BannerView& banner) {
  const HouseCreative creative = find(true, banner.creative());
  // Part of the scene that asked for it: it goes with that scene.
  SceneObject& root = world.create("AdBanner");
  auto& canvas = root.add<Canvas>();
  canvas.sortOrder = 29000;
  // Its strip of the screen is its own: a fitted HUD lays out below (or above) it, not under it.
  const bool top = banner.position() == AdPosition::Top;
  (top ? canvas.reservedTop : canvas.reservedBottom) = float(banner.size().height);
  SceneObject& picture = world.create("Picture", &root);
  auto& r = picture.add<RectTransform>();
  // Anchor and pivot are the same point, so the picture's own edge lies on the screen's: (0.5, 0)
  // centres it along the top, (0.5, 1) along the bottom.
  r.anchorMin = {0.5f, top ? 0.0f : 1.0f};
  r.anchorMax = r.anchorMin, r.pivot = r.anchorMin;
  r.size = {float(banner.size().width), float(banner.size().height)};
  if (!creative.texture.empty())
    picture.add<RawImage>().texture = TextureRef{creative.texture};
  else
    picture.add<Image>().color = {0.18f, 0.32f, 0.22f, 1};
  std::lock_guard lock(mutex_);
  // Kept by serial, so that hideBanner can find the object from the banner it is given.
  bannerObjects_.emplace_back(banner.serial(), Handle<SceneObject>(root));
}

void HouseBackend::hideBanner(World& world, const BannerView& banner) {
  std::lock_guard lock(mutex_);
  for (auto it = bannerObjects_.begin(); it != bannerObjects_.end();) {
    if (it->first != banner.serial()) {
      ++it;
      continue;
    }
    // The object may already have gone with its scene; the entry is dropped either way.
    if (SceneObject* o = it->second.get()) world.remove(*o);
    it = bannerObjects_.erase(it);
  }
}

void HouseBackend::openInspector(World& world, std::string report, std::function<void()> closed) {
  report += "\nHouse creatives: " + std::to_string(creativeCount(false)) + " full screen, " +
            std::to_string(creativeCount(true)) + " banner";
  AdOverlay& overlay = AdOverlay::build(world, "", report);
  overlay.object().name = "AdInspector";
  // No ad session is started for this overlay; its end is told through onClosed.
  overlay.closeAfter = 0;
  overlay.onClosed = std::move(closed);
}

}  // namespace mh
