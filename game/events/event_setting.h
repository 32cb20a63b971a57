#pragma once
// EventSetting: one step of a scripted event. The steps of an event are the EventSetting
// components of one object, in the order the scene lists them, walked through by the object's
// EventActivator. A step is a record of generic slots; its `type` says which slots it reads and
// whether the event continues at once, after a wait, or when a component the step set up reports
// back (a dialogue closing, an arrival).
//
// The type, field and operation names and the log texts are bound by scene files; keep them as
// they are, misspellings included.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mh::game {

class EventActivator;

enum class ParametersType {
  Dialogue,
  Wait,
  ActivateOtherEvent,
  SpawnPrefabAtObject,
  GoToEvent,
  FreezeAll,
  MoveObjectTowards,
  EnableObject,
  DisableObject,
  DeleteObject,
  PlayLegacyAnimation,
  PlayMecanimAnimation,
  ControlBoolean,
  ControlVariable,
  ConditionCheck,
  PlayBGM,
  PlayOneShotAudio,
  ChangeScene,
  SetObjectLocation,
  SetObjectRotation,
  SetObjectAtObjectPosition,
  LookAtTarget,
  StopMovingAndLooking,
  SetParent,
  Unparent,
  AmbientEditor,
  LightEditor,
  FadeImage,
  MoveImage,
  ScreenShake,
  BreakEvent,
  SetCameraTarget,
  LockCamera,
  AddCash,
  AddSkillPoint,
  AddStatusPoint,
  AddItem,
  AddEquipment,
  SetTimeScale,
  AddQuest,
  SendMessage,
};
enum class IntValueSet { Equal, Plus, Minus, Multiply, Divide };
enum class ConditionChecker { GreaterOrEqual, Greater, Equal, LessOrEqual, Less, NotEqual };
enum class CondiCheckForm { Variable, Boolean };

// The six comparisons of the condition step and the condition triggers; false for other values.
bool compareBy(int condition, int value, int against);

class EventSetting : public Component {
 public:
  static constexpr int kVariables = 300;
  // Class-wide: the player and the steps' own variables, kept for the whole run and with the
  // preferences store (see step_variables.h).
  static inline Handle<SceneObject> mainPlayer;
  static inline std::array<bool, kVariables> globalBoolean{};
  static inline std::array<int, kVariables> globalInt{};

  ParametersType type = ParametersType::Dialogue;
  std::string message;
  Handle<SceneObject> target, target2;
  bool targetIsPlayer = false;
  float floatVar = 2.0f, floatVar2 = 0.0f, floatVar3 = 1.0f, floatVar4 = 50.0f, floatVar5 = 50.0f;
  Vec3 vector3Var{0}, vector3Var2{0};
  Vec2 vector2Var{100, 100};
  Handle<SceneObject> objectVar;  // the other event's object
  TemplateRef objectTemplate;     // what the spawn step copies
  std::string msgString, msgString2;
  int intVar = 0, intVar2 = 0, intVar3 = 0, intVar4 = 0;
  bool boolVar = false, boolVar2 = false, boolVar3 = false;
  bool boolVar4 = true;
  bool boolVar5 = false, sendBack = false, stopMoving = false;
  ClipRef animClip;
  SoundRef audiClip;
  std::string stringVar, stringVar2;
  Color colorVar{1, 1, 1, 1}, colorVar2{0, 0, 0, 1}, colorVar3{1, 1, 1, 1};
  MaterialRef matVar;
  Handle<Light> lightVar;
  float lightIntesity = 0.5f;
  Handle<Image> imageVar, imageVar2, textBoxVar;
  Handle<Text> showText, nameText;
  TextureRef spriteVar;
  IntValueSet math = IntValueSet::Equal;
  ConditionChecker condi = ConditionChecker::GreaterOrEqual;
  CondiCheckForm condiForm = CondiCheckForm::Variable;
  std::string note, noteId;

  void Activate();
  void NextEvent();
  void GoToEvent(int id);
  void StartDialogue();
  void FinishDialogue();
  SceneObject* SetTarget();
  void SpawnPrefab(int mode);
  void SetSkyFog();
  void SetLight();
  void ShakeCamera();
  bool CheckCondition() const;
  Sequence Waiting();

  void onCreated() override;

  // ---- The runner's side ----
  // This step's activator (on the same object), or null.
  EventActivator* activator() const;
  // Whether the step holds the event until something reports back (a dialogue, a wait, an arrival).
  bool isWaiting() const { return waiting_ != Hold::None; }
  // Drops what the step waits for without continuing: the dialogue's widgets are hidden, a walk
  // is stopped (with `arrive`, the walker is put at its destination first).
  void abandon(bool arrive);
  // Puts the class-wide state back to its start values (tests; a new game run).
  static void resetGlobals();

  template <class D>
  static void describe(D& d) {
    d.field("type", &EventSetting::type).field("message", &EventSetting::message);
    d.field("target", &EventSetting::target).field("target2", &EventSetting::target2);
    d.field("targetIsPlayer", &EventSetting::targetIsPlayer);
    d.field("floatVar", &EventSetting::floatVar).field("floatVar2", &EventSetting::floatVar2);
    d.field("floatVar3", &EventSetting::floatVar3).field("floatVar4", &EventSetting::floatVar4);
    d.field("floatVar5", &EventSetting::floatVar5);
    d.field("vector3Var", &EventSetting::vector3Var).field("vector3Var2", &EventSetting::vector3Var2);
    d.field("vector2Var", &EventSetting::vector2Var);
    d.field("objectVar", &EventSetting::objectVar).field("objectTemplate", &EventSetting::objectTemplate);
    d.field("msgString", &EventSetting::msgString).field("msgString2", &EventSetting::msgString2);
    d.field("intVar", &EventSetting::intVar).field("intVar2", &EventSetting::intVar2);
    d.field("intVar3", &EventSetting::intVar3).field("intVar4", &EventSetting::intVar4);
    d.field("boolVar", &EventSetting::boolVar).field("boolVar2", &EventSetting::boolVar2);
    d.field("boolVar3", &EventSetting::boolVar3).field("boolVar4", &EventSetting::boolVar4);
    d.field("boolVar5", &EventSetting::boolVar5).field("sendBack", &EventSetting::sendBack);
    d.field("stopMoving", &EventSetting::stopMoving);
    d.field("animClip", &EventSetting::animClip).field("audiClip", &EventSetting::audiClip);
    d.field("stringVar", &EventSetting::stringVar).field("stringVar2", &EventSetting::stringVar2);
    d.field("colorVar", &EventSetting::colorVar).field("colorVar2", &EventSetting::colorVar2);
    d.field("colorVar3", &EventSetting::colorVar3);
    d.field("matVar", &EventSetting::matVar).field("lightVar", &EventSetting::lightVar);
    d.field("lightIntesity", &EventSetting::lightIntesity);
    d.field("imageVar", &EventSetting::imageVar).field("imageVar2", &EventSetting::imageVar2);
    d.field("textBoxVar", &EventSetting::textBoxVar);
    d.field("showText", &EventSetting::showText).field("nameText", &EventSetting::nameText);
    d.field("spriteVar", &EventSetting::spriteVar);
    d.field("math", &EventSetting::math).field("condi", &EventSetting::condi);
    d.field("condiForm", &EventSetting::condiForm);
    d.field("note", &EventSetting::note).field("noteId", &EventSetting::noteId);
    d.op("Activate", &EventSetting::Activate).op("NextEvent", &EventSetting::NextEvent);
    d.op("GoToEvent", &EventSetting::GoToEvent).op("StartDialogue", &EventSetting::StartDialogue);
    d.op("FinishDialogue", &EventSetting::FinishDialogue).op("SpawnPrefab", &EventSetting::SpawnPrefab);
    d.op("SetSkyFog", &EventSetting::SetSkyFog).op("SetLight", &EventSetting::SetLight);
    d.op("ShakeCamera", &EventSetting::ShakeCamera);
  }

 private:
  enum class Hold { None, Dialogue, Time, Arrival };

  bool skipping() const;
  // The player: `mainPlayer`, looked up by the tag "Player" and kept when empty; null with a log
  // line when there is none.
  SceneObject* findPlayer();
  SceneObject* globalPlayer();  // the same through GlobalConditionC.mainPlayer
  SceneObject* modelOf(SceneObject& target);
  void hideDialogue();

  void dialogueStep();
  void waitStep();
  void activateOtherEvent();
  void moveObjectTowards();
  void deleteObject();
  void playLegacyAnimation();
  void playMecanimAnimation();
  void controlBoolean();
  void controlVariable();
  void conditionCheck();
  void playAudio(bool oneShot);
  void changeScene();
  void setObjectRotation();
  void setObjectAtObjectPosition();
  void lookAtTarget();
  void stopMovingAndLooking();
  void setParent();
  void fadeImage();
  void moveImage();
  void setCameraTarget();
  void givePlayer(ParametersType kind);

  Hold waiting_ = Hold::None;
  int waitRun_ = 0;             // the activator's run the pending wait belongs to
  Handle<SceneObject> walker_;  // what an arrival is awaited from
};

}  // namespace mh::game

MH_ENUM_NAMES(mh::game::ParametersType, "Dialogue", "Wait", "ActivateOtherEvent", "SpawnPrefabAtObject", "GoToEvent",
              "FreezeAll", "MoveObjectTowards", "EnableObject", "DisableObject", "DeleteObject", "PlayLegacyAnimation",
              "PlayMecanimAnimation", "ControlBoolean", "ControlVariable", "ConditionCheck", "PlayBGM",
              "PlayOneShotAudio", "ChangeScene", "SetObjectLocation", "SetObjectRotation", "SetObjectAtObjectPosition",
              "LookAtTarget", "StopMovingAndLooking", "SetParent", "Unparent", "AmbientEditor", "LightEditor",
              "FadeImage", "MoveImage", "ScreenShake", "BreakEvent", "SetCameraTarget", "LockCamera", "AddCash",
              "AddSkillPoint", "AddStatusPoint", "AddItem", "AddEquipment", "SetTimeScale", "AddQuest", "SendMessage");
MH_ENUM_NAMES(mh::game::IntValueSet, "Equal", "Plus", "Minus", "Multiply", "Divide");
MH_ENUM_NAMES(mh::game::ConditionChecker, "GreaterOrEqual", "Greater", "Equal", "LessOrEqual", "Less", "NotEqual");
MH_ENUM_NAMES(mh::game::CondiCheckForm, "Variable", "Boolean");
