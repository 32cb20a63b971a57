#pragma once
// DailyRewards: the daily-reward core of the main menu. Decides which day of the calendar may be
// claimed (one step every 24 hours of its clock, day N followed by day 1), records claims in the
// preferences store ("LastRewardTime", "LastReward", "DebugTime") and announces them. It pays
// nothing: the game menu does. Field and operation names are bound by scene files and the store
// keys by saved games: keep their spelling.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "game/rewards/daily_rewards_core.h"
#include "game/rewards/reward.h"

namespace mh::game {

class DailyRewards : public DailyRewardsCore<DailyRewards> {
 public:
  static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
  static constexpr const char* LAST_REWARD = "LastReward";
  static constexpr const char* DEBUG_TIME = "DebugTime";
  static constexpr const char* FMT = "O";  // ISO 8601 round trip: seven fraction digits and the offset

  std::vector<Reward> rewards;  // one per day, day order; N is its length
  LocalDateTime lastRewardTime;
  int32_t availableReward = 0;  // 0: nothing to claim, else the day that may be claimed
  int32_t lastReward = 0;       // the last day claimed
  bool keepOpen = false;        // keep the calendar shown after its reward pop-up is closed
  Notification<int32_t> onClaimPrize;
  Ticks debugTime{0};  // offset added to the core clock, for trying the calendar out

  static std::string GetLastRewardTimeKey() { return LAST_REWARD_TIME; }
  static std::string GetLastRewardKey() { return LAST_REWARD; }
  static std::string GetDebugTimeKey() { return DEBUG_TIME; }

  void InitializeTimer();
  void LoadDebugTime();
  void CheckRewards();
  void ClaimPrize();
  void Reset();
  // Entry day-1 of the list (day is 1-based); an empty reward for a day the list does not have.
  const Reward& GetReward(int day) const;
  // Time left until the next day opens: negative once it has opened.
  Ticks GetTimeDifference() const;
  // "hh:mm:ss" of the span's hours (0..23, not the total), minutes and seconds components.
  static std::string GetFormattedTime(Ticks span);

  void OnApplicationPause(bool pauseStatus) override;
  void onFirstFrame() override { InitializeTimer(); }

  template <class D>
  static void describe(D& d) {
    describeCore(d);
    d.field("rewards", &DailyRewards::rewards).field("availableReward", &DailyRewards::availableReward);
    d.field("lastReward", &DailyRewards::lastReward).field("keepOpen", &DailyRewards::keepOpen);
    d.op("ClaimPrize", &DailyRewards::ClaimPrize).op("CheckRewards", &DailyRewards::CheckRewards);
    d.op("Reset", &DailyRewards::Reset);
  }

 private:
  // The stored text that did not parse, so a corrupt value is reported once and not every frame.
  std::string reportedCorrupt_;
};

}  // namespace mh::game
