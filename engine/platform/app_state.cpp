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
  if (auto table = table_.lock()) {
    table->handlers.erase(id_);
    table->notices.erase(id_);
  }
  table_.reset();
  id_ = 0;
}

bool AppStateNotifier::Subscription::active() const {
  auto table = table_.lock();
  return table && (table->handlers.count(id_) != 0 || table->notices.count(id_) != 0);
}

AppStateNotifier::AppStateNotifier() : table_(std::make_shared<Subscription::Table>()) {}

AppStateNotifier::Subscription AppStateNotifier::subscribe(Handler handler) {
  const int id = table_->nextId++;
  table_->handlers[id] = std::move(handler);
  return Subscription(table_, id);
}

AppStateNotifier::Subscription AppStateNotifier::subscribeNotices(NoticeHandler handler) {
  const int id = table_->nextId++;
  table_->notices[id] = std::move(handler);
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

// A handler may subscribe or unsubscribe others: walk a snapshot of the ids, skipping any that
// went meanwhile; ones added now hear the next call.
template <class Handlers, class Value>
void AppStateNotifier::callEach(Handlers& handlers, Value value) {
  std::vector<int> ids;
  for (auto& [id, h] : handlers) ids.push_back(id);
  auto keep = table_;  // a handler might destroy the notifier's owner, and `handlers` with it
  for (int id : ids) {
    auto it = handlers.find(id);
    if (it == handlers.end()) continue;
    auto h = it->second;  // a copy: the handler may unsubscribe itself while running
    h(value);
  }
}

void AppStateNotifier::update() {
  const AppState next = focused_ && !minimised_ ? AppState::Foreground : AppState::Background;
  if (next == state_) return;
  state_ = next;
  callEach(table_->handlers, next);
}

void AppStateNotifier::notify(AppNotice notice) { callEach(table_->notices, notice); }

}  // namespace mh
