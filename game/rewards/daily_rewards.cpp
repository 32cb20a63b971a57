#include "game/rewards/daily_rewards.h"

#include <chrono>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/keys/keys.h"

namespace mh::game {

using namespace std::chrono;

namespace {

constexpr int64_t kTicksPerHour = int64_t(3600) * 10'000'000;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

}  // namespace

void DailyRewards::InitializeTimer() {
  InitializeDate();
  if (isErrorConnect) {
    onInitialize.raise(true, errorMessage);
    return;
  }
  LoadDebugTime();
  CheckRewards();
  onInitialize.raise(false, "");
}

void DailyRewards::LoadDebugTime() {
  debugTime = Ticks(int64_t(world().system<Prefs>().get(keys::kDebugTime)) * kTicksPerHour);
}

void DailyRewards::CheckRewards() {
  Prefs& prefs = world().system<Prefs>();
  const std::string stored = prefs.get(keys::kLastRewardTime);
  lastReward = prefs.get(keys::kLastReward);
  if (stored.empty()) {
    availableReward = 1;
    return;
  }
  const auto parsed = LocalDateTime::parseIso8601(stored);
  const int n = int(rewards.size());
  if (!parsed || lastReward < 0 || lastReward > n) {
    // A value this game never writes: count it as no claim at all, so day 1 opens and the next
    // claim writes good values over it.
    const std::string what = !parsed ? "\"" + stored + "\"" : "last day " + std::to_string(lastReward);
    if (reportedCorrupt_ != what)
      Log::line(" The stored last reward (" + what + ") is not readable; counting it as never claimed.");
    reportedCorrupt_ = what;
    availableReward = 1;
    lastReward = 0;
    return;
  }
  lastRewardTime = *parsed;

  const Ticks diff = (now + debugTime) - lastRewardTime;
  Log::line(" Last claim was " + std::to_string(diff.count() / kTicksPerHour) + " hours ago.");
  // A last claim lying in the future (the clock was set back) counts like one in the past.
  const int64_t days = (diff.count() < 0 ? -diff.count() : diff.count()) / kTicksPerDay;
  if (days == 0) {
    availableReward = 0;
  } else if (days == 1) {
    if (lastReward == n) {
      availableReward = 1;
      lastReward = 0;  // the cycle starts again; the store keeps N until the next claim
    } else {
      availableReward = lastReward + 1;
      Log::line(" Player can claim prize " + std::to_string(availableReward));
    }
  } else {
    // A missed day breaks the streak: day 1 opens again, and the next claim counts down as usual.
    availableReward = 1;
    lastReward = 0;
    Log::line(" Player can claim prize 1 (a day was missed)");
  }
}

void DailyRewards::ClaimPrize() {
  if (availableReward == 0) Log::line("Error! The player is trying to claim the same reward twice.");
  if (availableReward > 0) {
    onClaimPrize.raise(availableReward);
    Log::line(" Reward [" + GetReward(availableReward).describeText() + "] Claimed!");
    Prefs& prefs = world().system<Prefs>();
    prefs.set(keys::kLastReward, availableReward);
    prefs.set(keys::kLastRewardTime, (now + debugTime).toIso8601());
    prefs.set(keys::kDebugTime, int32_t(debugTime.count() / kTicksPerHour));
  }
  CheckRewards();
}

void DailyRewards::Reset() {
  Prefs& prefs = world().system<Prefs>();
  prefs.remove(keys::kLastReward);
  prefs.remove(keys::kLastRewardTime);
  prefs.remove(keys::kDebugTime);
}

const Reward& DailyRewards::GetReward(int day) const {
  static const Reward none;
  return day >= 1 && day <= int(rewards.size()) ? rewards[size_t(day - 1)] : none;
}

Ticks DailyRewards::GetTimeDifference() const { return (lastRewardTime + Ticks(kTicksPerDay)) - (now + debugTime); }

std::string DailyRewards::GetFormattedTime(Ticks span) {
  const int64_t totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  const int64_t h = (totalSeconds / 3600) % 24, m = (totalSeconds / 60) % 60, s = totalSeconds % 60;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(h), static_cast<long long>(m),
                static_cast<long long>(s));
  return buf;
}

void DailyRewards::OnApplicationPause(bool pauseStatus) {
  if (!isInitialized) return;
  if (!pauseStatus) RefreshTime();
  CheckRewards();
}

}  // namespace mh::game
