#pragma once
// Motion of an object's own transform by named states: a button that pulses to ask for a tap, a
// pointer that flicks when something passes it. Each state swings the scale and the rotation away
// from the rest pose and back: a looping state keeps swinging, a one-shot swings once and ends at
// rest. Stopping returns the object to the pose it had when the state began. Runs on real
// (unscaled) frame time, so menus animate under a time scale of 0 too.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"

namespace mh {

struct TransformMotion {
  std::string name;
  float length = 1;  // seconds of one swing
  bool loop = true;
  Vec3 scale{0};  // added to the rest scale (times it) at the top of the swing
  Vec3 turn{0};   // degrees about the object's own axes at the top of the swing

  template <class D>
  static void describe(D& d) {
    d.field("name", &TransformMotion::name).field("length", &TransformMotion::length);
    d.field("loop", &TransformMotion::loop)
        .field("scale", &TransformMotion::scale)
        .field("turn", &TransformMotion::turn);
  }
};

class TransformAnimation : public Component {
 public:
  std::vector<TransformMotion> states;
  std::string playOnStart;  // a state to start on the first frame (empty: none)

  // Starts the state from its beginning; false (and a log line) for a name it does not have.
  bool play(std::string_view name);
  // Ends the playing state and puts the object back at rest.
  void stop();
  bool isPlaying() const { return current_ >= 0; }
  std::string_view currentState() const;

  void onFirstFrame() override;
  void onFrame() override;
  void onDisabled() override { stop(); }

  template <class D>
  static void describe(D& d) {
    d.field("states", &TransformAnimation::states).field("playOnStart", &TransformAnimation::playOnStart);
    d.op("Play", &TransformAnimation::playOp).op("Stop", &TransformAnimation::stop);
  }

 private:
  void playOp(const std::string& name) { play(name); }
  void pose(float swing);

  int current_ = -1;
  float time_ = 0;
  Vec3 restScale_{1};
  Quat restRotation_{1, 0, 0, 0};
};

}  // namespace mh
