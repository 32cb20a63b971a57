/*
 * Drives a running level by feeding input events and stepping the session one frame at a time.
 * run() first has findLevel() bind the level's objects, then repeats one round: decide() reads the
 * world and returns the wanted controls, apply() turns them into events, and the session steps.
 * The objects are held through handles and checked by levelOver() before each round, which
 * decide() and its helpers rely on when they use the lion without a check. Cooldowns and deadlines
 * are points on elapsed_, the bot's own clock, which moves by one dt for each step.
 */
#include "tools/script/hunt_bot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/touch_button.h"
#include "engine/ui/ui.h"
#include "game/combat/status.h"
#include "game/level-play/game_cntroller.h"
#include "game/level-play/level_manager.h"
#include "game/player/my_player_controll.h"

namespace mh::script {
namespace {

constexpr const char* kSource = "bot";

// Drops the height, so distances and angles are taken on the ground and a slope between lion and
// prey does not count.
Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

// The kind a level slot asks for: its representative animal's character status, as the level
// itself reads it (on the animal or below it).
std::string kindOf(SceneObject* target) {
  if (!target) return {};
  if (auto* s = target->getInChildren<game::StatusC>(true)) return s->characterName;
  return {};
}

template <class T>
T* firstRunning(World& world) {
  for (const auto& o : world.objects())
    if (T* t = o->get<T>(); t && t->isActiveAndEnabled() && !o->removing()) return t;
  return nullptr;
}

}  // namespace

HuntBot::HuntBot(Session& session) : session_(session) {}

// The members are set only once every check has passed, so a failure leaves them as they were; the
// frame stepped below stays counted either way.
bool HuntBot::findLevel(std::string& error) {
  World& world = session_.world();
  game::GameCntroller* level = firstRunning<game::GameCntroller>(world);
  game::LevelManager* targets = firstRunning<game::LevelManager>(world);
  if (level && !targets && !level->hasStarted()) {
    // Just loaded: the controller opens its level on its first frame.
    session_.step(1);
    // This frame comes out of the caller's time: run() starts its count from elapsed_, so at a dt
    // of 0.02 it begins at frame 1 instead of 0.
    elapsed_ += session_.dt();
    targets = firstRunning<game::LevelManager>(world);
  }
  if (!level) {
    error = "the scene has no running GameCntroller";
    return false;
  }
  if (!targets) {
    error = "the scene has no active level (LevelManager)";
    return false;
  }
  SceneObject* player = world.findWithTag("Player");
  if (!player) {
    error = "no active object is tagged \"Player\"";
    return false;
  }
  auto* lion = player->get<game::MyPlayerControll>();
  if (!lion) {
    error = "the object tagged \"Player\" (" + player->path() + ") has no MyPlayerControll";
    return false;
  }
  level_ = level;
  targets_ = &targets->object();
  lion_ = lion;
  if (SceneObject* point = lion->AttackPoint.get())
    reach_ = glm::length(flat(point->transform().position() - player->transform().position()));
  return true;
}

game::LevelManager* HuntBot::targets() const {
  SceneObject* o = targets_.get();
  return o ? o->get<game::LevelManager>() : nullptr;
}

bool HuntBot::levelOver() const {
  const game::GameCntroller* level = level_.get();
  return !level || level->levelCompleted || !lion_ || !targets();
}

std::vector<HuntBot::Slot> HuntBot::slots() const {
  std::vector<Slot> out;
  const game::LevelManager* t = targets();
  if (!t) return out;
  const struct {
    bool used;
    const std::string& key;
    SceneObject* icon;
    int required;
  } all[] = {{t->isTarget1, t->_saveCount1, t->TargetIcon1.get(), t->T_1},
             {t->isTarget2, t->_saveCount2, t->TargetIcon2.get(), t->T_2},
             {t->isTarget3, t->_saveCount3, t->TargetIcon3.get(), t->T_3}};
  // The level notes each kind's name on its first frame; before that the representative animal
  // still stands and names it.
  for (const auto& s : all)
    if (s.used) out.push_back({s.key.empty() ? kindOf(s.icon) : s.key, s.required});
  return out;
}

std::vector<std::string> HuntBot::kindsWanted() const {
  std::vector<std::string> kinds;
  const Prefs& prefs = session_.world().system<Prefs>();
  // Kill counters live in Prefs under the kind's name. With 3 required, a counter of 2 keeps the
  // kind wanted and 3 drops it; a slot whose kind is still unknown is skipped.
  for (const Slot& s : slots())
    if (!s.kind.empty() && prefs.getInt(s.kind) < s.required) kinds.push_back(s.kind);
  return kinds;
}

int HuntBot::killsCounted() const {
  const Prefs& prefs = session_.world().system<Prefs>();
  int total = 0;
  for (const Slot& s : slots())
    if (!s.kind.empty()) total += prefs.getInt(s.kind);
  return total;
}

SceneObject* HuntBot::nearestPrey() const {
  const std::vector<std::string> kinds = kindsWanted();
  if (kinds.empty()) return nullptr;
  const Vec3 from = flat(lion_->transform().position());
  SceneObject* best = nullptr;
  float bestDistance = 0;
  for (const auto& o : session_.world().objects()) {
    if (o->tag != "Enemy" || !o->activeInHierarchy() || o->removing()) continue;
    const auto* status = o->get<game::StatusC>();
    if (!status || status->dead || status->health <= 0) continue;
    if (std::find(kinds.begin(), kinds.end(), status->characterName) == kinds.end()) continue;
    const float d = glm::length(flat(o->transform().position()) - from);
    if (!best || d < bestDistance) {
      best = o.get();
      bestDistance = d;
    }
  }
  return best;
}

bool HuntBot::howlFree() const {
  const game::MyPlayerControll* lion = lion_.get();
  if (lion->isStartTimeMagic || lion->isHowling) return false;
  const SceneObject* button = lion->MagicButton.get();
  if (!button) return true;
  // The lion locks its magic button, whichever kind it is, while the howl recharges.
  const auto* b = button->get<Button>();
  const auto* touch = button->get<TouchButton>();
  return uiShown(*button) && (!b || b->interactable) && (!touch || touch->interactable);
}

HuntBot::Controls HuntBot::decide() {
  Controls c;
  const game::StatusC* status = prey_ ? prey_->get<game::StatusC>() : nullptr;
  // A lost or dead target is given up at once, a live one is reconsidered every kRetargetEvery
  // seconds, so a nearer animal can take over. The status test comes first because the later ones
  // need a live prey_.
  if (!status || status->dead || prey_->removing() || elapsed_ >= nextRetarget_) {
    prey_ = nearestPrey();
    nextRetarget_ = elapsed_ + kRetargetEvery;
  }
  SceneObject* prey = prey_.get();
  if (!prey) {
    walkSince_ = -1;
    return c;
  }

  const Transform& me = lion_->transform();
  const Vec3 to = flat(prey->transform().position() - me.position());
  const float dist = glm::length(to);
  Vec3 forward = flat(me.forward());
  // A nearly vertical heading has no usable ground direction, and normalizing it would divide by
  // about zero.
  if (glm::length(forward) > 1e-4f) forward = glm::normalize(forward);
  // Positive: the prey lies towards the lion's right, where a positive turn takes it.
  const float angle = glm::degrees(std::atan2(forward.z * to.x - forward.x * to.z, glm::dot(forward, to)));
  // Facing (0,0,1) with the prey at (1,0,1) from the lion, atan2(1, 1) gives +45 degrees: the lion
  // turns right and walks, being within 60, but does not bite until the angle is below 20.
  const float off = std::fabs(angle);

  c.turn = off > kFacing ? (angle > 0 ? 1.0f : -1.0f) : 0.0f;
  // With the default reach of 1.5 the lion walks until it is 1.75 away and may bite from 2.25, so
  // bites can start during the last steps.
  c.vertical = dist > reach_ + kStopShort && off < kWalkCone ? 1.0f : 0.0f;
  c.attack = dist <= reach_ + kStrikeSlack && off < kStrikeCone && elapsed_ >= nextAttack_;
  c.howl = howls_ && dist < kHowlRange && elapsed_ >= nextHowl_ && howlFree();
  c.boost = !lion_->isSpeedUp && elapsed_ >= nextBoost_;

  // Headway check: walking for a while without getting anywhere means something is in the way.
  if (c.vertical > 0) {
    if (walkSince_ < 0) {
      walkSince_ = elapsed_;
      walkFrom_ = me.position();
    } else if (elapsed_ - walkSince_ >= kStuckTime) {
      // Judged once per 1.5 second window: less than 0.3 covered starts a 0.6 second sidestep, and
      // a second such window in a row also starts a 0.9 second back-off. The back-off is handled
      // first below and outlasts the sidestep.
      if (glm::length(flat(me.position() - walkFrom_)) < kStuckProgress) {
        // A sidestep gets round one trunk; wedged between two (a sidestep made no headway
        // either), only backing out and turning away frees the lion.
        if (++stuckInARow_ >= 2) backOffUntil_ = elapsed_ + kBackOffTime;
        sidestepUntil_ = elapsed_ + kSidestepTime;
        sidestepSide_ = -sidestepSide_;
      } else {
        stuckInARow_ = 0;
      }
      walkSince_ = elapsed_;
      walkFrom_ = me.position();
    }
  } else if (elapsed_ >= backOffUntil_) {
    // Not reset while backing out, where the turn can carry the prey out of the walking cone and
    // zero the wanted vertical.
    walkSince_ = -1;
  }
  if (elapsed_ < backOffUntil_) {
    c.vertical = -1;
    c.horizontal = 0;
    c.turn = sidestepSide_;
    c.attack = false;
    return c;
  }
  if (elapsed_ < sidestepUntil_) {
    c.horizontal = sidestepSide_;
    c.turn = 0;
    c.vertical = 1;
  }
  return c;
}

void HuntBot::holdAxis(const char* axis, float value, float& held) {
  // Exact comparison works because decide() yields only -1, 0 and 1. Feeding changes alone assumes
  // that an axis keeps its value until its next event.
  if (value == held) return;
  held = value;
  session_.feed({InputEvent::Kind::Axis, axis, kSource, value, {}, 0});
  fedAnything_ = true;
}

void HuntBot::tap(const char* button) {
  // Down and up within one frame: the lion sees the press once.
  session_.feed({InputEvent::Kind::ButtonPress, button, kSource, 0, {}, 0});
  session_.feed({InputEvent::Kind::ButtonRelease, button, kSource, 0, {}, 0});
  fedAnything_ = true;
}

void HuntBot::apply(const Controls& c) {
  holdAxis("Vertical", c.vertical, held_.vertical);
  holdAxis("Horizontal", c.horizontal, held_.horizontal);
  holdAxis("Mouse X", c.turn, held_.turn);
  if (c.attack) {
    tap(game::MyPlayerControll::kAttack1Button.data());
    // The cooldown starts here, when the tap is fed, so a bite that decide() withdrew during a
    // back-off costs no wait.
    nextAttack_ = elapsed_ + kAttackEvery;
  }
  if (c.howl) {
    tap(game::MyPlayerControll::kHowlButton.data());
    nextHowl_ = elapsed_ + kHowlEvery;
  }
  if (c.boost) {
    tap(game::MyPlayerControll::kBoostButton.data());
    nextBoost_ = elapsed_ + kBoostEvery;
  }
}

// True means there was a level to play, not that it was won or that the kills were reached.
bool HuntBot::run(double seconds, std::string& error, int kills) {
  const int64_t frames = session_.framesFor(seconds);
  if (!findLevel(error)) return false;
  const int killsBefore = killsCounted();
  howls_ = kills == 0;
  auto enough = [&] { return kills > 0 && killsCounted() - killsBefore >= kills; };
  for (int64_t i = int64_t(std::llround(elapsed_ / session_.dt())); i < frames && !levelOver() && !enough(); ++i) {
    apply(decide());
    session_.step(1);
    elapsed_ += session_.dt();
  }
  if (fedAnything_) session_.feed({InputEvent::Kind::ReleaseSource, {}, kSource, 0, {}, 0});
  return true;
}

}  // namespace mh::script
