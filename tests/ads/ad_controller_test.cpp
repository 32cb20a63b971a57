/*
 * Runs the ad controller against a scripted backend and checks what it loads, shows, logs and pays
 * into the balance. A test usually configures the backend, opens a scene, which starts the loads,
 * calls the controller as a button would, and then lets settle() bring the answers in before it
 * checks anything. Results are read from the backend's records, the log, the recorder's list of
 * raised events and the preferences store.
 */
#include <future>

#include "tests/ads/ad_fixture.h"
#include "tests/support/synced_store.h"

namespace mh {
namespace {

using test::AdFixture;
using Setting = TestAdBackend::FormatSetting;
using std::chrono::hours;
using std::chrono::milliseconds;

// Starts from a default Setting, so a test states only what differs; whatever the change leaves
// alone keeps its default.
Setting with(const std::function<void(Setting&)>& change) {
  Setting s;
  change(s);
  return s;
}

TEST_F(AdFixture, StartUpLoadsEveryFullScreenFormatAndABannerOnlyInTheMapScenes) {
  // Scene names are matched with their case: "Jungle" gets a banner and "jungle" does not.
  struct Case {
    const char* scene;
    bool banner;
  } cases[] = {{"Jungle", true}, {"Snow", true}, {"jungle", false}, {"SNOW", false}, {"MainMenu", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    auto fresh = std::make_shared<TestAdBackend>();
    // The fixture's pointer and the network must both move to the new backend, so that each
    // scene's loads are counted from zero.
    backend = fresh;
    network().setBackend(fresh);
    log.clear();
    open(c.scene);
    EXPECT_EQ(log.count("Initialization complete."), 1);
    std::vector<AdFormat> formats;
    for (auto& l : fresh->loads()) {
      formats.push_back(l.format);
      EXPECT_EQ(l.keywords, std::vector<std::string>{"game"});
    }
    // The vectors are compared in order, so this also fixes the order of the requests, with the
    // banner last.
    std::vector<AdFormat> expected{AdFormat::Interstitial, AdFormat::RewardedInterstitial, AdFormat::AppOpen,
                                   AdFormat::Rewarded};
    if (c.banner) expected.push_back(AdFormat::Banner);
    EXPECT_EQ(formats, expected);
    EXPECT_EQ(fresh->bannersOnScreen().size(), c.banner ? 1u : 0u);
    EXPECT_EQ(log.count("Banner ad loaded."), c.banner ? 1 : 0);
  }
}

TEST_F(AdFixture, EachRewardedVideoRewardPaysExactlyOneHundredWhateverTheNetworkSays) {
  for (double amount : {7.0, 1000.0}) {
    SCOPED_TRACE(amount);
    backend->configure(AdFormat::Rewarded, with([&](Setting& s) { s.rewardAmount = amount; }));
    // Each amount starts without a balance: the first video makes it 100 and the second 200,
    // whether the network reports 7 or 1000.
    world.system<Prefs>().deleteKey("TotalScore");
    auto& c = open("MainMenu");
    c.ShowRewardedAd();
    settle();
    EXPECT_EQ(score(), 100);  // from an absent balance
    // A rewarded ad is not reloaded after it has been shown, so the second video needs its own
    // request.
    c.RequestAndLoadRewardedAd();
    settle();
    c.ShowRewardedAd();
    settle();
    EXPECT_EQ(score(), 200);
  }
}

// The video's reward is synced to the device as it is paid (an ordinary write stays in the journal
// until a checkpoint), so not even a power cut takes it back.
TEST_F(AdFixture, ARewardedVideoPaysIntoTheStoreFileAtOnce) {
  test::SyncedStore file(world);
  world.system<Prefs>().setInt("TotalScore", 5);
  auto& c = open("MainMenu");
  // Guards the premise: the 5 written above must not be synced yet, or the final check would prove
  // nothing about the reward. Afterwards the file holds 5 + 100 = 105.
  ASSERT_EQ(file.syncedInt("TotalScore"), std::nullopt) << "an ordinary write is synced already: no test";
  c.ShowRewardedAd();
  settle();
  EXPECT_EQ(file.syncedInt("TotalScore"), 105);
}

TEST_F(AdFixture, TheRewardedInterstitialPaysNothing) {
  auto& c = open("MainMenu");
  c.ShowRewardedInterstitialAd();
  settle();
  EXPECT_EQ(backend->shown(AdFormat::RewardedInterstitial).size(), 1u);
  // No reward was written; a paid one would have made this 100.
  EXPECT_EQ(score(), -1);
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(AdFixture, ASpentRewardedAdIsPassedAgainAndNotReloaded) {
  auto& c = open("MainMenu");
  // Kept to show that the slot still holds the same object after both calls. The second show pays
  // nothing, so the balance stays at 100, and the only load is the one from start-up.
  const auto spent = c.rewardedAd;
  c.ShowRewardedAd();
  settle();
  c.ShowRewardedAd();
  settle();
  EXPECT_EQ(c.rewardedAd, spent);
  EXPECT_EQ(score(), 100);
  EXPECT_EQ(loadsOf(AdFormat::Rewarded), 1);
  EXPECT_EQ(log.count("Rewarded ad failed to show with error: The ad has already been shown."), 1);
}

// The limit is exclusive: 4 h less one second still shows the ad, exactly 4 h does not. The
// simulated clock is moved after the load, so its advance is the ad's age.
TEST_F(AdFixture, TheAppOpenAdShowsOnlyOnAReturnToTheForegroundWhileFresh) {
  struct Case {
    const char* name;
    std::chrono::seconds sinceLoad;
    bool shown;
  } cases[] = {{"just loaded", std::chrono::seconds(1), true},
               {"a second short of 4 h", hours(4) - std::chrono::seconds(1), true},
               {"exactly 4 h", hours(4), false},
               {"a day", hours(24), false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto fresh = std::make_shared<TestAdBackend>();
    backend = fresh;
    network().setBackend(fresh);
    auto& c = open("MainMenu");
    clock().advance(k.sinceLoad);
    log.clear();
    // Focus has to be lost first, as it is the return to the foreground that shows the ad.
    world.system<Platform>().appState().setWindowFocused(false);
    settle();
    EXPECT_EQ(log.count("App State is Background"), 1);
    EXPECT_TRUE(fresh->shown(AdFormat::AppOpen).empty());  // the background only logs
    world.system<Platform>().appState().setWindowFocused(true);
    settle();
    EXPECT_EQ(log.count("App State is Foreground"), 1);
    // A shown ad makes two loads, the one at start-up and its replacement; a stale one leaves the
    // count at 1.
    EXPECT_EQ(fresh->shown(AdFormat::AppOpen).size(), k.shown ? 1u : 0u);
    // Opening it starts the next load at once; a stale ad is kept and nothing is loaded.
    EXPECT_EQ(loadsOf(AdFormat::AppOpen), k.shown ? 2 : 1);
    if (k.shown) {
      EXPECT_NE(c.appOpenAd, nullptr);
    }
  }
}

// Without an ad in the slot, the return to the foreground does not make up for the failed load:
// the count stays at the one request from start-up.
TEST_F(AdFixture, ForegroundWithoutAnAppOpenAdShowsNothingAndLoadsNothing) {
  backend->configure(AdFormat::AppOpen, with([&](Setting& s) { s.fill = TestAdBackend::Fill::NoFill; }));
  auto& c = open("MainMenu");
  EXPECT_EQ(c.appOpenAd, nullptr);
  EXPECT_EQ(log.count("App open ad failed to load with error: No fill."), 1);
  world.system<Platform>().appState().setWindowFocused(false);
  world.system<Platform>().appState().setWindowFocused(true);
  settle();
  EXPECT_TRUE(backend->shown(AdFormat::AppOpen).empty());
  EXPECT_EQ(loadsOf(AdFormat::AppOpen), 1);
}

TEST_F(AdFixture, TheInterstitialReloadsAfterItClosesAndAFailedReloadLeavesItInert) {
  auto& c = open("MainMenu");
  c.ShowInterstitialAd();
  // Set after the first ad has loaded and been asked to show, but before settle(), so the error
  // meets only the reload that follows the close. That makes two loads: one good, one failed.
  backend->configure(AdFormat::Interstitial, with([&](Setting& s) { s.loadError = "Network error."; }));
  settle();
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"opening", "closed"}));
  EXPECT_FALSE(recorder->offMainThread);
  for (const char* line : {"Interstitial ad loaded.", "Interstitial ad opening.", "Interstitial ad closed.",
                           "Interstitial ad failed to load with error: Network error."})
    EXPECT_EQ(log.count(line), 1) << line;
  EXPECT_EQ(loadsOf(AdFormat::Interstitial), 2);
  // The slot still holds the destroyed ad, which cannot show: nothing happens, nothing is logged.
  ASSERT_NE(c.interstitialAd, nullptr);
  EXPECT_TRUE(c.interstitialAd->destroyed());
  log.clear();
  c.ShowInterstitialAd();
  settle();
  // Still the one showing from before; the second call added none.
  EXPECT_EQ(backend->shown(AdFormat::Interstitial).size(), 1u);
  EXPECT_TRUE(log.lines().empty());
  // A later request that succeeds makes it work again.
  backend->configure(AdFormat::Interstitial, Setting{});
  c.RequestAndLoadInterstitialAd();
  settle();
  c.ShowInterstitialAd();
  settle();
  EXPECT_EQ(backend->shown(AdFormat::Interstitial).size(), 2u);
}

// The backend answers with neither an ad nor an error. The interstitial logs a line without a
// reason, while the rewarded ad logs no failure at all.
TEST_F(AdFixture, AnInterstitialLoadWithNeitherAdNorErrorIsLogged) {
  backend->configure(AdFormat::Interstitial, with([&](Setting& s) { s.fill = TestAdBackend::Fill::Nothing; }));
  backend->configure(AdFormat::Rewarded, with([&](Setting& s) { s.fill = TestAdBackend::Fill::Nothing; }));
  open("MainMenu");
  EXPECT_EQ(log.count("Interstitial ad failed to load."), 1);
  EXPECT_EQ(log.count("Rewarded ad failed"), 0);
}

TEST_F(AdFixture, LoadFailuresAreLoggedPerFormat) {
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial, AdFormat::AppOpen,
                     AdFormat::Banner})
    backend->configure(f, with([&](Setting& s) { s.loadError = "boom"; }));
  // A map scene is needed here, since the banner is requested only there and its failure is
  // checked too.
  open("Jungle");
  for (const char* line :
       {"Interstitial ad failed to load with error: boom", "Rewarded ad failed to load with error: boom",
        "Rewarded intersitial ad failed to load with error: boom", "App open ad failed to load with error: boom",
        "Banner ad failed to load with error: boom"})
    EXPECT_EQ(log.count(line), 1) << line;
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"failed"});  // only the banner raises a list
}

// A refused show raises no event, starts no reload and pays nothing, so the load count stays at 1
// and the balance stays unwritten.
TEST_F(AdFixture, ShowFailuresAreOnlyLogged) {
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial})
    backend->configure(f, with([&](Setting& s) { s.showError = "not now"; }));
  auto& c = open("MainMenu");
  c.ShowInterstitialAd();
  c.ShowRewardedAd();
  c.ShowRewardedInterstitialAd();
  settle();
  for (const char* line :
       {"Interstitial ad failed to show with error: not now", "Rewarded ad failed to show with error: not now",
        "Rewarded intersitial ad failed to show with error: not now"})
    EXPECT_EQ(log.count(line), 1) << line;
  EXPECT_TRUE(recorder->heard.empty());
  EXPECT_EQ(loadsOf(AdFormat::Interstitial), 1);
  EXPECT_EQ(score(), -1);
}

TEST_F(AdFixture, OfTwoLoadsInFlightTheLastCallbackWins) {
  auto& c = open("MainMenu");
  // The latencies apply to the next two requests in order: #2 takes 150 ms and #3 none. So #3
  // fills the slot first and #2 then replaces it, which is why the later check expects #2 although
  // it was requested earlier.
  backend->configure(AdFormat::Rewarded, with([](Setting& s) { s.latencies = {milliseconds(150), milliseconds(0)}; }));
  c.RequestAndLoadRewardedAd();  // load #2, answered last
  c.RequestAndLoadRewardedAd();  // load #3, answered first
  settle();
  ASSERT_NE(c.rewardedAd, nullptr);
  EXPECT_EQ(c.rewardedAd->creative(), "test Rewarded #2");
  EXPECT_FALSE(c.rewardedAd->destroyed());
}

TEST_F(AdFixture, ASecondBannerRequestDestroysTheFirstBanner) {
  auto& c = open("Jungle");
  const auto first = c.bannerView;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(backend->bannersOnScreen(), std::vector<int>{first->serial()});
  c.RequestBannerAd();
  // Checked before settle(): the old banner goes at the request itself, not when the new one
  // arrives, so two banners are never on screen together.
  EXPECT_TRUE(first->destroyed());
  settle();
  EXPECT_EQ(backend->bannersOnScreen(), std::vector<int>{c.bannerView->serial()});
  EXPECT_EQ(log.count("Requesting Banner ad."), 2);
  c.DestroyBannerAd();
  EXPECT_TRUE(backend->bannersOnScreen().empty());
  EXPECT_NE(c.bannerView, nullptr);  // the reference stays
}

TEST_F(AdFixture, NothingReachesAControllerThatHasGoneButItsRewardIsPaid) {
  auto& c = open("MainMenu");
  // Hold the network's thread so that the controller is gone before any answer comes.
  std::promise<void> gate;
  // The network's thread waits here until set_value. The future is shared because a plain
  // std::future cannot be copied, and neither could a lambda that holds one.
  network().thread().post([opened = gate.get_future().share()] { opened.wait(); });
  c.ShowRewardedAd();
  c.ShowInterstitialAd();
  // The removal and a step both come before the gate opens, so the answers to the two shows find
  // no controller. The balance still reaches 100, so paying the reward must not depend on the
  // controller being alive.
  world.remove(*world.find("Ads"));
  world.step(1.0f / 60);
  gate.set_value();
  settle();
  EXPECT_EQ(score(), 100);
  // The interstitial's close would reload for the controller; with it gone, nothing loads.
  EXPECT_EQ(loadsOf(AdFormat::Interstitial), 1);
  // App-state changes no longer reach it either.
  log.clear();
  world.system<Platform>().appState().setWindowFocused(false);
  settle();
  EXPECT_EQ(log.count("App State is"), 0);
}

TEST_F(AdFixture, TheInspectorOpensAndTheConsentFormLeadsBackWithTheAnswerKept) {
  // A minimal consent scene with only the form, enough for LoadConsentScene to have somewhere to
  // go.
  world.scenes().add("Consent", [](World& w, std::string&) {
    w.create("Form").add<game::AdConsent>();
    return true;
  });
  auto& c = open("MainMenu");
  c.OpenAdInspector();
  settle();
  EXPECT_EQ(backend->inspectorsOpened(), 1);
  // Declining comes first, so the second pass also shows a stored 0 being replaced by 1. The
  // default of -1 in the check keeps a missing answer apart from a refusal.
  for (bool accept : {false, true}) {
    SCOPED_TRACE(accept);
    world.find("Ads")->get<game::AdController>()->LoadConsentScene();  // the menu's controller of the moment
    // The scene change is checked only after a step, both on the way to the form and on the way
    // back.
    world.step(1.0f / 60);
    ASSERT_EQ(world.sceneName(), "Consent");
    auto* form = world.find("Form")->get<game::AdConsent>();
    accept ? form->Accept() : form->Decline();
    world.step(1.0f / 60);
    EXPECT_EQ(world.sceneName(), "MainMenu");
    EXPECT_EQ(world.system<Prefs>().getInt("AdConsent", -1), accept ? 1 : 0);
  }
}

}  // namespace
}  // namespace mh
