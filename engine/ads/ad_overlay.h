#pragma once
// A full-screen house ad in the window: a dark backdrop that takes every touch, the picture, a
// countdown and a close button. An interstitial's close button appears after a few seconds; a
// rewarded ad counts down first, pays, and then offers the close button. Time is real time, so a
// paused game does not hold the ad open. The overlay lives across scene loads (an ad shown as a
// level ends stays up over the next screen) and goes when closed.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/ad_backend.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh {

class Text;

class AdOverlay : public Component {
 public:
  float closeAfter = 3;
  float rewardAfter = 0;  // 0: no reward
  std::string link;
  Handle<SceneObject> closeButton;
  Handle<Text> countdown;
  std::function<void()> onClosed;  // the inspector's closing

  void start(ShowSession session, AdReward reward);
  // The close button (also the inspector's).
  void Close();
  // A tap on the picture opens the promoted game.
  void Click();
  void onFrame() override;
  void onRemoved() override;

  template <class D>
  static void describe(D& d) {
    d.field("closeAfter", &AdOverlay::closeAfter).field("rewardAfter", &AdOverlay::rewardAfter);
    d.op("Close", &AdOverlay::Close).op("Click", &AdOverlay::Click);
  }

  // Builds the overlay's objects; the picture is `texture` (a caption on a plain panel when empty).
  static AdOverlay& build(World& world, const std::string& texture, const std::string& caption);

 private:
  std::optional<ShowSession> session_;
  AdReward reward_;
  float elapsed_ = 0;
  bool paid_ = false;
  bool closed_ = false;
};

void registerAdNetworkTypes();

}  // namespace mh
