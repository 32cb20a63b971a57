#include "game/combat/death_body_parts.h"

#include "engine/core/world.h"
#include "game/combat/status.h"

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

void GainEXPC::onFirstFrame() {
  player = world().findWithTag("Player");
  if (SceneObject* lion = player.get())
    if (auto* status = lion->get<StatusC>()) status->gainEXP(expGain);
}

}  // namespace mh::game
