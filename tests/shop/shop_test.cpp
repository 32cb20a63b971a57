// The cosmetics shop: its start, trying items on, the Play/Buy rule, buying, and the shared
// materials and hat that the levels show.
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "tests/shop/shop_fixture.h"
#include "tests/support/synced_store.h"

namespace mh::test {
namespace {

using ShopTest = ShopFixture;

constexpr const char* kNeed180 = "You Need 180 points to purchase this.You Can Watch video To Get 100 Points";

TEST_F(ShopTest, FirstStartOnAnEmptyStoreOwnsSelectsAndWearsItemZeroOfEveryCategory) {
  start();
  for (const std::string& key : {kHats[0], kSkins[0], kShirts[0] + " Shirts", kPants[0] + " Pants"})
    EXPECT_EQ(stored(key), 1) << key;
  EXPECT_EQ(
      shop().hatsItem.HatIndex + shop().skinItem.SkinIndex + shop().shirtItem.ShirtIndex + shop().pantItem.PantIndex,
      0);
  EXPECT_EQ(hatWorn(), "Bare");
  // Shirt 0 and pants 0 are bare fur.
  EXPECT_EQ(textureOn("LionFur"), "Fur0");
  EXPECT_EQ(textureOn("LionShirt"), "Fur0");
  EXPECT_EQ(textureOn("LionPants"), "Fur0");
  EXPECT_TRUE(playShown());
  EXPECT_EQ(label(shop()._TotalPricePlayer), "0");
  EXPECT_EQ(label(shop()._totalscore), "0");
  for (const auto* txt :
       {&shop().hatsItem.TxtPrice, &shop().skinItem.TxtPrice, &shop().shirtItem.TxtPrice, &shop().pantItem.TxtPrice})
    EXPECT_EQ(label(*txt), "0");
  // Item 0 reads "Free" without a lock; the others keep their price and lock.
  EXPECT_EQ(label(shop().hatsItem.HatTxt[0]), "Free");
  EXPECT_FALSE(shown(shop().hatsItem.LockHat[0]));
  EXPECT_EQ(label(shop().skinItem.SkinTxt[0]), "Free");
  EXPECT_EQ(label(shop().pantItem.PantTxt[0]), "Free");
  EXPECT_EQ(label(shop().hatsItem.HatTxt[2]), "800");
  EXPECT_TRUE(shown(shop().hatsItem.LockHat[2]));
  EXPECT_EQ(label(shop().shirtItem.ShirtTxt[1]), "400");
  EXPECT_TRUE(shown(shop().shirtItem.LockShirt[1]));
  EXPECT_EQ(shop().skinItem.SkinPrice[1], 500);
}

// The run's other scenes draw the lion with the same three materials: the start is what dresses it.
TEST_F(ShopTest, StartPutsTheSavedOutfitOnTheSharedMaterialsAndTheSavedHatOnTheLion) {
  struct Case {
    int shirt, pants;
    const char *shirtTexture, *pantsTexture;
  };
  for (Case c : {Case{1, 2, "Tee1", "Jeans2"}, Case{0, 1, "Fur2", "Jeans1"}, Case{2, 0, "Tee2", "Fur2"}}) {
    SCOPED_TRACE(c.shirtTexture + std::string(" ") + c.pantsTexture);
    fresh();
    world().system<Materials>().get("LionShirt").mainTexture = {"left over from an earlier visit"};
    for (const std::string& key : {std::string("Crown"), std::string("Fur2"), kShirts[size_t(c.shirt)] + " Shirts",
                                   kPants[size_t(c.pants)] + " Pants"})
      own(key);
    prefs().setInt("HatsPlayer", 2);
    prefs().setInt(kSkinKey, 2);
    prefs().setInt(kShirtKey, c.shirt);
    prefs().setInt(kPantKey, c.pants);
    prefs().setInt(kBalanceKey, 750);
    start();
    EXPECT_EQ(hatWorn(), "Crown");
    EXPECT_EQ(textureOn("LionFur"), "Fur2");
    EXPECT_EQ(textureOn("LionShirt"), c.shirtTexture);
    EXPECT_EQ(textureOn("LionPants"), c.pantsTexture);
    EXPECT_EQ(label(shop().hatsItem.HatTxt[2]), "Free");
    EXPECT_EQ(label(shop().skinItem.SkinTxt[2]), "Free");
    EXPECT_EQ(label(shop()._totalscore), "750");
    EXPECT_TRUE(playShown());
  }
}

TEST_F(ShopTest, TryingOnAnOwnedSkinWithShirtAndPantsZeroChangesAllThreeMaterialsAndWearsItAtOnce) {
  own("Fur3");
  start();
  press("ButtonSkins", 3);
  EXPECT_EQ(textureOn("LionFur"), "Fur3");
  EXPECT_EQ(textureOn("LionShirt"), "Fur3");
  EXPECT_EQ(textureOn("LionPants"), "Fur3");
  EXPECT_EQ(stored(kSkinKey), 3);
  EXPECT_TRUE(playShown());
  EXPECT_EQ(shop().TotalPricePlayer, 0);

  // With a shirt on, only the fur and the bare-fur pants follow the skin.
  own("Tee2 Shirts");
  press("ButtonShirt", 2);
  press("ButtonSkins", 0);
  EXPECT_EQ(textureOn("LionShirt"), "Tee2");
  EXPECT_EQ(textureOn("LionPants"), "Fur0");
}

TEST_F(ShopTest, AnUnownedHatShowsBuyAndItsPriceAndAnOwnedOneBringsPlayBackOnlyWithAnOwnedOutfit) {
  for (bool unownedShirtOnShow : {false, true}) {
    SCOPED_TRACE(unownedShirtOnShow ? "with an unowned shirt on show" : "with owned items on show");
    fresh();
    start();
    if (unownedShirtOnShow) press("ButtonShirt", 1);
    press("ButtonHats", 2);
    EXPECT_EQ(hatWorn(), "Crown");
    EXPECT_TRUE(buyShown());
    EXPECT_EQ(label(shop().hatsItem.TxtPrice), "800");
    EXPECT_EQ(shop().TotalPricePlayer, unownedShirtOnShow ? 1200 : 800);
    EXPECT_EQ(label(shop()._TotalPricePlayer), unownedShirtOnShow ? "1200" : "800");
    EXPECT_EQ(stored("HatsPlayer"), 0) << "an unowned hat is only tried on";

    press("ButtonHats", 0);
    EXPECT_EQ(hatWorn(), "Bare");
    EXPECT_EQ(playShown(), !unownedShirtOnShow);
    EXPECT_EQ(shop().TotalPricePlayer, unownedShirtOnShow ? 400 : 0);
  }
}

TEST_F(ShopTest, ABalanceEqualToThePriceBuysDownToZeroAndTheItemIsFreeFromThenOn) {
  prefs().setInt(kBalanceKey, 500);
  start();
  press("ButtonSkins", 1);
  press("CheckOnBuy");
  EXPECT_TRUE(shown(shop().BuyNowCanvas));
  EXPECT_FALSE(shown(shop().NotEnoughCanvas));
  press("BuyNowItem");
  EXPECT_EQ(stored(kBalanceKey), 0);
  EXPECT_EQ(label(shop()._totalscore), "0");
  EXPECT_EQ(stored("Fur1"), 1);
  EXPECT_EQ(stored(kSkinKey), 1);
  EXPECT_FALSE(shown(shop().BuyNowCanvas));
  EXPECT_TRUE(playShown());
  EXPECT_EQ(label(shop().skinItem.SkinTxt[1]), "Free");
  EXPECT_FALSE(shown(shop().skinItem.LockSkin[1]));

  press("ButtonSkins", 0);
  press("ButtonSkins", 1);
  EXPECT_EQ(shop().SkinScore, 0);
  EXPECT_EQ(shop().TotalPricePlayer, 0);
  EXPECT_TRUE(playShown());
}

TEST_F(ShopTest, TooLowABalanceNamesTheMissingPointsAndChangesNothing) {
  LogCapture log;
  prefs().setInt(kBalanceKey, 120);
  start();
  press("ButtonHats", 1);
  press("CheckOnBuy");
  EXPECT_TRUE(shown(shop().NotEnoughCanvas));
  EXPECT_FALSE(shown(shop().BuyNowCanvas));
  EXPECT_EQ(label(shop()._RequireScoreInstruction), kNeed180);
  EXPECT_EQ(log.lines().back(), "300");
  EXPECT_EQ(stored(kBalanceKey), 120);
  EXPECT_EQ(stored("Cap"), 0);

  // Closing the panel leaves Buy on show, with the hat still tried on.
  press("CloseCanvas", shop().NotEnoughCanvas);
  EXPECT_FALSE(shown(shop().NotEnoughCanvas));
  EXPECT_TRUE(buyShown());
  EXPECT_EQ(hatWorn(), "Cap");
}

TEST_F(ShopTest, BuyingTheOutfitChargesOnlyItsUnownedItemsAndSavesEverySelectionOnShow) {
  own("Fur2");
  own("Tee1 Shirts");
  prefs().setInt(kBalanceKey, 1000);
  start();
  press("ButtonSkins", 2);
  press("ButtonShirt", 1);
  press("ButtonHats", 1);
  // Something else rewrote a selection key meanwhile: the purchase saves what is on show.
  prefs().setInt(kSkinKey, 0);
  press("CheckOnBuy");
  press("BuyNowItem");
  EXPECT_EQ(stored(kBalanceKey), 700);
  EXPECT_EQ(stored("Cap"), 1);
  EXPECT_EQ(stored("HatsPlayer"), 1);
  EXPECT_EQ(stored(kSkinKey), 2);
  EXPECT_EQ(stored(kShirtKey), 1);
  EXPECT_EQ(stored(kPantKey), 0);
  EXPECT_EQ(label(shop().hatsItem.HatTxt[1]), "Free");
  EXPECT_EQ(label(shop()._TotalPricePlayer), "0");
}

// A purchase is synced to the device at once (an ordinary write stays in the journal until a
// checkpoint), so not even a power cut takes back what was paid for.
TEST_F(ShopTest, APurchaseReachesTheStoreFileAtOnce) {
  SyncedStore file(world());
  prefs().setInt(kBalanceKey, 500);
  start();
  ASSERT_EQ(file.syncedInt(kBalanceKey), std::nullopt) << "an ordinary write is synced already: no test";
  press("ButtonSkins", 1);
  press("CheckOnBuy");
  press("BuyNowItem");
  EXPECT_EQ(file.syncedInt(kBalanceKey), 0);
  EXPECT_EQ(file.syncedInt("Fur1"), 1);
  EXPECT_EQ(file.syncedInt(kSkinKey), 1);
}

// The confirmation panel was opened with enough points, which were spent elsewhere before confirming.
TEST_F(ShopTest, AConfirmationAfterTheBalanceDroppedIsRefusedWithTheNotEnoughPanel) {
  prefs().setInt(kBalanceKey, 300);
  start();
  press("ButtonHats", 1);
  press("CheckOnBuy");
  ASSERT_TRUE(shown(shop().BuyNowCanvas));
  prefs().setInt(kBalanceKey, 120);
  press("BuyNowItem");
  EXPECT_EQ(stored(kBalanceKey), 120);
  EXPECT_EQ(stored("Cap"), 0);
  EXPECT_EQ(stored("HatsPlayer"), 0);
  EXPECT_FALSE(shown(shop().BuyNowCanvas));
  EXPECT_TRUE(shown(shop().NotEnoughCanvas));
  EXPECT_EQ(label(shop()._RequireScoreInstruction), kNeed180);
  EXPECT_EQ(label(shop()._totalscore), "120");
  EXPECT_TRUE(buyShown());
}

TEST_F(ShopTest, AStoredIndexOutsideItsListShowsItemZeroLogsOnceAndKeepsTheKeyUntilThePlayerChooses) {
  LogCapture log;
  prefs().setInt("HatsPlayer", 9);
  prefs().setInt(kShirtKey, -1);
  start();
  EXPECT_EQ(hatWorn(), "Bare");
  EXPECT_EQ(textureOn("LionShirt"), "Fur0");
  EXPECT_TRUE(playShown());
  EXPECT_EQ(log.count("\"HatsPlayer\" holds 9"), 1);
  EXPECT_EQ(log.count("\"ShirtsPlayer\" holds -1"), 1);
  EXPECT_EQ(stored("HatsPlayer"), 9);
  EXPECT_EQ(stored(kShirtKey), -1);

  // Trying on another hat takes off the one worn, hat 0, which is owned: that is the player's choice.
  press("ButtonHats", 2);
  EXPECT_EQ(stored("HatsPlayer"), 0);
  EXPECT_EQ(stored(kShirtKey), -1);
  press("ButtonShirt", 0);
  EXPECT_EQ(stored(kShirtKey), 0);
}

TEST_F(ShopTest, MismatchedListsAndUnknownItemButtonsAreReportedAndChangeNothing) {
  LogCapture log;
  build();
  shop().hatsItem.HatsPrice.pop_back();
  open();
  EXPECT_EQ(log.count("the hat lists (items, prices, price labels, locks) differ in length: 4, 3, 4, 4"), 1);
  press("ButtonHats", 3);  // the hat without a price costs nothing rather than reading past the list
  EXPECT_EQ(hatWorn(), "Halo");
  EXPECT_EQ(shop().HatScore, 0);

  press("ButtonSkins", 7);
  EXPECT_EQ(log.count("there is no item 7 among the 4 fur skins"), 1);
  EXPECT_EQ(shop().skinItem.SkinIndex, 0);
  EXPECT_EQ(textureOn("LionFur"), "Fur0");
}

}  // namespace
}  // namespace mh::test
