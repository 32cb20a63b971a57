#pragma once
// A notification that several listeners subscribe to: raise() calls every handler in the order
// they subscribed. A handler that unsubscribes (or subscribes another) while it runs is safe: the
// call works on a copy of the list taken when the raise began.
#include <functional>
#include <utility>
#include <vector>

namespace mh::game {

template <class... Args>
class Notification {
 public:
  using Handler = std::function<void(Args...)>;

  int subscribe(Handler handler) {
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  bool empty() const { return handlers_.empty(); }

  void raise(Args... args) const {
    const auto copy = handlers_;
    for (const auto& entry : copy) entry.second(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

}  // namespace mh::game
