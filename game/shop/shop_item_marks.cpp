/*
 * Activates, in each category's list, only the mark whose position equals the index on show, after
 * every frame.
 */
#include "game/shop/shop_item_marks.h"

#include "engine/core/scene_object.h"

namespace mh::game {

namespace {
// An index past the list's end turns all its marks off; setActive runs only on a change.
void markOnly(const std::vector<Handle<SceneObject>>& marks, int shown) {
  for (size_t i = 0; i < marks.size(); ++i)
    if (SceneObject* m = marks[i].get(); m && m->activeSelf() != (int(i) == shown)) m->setActive(int(i) == shown);
}
}  // namespace

void ShopItemMarks::onAfterFrame() {
  const PlayerInApp* s = shop.get();
  if (!s) return;
  markOnly(hatMarks, s->hatsItem.HatIndex);
  markOnly(skinMarks, s->skinItem.SkinIndex);
  markOnly(shirtMarks, s->shirtItem.ShirtIndex);
  markOnly(pantMarks, s->pantItem.PantIndex);
}

}  // namespace mh::game
