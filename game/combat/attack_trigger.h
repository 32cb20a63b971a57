#pragma once
// AttackTriggerC: the lion's attack controller, as far as the rest of the game leans on it: the
// pet it has summoned, whether it is casting a skill, the camera carried with it from map to map,
// and the one interaction currently offered on its on-screen button (a scripted event's "talk" or
// "use").
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace mh::game {

class AttackTriggerC : public Component {
 public:
  // The camera that travels with the lion across map changes; registered by the first controller.
  static inline Handle<SceneObject> Maincam;

  Handle<SceneObject> pet;
  bool isCasting = false;
  Handle<SceneObject> activatorButton;  // the interaction button; its label takes the offer's text

  // Offers an interaction: the button shows `btn`; using it sends `msg` to `obj`.
  void GetActivator(SceneObject* obj, const std::string& msg, const std::string& btn);
  // Withdraws the offer of `obj`, if it is the one on the button.
  void RemoveActivator(SceneObject* obj);
  // The player used the interaction button or key.
  void Activator();

  SceneObject* activeObject() const { return activeObject_.get(); }
  const std::string& activeMessage() const { return activeMessage_; }

  void onCreated() override;
  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("pet", &AttackTriggerC::pet).field("isCasting", &AttackTriggerC::isCasting);
    d.field("activatorButton", &AttackTriggerC::activatorButton);
    d.op("RemoveActivator", &AttackTriggerC::RemoveActivator).op("Activator", &AttackTriggerC::Activator);
  }

 private:
  void showButton(bool show, const std::string& label);

  Handle<SceneObject> activeObject_;
  std::string activeMessage_;
};

}  // namespace mh::game
