#pragma once
// Small behaviours that scenes attach to objects: keep an object across scene loads, toggle the
// minimap with "m", switch full screen with F5, answer a key, spin or bob a prop.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class DontDestroyOnloadC : public Component {
 public:
  void onCreated() override { object().keepAcrossLoads(); }
  template <class D>
  static void describe(D&) {}
};

// Keeps the first object of its name across scene loads; a later one (the same scene loaded again,
// a level restarted) removes itself, so the music player is never doubled.
class KeepOneAcrossLoads : public Component {
 public:
  void onCreated() override;
  template <class D>
  static void describe(D&) {}
};

// Loads another scene on its first frame: a scene that stands in for one not built yet.
class LoadSceneOnStart : public Component {
 public:
  std::string scene;
  void onFirstFrame() override;
  template <class D>
  static void describe(D& d) { d.field("scene", &LoadSceneOnStart::scene); }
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

// Calls its bindings when a key goes down (Escape pauses the level).
class KeyShortcut : public Component {
 public:
  std::string key;
  Bindings onKey;
  void onFrame() override;
  template <class D>
  static void describe(D& d) { d.field("key", &KeyShortcut::key).field("onKey", &KeyShortcut::onKey); }
};

// Shows and hides an object when a key goes down (F1: the controls panel).
class KeyToggle : public Component {
 public:
  std::string key;
  Handle<SceneObject> target;
  void onFrame() override;
  template <class D>
  static void describe(D& d) { d.field("key", &KeyToggle::key).field("target", &KeyToggle::target); }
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
