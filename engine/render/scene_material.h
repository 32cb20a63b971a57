#pragma once
// Sets up a shared material when its object is created: a scene names the ground's texture and
// colour this way. A material whose texture is already set (a skin game code picked) keeps
// it unless `replaceTexture` is on.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh {

class SceneMaterial : public Component {
 public:
  MaterialRef material;
  TextureRef mainTexture;
  Color color;
  bool replaceTexture = true;

  void onCreated() override;

  template <class D>
  static void describe(D& d) {
    d.field("material", &SceneMaterial::material).field("mainTexture", &SceneMaterial::mainTexture);
    d.field("color", &SceneMaterial::color).field("replaceTexture", &SceneMaterial::replaceTexture);
  }
};

}  // namespace mh
