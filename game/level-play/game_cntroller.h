#pragma once
// GameCntroller: the one controller of a playable map scene. Activates the chosen level, drops the
// lion on a spawn point, keeps the enemy bar about the animal last hit, turns the sky, runs the
// success and failure sequences, and serves the pause, resume, home, restart and next buttons.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "engine/platform/app_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/combat/level_reports.h"

namespace mh::game {

struct SpawnPoint {
  Vec3 position{0};
  Vec3 rotation{0};  // Euler degrees
  template <class D>
  static void describe(D& d) {
    d.field("position", &SpawnPoint::position).field("rotation", &SpawnPoint::rotation);
  }
};

class GameCntroller : public Component, public LevelReports {
 public:
  static inline Handle<GameCntroller> ins;
  static constexpr int kSpawnPointsDrawn = 7;  // the draw is over seven points, whatever the list holds
  static constexpr float kEnemyBarRange = 7.0f;
  static constexpr int kSuccessPoints = 300;
  static constexpr float kMusicVolume = 0.7f;

  Handle<SceneObject> canvasSuccess;
  Handle<SceneObject> canvasFail;
  Handle<SceneObject> canvasPause;
  std::vector<Handle<SceneObject>> myLevels;
  Handle<SceneObject> _MyPlayer;
  Handle<SceneObject> MapC;
  Handle<SceneObject> MyEnemy;
  Handle<SceneObject> musicGame;
  Handle<SceneObject> isActiveEnemyBar;
  Handle<Canvas> Uic;
  std::vector<SpawnPoint> PlayerPositions;
  float Dist = 0;
  int CurrentLevelIndex = 0;
  int PlayerPosointIndex = 0;
  int TotalScore = 0;
  bool levelCompleted = false;
  Handle<Text> _SuccessScore;
  Handle<Text> _FailScore;
  Handle<Image> EnemyBar;
  Handle<Text> EnemyName;
  Handle<Text> pauseNotice;  // on the pause panel: why the game paused itself, empty otherwise
  std::string SceneName;
  std::string myLevelSave;
  std::string _levelSelection;

  void CanLevelUp(bool yes);
  void CanLevelFail(bool yes);
  void OnEnemyHit();
  void SetControllFunc(bool yes);
  // The player's pause (the HUD's button); refused while a scripted event holds the game.
  void Pause();
  void Resume();
  void Ok();
  void BtnHome();
  void BtnRestart();
  void BtnNext();

  Sequence Wait_Bar();
  Sequence Wait_Success();
  Sequence Wait_Fail();

  void onCreated() override;
  void onFirstFrame() override;
  void onFrame() override;

  void lionDied() override { CanLevelFail(true); }

  // Whether the player has the controls: false from Pause or an end sequence until Resume or Ok.
  bool controlsOn() const { return controlsOn_; }
  bool paused() const;
  void enemyHit(SceneObject& enemy) override;

  template <class D>
  static void describe(D& d) {
    d.field("canvasSuccess", &GameCntroller::canvasSuccess).field("canvasFail", &GameCntroller::canvasFail);
    d.field("canvasPause", &GameCntroller::canvasPause).field("myLevels", &GameCntroller::myLevels);
    d.field("_MyPlayer", &GameCntroller::_MyPlayer).field("MapC", &GameCntroller::MapC);
    d.field("MyEnemy", &GameCntroller::MyEnemy).field("musicGame", &GameCntroller::musicGame);
    d.field("isActiveEnemyBar", &GameCntroller::isActiveEnemyBar).field("Uic", &GameCntroller::Uic);
    d.field("PlayerPositions", &GameCntroller::PlayerPositions).field("Dist", &GameCntroller::Dist);
    d.field("CurrentLevelIndex", &GameCntroller::CurrentLevelIndex);
    d.field("PlayerPosointIndex", &GameCntroller::PlayerPosointIndex);
    d.field("TotalScore", &GameCntroller::TotalScore).field("levelCompleted", &GameCntroller::levelCompleted);
    d.field("_SuccessScore", &GameCntroller::_SuccessScore).field("_FailScore", &GameCntroller::_FailScore);
    d.field("EnemyBar", &GameCntroller::EnemyBar).field("EnemyName", &GameCntroller::EnemyName);
    d.field("SceneName", &GameCntroller::SceneName).field("myLevelSave", &GameCntroller::myLevelSave);
    d.field("_levelSelection", &GameCntroller::_levelSelection).field("pauseNotice", &GameCntroller::pauseNotice);
    d.op("CanLevelUp", &GameCntroller::CanLevelUp).op("CanLevelFail", &GameCntroller::CanLevelFail);
    d.op("OnEnemyHit", &GameCntroller::OnEnemyHit).op("SetControllFunc", &GameCntroller::SetControllFunc);
    d.op("Pause", &GameCntroller::Pause).op("Resume", &GameCntroller::Resume).op("Ok", &GameCntroller::Ok);
    d.op("BtnHome", &GameCntroller::BtnHome).op("BtnRestart", &GameCntroller::BtnRestart);
    d.op("BtnNext", &GameCntroller::BtnNext);
  }

 private:
  void activateLevel();
  void placePlayer();
  void setMusicVolume(float volume);
  void showPause();  // the pause panel, controls off

  bool controlsOn_ = true;
  // The game leaving the foreground (the window loses focus or is minimised) pauses a level that
  // is being played; one whose controls are already off (paused, won, lost) stays as it is.
  void appStateChanged(AppState state);
  // Losing the pad in the player's hands does the same, and the pause panel says why; plugging it
  // back in leaves the game paused until the player resumes.
  void appNotice(AppNotice notice);
  bool beingPlayed() const;

  AppStateNotifier::Subscription appState_;
  AppStateNotifier::Subscription appNotices_;
};

}  // namespace mh::game
