#include "game/level-play/game_cntroller.h"

#include <climits>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/materials.h"
#include "game/combat/status.h"
#include "game/events/global_condition.h"
#include "game/keys/keys.h"
#include "game/level-play/game_timer.h"

namespace mh::game {

namespace {
void show(const Handle<SceneObject>& object, bool shown) {
  if (SceneObject* o = object.get()) o->setActive(shown);
}
void setText(const Handle<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}
// A balance or a level index taken from the store may be anything a hand edit left there; it stops
// at the top of its range instead of wrapping to a negative number.
int saturatingAdd(int value, int add) {
  if (add > 0 && value > INT_MAX - add) return INT_MAX;
  if (add < 0 && value < INT_MIN - add) return INT_MIN;
  return value + add;
}
}  // namespace

void GameCntroller::onCreated() {
  if (!ins) {
    ins = this;
    LevelReports::listen(*this, *this);
  }
  CurrentLevelIndex = world().system<Prefs>().getInt(myLevelSave, 0);
  musicGame = world().find("Music Source");
  appState_ = world().system<Platform>().appState().subscribe([this](AppState state) { appStateChanged(state); });
  appNotices_ = world().system<Platform>().appState().subscribeNotices([this](AppNotice n) { appNotice(n); });
  PlayerPosointIndex = world().random().range(0, kSpawnPointsDrawn);
}

void GameCntroller::onFirstFrame() {
  TotalScore = world().system<Prefs>().get(keys::kTotalScore);
  activateLevel();
  placePlayer();
  // The music player survives Restart and Next with the volume the last pause or end panel left
  // it at; the new level starts with its music playing.
  setMusicVolume(kMusicVolume);
}

bool GameCntroller::paused() const {
  const SceneObject* panel = canvasPause.get();
  return panel && panel->activeSelf();
}

void GameCntroller::setMusicVolume(float volume) {
  if (SceneObject* music = musicGame.get())
    if (auto* source = music->get<AudioSource>()) source->setVolume(volume);
}

void GameCntroller::activateLevel() {
  if (myLevels.empty()) {
    Log::line("GameCntroller: the scene lists no levels");
    return;
  }
  size_t index = size_t(CurrentLevelIndex);
  if (CurrentLevelIndex < 0 || index >= myLevels.size()) {
    // A hand-edited store, or Next after the last level: play the last level rather than nothing.
    Log::line("GameCntroller: level index " + std::to_string(CurrentLevelIndex) + " is outside the " +
              std::to_string(myLevels.size()) + " levels; starting the last level");
    index = myLevels.size() - 1;
  }
  show(myLevels[index], true);
}

void GameCntroller::placePlayer() {
  // A map whose lion comes from a spawn marker names no lion in the scene; the marker has made it
  // by now (it comes first in the scene), so take the one tagged "Player".
  if (!_MyPlayer) _MyPlayer = world().findWithTag("Player");
  SceneObject* player = _MyPlayer.get();
  if (!player) return;
  if (size_t(PlayerPosointIndex) >= PlayerPositions.size()) {
    Log::line("GameCntroller: spawn point " + std::to_string(PlayerPosointIndex) + " is missing; the lion stays");
    return;
  }
  const SpawnPoint& point = PlayerPositions[size_t(PlayerPosointIndex)];
  player->transform().setPosition(point.position);
  player->transform().setEulerAngles(point.rotation);
}

void GameCntroller::onFrame() {
  world().system<Materials>().sky().setFloat("_Rotation", float(world().time().time));
  SceneObject* enemy = MyEnemy.get();
  SceneObject* player = _MyPlayer.get();
  if (enemy && player) {
    Dist = distance(enemy->transform().position(), player->transform().position());
    if (Dist > kEnemyBarRange) {
      MyEnemy.reset();
      Wait_Bar();
    }
  }
}

void GameCntroller::SetControllFunc(bool yes) {
  if (Canvas* controls = Uic.get()) controls->setEnabled(yes);
  show(MapC, yes);
  if (GameTimer* timer = GameTimer::ins.get()) timer->isstopTime = !yes;
  setMusicVolume(yes ? kMusicVolume : 0.0f);
  controlsOn_ = yes;
}

void GameCntroller::enemyHit(SceneObject& enemy) {
  MyEnemy = &enemy;
  OnEnemyHit();
}

void GameCntroller::OnEnemyHit() {
  SceneObject* enemy = MyEnemy.get();
  StatusC* status = enemy ? enemy->get<StatusC>() : nullptr;
  if (!status) return;
  if (Image* bar = EnemyBar.get()) bar->fill = float(status->health) / status->maxHealth;
  Wait_Bar();
}

Sequence GameCntroller::Wait_Bar() {
  show(isActiveEnemyBar, true);
  if (SceneObject* enemy = MyEnemy.get())
    if (auto* status = enemy->get<StatusC>()) setText(EnemyName, status->characterName);
  co_await seconds(3.0f);
  if (MyEnemy) co_return;
  co_await seconds(2.0f);
  show(isActiveEnemyBar, false);
}

void GameCntroller::CanLevelUp(bool yes) {
  // Once one end sequence has started the level is over; a later report (the lion killed while the
  // success panel is pending) must not run the other one as well.
  if (yes && !levelCompleted) Wait_Success();
}

void GameCntroller::CanLevelFail(bool yes) {
  if (yes && !levelCompleted) Wait_Fail();
}

Sequence GameCntroller::Wait_Success() {
  SetControllFunc(false);
  levelCompleted = true;
  Prefs& prefs = world().system<Prefs>();
  // Onto the balance as it stands now, not the copy read on the first frame: a rewarded video
  // watched during the level has paid into it since. Added in one step unless it would overflow.
  if (prefs.get(keys::kTotalScore) <= std::numeric_limits<int32_t>::max() - kSuccessPoints)
    prefs.add(keys::kTotalScore, kSuccessPoints);
  else
    prefs.set(keys::kTotalScore, std::numeric_limits<int32_t>::max());
  TotalScore = prefs.get(keys::kTotalScore);
  setText(_SuccessScore, std::to_string(TotalScore));
  co_await seconds(2.5f);
  show(canvasSuccess, true);
}

Sequence GameCntroller::Wait_Fail() {
  SetControllFunc(false);
  levelCompleted = true;
  TotalScore = world().system<Prefs>().get(keys::kTotalScore);
  setText(_FailScore, std::to_string(TotalScore));
  co_await seconds(2.5f);
  show(canvasFail, true);
}

void GameCntroller::Pause() {
  // The pause button does nothing while a scripted event holds the game, as the Pause key does
  // not: the countdown stands still then anyway, and the event's own skip button is the way out.
  if (GlobalConditionC::freezeAll) return;
  showPause();
}

void GameCntroller::showPause() {
  // Once the level is over its controls stay off: a pause now would let Resume bring them and the
  // countdown back under the end panel.
  if (levelCompleted) return;
  show(canvasPause, true);
  SetControllFunc(false);
}

void GameCntroller::Resume() {
  setText(pauseNotice, "");
  show(canvasPause, false);
  SetControllFunc(true);
}

void GameCntroller::appStateChanged(AppState state) {
  const Canvas* controls = Uic.get();
  // Even in the middle of an event: one that ends by itself would start the countdown unseen.
  if (state == AppState::Background && controls && controls->isEnabled()) showPause();
}

bool GameCntroller::beingPlayed() const {
  const Canvas* controls = Uic.get();
  return controls && controls->isEnabled() && controlsOn_ && !levelCompleted && !GlobalConditionC::freezeAll;
}

void GameCntroller::appNotice(AppNotice notice) {
  if (notice != AppNotice::ControllerDisconnected || !beingPlayed()) return;
  Pause();
  setText(pauseNotice, "Controller disconnected");
}

void GameCntroller::Ok() { SetControllFunc(true); }

void GameCntroller::BtnHome() {
  if (SceneObject* music = musicGame.get()) world().remove(*music);
  world().loadScene("MainMenu");
}

void GameCntroller::BtnRestart() { world().loadScene(SceneName); }

void GameCntroller::BtnNext() {
  // The level after the one actually played: past the last level that is one past it, the mark of
  // a completed map, never a count that grows with every replay of the last level.
  int played = CurrentLevelIndex;
  if (!myLevels.empty() && (played < 0 || size_t(played) >= myLevels.size())) played = int(myLevels.size()) - 1;
  world().system<Prefs>().setInt(myLevelSave, saturatingAdd(played, 1));
  world().loadScene(_levelSelection);
}

}  // namespace mh::game
