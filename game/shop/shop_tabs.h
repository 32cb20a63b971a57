#pragma once
// ShopTabs: the shop's category tabs. One page of item buttons shows at a time and its tab is lit;
// the tab buttons call ShowPage with their page's index.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"

namespace mh::game {

class ShopTabs : public Component {
 public:
  std::vector<Handle<SceneObject>> pages;
  std::vector<Handle<Image>> tabs;  // lit for the page on show, in the same order as `pages`
  Color litColor{1, 0.8f, 0.3f, 1};
  Color dimColor{0.5f, 0.5f, 0.5f, 1};
  int32_t page = 0;  // the page on show

  void ShowPage(int index);
  void onCreated() override { ShowPage(page); }

  template <class D>
  static void describe(D& d) {
    d.field("pages", &ShopTabs::pages).field("tabs", &ShopTabs::tabs);
    d.field("litColor", &ShopTabs::litColor).field("dimColor", &ShopTabs::dimColor).field("page", &ShopTabs::page);
    d.op("ShowPage", &ShopTabs::ShowPage);
  }
};

}  // namespace mh::game
