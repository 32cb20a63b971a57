/*
 * Builds a small shop scene in code and gives tests the means to drive and inspect it. build()
 * creates the objects and fills in the shop component while it is inactive, open() activates it
 * and runs its first frame, and press() then sends it operations. The order matters: open() and
 * press() use pointers that build() sets.
 */
#include "tests/shop/shop_fixture.h"

#include "engine/core/scene_object.h"
#include "game/shop/register.h"

namespace mh::test {

namespace {

// Parallel lists: entry i of each belongs to item i and its price.
struct Buttons {
  std::vector<Handle<Text>> labels;
  std::vector<Handle<SceneObject>> locks;
};

// One item button per price: its label shows the price, its lock is on.
Buttons itemButtons(World& world, SceneObject& tab, const std::vector<int32_t>& prices) {
  Buttons b;
  for (size_t i = 0; i < prices.size(); ++i) {
    SceneObject& button = world.create("Item" + std::to_string(i), &tab);
    Text& price = world.create("Price", &button).add<Text>();
    price.text = std::to_string(prices[i]);
    b.labels.emplace_back(&price);
    b.locks.emplace_back(&world.create("Lock", &button));
  }
  return b;
}

std::vector<TextureRef> textures(const std::vector<std::string>& names) {
  std::vector<TextureRef> out;
  for (const std::string& n : names) out.push_back({n});
  return out;
}

}  // namespace

void ShopFixture::SetUp() { game::registerShopTypes(); }

// Replaces shopObject_ and shop_. After fresh() they still point into the destroyed world, so call
// this again before using them.
void ShopFixture::build() {
  World& world = *world_;
  SceneObject& lion = world.create("Lion");
  SceneObject& model = world.create("Model", &lion);
  SceneObject& ui = world.create("UI");
  auto labelled = [&](const char* name) -> Text& { return world.create(name, &ui).add<Text>(); };

  shopObject_ = &world.create("Shop");
  // Inactive before the component is added, so that the shop cannot start while its references are
  // still empty.
  shopObject_->setActive(false);
  auto& s = shopObject_->add<game::PlayerInApp>();
  shop_ = &s;
  s._totalscore = &labelled("Balance");
  s._TotalPricePlayer = &labelled("OutfitPrice");
  s.PlayButton = &world.create("Play", &ui);
  s.BuyButton = &world.create("Buy", &ui);
  s.NotEnoughCanvas = &world.create("NotEnough", &ui);
  s.BuyNowCanvas = &world.create("BuyNow", &ui);
  s.NotEnoughCanvas->setActive(false);
  s.BuyNowCanvas->setActive(false);
  s._RequireScoreInstruction = &world.create("Message", s.NotEnoughCanvas.get()).add<Text>();

  auto& hats = s.hatsItem;
  for (const std::string& name : kHats) {
    SceneObject& hat = world.create(name, &model);
    // All hats begin hidden, so a hat seen later was put on by the shop. Their order matches
    // kHatPrices.
    hat.setActive(false);
    hats.Hats.emplace_back(&hat);
  }
  // Unlike the other three categories, no store key is set here; the hats use the component's own
  // default.
  hats.HatsPrice = kHatPrices;
  hats.TxtPrice = &labelled("HatPrice");
  auto hatButtons = itemButtons(world, world.create("HatTab", &ui), kHatPrices);
  hats.HatTxt = hatButtons.labels;
  hats.LockHat = hatButtons.locks;

  auto& skins = s.skinItem;
  skins.SkinTextures = textures(kSkins);
  // The material name is what a test passes to textureOn() to see which skin is worn.
  skins.MatSkin = {"LionFur"};
  skins.SkinPrice = kSkinPrices;
  skins._SkinIndex = kSkinKey;
  skins.TxtPrice = &labelled("SkinPrice");
  auto skinButtons = itemButtons(world, world.create("SkinTab", &ui), kSkinPrices);
  skins.SkinTxt = skinButtons.labels;
  skins.LockSkin = skinButtons.locks;

  auto& shirts = s.shirtItem;
  shirts.ShirtTextures = textures(kShirts);
  shirts.MatShirt = {"LionShirt"};
  shirts.ShirtPrice = kShirtPrices;
  shirts._ShirtIndex = kShirtKey;
  shirts.TxtPrice = &labelled("ShirtPrice");
  auto shirtButtons = itemButtons(world, world.create("ShirtTab", &ui), kShirtPrices);
  shirts.ShirtTxt = shirtButtons.labels;
  shirts.LockShirt = shirtButtons.locks;

  auto& pants = s.pantItem;
  pants.PantTextures = textures(kPants);
  pants.MatPant = {"LionPants"};
  pants.PantPrice = kPantPrices;
  pants._PantIndex = kPantKey;
  pants.TxtPrice = &labelled("PantPrice");
  auto pantButtons = itemButtons(world, world.create("PantTab", &ui), kPantPrices);
  pants.PantTxt = pantButtons.labels;
  pants.LockPant = pantButtons.locks;
}

void ShopFixture::open() {
  shopObject_->setActive(true);
  frame();
}

void ShopFixture::press(const char* operation, const Value& arg) {
  // ASSERT leaves only this helper, so the calling test records the failure and carries on.
  ASSERT_TRUE(shopObject_->send(operation, arg)) << operation;
}

// An empty handle counts as hidden. Only the object's own flag is read, not whether a parent is
// inactive.
bool ShopFixture::shown(const Handle<SceneObject>& o) { return o && o->activeSelf(); }

std::string ShopFixture::hatWorn() {
  std::string worn;
  // The first active hat gives its name and a second turns it into a marker: Cap and Crown
  // together go from "Cap" to "<several>", and further hats leave it so.
  for (const auto& h : shop_->hatsItem.Hats)
    if (h->activeSelf()) worn = worn.empty() ? h->name : "<several>";
  return worn;
}

}  // namespace mh::test
