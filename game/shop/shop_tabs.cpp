/*
 * Switches the page of item buttons: the chosen page is active and its tab lit, the others are
 * inactive and dim.
 */
#include "game/shop/shop_tabs.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace mh::game {

void ShopTabs::ShowPage(int index) {
  // A bad index changes nothing, so the current page stays.
  if (index < 0 || size_t(index) >= pages.size()) {
    Log::line("ShopTabs on " + object().path() + ": there is no page " + std::to_string(index));
    return;
  }
  page = index;
  for (size_t i = 0; i < pages.size(); ++i)
    if (SceneObject* p = pages[i].get()) p->setActive(int(i) == index);
  for (size_t i = 0; i < tabs.size(); ++i)
    if (Image* tab = tabs[i].get()) tab->color = int(i) == index ? litColor : dimColor;
}

}  // namespace mh::game
