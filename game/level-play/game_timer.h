#pragma once
// GameTimer: the level's countdown. Shows minutes and seconds left, stops while the level
// controller has the controls off or a scripted event freezes the game, and reports failure to
// the controller when time runs out.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"

namespace mh::game {

class GameTimer : public Component {
 public:
  static inline Handle<GameTimer> ins;

  float SecondsGame = 0;
  int gameInMinutes = 0;
  Handle<Text> _timetext;
  bool isstopTime = false;

  void SetTimer(int minutes) { gameInMinutes = minutes; }
  void TimeCount();

  void onCreated() override;
  void onFrame() override { TimeCount(); }

  template <class D>
  static void describe(D& d) {
    d.field("SecondsGame", &GameTimer::SecondsGame).field("gameInMinutes", &GameTimer::gameInMinutes);
    d.field("_timetext", &GameTimer::_timetext).field("isstopTime", &GameTimer::isstopTime);
    d.op("SetTimer", &GameTimer::SetTimer).op("TimeCount", &GameTimer::TimeCount);
  }

  // "0" + minutes + ":" + two-digit seconds: 01:09, 00:60, 012:30.
  static std::string display(int minutes, int seconds);
};

}  // namespace mh::game
