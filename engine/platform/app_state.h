#pragma once
// Whether the game is in front of the player. The window layer reports focus and minimising; the
// game is in the foreground while its window is focused and not minimised. Subscribers hear every
// change, on the main thread, in the order they subscribed.
//
// Beside the state, the device tells the game of happenings that change no state but interrupt
// play the same way (notices): the controller the player was using went away.
#include <functional>
#include <map>
#include <memory>

#include "engine/core/reflect.h"

namespace mh {

enum class AppState { Background = 0, Foreground = 1 };
const char* appStateName(AppState state);

enum class AppNotice { ControllerDisconnected = 0 };

class AppStateNotifier {
 public:
  using Handler = std::function<void(AppState)>;
  using NoticeHandler = std::function<void(AppNotice)>;

  // Unsubscribes when it goes; safe to keep past the notifier's own life.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }
    void reset();
    bool active() const;

   private:
    friend class AppStateNotifier;
    struct Table;
    Subscription(std::weak_ptr<Table> table, int id) : table_(std::move(table)), id_(id) {}
    std::weak_ptr<Table> table_;
    int id_ = 0;
  };

  AppStateNotifier();
  [[nodiscard]] Subscription subscribe(Handler handler);
  [[nodiscard]] Subscription subscribeNotices(NoticeHandler handler);

  AppState state() const { return state_; }
  void setWindowFocused(bool focused);
  void setWindowMinimised(bool minimised);
  // Every notice subscriber hears it, in the order they subscribed.
  void notify(AppNotice notice);

 private:
  void update();
  template <class Handlers, class Value>
  void callEach(Handlers& handlers, Value value);
  std::shared_ptr<Subscription::Table> table_;
  bool focused_ = true;
  bool minimised_ = false;
  AppState state_ = AppState::Foreground;
};

struct AppStateNotifier::Subscription::Table {
  std::map<int, Handler> handlers;
  std::map<int, NoticeHandler> notices;
  int nextId = 1;
};

}  // namespace mh

MH_ENUM_NAMES(mh::AppState, "Background", "Foreground");
