/*
 * Fetches the list of games to promote and passes their pictures to the ad network's house back
 * end. A frame that sees a new scene load calls OnSceneLoaded, which starts getData unless games
 * are held or a request is running; ProcessJson then fills loadedGames and starts feedHouseAds.
 * The back end is told at creation to expect creatives, so the paths that give up withdraw this
 * with expectCreatives(false).
 */
#include "game/ads/cross_promo.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/ads/ad_network.h"
#include "engine/ads/house_backend.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/net/net.h"
#include "engine/platform/platform.h"
#include "engine/render/textures.h"
#include "game/ads/json_helper.h"
#include "game/ads/picture_texture.h"

namespace mh::game {

bool isWebAddress(const std::string& address) {
  std::string head;
  for (char c : address.substr(0, 8)) head += char(std::tolower(static_cast<unsigned char>(c)));
  return head.starts_with("http://") || head.starts_with("https://");
}

void CrossPromo::onCreated() {
  if (!ins) {
    ins = this;
    object().keepAcrossLoads();
    // The ad network's house back end waits for what this loader is about to fetch.
    if (auto* house = dynamic_cast<HouseBackend*>(&world().system<AdNetwork>().backend())) house->expectCreatives(true);
  } else {
    world().remove(object());
  }
}

void CrossPromo::onEnabled() {
  // Listening starts now: loads missed while switched off are not caught up on. The first time,
  // the scene it came in with counts as loaded.
  if (enabledBefore_) seenSceneLoads_ = world().sceneLoads();
  // Set after the test, so the first enabling leaves seenSceneLoads_ at -1 and the next frame sees
  // a difference.
  enabledBefore_ = true;
}

void CrossPromo::onFrame() {
  // Only a difference counts: a move from 3 to 5 between two frames gives one call, not two.
  if (ins.get() != this || world().sceneLoads() == seenSceneLoads_) return;
  seenSceneLoads_ = world().sceneLoads();
  OnSceneLoaded(world().sceneName());
}

void CrossPromo::OnSceneLoaded(const std::string&) {
  // The bundled list is the game's own file: it needs no network, so house ads show offline too.
  if (isWebAddress(url) && !world().system<Net>().reachable()) {
    Log::line("No Internet Connection");
    if (auto* house = dynamic_cast<HouseBackend*>(&world().system<AdNetwork>().backend()))
      house->expectCreatives(false);
    return;
  }
  if (loadedGames.empty() && !downloading_) getData();
}

Sequence CrossPromo::getData() {
  // Set before the wait so that a scene load meanwhile starts no second request, and cleared
  // before the result is examined so that a later scene load can retry a failure.
  downloading_ = true;
  listIsBundled_ = !isWebAddress(url);
  auto request = world().system<Net>().get(HttpRequest::text(url));
  co_await arrival(*request);
  downloading_ = false;
  const HttpResult& result = request->result();
  if (!result.ok) {
    Log::line(": Error: " + result.error);
    if (auto* house = dynamic_cast<HouseBackend*>(&world().system<AdNetwork>().backend()))
      house->expectCreatives(false);
    co_return;
  }
  ProcessJson(result.body);
}

void CrossPromo::ProcessJson(const std::string& text) {
  std::string error;
  loadedGames = JsonHelper::FromJson<Game>(text, &error);
  if (!error.empty()) Log::line("House-ad list from " + url + " is unusable: " + error);
  // Set for an unusable list too: it says that reading has finished, not that there are games, and
  // LoadGame then returns nothing.
  isloaded = true;
  feedHouseAds(loadedGames);
}

std::optional<Game> CrossPromo::LoadGame() {
  // This app is left out first, so a list holding only it gives no game instead of a draw that
  // never ends.
  const std::string self = world().system<Platform>().store().url();
  std::vector<const Game*> others;
  for (const Game& g : loadedGames)
    if (g.GameLink != self) others.push_back(&g);
  if (others.empty()) return std::nullopt;
  return *others[size_t(world().random().range(0, int(others.size())))];
}

bool CrossPromo::allowsPicture(const std::string& address) const {
  return isWebAddress(address) || (listIsBundled_ && address.starts_with("file:"));
}

// The list is taken by value because the coroutine refers to its entries across each wait, while
// loadedGames can change.
Sequence CrossPromo::feedHouseAds(std::vector<Game> games) {
  auto* house = dynamic_cast<HouseBackend*>(&world().system<AdNetwork>().backend());
  if (!house) co_return;
  if (games.empty()) {
    house->expectCreatives(false);
    co_return;
  }
  const std::string self = world().system<Platform>().store().url();
  std::vector<HouseCreative> fullScreen, banners;
  for (size_t i = 0; i < games.size(); ++i) {
    const Game& g = games[i];
    if (g.GameLink == self) continue;
    for (const bool banner : {false, true}) {
      const std::string& address = banner ? g.Banner : g.Interstitial;
      if (address.empty() || !allowsPicture(address)) continue;
      auto request = world().system<Net>().get(HttpRequest::checkedPicture(address));
      co_await arrival(*request);
      if (!request->result().ok) {
        Log::line("House ad picture " + address + ": " + request->result().error);
        continue;
      }
      // The index in the whole list keeps names distinct: entry 2 gives HouseAd/2/Banner and
      // HouseAd/2/Interstitial.
      const std::string name = "HouseAd/" + std::to_string(i) + (banner ? "/Banner" : "/Interstitial");
      addPictureTexture(world(), name, address, request->result().body);
      (banner ? banners : fullScreen).push_back({name, isWebAddress(g.GameLink) ? g.GameLink : "", g.GameId});
    }
  }
  // Handed over once, after the last picture; waiting loads are retried only then, when the new
  // creatives are in place.
  house->setCreatives(std::move(fullScreen), std::move(banners));
  world().system<AdNetwork>().retryWaitingLoads();
}

}  // namespace mh::game
