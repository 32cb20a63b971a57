#pragma once
// A shop built in code: a lion with four hats, four fur skins, three shirts and three pants, each
// item button with its price label and lock icon, the Play and Buy buttons and the two panels. The
// store starts empty; a test fills it before the shop opens (its start runs on the first frame).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/materials.h"
#include "game/shop/player_in_app.h"

namespace mh::test {

class ShopFixture : public ::testing::Test {
 protected:
  // Names and prices; item 0 of each list is the free one.
  inline static const std::vector<std::string> kHats{"Bare", "Cap", "Crown", "Halo"};
  inline static const std::vector<int32_t> kHatPrices{0, 300, 800, 1500};
  inline static const std::vector<std::string> kSkins{"Fur0", "Fur1", "Fur2", "Fur3"};
  inline static const std::vector<int32_t> kSkinPrices{0, 500, 900, 2000};
  inline static const std::vector<std::string> kShirts{"Tee0", "Tee1", "Tee2"};
  inline static const std::vector<int32_t> kShirtPrices{0, 400, 700};
  inline static const std::vector<std::string> kPants{"Jeans0", "Jeans1", "Jeans2"};
  inline static const std::vector<int32_t> kPantPrices{0, 350, 600};
  static constexpr const char* kBalanceKey = "TotalScore";
  static constexpr const char* kSkinKey = "SkinsPlayer";
  static constexpr const char* kShirtKey = "ShirtsPlayer";
  static constexpr const char* kPantKey = "PantsPlayer";

  void SetUp() override;
  // Builds the shop scene with the shop's object not yet active, so a test may change its
  // configuration before open() creates it.
  void build();
  // Activates the shop and runs one frame: its start.
  void open();
  void start() {
    build();
    open();
  }
  // A new world with an empty store, for the next case of a table.
  void fresh() { world_ = std::make_unique<World>(); }

  World& world() { return *world_; }
  Prefs& prefs() { return world_->system<Prefs>(); }
  game::PlayerInApp& shop() { return *shop_; }

  // A button press, through the same named operation a scene binding calls.
  void press(const char* operation, const Value& arg = {});
  void frame() { world_->step(1.0f / 60); }

  void own(const std::string& ownershipKey) { prefs().setInt(ownershipKey, 1); }
  int32_t stored(const std::string& key) { return prefs().getInt(key, 0); }
  std::string textureOn(const char* material) { return world_->system<Materials>().get(material).mainTexture.name; }
  static std::string label(const Handle<Text>& t) { return t ? t->text : "<no label>"; }
  static bool shown(const Handle<SceneObject>& o);
  bool playShown() { return shown(shop_->PlayButton) && !shown(shop_->BuyButton); }
  bool buyShown() { return shown(shop_->BuyButton) && !shown(shop_->PlayButton); }
  // The one hat active on the lion: "" for none, "<several>" for more than one.
  std::string hatWorn();

 private:
  std::unique_ptr<World> world_ = std::make_unique<World>();
  SceneObject* shopObject_ = nullptr;
  game::PlayerInApp* shop_ = nullptr;
};

}  // namespace mh::test
