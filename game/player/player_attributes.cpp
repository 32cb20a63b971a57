#include "game/player/player_attributes.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"

namespace mh::game {

void PlayerAttributes::OnMyFunc() {
  if (MyPlayer* record = mPlayer.get()) {
    record->AttackPoint = Attk;
    record->DefencePoint = df;
    record->TotalHealth = health;
  }
  Prefs& prefs = world().system<Prefs>();
  prefs.setInt(atkstr, Attk);
  prefs.setInt(dfstr, df);
  prefs.setInt(healthStr, health);
  // The sliders show what was applied; their listeners, which set these values, need not hear it back.
  if (Slider* s = HealthSlider.get()) s->setValueWithoutNotify(float(health));
  if (Slider* s = AtkSlider.get()) s->setValueWithoutNotify(float(Attk));
  if (Slider* s = defSlider.get()) s->setValueWithoutNotify(float(df));
}

}  // namespace mh::game
