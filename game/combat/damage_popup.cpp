#include "game/combat/damage_popup.h"

#include "engine/core/world.h"
#include "engine/gui/gui.h"

namespace mh::game {

DamagePopupC* DamagePopupC::Spawn(World& world, const TemplateRef& popup, Vec3 position, Quat rotation) {
  if (popup.empty()) return nullptr;
  SceneObject* copy = world.instantiate(popup, position, rotation);
  return copy ? copy->get<DamagePopupC>() : nullptr;
}

void DamagePopupC::onFirstFrame() {
  world().remove(object(), duration);
  Glide();
}

Sequence DamagePopupC::Glide() {
  // Removal normally comes long before the last step.
  for (int step = 0; step < 100; ++step) {
    glide += 2;
    co_await seconds(0.03f);
  }
}

void DamagePopupC::onGui() {
  // Without a GUI or a camera nothing can be drawn; a world that never draws never makes a Gui.
  Gui* gui = world().findSystem<Gui>();
  if (!gui || !gui->inPass()) return;
  const auto projected = gui->worldToScreen(transform().position());
  if (!projected) return;
  const Vec3 p = *projected;
  const float x = p.x - 6;
  const float y = float(gui->screenHeight()) - p.y - float(glide);
  targetScreenPosition = {x, y, p.z};
  if (p.z <= 0) return;  // behind the camera
  if (critical) {
    if (!criticalImage.empty())
      gui->texture({x - 50, y - 10, 120, 60}, criticalImage);
    else
      gui->label({x, y - 30, 200, 50}, "Critical!!", fontStyle);
  }
  gui->label({x, y, 200, 50}, damage, fontStyle);
}

}  // namespace mh::game
