#pragma once
// What a fight tells the level it is played in: the lion died, an enemy was hit. The level's
// controller derives from this beside Component and registers itself, so combat code reports to it
// without knowing level play.
namespace mh {
class Component;
class SceneObject;
}  // namespace mh

namespace mh::game {

class LevelReports {
 public:
  // The lion is dead: the level fails.
  virtual void lionDied() = 0;
  // The lion hit `enemy`: the enemy bar shows it.
  virtual void enemyHit(SceneObject& enemy) = 0;

  // The registered listener while the component that registered it lives; null otherwise.
  static LevelReports* listener();
  // Makes `reports` the listener for as long as `owner` lives.
  static void listen(Component& owner, LevelReports& reports);

 protected:
  ~LevelReports() = default;
};

}  // namespace mh::game
