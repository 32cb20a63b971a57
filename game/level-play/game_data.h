#pragma once
// GameData: the stored data record with the unlock counter. One record exists per run; `Ins()`
// hands it out.
namespace mh::game {

struct GameData {
  int unLocked = 0;
  static GameData& Ins() {
    static GameData data;
    return data;
  }
};

}  // namespace mh::game
