#pragma once
// The hunting bot: plays the active level of a map scene the way a player would, through the
// lion's axes and buttons only. Each frame it picks the nearest live animal of a kind the level
// still asks for, turns towards it ("Mouse X", the swipe), runs up to it ("Vertical", with "Boost"
// switched on, since fleeing animals outpace a walk), bites
// ("Fire1") once it is within the lion's reach and in front of it, and howls ("Howl") whenever the
// magic button is free (not when hunting for a number of kills). When the lion makes no headway (a tree in the way) it
// sidesteps
// ("Horizontal") for a moment, and when that does not help either (wedged between trunks) it backs
// out ("Vertical" below zero) while turning away. It stops when the level ends, one way or the other, when its time
// is up, or after a given number of kills (to leave a level half done), and lets go of everything
// it held.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "tools/script/session.h"

namespace mh {
class SceneObject;
}
namespace mh::game {
class GameCntroller;
class LevelManager;
class MyPlayerControll;
}  // namespace mh::game

namespace mh::script {

class HuntBot {
 public:
  static constexpr float kFacing = 12.0f;       // degrees off the prey still counted as facing it
  static constexpr float kWalkCone = 60.0f;     // walks on while turning within this
  static constexpr float kStrikeCone = 20.0f;   // bites only within this
  static constexpr float kStopShort = 0.25f;    // stops this far beyond the reach, so the bite lands inside
  static constexpr float kStrikeSlack = 0.75f;  // bites up to this far beyond the reach
  static constexpr float kDefaultReach = 1.5f;  // when the lion has no attack point
  static constexpr double kAttackEvery = 0.25;
  static constexpr double kHowlEvery = 1.0;
  static constexpr double kRetargetEvery = 0.25;
  static constexpr double kStuckTime = 1.5;      // walking this long ...
  static constexpr float kStuckProgress = 0.3f;  // ... and covering less than this is being stuck
  static constexpr double kSidestepTime = 0.6;
  static constexpr double kBackOffTime = 0.9;  // backing out, turning, once sidesteps do not help
  static constexpr float kHowlRange = 12.0f;   // howls only with prey this near
  static constexpr double kBoostEvery = 0.2;   // the boost toggles: wait to see the last tap land

  explicit HuntBot(Session& session);

  // Hunts for up to `seconds` of frames. False, with `error`, when the scene has no level to play:
  // no level controller, no active level, or no lion (an object tagged "Player" with the lion's
  // controller).
  // With `kills` > 0 it also stops once the level's kill counters have grown by that many, and it
  // never howls: the wolves a howl calls hunt on their own and outlive the hunt, so the count would
  // not stay where the bot stopped.
  bool run(double seconds, std::string& error, int kills = 0);

 private:
  struct Controls {
    float vertical = 0, horizontal = 0, turn = 0;
    bool attack = false, howl = false, boost = false;
  };

  bool findLevel(std::string& error);
  bool levelOver() const;
  struct Slot {
    std::string kind;
    int required;
  };
  std::vector<Slot> slots() const;  // what the level asks for
  std::vector<std::string> kindsWanted() const;
  int killsCounted() const;  // the level's kill counters added up
  SceneObject* nearestPrey() const;
  bool howlFree() const;
  Controls decide();
  void apply(const Controls& c);
  void holdAxis(const char* axis, float value, float& held);
  void tap(const char* button);

  Session& session_;
  Handle<game::GameCntroller> level_;
  // The level's object: LevelManager's own slot(int) hides the one Handle<T> needs.
  Handle<SceneObject> targets_;
  game::LevelManager* targets() const;
  Handle<game::MyPlayerControll> lion_;
  Handle<SceneObject> prey_;
  float reach_ = kDefaultReach;

  double elapsed_ = 0;
  double nextAttack_ = 0, nextHowl_ = 0, nextRetarget_ = 0, nextBoost_ = 0;
  Vec3 walkFrom_{0};
  double walkSince_ = -1;  // < 0: not walking
  double sidestepUntil_ = -1;
  double backOffUntil_ = -1;
  int stuckInARow_ = 0;
  float sidestepSide_ = 1;
  Controls held_;
  bool fedAnything_ = false;
  bool howls_ = true;
};

}  // namespace mh::script
