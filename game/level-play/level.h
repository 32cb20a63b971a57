#pragma once
// Level: the course-style set-up of a level scene. Places the chosen start object at the start
// point, counts the checkpoints (the box colliders under it) and raises LevelUp 5 seconds after the
// last one is passed.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"

namespace mh::game {

class Level : public Component {
 public:
  static inline Handle<Level> ins;

  std::vector<Handle<SceneObject>> PlyrTransform;
  Handle<SceneObject> StartPoint;
  int totalScore = 0;
  int score = 0;
  Bindings LevelUp;
  Handle<SceneObject> cam;  // the follow camera; told its new target by the "SetTarget" message
  Handle<SceneObject> player;
  Handle<SceneObject> CameraPoints;

  void OnIncrement();
  SceneObject* getPlayer() const { return player.get(); }
  Sequence Wait();

  void onCreated() override;
  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("PlyrTransform", &Level::PlyrTransform).field("StartPoint", &Level::StartPoint);
    d.field("totalScore", &Level::totalScore).field("score", &Level::score);
    d.field("LevelUp", &Level::LevelUp).field("cam", &Level::cam).field("player", &Level::player);
    d.field("CameraPoints", &Level::CameraPoints);
    d.op("OnIncrement", &Level::OnIncrement);
  }
};

}  // namespace mh::game
