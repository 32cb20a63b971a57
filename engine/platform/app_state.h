#pragma once
// Whether the game is in front of the player. The window layer reports focus and minimising; the
// game is in the foreground while its window is focused and not minimised. Subscribers hear every
// change, on the main thread, in the order they subscribed.
#include <functional>
#include <map>
#include <memory>

#include "engine/core/reflect.h"

namespace mh {

enum class AppState { Background = 0, Foreground = 1 };
const char* appStateName(AppState state);

class AppStateNotifier {
 public:
  using Handler = std::function<void(AppState)>;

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

  AppState state() const { return state_; }
  void setWindowFocused(bool focused);
  void setWindowMinimised(bool minimised);

 private:
  void update();
  std::shared_ptr<Subscription::Table> table_;
  bool focused_ = true;
  bool minimised_ = false;
  AppState state_ = AppState::Foreground;
};

struct AppStateNotifier::Subscription::Table {
  std::map<int, Handler> handlers;
  int nextId = 1;
};

}  // namespace mh

MH_ENUM_NAMES(mh::AppState, "Background", "Foreground");
