// The step kinds of EventSetting that act at once and continue the event.
#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/anim/clip_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "engine/ui/rect_transform.h"
#include "game/events/event_activator.h"
#include "game/events/event_peers.h"
#include "game/events/event_setting.h"
#include "game/events/fade_image.h"
#include "game/events/global_condition.h"
#include "game/events/move_image.h"
#include "game/events/moving_looking_event.h"
#include "game/events/step_variables.h"

namespace mh::game {

// Runs one step of the event. A case that returns leaves it to the called method whether the event
// goes on; a case that breaks reaches NextEvent() at the bottom. A new kind must use one way or
// the other: a helper that calls NextEvent() itself and is followed by break would advance twice.
// Helpers reached through break can return early when an object is missing, and the event still
// continues.
void EventSetting::Activate() {
  SceneObject* t = nullptr;
  switch (type) {
    // Kinds that wait, hand over or jump: they continue (or not) themselves.
    case ParametersType::Dialogue: return dialogueStep();
    case ParametersType::Wait: return waitStep();
    case ParametersType::ActivateOtherEvent: return activateOtherEvent();
    case ParametersType::GoToEvent: return GoToEvent(intVar);
    case ParametersType::MoveObjectTowards: return moveObjectTowards();
    case ParametersType::DeleteObject: return deleteObject();
    case ParametersType::ConditionCheck: return conditionCheck();
    case ParametersType::AmbientEditor: return SetSkyFog();
    case ParametersType::LightEditor: return SetLight();
    case ParametersType::ScreenShake: return ShakeCamera();
    // Returns instead of breaking, so NextEvent() is not called on an event that has just ended.
    case ParametersType::BreakEvent:
      if (EventActivator* a = activator()) a->EndEvent();
      return;

    // Mode 2 spawns at the player, mode 1 at target.
    case ParametersType::SpawnPrefabAtObject: SpawnPrefab(targetIsPlayer ? 2 : 1); break;
    case ParametersType::FreezeAll:
      GlobalConditionC::freezeAll = boolVar;
      // The flag is global, so the activator is told about the change too. The second argument
      // tells the two freezes apart: false for freezeAll, true for freezeCam.
      if (EventActivator* a = activator()) a->noteStepFreeze(boolVar, false);
      break;
    case ParametersType::EnableObject:
      if ((t = SetTarget())) t->setActive(true);
      break;
    case ParametersType::DisableObject:
      if ((t = SetTarget())) t->setActive(false);
      break;
    case ParametersType::PlayLegacyAnimation: playLegacyAnimation(); break;
    case ParametersType::PlayMecanimAnimation: playMecanimAnimation(); break;
    case ParametersType::ControlBoolean: controlBoolean(); break;
    case ParametersType::ControlVariable: controlVariable(); break;
    case ParametersType::PlayBGM: playAudio(false); break;
    case ParametersType::PlayOneShotAudio: playAudio(true); break;
    case ParametersType::ChangeScene: changeScene(); break;
    case ParametersType::SetObjectLocation:
      // The position is local, so for an object with a parent vector3Var counts from that parent.
      if ((t = SetTarget())) t->transform().setLocalPosition(vector3Var);
      break;
    case ParametersType::SetObjectRotation: setObjectRotation(); break;
    case ParametersType::SetObjectAtObjectPosition: setObjectAtObjectPosition(); break;
    case ParametersType::LookAtTarget: lookAtTarget(); break;
    case ParametersType::StopMovingAndLooking: stopMovingAndLooking(); break;
    case ParametersType::SetParent: setParent(); break;
    case ParametersType::Unparent:
      if (SceneObject* raw = target.get()) raw->setParent(nullptr);
      break;
    case ParametersType::FadeImage: fadeImage(); break;
    case ParametersType::MoveImage: moveImage(); break;
    case ParametersType::SetCameraTarget: setCameraTarget(); break;
    case ParametersType::LockCamera:
      GlobalConditionC::freezeCam = boolVar;
      if (EventActivator* a = activator()) a->noteStepFreeze(boolVar, true);
      break;
    // These kinds share one helper, which picks the hook to call from type.
    case ParametersType::AddCash:
    case ParametersType::AddSkillPoint:
    case ParametersType::AddStatusPoint:
    case ParametersType::AddItem:
    case ParametersType::AddEquipment:
    case ParametersType::AddQuest: givePlayer(type); break;
    case ParametersType::SetTimeScale: world().setTimeScale(floatVar3); break;
    case ParametersType::SendMessage: {
      // Without a target the message goes to the event's own object.
      SceneObject* to = target ? target.get() : &object();
      if (!msgString.empty()) to->send(msgString);
      break;
    }
  }
  NextEvent();
}

// Places a copy of the template by mode: 0 at vector3Var, 1 at target, any other value at the
// player. If the template, target or player is missing, nothing is spawned. It does not touch the
// event's progress, which is left to the caller.
void EventSetting::SpawnPrefab(int mode) {
  if (objectTemplate.empty()) {
    Log::line("You didn't assign Prefab yet");
    return;
  }
  SceneObject* copy = nullptr;
  if (mode == 0) {
    // The rotation passed here is only a start value; vector3Var2 replaces it on the next line.
    copy = world().instantiate(objectTemplate, vector3Var, transform().rotation());
    if (copy) copy->transform().setEulerAngles(vector3Var2);
  } else if (mode == 1) {
    SceneObject* at = target.get();
    if (!at) {
      Log::line("You didn't assign Spawn at Target yet");
      return;
    }
    copy = world().instantiate(objectTemplate, at->transform().position(), at->transform().rotation());
  } else {
    SceneObject* p = findPlayer();
    if (!p) return;
    copy = world().instantiate(objectTemplate, p->transform().position(), p->transform().rotation());
  }
  // Sent last, so the copy already stands in its final place and rotation when the message goes
  // out.
  if (copy && !msgString.empty()) copy->send(msgString);
}

// Activate() returns through this method, so each path here has to either continue the event or
// end it.
void EventSetting::deleteObject() {
  SceneObject* t = SetTarget();
  if (!t) return NextEvent();
  // Covers an ancestor as well: if the event sits on a child of t, removing t takes the child
  // along. Both cases must end the event rather than call NextEvent().
  if (&object() == t || object().isDescendantOf(*t)) {
    // The event's own object goes: the event ends first, so no step runs on an object on its way
    // out and the freeze it holds is released.
    if (EventActivator* a = activator()) a->EndEvent();
    world().remove(*t);
    return;
  }
  world().remove(*t);
  NextEvent();
}

// boolVar chooses between stopping the clip (true) and playing it (false).
void EventSetting::playLegacyAnimation() {
  SceneObject* t = SetTarget();
  if (!t) return;
  // The component is looked up on the object modelOf() gives, which need not be t itself;
  // playMecanimAnimation() does the same.
  auto* anim = modelOf(*t)->get<ClipAnimation>();
  if (!anim) {
    Log::line("Target not have Animation Component");
    return;
  }
  if (boolVar) {
    anim->stop(animClip.name);
    return;
  }
  // The layer is set before play(), so the clip starts on it. If there is no state of that name,
  // only the layer is skipped.
  if (AnimationState* state = anim->state(animClip.name)) state->layer = intVar;
  anim->play(animClip.name);
}

// With boolVar the step fires the trigger named in stringVar; otherwise it plays by the name of
// animClip.
void EventSetting::playMecanimAnimation() {
  SceneObject* t = SetTarget();
  if (!t) return;
  auto* animator = modelOf(*t)->get<Animator>();
  if (!animator) {
    Log::line("Target not have Animator Component");
    return;
  }
  if (boolVar)
    animator->setTrigger(stringVar);
  else
    animator->play(animClip.name);
}

namespace {
// Guards the array accesses of both variable steps. The range in the message is written out by
// hand, so it has to follow kVariables if that changes.
bool variableIndexFits(const EventSetting& step, int index) {
  if (index >= 0 && index < EventSetting::kVariables) return true;
  Log::line("EventSetting on " + step.object().path() + ": variable " + std::to_string(index) +
            " is outside 0..299; nothing changed");
  return false;
}
}  // namespace

// keep() comes after the write, so it sees the new value; a rejected index returns before either.
void EventSetting::controlBoolean() {
  if (!variableIndexFits(*this, intVar)) return;
  globalBoolean[size_t(intVar)] = boolVar;
  StepVariables::keep(world());
}

// Applies intVar2 to the variable at intVar and stores the result in place. For example,
// 2147483647 plus 1 is 2147483648 in 64 bits, which cut back to 32 bits becomes -2147483648.
void EventSetting::controlVariable() {
  if (!variableIndexFits(*this, intVar)) return;
  int& v = globalInt[size_t(intVar)];
  // 32-bit arithmetic that wraps: computed wide, cut back to 32 bits.
  const int64_t a = v, b = intVar2;
  switch (math) {
    case IntValueSet::Equal: v = intVar2; break;
    case IntValueSet::Plus: v = int32_t(uint32_t(a + b)); break;
    case IntValueSet::Minus: v = int32_t(uint32_t(a - b)); break;
    // The low 32 bits of an unsigned product are also right for negative operands: -3 times 2
    // still gives -6.
    case IntValueSet::Multiply: v = int32_t(uint32_t(uint64_t(a) * uint64_t(b))); break;
    // Dividing by zero yields 0. Other quotients round toward zero, so -7 / 2 is -3; the wide
    // operands also let -2147483648 / -1 wrap instead of overflowing.
    case IntValueSet::Divide: v = b == 0 ? 0 : int32_t(uint32_t(a / b)); break;
  }
  StepVariables::keep(world());
}

// Branches the event: it jumps to step intVar3 on a pass and intVar4 otherwise, so NextEvent() is
// not used. boolVar selects a stored boolean as the test, or else CheckCondition(). An index
// outside the array counts as false, without a log line.
void EventSetting::conditionCheck() {
  EventActivator* a = activator();
  bool pass = false;
  if (boolVar)
    pass = intVar >= 0 && intVar < kVariables && globalBoolean[size_t(intVar)];
  else
    pass = CheckCondition();
  const std::string& msg = pass ? msgString : msgString2;
  // The message for the outcome goes out before the jump, and also when there is no activator to
  // jump with.
  if (!msg.empty()) object().send(msg);
  if (!a) return;
  a->runEvent = pass ? intVar3 : intVar4;
  a->runStep(a->runEvent);
}

// A one-shot leaves the source's own clip and loop setting alone and ignores boolVar. For music,
// boolVar stops the source instead of starting it. A missing AudioSource is added in either case.
void EventSetting::playAudio(bool oneShot) {
  SceneObject* raw = target.get();
  if (!raw) {
    Log::line("No Audio Source");
    return;
  }
  auto* source = raw->get<AudioSource>();
  if (!source) source = &raw->add<AudioSource>();
  if (oneShot) {
    source->playOneShot(audiClip);
    return;
  }
  if (boolVar) {
    source->stop();
    return;
  }
  // Clip and loop are set first so that play() starts with them.
  source->clip = audiClip;
  source->loop = boolVar2;
  source->play();
}

// The spawn point name and the messages to the mounts must go out before the load is asked for,
// while the objects of this scene are still at hand. Activate() still calls NextEvent()
// afterwards.
void EventSetting::changeScene() {
  SceneObject* p = findPlayer();
  if (boolVar && p)
    if (const auto& set = EventPeers::get().setSpawnPointName) set(*p, stringVar2);
  for (SceneObject* mount : world().findAllWithTag("Mount")) mount->send("DestroySelf");
  world().loadScene(stringVar);
}

void EventSetting::setObjectRotation() {
  SceneObject* t = SetTarget();
  if (!t) return;
  // The copied angles overwrite the step's own vector3Var, so a later run without target2 uses the
  // last ones copied.
  if (SceneObject* from = target2.get()) vector3Var = from->transform().eulerAngles();
  t->transform().setEulerAngles(vector3Var);
}

// Copies both position and rotation from target2; if either object is missing, nothing moves.
void EventSetting::setObjectAtObjectPosition() {
  SceneObject* t = SetTarget();
  SceneObject* at = target2.get();
  if (!t || !at) {
    if (t) Log::line("You didn't assign Target yet");
    return;
  }
  t->transform().setPositionAndRotation(at->transform().position(), at->transform().rotation());
}

// Turns the object toward target2, either continuously through a MovingLookingEvent (boolVar true)
// or once, right here. With boolVar3 an empty target2 stands for the player.
void EventSetting::lookAtTarget() {
  static constexpr const char* kMissing = "You didn't assign Look At Object at Target yet";
  SceneObject* t = SetTarget();
  if (!t) {
    Log::line(kMissing);
    return;
  }
  if (!target2) {
    if (!boolVar3) {
      Log::line(kMissing);
      return;
    }
    SceneObject* p = findPlayer();
    if (!p) return;
    // The player is stored in the step, so later runs find target2 filled and skip the search
    // while the handle holds.
    target2 = p;
  }
  auto* look = t->get<MovingLookingEvent>();
  if (boolVar) {
    if (!look) look = &t->add<MovingLookingEvent>();
    look->lookAtObject = target2;
    look->lockYAngle = boolVar2;
    look->lookSpeed = floatVar;
    look->onLooking = true;
    return;
  }
  // A continuous look begun by an earlier step is switched off before the single turn.
  if (look) look->onLooking = false;
  Vec3 point = target2->transform().position();
  // Aiming at the object's own height keeps it from tilting: from height 1, a target at (4, 6, 0)
  // is looked at as (4, 1, 0).
  if (boolVar2) point.y = t->transform().position().y;
  t->transform().lookAt(point);
}

// Moving and looking are stopped independently; a false flag leaves that motion as it is, and the
// component stays on the object.
void EventSetting::stopMovingAndLooking() {
  SceneObject* t = SetTarget();
  auto* walk = t ? t->get<MovingLookingEvent>() : nullptr;
  if (!walk) return;
  if (boolVar) walk->onMoving = false;
  if (boolVar2) walk->onLooking = false;
}

void EventSetting::setParent() {
  // The player replaces target2 in the step itself; without a main player, the target2 already set
  // is used.
  if (boolVar && GlobalConditionC::mainPlayer) target2 = GlobalConditionC::mainPlayer.get();
  SceneObject* child = target.get();
  SceneObject* parent = target2.get();
  if (child && parent) child->setParent(parent);
}

// Continues the event itself, as SetLight() and ShakeCamera() do, because Activate() returns
// through it. A negative density is stored as 0, and an empty matVar keeps the current sky.
void EventSetting::SetSkyFog() {
  Environment& env = world().system<RenderSettings>().environment;
  env.fogColor = colorVar;
  env.fogDensity = floatVar < 0 ? 0 : floatVar;
  if (!matVar.empty()) env.skyMaterial = matVar.name;
  NextEvent();
}

void EventSetting::SetLight() {
  if (Light* light = lightVar.get()) {
    light->color = colorVar;
    light->intensity = lightIntesity;
    // The renderer's sun has no bounce light and casts shadows fully or not at all.
    light->shadows = floatVar3 > 0;
  } else {
    Log::line("No Light Source");
  }
  NextEvent();
}

void EventSetting::fadeImage() {
  Image* image = imageVar.get();
  if (!image) {
    Log::line("You didn't assign Image");
    return;
  }
  auto* fade = image->object().get<FadeImage>();
  if (!fade) fade = &image->object().add<FadeImage>();
  // Also sets t back to 0, so a FadeImage left from an earlier step starts over.
  fade->SetFirstColor(colorVar);
  fade->startColor = colorVar;
  fade->endColor = colorVar2;
  fade->lerpSpeed = floatVar3;
  fade->fading = true;
  // Must follow the assignments above: finishNow() lands on endColor and clears fading.
  if (skipping()) fade->finishNow();
}

void EventSetting::moveImage() {
  Image* image = imageVar.get();
  if (!image) {
    Log::line("You didn't assign Image source yet");
    return;
  }
  image->object().setActive(true);
  auto* move = image->object().get<MoveImage>();
  if (!move) move = &image->object().add<MoveImage>();
  // Destination and speed change only when the step moves the image, but onMoving is assigned
  // either way, so a step with boolVar4 false halts a move in progress. Scaling follows the same
  // pattern with boolVar2.
  if (boolVar4) {
    move->destinationPosition = vector3Var;
    move->speed = floatVar4;
  }
  move->onMoving = boolVar4;
  if (boolVar2) {
    move->size = vector2Var;
    move->scalingSpeed = floatVar5;
  }
  move->onScaling = boolVar2;
  if (skipping()) move->finishNow();
}

void EventSetting::ShakeCamera() {
  if (SceneObject* camera = world().findWithTag("MainCamera")) {
    const auto& shake = EventPeers::get().shakeFollowCamera;
    // The hook is tried first; if it is unset or returns false, the camera gets a plain message,
    // which carries floatVar2 but not floatVar.
    if (!shake || !shake(*camera, floatVar, floatVar2)) camera->send("Shake", floatVar2);
  }
  NextEvent();
}

// Without a target nothing changes, not even the freeze. With one, freezeCam follows boolVar2 even
// if no camera is found, so false releases it.
void EventSetting::setCameraTarget() {
  SceneObject* t = SetTarget();
  if (!t) return;
  GlobalConditionC::freezeCam = boolVar2;
  if (EventActivator* a = activator()) a->noteStepFreeze(boolVar2, true);
  SceneObject* camera = world().findWithTag("MainCamera");
  if (!camera) return;
  const auto& follow = EventPeers::get().setFollowTarget;
  if (!follow || !follow(*camera, t)) camera->send("SetNewTarget", Value(t));
  // Puts the camera right on the target's position and rotation.
  if (boolVar3) camera->transform().setPositionAndRotation(t->transform().position(), t->transform().rotation());
}

// Does nothing without a main player.
void EventSetting::givePlayer(ParametersType kind) {
  SceneObject* p = GlobalConditionC::mainPlayer.get();
  if (!p) return;
  const EventPeers& peers = EventPeers::get();
  // Skips a hook that is not set and forwards as many values as the kind needs: two for addItem,
  // one for the others.
  auto give = [&](const auto& hook, auto... args) {
    if (hook) hook(*p, args...);
  };
  switch (kind) {
    case ParametersType::AddCash: give(peers.addCash, intVar); break;
    case ParametersType::AddSkillPoint: give(peers.addSkillPoint, intVar); break;
    case ParametersType::AddStatusPoint: give(peers.addStatusPoint, intVar); break;
    case ParametersType::AddItem: give(peers.addItem, intVar, intVar2); break;
    case ParametersType::AddEquipment: give(peers.addEquipment, intVar); break;
    case ParametersType::AddQuest: give(peers.addQuest, intVar); break;
    default: break;
  }
}

}  // namespace mh::game
