#pragma once
// DailyRewardsCore: the generic base of a daily-reward core. It keeps the core's own clock, which
// starts from the device's local date and time on the first frame, runs on real (unscaled) frame
// time while something ticks it, and is read from the device again when the game returns to the
// foreground. It also keeps the one registered core: with `isSingleton` the core's object survives
// scene loads, and a core that arrives while another is registered removes its own object.
//
// `T` is the concrete core, so each kind of core has a registration of its own. Field names are
// bound by scene files: keep their spelling.
#include <cmath>
#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/platform/date_time.h"
#include "engine/platform/platform.h"
#include "game/rewards/notification.h"

namespace mh::game {

template <class T>
class DailyRewardsCore : public Component {
 public:
  static inline Handle<T> _instance;

  bool isSingleton = true;
  std::string errorMessage;
  bool isErrorConnect = false;                   // initialisation reports failure; nothing in the game sets it
  LocalDateTime now;                             // the core clock
  Notification<bool, std::string> onInitialize;  // (error, errorMessage), once the state is evaluated
  bool isInitialized = false;

  // Advances the core clock by the last frame's real duration, once it has been set.
  virtual void TickTime() {
    if (!isInitialized) return;
    const double seconds = world().time().unscaledDeltaTime;
    now = now + Ticks(std::llround(seconds * 1e7));
  }

  // Creation: keep across loads, register, or give way to the core already registered.
  void onCreated() override {
    if (isSingleton) object().keepAcrossLoads();
    if (!_instance) {
      _instance = static_cast<T*>(this);
      return;
    }
    if (_instance.get() != this) world().remove(object());
  }

  // Called with true when the game goes to the background, false when it comes back.
  virtual void OnApplicationPause(bool /*pauseStatus*/) {}

  void InitializeDate() {
    now = world().template system<Platform>().now();
    isInitialized = true;
  }
  void RefreshTime() { now = world().template system<Platform>().now(); }

  void onEnabled() override {
    appState_ = world().template system<Platform>().appState().subscribe(
        [this](AppState state) { OnApplicationPause(state == AppState::Background); });
  }
  void onDisabled() override { appState_.reset(); }

  template <class D>
  static void describeCore(D& d) {
    d.field("isSingleton", &DailyRewardsCore::isSingleton).field("errorMessage", &DailyRewardsCore::errorMessage);
    d.field("isErrorConnect", &DailyRewardsCore::isErrorConnect)
        .field("isInitialized", &DailyRewardsCore::isInitialized);
  }

 private:
  AppStateNotifier::Subscription appState_;
};

}  // namespace mh::game
