#pragma once
// WornOutfit: dresses a lion outside the shop in the fur, shirt and pants saved there. The shop puts
// the outfit on the three shared materials when it opens, which every route through the menus
// passes; a game started straight into a level (or a scene before the shop) would otherwise show
// the materials' defaults. It reads the shop's selection keys and applies them as the shop does:
// shirt 0 and pants 0 show the fur, and an index outside its list wears item 0 (the key is left as
// it is). The hat is ActiveHelemtC's.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/refs.h"

namespace mh::game {

class WornOutfit : public Component {
 public:
  // Each category as the shop's record holds it: the items, the shared material, the selection key.
  struct Category {
    std::vector<TextureRef> textures;
    MaterialRef material;
    std::string key;

    template <class D>
    static void describe(D& d) {
      d.field("textures", &Category::textures).field("material", &Category::material).field("key", &Category::key);
    }
  };
  Category skin, shirt, pants;

  void onCreated() override;

  template <class D>
  static void describe(D& d) {
    d.field("skin", &WornOutfit::skin).field("shirt", &WornOutfit::shirt).field("pants", &WornOutfit::pants);
  }

 private:
  const TextureRef* saved(const Category& c);
};

}  // namespace mh::game
