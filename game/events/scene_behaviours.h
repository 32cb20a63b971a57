#pragma once
// Small behaviours that scenes attach to objects: keep an object across scene loads, toggle the
// minimap with "m", switch full screen with F5, spin or bob a prop.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class DontDestroyOnloadC : public Component {
 public:
  void onCreated() override { object().keepAcrossLoads(); }
  template <class D>
  static void describe(D&) {}
};

class MinimapOnOffC : public Component {
 public:
  Handle<SceneObject> minimapCam;
  void OnOffCamera();
  void onFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("minimapCam", &MinimapOnOffC::minimapCam);
    d.op("OnOffCamera", &MinimapOnOffC::OnOffCamera);
  }
};

class FullScreenOption : public Component {
 public:
  void onFrame() override;
  template <class D>
  static void describe(D&) {}
};

class RotateObjectC : public Component {
 public:
  float rotateX = 0, rotateY = 5, rotateZ = 0;
  void onFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("rotateX", &RotateObjectC::rotateX).field("rotateY", &RotateObjectC::rotateY);
    d.field("rotateZ", &RotateObjectC::rotateZ);
  }
};

class UpDownObjectC : public Component {
 public:
  float moveX = 0, moveY = 5, moveZ = 0;
  float wait = 0;
  float duration = 1;
  void onFrame() override;
  template <class D>
  static void describe(D& d) {
    d.field("moveX", &UpDownObjectC::moveX).field("moveY", &UpDownObjectC::moveY);
    d.field("moveZ", &UpDownObjectC::moveZ).field("wait", &UpDownObjectC::wait);
    d.field("duration", &UpDownObjectC::duration);
  }
};

}  // namespace mh::game
