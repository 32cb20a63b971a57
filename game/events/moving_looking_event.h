#pragma once
// MovingLookingEvent: moves its object towards a destination and/or turns it towards another
// object, one physics step at a time. On arrival it can broadcast a message and tell the event step
// that waits for it to go on. Event steps add it and fill in its fields.
//
// The type and field names are bound by scene files; keep them as they are.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class EventSetting;

class MovingLookingEvent : public Component {
 public:
  Vec3 destinationPosition{0};
  Handle<SceneObject> destinationObject;
  float moveSpeed = 5;
  Handle<SceneObject> lookAtObject;
  float lookSpeed = 5;
  bool onMoving = false;
  bool onLooking = false;
  bool useCharacterController = false;
  bool lockYAngle = false;
  float reachDistance = 0.1f;
  std::string sendMsgWhenReact;
  bool stopWhenReach = false;
  bool stopSending = false;
  Handle<EventSetting> source;

  void MoveTowardsTarget(Vec3 point);
  // Puts the object on its destination at once and arrives (a skipped event).
  void arriveNow();

  void onPhysicsStep() override;

  template <class D>
  static void describe(D& d) {
    d.field("destinationPosition", &MovingLookingEvent::destinationPosition);
    d.field("destinationObject", &MovingLookingEvent::destinationObject);
    d.field("moveSpeed", &MovingLookingEvent::moveSpeed).field("lookAtObject", &MovingLookingEvent::lookAtObject);
    d.field("lookSpeed", &MovingLookingEvent::lookSpeed).field("onMoving", &MovingLookingEvent::onMoving);
    d.field("onLooking", &MovingLookingEvent::onLooking);
    d.field("useCharacterController", &MovingLookingEvent::useCharacterController);
    d.field("lockYAngle", &MovingLookingEvent::lockYAngle).field("reachDistance", &MovingLookingEvent::reachDistance);
    d.field("sendMsgWhenReact", &MovingLookingEvent::sendMsgWhenReact);
    d.field("stopWhenReach", &MovingLookingEvent::stopWhenReach).field("stopSending", &MovingLookingEvent::stopSending);
    d.op("MoveTowardsTarget", &MovingLookingEvent::MoveTowardsTarget);
  }

 private:
  void turn(float dt);
  void arrive();
};

}  // namespace mh::game
