/*
 * Derives the sky's turn and the lion's clip from world time each frame, and draws a caption box
 * near the screen's bottom right corner.
 */
#include "game/art/render_demo_director.h"

#include <algorithm>
#include <iterator>

#include "engine/anim/clip_animation.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/render/materials.h"

namespace mh {
namespace {

const char* const kLionClips[] = {"idle", "Walk", "Run", "Attack1", "Attack2", "Howling", "JumpAnim", "WalkBack"};

}  // namespace

Vec4 RenderDemoDirector::captionRect(int screenWidth, int screenHeight) {
  return {float(screenWidth) - 560, float(screenHeight) - 60, 540, 40};
}

void RenderDemoDirector::onFrame() {
  world().system<Materials>().sky().setFloat("_Rotation", float(world().time().time));
  // At 3 seconds a clip, time 25 gives slot 8, which wraps to 0, "idle"; the 0.1 floor prevents
  // division by zero.
  const int index = int(world().time().time / std::max(clipSeconds, 0.1f)) % int(std::size(kLionClips));
  // Fades only on a change; shown_ starts at -1, so the first frame counts as one.
  if (index == shown_) return;
  shown_ = index;
  if (auto* anim = object().get<ClipAnimation>()) anim->crossFade(kLionClips[index], 0.25f);
}

void RenderDemoDirector::onGui() {
  Gui& gui = world().system<Gui>();
  const Vec4 r = captionRect(gui.screenWidth(), gui.screenHeight());
  GuiStyle style;
  style.fontSize = 22;
  style.textColor = {1, 1, 1, 1};
  style.alignment = GuiAlignment::Right;
  gui.texture({r.x, r.y, r.z, r.w}, TextureRef{"White"});
  style.textColor = {0.05f, 0.15f, 0.35f, 1};
  gui.label({r.x + 8, r.y, r.z - 16, r.w}, kCaption, style);
}

}  // namespace mh
