/*
 * Pays out daily rewards and keeps the menu's labels and buttons in step with the preferences
 * store. When the calendar view finds a day open it stores that day and calls GetButtonActivted,
 * which lights the matching button. UpdateOnClaim then pays, has the core record the claim and
 * grants the spin, and onClaimedRewardFunc puts the button and pop-up away. The store holds the
 * lasting values; the number fields here are copies read back from it.
 */
#include "game/rewards/daily_reward_menu.h"

#include "engine/anim/transform_animation.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/main_menu.h"
#include "game/keys/keys.h"
#include "game/rewards/daily_rewards.h"
#include "game/rewards/daily_rewards_interface.h"

namespace mh::game {

namespace {

void show(const Handle<SceneObject>& object, bool on) {
  if (SceneObject* o = object.get()) o->setActive(on);
}
void showText(const Handle<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

// A button's attention animation: the first state of the motion on its object.
void animate(Button& button, bool on) {
  TransformAnimation* motion = button.object().get<TransformAnimation>();
  if (!motion) return;
  if (!on)
    motion->stop();
  else if (!motion->states.empty())
    motion->play(motion->states.front().name);
}

// Returns the first match in root order, or null. Roots being removed are skipped because a second
// DailyRewards core removes its own object on creation, and the menu must not hold on to that one.
template <class T>
T* findInScene(World& world) {
  for (SceneObject* root : world.roots())
    if (!root->removing())
      if (T* found = root->getInChildren<T>(true)) return found;
  return nullptr;
}

}  // namespace

void DailyRewardMenu::onCreated() {
  // The first menu created keeps the slot; a later one does not replace it while the handle is
  // set.
  if (!ins) ins = this;
  showText(GiftNumber, "");
}

void DailyRewardMenu::onFirstFrame() {
  dailyRewards = findInScene<DailyRewards>(world());
  dd = findInScene<DailyRewardsInterface>(world());
  CurrentButtonIndex = world().system<Prefs>().get(keys::kCurrentDay);
  SpinReward = world().system<Prefs>().getInt(strSpinReward);
  ShowSpinPanel(false);
  // Only 1 and 0 are acted on: any other stored value leaves the spin button as the scene set it.
  if (SpinReward == 1) GetSpinButton(true, "Free spin=1");
  if (SpinReward == 0) FuncSpinCollectBtn();
  UpdateScoreTxt();
}

// Days count from 1 and the list from 0, so day 1 is element 0. Day 0 or a day past the end gives
// null, which callers must check.
Button* DailyRewardMenu::dayButton(int day) const {
  return day >= 1 && day <= int(_ButtonsToClaim.size()) ? _ButtonsToClaim[size_t(day - 1)].get() : nullptr;
}

const DailyRewardMenu::NewReward* DailyRewardMenu::entry(int day) const {
  return day >= 1 && day <= int(listC.size()) ? &listC[size_t(day - 1)] : nullptr;
}

void DailyRewardMenu::setSpinFlag(int value) {
  Prefs& prefs = world().system<Prefs>();
  prefs.setInt(strSpinReward, value);
  SpinReward = prefs.getInt(strSpinReward);
}

void DailyRewardMenu::UpdateOnClaim() {
  const NewReward* e = entry(CurrentButtonIndex);
  // Pays only for a day the core has open: a second tap before the pop-up is closed claims nothing
  // and so pays nothing either.
  DailyRewards* core = dailyRewards.get();
  if (!e || !core || core->availableReward <= 0) return;
  Prefs& prefs = world().system<Prefs>();
  // Points add up, so 50 on a balance of 200 gives 250. Any other unit is itself the store key of
  // a flag set to 1, and the reward amount is not used.
  if (e->unit == keys::kTotalScore.name) {
    TotalScore = prefs.add(keys::kTotalScore, e->reward);
  } else {
    prefs.setInt(e->unit, 1);
  }
  UpdateScoreTxt();
  // Must follow the payment: it makes the core record the claim, after which availableReward drops
  // to 0 and the check above turns further calls away.
  ShowPopRewardFunc();
  setSpinFlag(1);
  GetSpinButton(true, "Free spin=1");
  prefs.save();  // a claimed reward goes to the device now, so not even a power cut loses it
}

void DailyRewardMenu::ShowPopRewardFunc() {
  if (DailyRewards* core = dailyRewards.get()) core->ClaimPrize();
  if (DailyRewardsInterface* view = dd.get()) {
    view->readyToClaim = false;
    view->UpdateUI();  // the claimed day looks claimed at once
  }
  if (const NewReward* e = entry(CurrentButtonIndex)) showText(_rewardIntruction, e->_rewardIntruction);
  show(RewardPop, true);
}

void DailyRewardMenu::onClaimedRewardFunc() {
  showText(GiftNumber, "");
  show(RewardPop, false);
  show(RewardScroll, false);
  if (Button* button = dayButton(CurrentButtonIndex)) {
    button->interactable = false;
    animate(*button, false);
    // Stopping the motion may leave the button at a scale from mid-animation, so it is set back to
    // full size.
    button->transform().setLocalScale(Vec3(1));
  }
}

void DailyRewardMenu::GetButtonActivted() {
  // The calendar view writes this key just before calling here, so the index names the day now
  // open.
  CurrentButtonIndex = world().system<Prefs>().get(keys::kCurrentDay);
  if (Button* button = dayButton(CurrentButtonIndex)) {
    button->interactable = true;
    animate(*button, true);
  }
  showText(GiftNumber, "1");
}

void DailyRewardMenu::ShowSpinPanel(bool yes) {
  show(spinBackGround, yes);
  show(SpinnerWhel, yes);
  if (MainMenu* main = MainMenu::ins.get()) show(main->MainPanel, !yes);
}

void DailyRewardMenu::GetSpinButton(bool yes, const std::string& text) {
  if (Button* button = SpinButton_Func.get()) {
    button->interactable = yes;
    animate(*button, yes);
  }
  showText(SpinNumber, text);
}

void DailyRewardMenu::FuncSpinCollectBtn() {
  setSpinFlag(0);
  GetSpinButton(false, "Free spin=0");
}

void DailyRewardMenu::UpdateScoreTxt() {
  TotalScore = world().system<Prefs>().get(keys::kTotalScore);
  showText(_TotalScore, std::to_string(TotalScore));
}

void DailyRewardMenu::OnWatchVideo() {
  world().system<Prefs>().add(keys::kTotalScore, 100);
  world().system<Prefs>().save();  // a reward: to the device now
  UpdateScoreTxt();
}

void DailyRewardMenu::GetGiftFunc(const std::string& text) { showText(GiftNumber, text); }

}  // namespace mh::game
