/*
 * Builds a full-screen ad out of scene objects and carries it from opening to closing. `build`
 * makes the objects and binds the buttons to the component's operations by name, `start` attaches
 * the session, and `onFrame` adds up unscaled time to pay the reward and reveal the close button.
 * The session is optional: without one the overlay still counts, closes and calls `onClosed`.
 * Closing can come from the button or from removal, and a shared flag lets only the first report
 * it.
 */
#include "engine/ads/ad_overlay.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace mh {
namespace {

RectTransform& stretch(SceneObject& o, Vec2 min, Vec2 max) {
  auto& r = o.add<RectTransform>();
  r.anchorMin = min, r.anchorMax = max, r.size = {0, 0};
  return r;
}

// The operation is found by its string, so `op` must match a name given to `d.op` in
// `AdOverlay::describe`; renaming one side alone breaks the button.
Binding call(SceneObject& target, const char* op) { return Binding{Handle<SceneObject>(target), "AdOverlay", op, {}}; }

}  // namespace

AdOverlay& AdOverlay::build(World& world, const std::string& texture, const std::string& caption) {
  SceneObject& root = world.create("AdOverlay");
  root.keepAcrossLoads();
  auto& canvas = root.add<Canvas>();
  canvas.sortOrder = 30000;
  canvas.overGui = true;  // over the minimap and the status panels too
  canvas.referenceResolution = {1280, 720};
  stretch(root, {0, 0}, {1, 1});
  root.add<Image>().color = {0.02f, 0.02f, 0.05f, 0.92f};
  auto& overlay = root.add<AdOverlay>();

  SceneObject& picture = world.create("Picture", &root);
  stretch(picture, {0.12f, 0.14f}, {0.88f, 0.86f});
  if (!texture.empty()) {
    picture.add<RawImage>().texture = TextureRef{texture};
  } else {
    picture.add<Image>().color = {0.18f, 0.32f, 0.22f, 1};
  }
  picture.add<Button>().onClick.push_back(call(root, "Click"));
  if (!caption.empty()) {
    SceneObject& label = world.create("Caption", &picture);
    stretch(label, {0, 0.8f}, {1, 1});
    auto& t = label.add<Text>();
    t.text = caption, t.fontSize = 30, t.alignment = TextAlignment::Centre;
  }

  SceneObject& count = world.create("Countdown", &root);
  auto& cr = count.add<RectTransform>();
  cr.anchorMin = cr.anchorMax = cr.pivot = {0, 0};
  cr.position = {24, 18}, cr.size = {420, 40};
  auto& ct = count.add<Text>();
  ct.fontSize = 24, ct.alignment = TextAlignment::Left;
  overlay.countdown = &ct;

  SceneObject& close = world.create("Close", &root);
  auto& xr = close.add<RectTransform>();
  xr.anchorMin = xr.anchorMax = xr.pivot = {1, 0};
  xr.position = {-20, 16}, xr.size = {64, 64};
  close.add<Image>().color = {0.9f, 0.9f, 0.9f, 1};
  close.add<Button>().onClick.push_back(call(root, "Close"));
  SceneObject& x = world.create("Label", &close);
  stretch(x, {0, 0}, {1, 1});
  auto& xt = x.add<Text>();
  xt.text = "X", xt.fontSize = 36, xt.alignment = TextAlignment::Centre, xt.color = {0.1f, 0.1f, 0.1f, 1};
  // Hidden until `onFrame` finds the waiting time over. `Close` relies on this state too and
  // refuses while the button is inactive.
  close.setActive(false);
  overlay.closeButton = &close;
  return overlay;
}

// Set `closeAfter` and `rewardAfter` before this call: it runs a first `onFrame` at once, which
// already reads them and writes the countdown. `opened` is reported before that, so it precedes
// any reward.
void AdOverlay::start(ShowSession session, AdReward reward) {
  session_ = std::move(session);
  reward_ = std::move(reward);
  session_->opened();
  onFrame();
}

void AdOverlay::onFrame() {
  elapsed_ += world().time().unscaledDeltaTime;
  // The longer wait decides: with closeAfter 3 and rewardAfter 10 the button appears at 10
  // seconds, so a rewarded ad cannot be closed before it has paid.
  const bool canClose = elapsed_ >= std::max(closeAfter, rewardAfter);
  if (rewardAfter > 0 && !paid_ && elapsed_ >= rewardAfter) {
    paid_ = true;
    if (session_) session_->rewarded(reward_);
  }
  if (auto* b = closeButton.get(); b && canClose && !b->activeSelf()) b->setActive(true);
  if (auto* t = countdown.get()) {
    // Rounded up, so 2.6 seconds left shows as 3 and the count ends at 1 rather than 0.
    const int left = int(std::ceil(std::max(closeAfter, rewardAfter) - elapsed_));
    if (canClose)
      t->text = paid_ ? "Reward earned" : "Ad";
    else
      t->text = (rewardAfter > 0 ? "Reward in " : "Ad - close in ") + std::to_string(left);
  }
}

void AdOverlay::Close() {
  auto* b = closeButton.get();
  if (closed_ || (b && !b->activeSelf())) return;  // not before the button shows
  // Set before the callbacks and the removal, because `onRemoved` checks it; otherwise the session
  // would hear of the closing twice.
  closed_ = true;
  if (session_) session_->closed();
  if (onClosed) onClosed();
  world().remove(object());
}

void AdOverlay::Click() {
  // A tap is reported even when there is no link to open, and the overlay stays up either way.
  if (session_) session_->clicked();
  if (!link.empty()) world().system<Platform>().openLink(link);
}

void AdOverlay::onRemoved() {
  // Gone without its close button (the world ended): the ad still closes, so its holder hears it.
  if (closed_) return;
  // Reports just as `Close` does but does not remove the object, which is already going.
  closed_ = true;
  if (session_) session_->closed();
  if (onClosed) onClosed();
}

// The name registered here is the one `call` writes into the button bindings, so the two must stay
// the same.
void registerAdNetworkTypes() { TypeRegistry::global().add<AdOverlay>("AdOverlay"); }

}  // namespace mh
