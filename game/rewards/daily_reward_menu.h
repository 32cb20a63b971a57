#pragma once
// DailyRewardMenu: the main menu's side of the daily rewards. Its day buttons claim the open day
// (the calendar view names it in "CurrentDay"), pay the day's points into "TotalScore" or set the
// day's unlock flag, show the reward pop-up and grant one free spin of the prize wheel; it also
// keeps the balance label, the gift badge and the spin button. The core and the view decide; this
// pays. Field and operation names are bound by scene files: keep their spelling.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace mh::game {

class DailyRewards;
class DailyRewardsInterface;

class DailyRewardMenu : public Component {
 public:
  struct NewReward {
    std::string unit;               // "TotalScore" for points, else the key of an unlock flag
    int32_t reward = 0;             // points paid when unit is "TotalScore"
    std::string _rewardIntruction;  // text of the reward pop-up

    template <class D>
    static void describe(D& d) {
      d.field("unit", &NewReward::unit).field("reward", &NewReward::reward);
      d.field("_rewardIntruction", &NewReward::_rewardIntruction);
    }
  };

  static inline Handle<DailyRewardMenu> ins;

  Handle<DailyRewards> dailyRewards;
  Handle<DailyRewardsInterface> dd;
  std::vector<NewReward> listC;
  int32_t CurrentButtonIndex = 0;
  int32_t TotalScore = 0;
  int32_t SpinReward = 0;
  Handle<Text> _TotalScore;
  Handle<Text> _rewardIntruction;
  Handle<Text> GiftNumber;
  Handle<Text> SpinNumber;
  std::vector<Handle<Button>> _ButtonsToClaim;
  Handle<SceneObject> RewardPop;
  Handle<SceneObject> RewardScroll;
  Handle<Button> SpinButton_Func;
  Handle<SceneObject> spinBackGround;
  Handle<SceneObject> SpinnerWhel;
  std::string strSpinReward;

  void UpdateOnClaim();
  void onClaimedRewardFunc();
  void GetButtonActivted();
  void ShowSpinPanel(bool yes);
  void GetSpinButton(bool yes, const std::string& text);
  void FuncSpinCollectBtn();
  void UpdateScoreTxt();
  void OnWatchVideo();
  void GetGiftFunc(const std::string& text);
  void ShowPopRewardFunc();

  void onCreated() override;
  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("dailyRewards", &DailyRewardMenu::dailyRewards).field("dd", &DailyRewardMenu::dd);
    d.field("listC", &DailyRewardMenu::listC).field("CurrentButtonIndex", &DailyRewardMenu::CurrentButtonIndex);
    d.field("TotalScore", &DailyRewardMenu::TotalScore).field("SpinReward", &DailyRewardMenu::SpinReward);
    d.field("_TotalScore", &DailyRewardMenu::_TotalScore)
        .field("_rewardIntruction", &DailyRewardMenu::_rewardIntruction);
    d.field("GiftNumber", &DailyRewardMenu::GiftNumber).field("SpinNumber", &DailyRewardMenu::SpinNumber);
    d.field("_ButtonsToClaim", &DailyRewardMenu::_ButtonsToClaim).field("RewardPop", &DailyRewardMenu::RewardPop);
    d.field("RewardScroll", &DailyRewardMenu::RewardScroll).field("SpinButton_Func", &DailyRewardMenu::SpinButton_Func);
    d.field("spinBackGround", &DailyRewardMenu::spinBackGround).field("SpinnerWhel", &DailyRewardMenu::SpinnerWhel);
    d.field("strSpinReward", &DailyRewardMenu::strSpinReward);
    d.op("UpdateOnClaim", &DailyRewardMenu::UpdateOnClaim)
        .op("onClaimedRewardFunc", &DailyRewardMenu::onClaimedRewardFunc);
    d.op("GetButtonActivted", &DailyRewardMenu::GetButtonActivted).op("ShowSpinPanel", &DailyRewardMenu::ShowSpinPanel);
    d.op("FuncSpinCollectBtn", &DailyRewardMenu::FuncSpinCollectBtn)
        .op("UpdateScoreTxt", &DailyRewardMenu::UpdateScoreTxt);
    d.op("OnWatchVideo", &DailyRewardMenu::OnWatchVideo).op("GetGiftFunc", &DailyRewardMenu::GetGiftFunc);
    d.op("ShowPopRewardFunc", &DailyRewardMenu::ShowPopRewardFunc);
  }

 private:
  Button* dayButton(int day) const;
  const NewReward* entry(int day) const;
  void setSpinFlag(int value);
};

}  // namespace mh::game
