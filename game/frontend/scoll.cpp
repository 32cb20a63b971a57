/*
 * Keeps two independent selections, a page and a picture, and changes either through the same
 * helper; an empty handle is skipped.
 */
#include "game/frontend/scoll.h"

namespace mh::game {

namespace {
// Hides what `current` shows, makes `next` current and shows it.
void switchTo(Handle<SceneObject>& current, Handle<SceneObject> next) {
  // Hiding comes first, so choosing the page already current leaves it visible.
  if (SceneObject* o = current.get()) o->setActive(false);
  current = next;
  if (SceneObject* o = current.get()) o->setActive(true);
}
}  // namespace

void ScollC::onFirstFrame() {
  if (SceneObject* o = CurrentActiveImage.get()) o->setActive(true);
  if (SceneObject* o = CurrentScroll.get()) o->setActive(true);
}

void ScollC::GetCUrrentScroll(Handle<SceneObject> page) { switchTo(CurrentScroll, page); }

void ScollC::GetCurrentImage(Handle<SceneObject> image) { switchTo(CurrentActiveImage, image); }

}  // namespace mh::game
