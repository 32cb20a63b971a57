#include "engine/platform/app_state.h"

#include <vector>

namespace mh {

const char* appStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

AppStateNotifier::Subscription& AppStateNotifier::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    reset();
    table_ = std::move(other.table_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

void AppStateNotifier::Subscription::reset() {
  if (auto table = table_.lock()) table->handlers.erase(id_);
  table_.reset();
  id_ = 0;
}

bool AppStateNotifier::Subscription::active() const {
  auto table = table_.lock();
  return table && table->handlers.count(id_) != 0;
}

AppStateNotifier::AppStateNotifier() : table_(std::make_shared<Subscription::Table>()) {}

AppStateNotifier::Subscription AppStateNotifier::subscribe(Handler handler) {
  const int id = table_->nextId++;
  table_->handlers[id] = std::move(handler);
  return Subscription(table_, id);
}

void AppStateNotifier::setWindowFocused(bool focused) {
  focused_ = focused;
  update();
}

void AppStateNotifier::setWindowMinimised(bool minimised) {
  minimised_ = minimised;
  update();
}

void AppStateNotifier::update() {
  const AppState next = focused_ && !minimised_ ? AppState::Foreground : AppState::Background;
  if (next == state_) return;
  state_ = next;
  // A handler may subscribe or unsubscribe others: walk a snapshot of the ids, skipping any that
  // went meanwhile; ones added now hear the next change.
  std::vector<int> ids;
  for (auto& [id, h] : table_->handlers) ids.push_back(id);
  auto keep = table_;  // a handler might destroy the notifier's owner
  for (int id : ids) {
    auto it = keep->handlers.find(id);
    if (it == keep->handlers.end()) continue;
    Handler h = it->second;  // a copy: the handler may unsubscribe itself while running
    h(next);
  }
}

}  // namespace mh
