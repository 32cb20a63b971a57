#pragma once
// DamagePopupC: a floating damage number. It drifts up the screen from where it was made and goes
// after `duration` seconds; a critical hit adds a marker above the number.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "engine/gui/gui_style.h"

namespace mh::game {

class DamagePopupC : public Component {
 public:
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kGreen{0, 1, 0, 1};

  Vec3 targetScreenPosition{0};  // GUI pixels (origin top left) and depth, from the last GUI pass
  std::string damage;
  GuiStyle fontStyle;
  float duration = 0.5f;
  int glide = 50;  // pixels above the projected point; grows while the pop-up lives
  bool critical = false;
  TextureRef criticalImage;

  // A copy of `popup` at a position and rotation; null when no template is given, the copy fails or
  // the template carries no pop-up.
  static DamagePopupC* Spawn(World& world, const TemplateRef& popup, Vec3 position, Quat rotation);

  void onFirstFrame() override;
  void onGui() override;

  template <class D>
  static void describe(D& d) {
    d.field("targetScreenPosition", &DamagePopupC::targetScreenPosition).field("damage", &DamagePopupC::damage);
    d.field("fontStyle", &DamagePopupC::fontStyle).field("duration", &DamagePopupC::duration);
    d.field("glide", &DamagePopupC::glide).field("critical", &DamagePopupC::critical);
    d.field("criticalImage", &DamagePopupC::criticalImage);
  }

 private:
  Sequence Glide();
};

}  // namespace mh::game
