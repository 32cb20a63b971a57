#pragma once
// DailyRewardsInterface: the calendar view of the daily rewards. Builds one day cell per reward
// from a cell template, colours the cells, shows "Claim your reward of Day n" while a day is open
// or counts down to the next one, pops up what the core's claim gave, and tells the game menu which
// day is open (through "CurrentDay"). Lives on the core's own scene object and ticks its clock.
// The debug panel shows only with `isDebug` or while the game runs with its developer options.
// Field and operation names are bound by scene files: keep their spelling.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/refs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/rewards/daily_reward_ui.h"

namespace mh::game {

class DailyRewards;
class DailyRewardMenu;

class DailyRewardsInterface : public Component {
 public:
  Handle<SceneObject> canvas;
  TemplateRef dailyRewardPrefab;
  bool isDebug = false;
  Handle<SceneObject> panelDebug;
  Handle<Button> buttonAdvanceDay;
  Handle<Button> buttonAdvanceHour;
  Handle<Button> buttonReset;
  Handle<Button> buttonReloadScene;
  Handle<SceneObject> panelReward;
  Handle<Text> textReward;
  Handle<Button> buttonCloseReward;
  Handle<Image> imageReward;
  Handle<Button> buttonClaim;
  Handle<Button> buttonClose;
  Handle<Button> buttonCloseWindow;
  Handle<Text> textTimeDue;
  Handle<SceneObject> dailyRewardsGroup;
  Handle<ScrollView> scrollRect;
  bool readyToClaim = false;
  std::vector<Handle<DailyRewardUI>> dailyRewardsUI;
  Handle<DailyRewards> dailyRewards;
  Handle<DailyRewardMenu> menuC;

  void InitializeDailyRewardsUI();
  void UpdateUI();
  void CheckTimeDifference();
  void OnClaimPrize(int day);
  void OnInitialize(bool error, const std::string& errorMessage);

  // The handlers the view binds to its buttons at start.
  void OnButtonClaim();
  void OnButtonCloseReward();
  void OnButtonClose();
  void OnButtonAdvanceDay();
  void OnButtonAdvanceHour();
  void OnButtonReset();
  void OnButtonReloadScene() {}

  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onFirstFrame() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("canvas", &DailyRewardsInterface::canvas)
        .field("dailyRewardPrefab", &DailyRewardsInterface::dailyRewardPrefab);
    d.field("isDebug", &DailyRewardsInterface::isDebug).field("panelDebug", &DailyRewardsInterface::panelDebug);
    d.field("buttonAdvanceDay", &DailyRewardsInterface::buttonAdvanceDay);
    d.field("buttonAdvanceHour", &DailyRewardsInterface::buttonAdvanceHour);
    d.field("buttonReset", &DailyRewardsInterface::buttonReset);
    d.field("buttonReloadScene", &DailyRewardsInterface::buttonReloadScene);
    d.field("panelReward", &DailyRewardsInterface::panelReward).field("textReward", &DailyRewardsInterface::textReward);
    d.field("buttonCloseReward", &DailyRewardsInterface::buttonCloseReward);
    d.field("imageReward", &DailyRewardsInterface::imageReward)
        .field("buttonClaim", &DailyRewardsInterface::buttonClaim);
    d.field("buttonClose", &DailyRewardsInterface::buttonClose);
    d.field("buttonCloseWindow", &DailyRewardsInterface::buttonCloseWindow);
    d.field("textTimeDue", &DailyRewardsInterface::textTimeDue);
    d.field("dailyRewardsGroup", &DailyRewardsInterface::dailyRewardsGroup);
    d.field("scrollRect", &DailyRewardsInterface::scrollRect)
        .field("readyToClaim", &DailyRewardsInterface::readyToClaim);
    d.field("menuC", &DailyRewardsInterface::menuC);
    d.op("UpdateUI", &DailyRewardsInterface::UpdateUI).op("OnClaimPrize", &DailyRewardsInterface::OnClaimPrize);
    d.op("OnButtonClaim", &DailyRewardsInterface::OnButtonClaim);
    d.op("OnButtonCloseReward", &DailyRewardsInterface::OnButtonCloseReward);
    d.op("OnButtonClose", &DailyRewardsInterface::OnButtonClose);
    d.op("OnButtonAdvanceDay", &DailyRewardsInterface::OnButtonAdvanceDay);
    d.op("OnButtonAdvanceHour", &DailyRewardsInterface::OnButtonAdvanceHour);
    d.op("OnButtonReset", &DailyRewardsInterface::OnButtonReset);
    d.op("OnButtonReloadScene", &DailyRewardsInterface::OnButtonReloadScene);
  }

 private:
  void bind(const Handle<Button>& button, const char* operation);
  void showDebugPanel();
  int claimSubscription_ = 0;
  int initSubscription_ = 0;
};

}  // namespace mh::game
