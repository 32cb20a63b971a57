#include "game/rewards/spinner_wheel.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/keys/keys.h"
#include "game/rewards/daily_reward_menu.h"

namespace mh::game {

void SpinnerWheel::GetItemName() {
  if (TransformAnimation* a = animator.get()) a->play("Flow");
}

void SpinnerWheel::SetScoreOnSpin(int score) {
  world().system<Prefs>().add(keys::kTotalScore, score);
  world().system<Prefs>().save();  // a prize goes to the device now, so not even a power cut loses it
  if (DailyRewardMenu* menu = menu1.get()) menu->UpdateScoreTxt();
}

void SpinnerWheel::CheckReward(bool yes) {
  if (SceneObject* panel = RwardPanel.get()) panel->setActive(yes);
  if (Text* label = _Reward.get())
    label->text = "You Got " + std::to_string(GetScore) +
                  " Points On Daily Spin Wheel. Come Back Tomorrow To Try Again and Win Points Again";
}

}  // namespace mh::game
