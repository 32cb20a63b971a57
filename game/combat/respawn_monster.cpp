#include "game/combat/respawn_monster.h"

#include "engine/core/world.h"

namespace mh::game {

void RespawnMonsterC::onFirstFrame() { Respawn(); }

Sequence RespawnMonsterC::Respawn() {
  std::vector<SceneObject*> points = world().findAllWithTag(pointName);
  if (points.empty()) {
    world().remove(object(), delay + 1);
    co_return;
  }
  SceneObject* chosen = points[size_t(world().random().range(0, int(points.size())))];
  // The point may go during the wait; the animal then comes where the point stood.
  Handle<SceneObject> point(chosen);
  Vec3 at = chosen->transform().position();
  Quat rotation = chosen->transform().rotation();
  co_await seconds(delay);
  if (SceneObject* p = point.get()) {
    at = p->transform().position();
    rotation = p->transform().rotation();
  }
  Random& random = world().random();
  const float a = random.range(0.0f, randomPoint);
  const float b = random.range(0.0f, randomPoint);
  // A copy keeps its template's own name, so the new animal is named like its kind.
  world().instantiate(enemy, {at.x + a, at.y, at.z + b}, rotation);
  world().remove(object(), 1.0f);
}

}  // namespace mh::game
