/*
 * Fills one slot of a screen with a promoted game's picture and opens that game's link on a tap.
 * Creation makes sure that the object has a RawImage and hides it; the first frame asks the
 * CrossPromo loader for a game, and LoadTexture reveals the picture once it has arrived. The tap
 * reaches GameLink through a named binding, present on the button only while the component is
 * enabled.
 */
#include "game/ads/cross_promotion_ad.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/net/net.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "game/ads/cross_promo.h"
#include "game/ads/picture_texture.h"

namespace mh::game {

void CrossPromotionAd::onCreated() {
  if (Image* plain = object().get<Image>()) {
    plain->setEnabled(false);  // gone from the drawing now, from the object at the end of the frame
    world().remove(*plain);
    object().add<RawImage>();
  } else if (!object().get<RawImage>()) {
    object().add<RawImage>();
  }
  // Must come last: it looks up the RawImage added above and uses it without a check.
  InitializeComponent();
}

void CrossPromotionAd::InitializeComponent() {
  Icon = object().get<RawImage>();
  button = object().get<Button>();
  Icon->hitTest = false;
  Icon->color.a = 0;
}

void CrossPromotionAd::onEnabled() {
  if (Button* b = button.get())
    b->onClick.push_back(Binding{Handle<SceneObject>(object()), "CrossPromotionAd", "GameLink", {}});
}

// Takes back what onEnabled added, so switching the slot off and on does not make one tap open the
// link twice. Other listeners on the button stay.
void CrossPromotionAd::onDisabled() {
  Button* b = button.get();
  if (!b) return;
  auto& list = b->onClick;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const Binding& x) {
                              return x.target.get() == &object() && x.component == "CrossPromotionAd" &&
                                     x.operation == "GameLink";
                            }),
             list.end());
}

void CrossPromotionAd::onFirstFrame() {
  CrossPromo* loader = CrossPromo::ins.get();
  // Asked only on the first frame, so a list that arrives later does not fill this slot.
  if (!loader || !loader->isloaded) return;
  auto game = loader->LoadGame();
  if (!game) return;  // nothing but this app to promote: the slot stays invisible
  currentGame = *game;
  LoadTexture();
}

std::string CrossPromotionAd::CurrentGameAdType() const {
  switch (adType) {
    case AdType::Banner: return currentGame.Banner;
    case AdType::Intersitital: return currentGame.Interstitial;
    case AdType::Native: return currentGame.Native;
  }
  return {};
}

Sequence CrossPromotionAd::LoadTexture() {
  const std::string address = CurrentGameAdType();
  CrossPromo* loader = CrossPromo::ins.get();
  // An empty address is refused here as well, for instance when the game has no picture of the
  // slot's kind.
  if (!loader || !loader->allowsPicture(address)) {
    Log::line("House ad picture refused: " + address.substr(0, 200));
    co_return;
  }
  auto request = world().system<Net>().get(HttpRequest::checkedPicture(address));
  co_await arrival(*request);
  const HttpResult& result = request->result();
  // Looked up after the wait, since the image may have been removed during the download.
  RawImage* icon = Icon.get();
  if (!result.ok || !icon) {
    if (!result.ok) Log::line(result.error);
    co_return;
  }
  const std::string name = "CrossPromotionAd/" + std::to_string(object().slot());
  addPictureTexture(world(), name, address, result.body);
  const PictureSize size = *result.pictureSize;
  icon->setTexture(TextureRef{name}, Vec2(float(size.width), float(size.height)));
  // Needs the size passed to setTexture just before; touches and opacity are switched on last,
  // when there is something to show.
  icon->SetNativeSize();
  icon->hitTest = true;
  icon->color.a = 1;
}

void CrossPromotionAd::GameLink() {
  if (!isWebAddress(currentGame.GameLink)) {
    Log::line("House ad link refused: " + currentGame.GameLink.substr(0, 200));
    return;
  }
  world().system<Platform>().openLink(currentGame.GameLink);
}

}  // namespace mh::game
