#pragma once
// CrossPromo: the one house-ad loader of the run. It downloads the list of the maker's games once
// (again on later scene loads while the list is still empty), and hands the games' pictures to the
// ad network's house back end as they arrive. The default list is the one the game ships under its
// content directory, so house ads show on a machine without network; a configured http(s) address
// takes its place, and then the pictures it names must be http(s) too.
//
// Outside contract: type, field and operation names are bound by scene files.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "game/ads/game.h"

namespace mh::game {

class CrossPromo : public Component {
 public:
  static inline Handle<CrossPromo> ins;
  static constexpr const char* kBundledList = "file:ads/house_ads.json";

  std::string url = kBundledList;
  std::vector<Game> loadedGames;
  bool isloaded = false;

  void OnSceneLoaded(const std::string& scene);
  Sequence getData();
  void ProcessJson(const std::string& text);
  // A game other than this very app, at random; nothing when the list holds no other game.
  std::optional<Game> LoadGame();
  // Whether a picture address the list names may be fetched: http(s) always, the game's own
  // files only when the list itself is the bundled one.
  bool allowsPicture(const std::string& address) const;

  void onCreated() override;
  void onEnabled() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("url", &CrossPromo::url).field("isloaded", &CrossPromo::isloaded);
  }

 private:
  Sequence feedHouseAds(std::vector<Game> games);
  int seenSceneLoads_ = -1;
  bool downloading_ = false;
  bool listIsBundled_ = true;
  bool enabledBefore_ = false;
};

// http or https (letters in any case).
bool isWebAddress(const std::string& address);

}  // namespace mh::game
