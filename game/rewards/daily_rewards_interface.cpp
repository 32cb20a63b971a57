/*
 * Draws the daily-reward calendar and drives the core that sits on the same object. It builds one
 * cell per day, ticks the core's clock each frame and shows either the open day or a countdown to
 * the next. UpdateUI is the central step: it has the core re-evaluate the day, then sets cells,
 * buttons and readyToClaim from the answer. While readyToClaim is false, the frame loop watches
 * the countdown and calls UpdateUI once it runs out. The core's notifications open the calendar
 * and the reward pop-up.
 */
#include "game/rewards/daily_rewards_interface.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/keys/keys.h"
#include "game/rewards/daily_reward_menu.h"
#include "game/rewards/daily_rewards.h"

namespace mh::game {

namespace {

void show(const Handle<SceneObject>& object, bool on) {
  if (SceneObject* o = object.get()) o->setActive(on);
}
template <class C>
void show(const Handle<C>& component, bool on) {
  if (C* c = component.get()) c->object().setActive(on);
}

// The earliest moment there is: a last claim that long ago has always expired.
LocalDateTime smallestDateTime() { return *LocalDateTime::fromLocal(1, 1, 1, 0, 0, 0, std::chrono::minutes(0)); }

constexpr int64_t kTicksPerHour = int64_t(3600) * 10'000'000;

}  // namespace

void DailyRewardsInterface::onCreated() {
  show(canvas, false);
  // onEnabled subscribes through this handle, so it has to be set first; without a core on this
  // object most methods here return early.
  dailyRewards = object().get<DailyRewards>();
}

void DailyRewardsInterface::onEnabled() {
  DailyRewards* core = dailyRewards.get();
  if (!core) return;
  // The callbacks hold a handle instead of a raw pointer, so one that fires after the view is gone
  // finds null and does nothing.
  Handle<DailyRewardsInterface> self(this);
  claimSubscription_ = core->onClaimPrize.subscribe([self](int32_t day) {
    if (DailyRewardsInterface* view = self.get()) view->OnClaimPrize(day);
  });
  initSubscription_ = core->onInitialize.subscribe([self](bool error, const std::string& message) {
    if (DailyRewardsInterface* view = self.get()) view->OnInitialize(error, message);
  });
}

void DailyRewardsInterface::onDisabled() {
  DailyRewards* core = dailyRewards.get();
  if (!core) return;
  core->onClaimPrize.unsubscribe(claimSubscription_);
  core->onInitialize.unsubscribe(initSubscription_);
}

void DailyRewardsInterface::onFirstFrame() {
  InitializeDailyRewardsUI();
  showDebugPanel();
  show(buttonClose, false);
  bind(buttonClaim, "OnButtonClaim");
  bind(buttonCloseReward, "OnButtonCloseReward");
  bind(buttonClose, "OnButtonClose");
  bind(buttonCloseWindow, "OnButtonClose");
  bind(buttonAdvanceDay, "OnButtonAdvanceDay");
  bind(buttonAdvanceHour, "OnButtonAdvanceHour");
  bind(buttonReset, "OnButtonReset");
  bind(buttonReloadScene, "OnButtonReloadScene");
  UpdateUI();
}

void DailyRewardsInterface::bind(const Handle<Button>& button, const char* operation) {
  // Handlers are bound by operation name, so renaming one means changing its string in
  // onFirstFrame too. The binding is appended, which keeps those the scene already put on the
  // button.
  if (Button* b = button.get()) b->onClick.push_back(Binding{&object(), "DailyRewardsInterface", operation, {}});
}

// The debug panel is a developer's tool: a player's menu never shows it unless the scene asks.
void DailyRewardsInterface::showDebugPanel() {
  SceneObject* panel = panelDebug.get();
  if (!panel) return;
  const bool wanted = isDebug || world().system<Platform>().developerOptions();
  // This runs every frame, so the panel is touched only when its state has to change.
  if (panel->activeSelf() != wanted) panel->setActive(wanted);
}

void DailyRewardsInterface::InitializeDailyRewardsUI() {
  DailyRewards* core = dailyRewards.get();
  if (!core) return;
  for (int day = 1; day <= int(core->rewards.size()); ++day) {
    SceneObject* copy = world().instantiate(dailyRewardPrefab, Vec3(0), Quat(1, 0, 0, 0));
    if (!copy) return;  // the template's own fault is already in the log
    DailyRewardUI* cell = copy->getInChildren<DailyRewardUI>(true);
    // Every copy comes from the same template, so the first one without a cell ends the loop
    // instead of logging the same fault for each day.
    if (!cell) {
      Log::line("The day cell template " + dailyRewardPrefab.path + " has no DailyRewardUI");
      world().remove(*copy);
      return;
    }
    copy->setParent(dailyRewardsGroup.get(), false);
    copy->transform().setLocalScale(Vec3(1));
    cell->day = day;
    cell->reward = core->GetReward(day);
    cell->Initialize();
    dailyRewardsUI.push_back(cell);
  }
}

void DailyRewardsInterface::UpdateUI() {
  DailyRewards* core = dailyRewards.get();
  if (!core) return;
  // The core's values must be fresh before they are read: a claim, a debug step or the passing of
  // time may have changed the open day.
  core->CheckRewards();
  const int available = core->availableReward, last = core->lastReward;
  bool open = false;
  for (const Handle<DailyRewardUI>& handle : dailyRewardsUI) {
    DailyRewardUI* cell = handle.get();
    if (!cell) continue;
    // The open day is tested first, then the claimed ones. With day 4 open and 3 the last claimed,
    // cells 1 to 3 are claimed, 4 is available and 5 onwards are not. Once day 4 is claimed,
    // available is 0 and cells 1 to 4 are claimed. When the cycle restarts the core reports last
    // as 0, so no cell stays claimed.
    if (cell->day == available) {
      cell->state = DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE;
      open = true;
    } else if (cell->day <= last) {
      cell->state = DailyRewardUI::DailyRewardState::CLAIMED;
    } else {
      cell->state = DailyRewardUI::DailyRewardState::UNCLAIMED_UNAVAILABLE;
    }
    cell->Refresh();
  }
  // Without cells (none built yet, or an empty list) the core's word alone says whether a day is open.
  if (dailyRewardsUI.empty()) open = available > 0;

  show(buttonClaim, open);
  show(buttonClose, !open);
  readyToClaim = open;
  if (!open) return;
  if (Text* status = textTimeDue.get()) status->text = "Claim your reward of Day " + std::to_string(available);
  // Stored before the menu is called, because GetButtonActivted reads the day back from this key.
  world().system<Prefs>().set(keys::kCurrentDay, available);
  if (DailyRewardMenu* menu = menuC.get()) menu->GetButtonActivted();
  Log::line("Entered Prie Get Now");
}

void DailyRewardsInterface::onFrame() {
  showDebugPanel();
  // The core does not tick itself; its clock advances here, before the countdown is worked out
  // from it.
  if (DailyRewards* core = dailyRewards.get()) core->TickTime();
  CheckTimeDifference();
}

void DailyRewardsInterface::CheckTimeDifference() {
  if (readyToClaim) return;
  DailyRewards* core = dailyRewards.get();
  if (!core) return;
  const Ticks t = core->GetTimeDifference();
  // A claim made 10 hours ago leaves "14:00:00" on the label. At exactly 24 hours the difference
  // is 0, which falls through to UpdateUI.
  if (t > Ticks(0)) {
    if (Text* status = textTimeDue.get())
      status->text = "Come back in " + DailyRewards::GetFormattedTime(t) + " for your next reward";
    return;
  }
  // Only provisional: UpdateUI sets the flag again from the core's answer, so if no day turns out
  // to be open the countdown check carries on next frame.
  readyToClaim = true;
  UpdateUI();
}

// Raised by the core on its first frame. This may come before the cells are built, in which case
// UpdateUI goes by the core's word alone and onFirstFrame calls it again later.
void DailyRewardsInterface::OnInitialize(bool error, const std::string&) {
  if (error) return;
  DailyRewards* core = dailyRewards.get();
  if (!core) return;
  const bool keepOpen = core->keepOpen;
  const int available = core->availableReward;
  UpdateUI();
  if (available > 0 || keepOpen) show(canvas, true);
  CheckTimeDifference();
}

// ClaimPrize raises this before it records the claim, so the day comes from the argument and not
// from the core's lastReward.
void DailyRewardsInterface::OnClaimPrize(int day) {
  DailyRewards* core = dailyRewards.get();
  if (!core) return;
  show(panelReward, true);
  const Reward& r = core->GetReward(day);
  if (Image* image = imageReward.get()) image->sprite = r.sprite;
  if (Text* label = textReward.get())
    label->text =
        r.reward >= 1 ? "You got " + std::to_string(r.reward) + " " + r.unit + "!" : "You got " + r.unit + "!";
}

void DailyRewardsInterface::OnButtonClaim() {
  if (DailyRewards* core = dailyRewards.get()) core->ClaimPrize();
  world().system<Prefs>().save();  // a claimed reward goes to the device now
  readyToClaim = false;
  UpdateUI();
}

void DailyRewardsInterface::OnButtonCloseReward() {
  show(panelReward, false);
  DailyRewards* core = dailyRewards.get();
  // The calendar closes along with the pop-up unless the core asks to keep it open; without a core
  // it closes too.
  show(canvas, core && core->keepOpen);
}

void DailyRewardsInterface::OnButtonClose() { show(canvas, false); }

// Shifts the core's time by a day in memory; the offset is stored only when a claim is made. If
// the last claim was 1 hour ago, one press makes it 25 hours and opens the next day, while a
// second makes it 49, which counts as a missed day and opens day 1.
void DailyRewardsInterface::OnButtonAdvanceDay() {
  if (DailyRewards* core = dailyRewards.get()) core->debugTime += Ticks(24 * kTicksPerHour);
  UpdateUI();
}

void DailyRewardsInterface::OnButtonAdvanceHour() {
  if (DailyRewards* core = dailyRewards.get()) core->debugTime += Ticks(kTicksPerHour);
  UpdateUI();
}

void DailyRewardsInterface::OnButtonReset() {
  DailyRewards* core = dailyRewards.get();
  if (!core) return;
  core->Reset();
  core->debugTime = Ticks(0);
  // Puts the end of the countdown far in the past. With readyToClaim cleared as well, the next
  // frame's CheckTimeDifference calls UpdateUI, and the core opens day 1 because no last claim is
  // stored.
  core->lastRewardTime = smallestDateTime();
  readyToClaim = false;
}

}  // namespace mh::game
