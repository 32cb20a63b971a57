/*
 * Sets up the menu scene that the reward tests run against. The constructor registers the
 * component types and the cell template, stops the clock at a fixed moment and fills the seven-day
 * tables. build() then creates the objects and connects the core, the calendar view and the menu,
 * reading singletonCore and both tables as it goes, so a test changes those before calling it.
 * Afterwards tests step frames and look at the result by object path through text() and shown().
 */
#include "tests/rewards/rewards_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "game/keys/keys.h"
#include "game/register.h"
#include "tests/support/test_support.h"

namespace mh::test {

namespace {

// Creates a child object holding one T and returns the component. The name becomes the last part
// of the path that text() and shown() look up.
template <class T>
T& labelled(World& world, const std::string& name, SceneObject* parent) {
  return world.create(name, parent).add<T>();
}

SceneObject* buildCell(World& world) {
  SceneObject& root = world.create("Cell");
  auto& cell = root.add<game::DailyRewardUI>();
  cell.showRewardName = true;
  cell.textDay = &labelled<Text>(world, "Day", &root);
  cell.textReward = &labelled<Text>(world, "Amount", &root);
  cell.imageRewardBackground = &labelled<Image>(world, "Background", &root);
  Image& picture = labelled<Image>(world, "Picture", &root);
  picture.color = {1, 1, 1, 1};
  cell.imageReward = &picture;
  SceneObject& mark = world.create("Claimed", &root);
  // Starts inactive, so a test that finds the mark active knows it was switched on after the cell
  // was built.
  mark.setActive(false);
  cell.claimedMark = &mark;
  cell.colorClaim = {1.0f, 0.8f, 0.2f, 1};
  return &root;
}

}  // namespace

RewardsTest::RewardsTest() {
  game::registerAllTypes();
  // build() puts the same key into dailyRewardPrefab; the two must match for the view's cells to
  // come from buildCell().
  world.templates().add(kCellTemplate, [](World& w, std::string&) { return buildCell(w); });
  clock().set(at("2026-12-23T10:00:00.0000000+01:00"));
  // A zero marks the day without an amount: day 1 reads amounts[0] = 100 and becomes "Points", day
  // 7 reads amounts[6] = 0 and becomes "Golden Hat", paid as "HatUnlocked".
  const int amounts[] = {100, 150, 200, 250, 300, 400, 0};
  for (int day = 1; day <= 7; ++day) {
    const int amount = amounts[day - 1];
    rewards.push_back({amount ? "Points" : "Golden Hat", amount, TextureRef{amount ? "RewardCoins" : "RewardHat"}});
    payments.push_back({amount ? "TotalScore" : "HatUnlocked", amount, "Day " + std::to_string(day) + " reward"});
  }
}

void RewardsTest::build() {
  // Declared first so that it stays open until the last reference, view->menuC, has been set.
  World::Build batch(world);
  SceneObject& ui = world.create("Menu");
  ui.add<Canvas>();

  SceneObject& rewardsObject = world.create("Rewards");
  core = &rewardsObject.add<game::DailyRewards>();
  core->isSingleton = singletonCore;
  core->rewards = rewards;
  view = &rewardsObject.add<game::DailyRewardsInterface>();

  SceneObject& calendar = world.create("Calendar", &ui);
  view->canvas = &calendar;
  view->dailyRewardPrefab = {kCellTemplate};
  SceneObject& grid = world.create("Grid", &calendar);
  grid.add<GridLayout>();
  view->dailyRewardsGroup = &grid;
  view->textTimeDue = &labelled<Text>(world, "Status", &calendar);
  view->buttonClose = &labelled<Button>(world, "Close", &calendar);
  view->buttonCloseWindow = &labelled<Button>(world, "CloseWindow", &calendar);
  SceneObject& debug = world.create("Debug", &calendar);
  view->panelDebug = &debug;
  view->buttonAdvanceDay = &labelled<Button>(world, "AdvanceDay", &debug);
  view->buttonAdvanceHour = &labelled<Button>(world, "AdvanceHour", &debug);
  view->buttonReset = &labelled<Button>(world, "Reset", &debug);
  SceneObject& popup = world.create("ViewPopup", &calendar);
  popup.setActive(false);
  view->panelReward = &popup;
  view->textReward = &labelled<Text>(world, "Text", &popup);
  view->imageReward = &labelled<Image>(world, "Picture", &popup);
  // Shares its name with the calendar's own button; only the paths Calendar/Close and
  // Calendar/ViewPopup/Close tell them apart.
  view->buttonCloseReward = &labelled<Button>(world, "Close", &popup);

  SceneObject& menuObject = world.create("DailyMenu", &ui);
  menu = &menuObject.add<game::DailyRewardMenu>();
  menu->listC = payments;
  menu->strSpinReward = kSpinKey;
  menu->_TotalScore = &labelled<Text>(world, "Balance", &menuObject);
  menu->GiftNumber = &labelled<Text>(world, "Badge", &menuObject);
  menu->SpinNumber = &labelled<Text>(world, "SpinLabel", &menuObject);
  SceneObject& spin = world.create("SpinButton", &menuObject);
  menu->SpinButton_Func = &spin.add<Button>();
  for (int day = 1; day <= 7; ++day) {
    SceneObject& b = world.create("DayButton" + std::to_string(day), &calendar);
    auto& button = b.add<Button>();
    button.interactable = false;
    b.add<TransformAnimation>().states.push_back({"Pulse", 0.8f, true, Vec3(0.1f), Vec3(0)});
    // Added in day order, since dayButton(day) reads index day - 1.
    menu->_ButtonsToClaim.push_back(&button);
  }
  SceneObject& pop = world.create("RewardPop", &ui);
  pop.setActive(false);
  menu->RewardPop = &pop;
  menu->_rewardIntruction = &labelled<Text>(world, "Text", &pop);
  // The same object as view->canvas, so the menu and the view act on one calendar.
  menu->RewardScroll = &calendar;
  view->menuC = menu;
}

void RewardsTest::frames(int n, float dt) { stepFrames(world, n, dt); }

// Works before build() too, because the prefs belong to the world and not to the menu.
void RewardsTest::storeClaim(int day, LocalDateTime moment) {
  prefs().set(keys::kLastReward, day);
  prefs().set(keys::kLastRewardTime, moment.toIso8601());
}

// A missing object and an object without a Text both give a marker holding the path, so a failed
// comparison shows which path was wrong instead of crashing.
std::string RewardsTest::text(const char* path) const {
  SceneObject* o = world.findPath(path);
  Text* t = o ? o->get<Text>() : nullptr;
  return t ? t->text : "<no label " + std::string(path) + ">";
}

// An inactive ancestor hides the object too, and a path that finds nothing counts as not shown.
bool RewardsTest::shown(const char* path) const {
  SceneObject* o = world.findPath(path);
  return o && o->activeInHierarchy();
}

}  // namespace mh::test
