/*
 * Runs ad loads, notifications and main-thread callbacks between two threads. A load is posted to
 * the core's thread, where `decide` questions the back end, parks the load if it is put off, and
 * finally posts the answer; work for the main thread waits in a queue that `frameStart` empties.
 * The state both threads need sits in a shared core, and load and app-state tasks hold it weakly,
 * so they lapse once it is gone. The core's mutex covers the queues and the handler table, and
 * callbacks run after it is released.
 */
#include "engine/ads/ad_network.h"

#include <vector>

#include "engine/ads/house_backend.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace mh {

const char* adFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::RewardedInterstitial: return "RewardedInterstitial";
    case AdFormat::AppOpen: return "AppOpen";
  }
  return "?";
}

void AdNetworkCore::postToMainThread(std::function<void()> action) {
  std::lock_guard lock(mutex);
  mainQueue.push_back(std::move(action));
}

AdNetwork::AdNetwork(World& world) : core_(std::make_shared<AdNetworkCore>()) {
  core_->world = &world;
  core_->backend = std::make_shared<HouseBackend>();
  // The window's focus and minimising reach subscribers on the network's thread, as on a device.
  std::weak_ptr<AdNetworkCore> weak = core_;
  windowState_ = world.system<Platform>().appState().subscribe([weak](AppState state) {
    auto core = weak.lock();
    if (!core) return;
    core->thread.post([weak, state] {
      auto c = weak.lock();
      if (!c) return;
      // Handlers are copied under the lock and called without it, so a handler may subscribe or
      // unsubscribe without deadlocking on the mutex, which is not recursive.
      std::vector<std::function<void(AppState)>> handlers;
      {
        std::lock_guard lock(c->mutex);
        for (auto& [id, h] : c->appStateHandlers) handlers.push_back(h);
      }
      for (auto& h : handlers) h(state);
    });
  });
}

AdNetwork::~AdNetwork() {
  // The window subscription goes first, so no new app-state tasks arrive while the thread is being
  // stopped.
  windowState_.reset();
  // Stopped here, on the world's thread: a task still running on the network's thread may hold the
  // core, and if the core's last reference went with that task the thread would have to join itself.
  core_->thread.stop();
  // Others can still hold the core through `core()`, so its pointer to the dying world is cleared.
  core_->world = nullptr;
}

// A load already requested keeps the back end it started with, because `load` captures the shared
// pointer; only later calls see the new one.
void AdNetwork::setBackend(std::shared_ptr<AdBackend> backend) {
  std::lock_guard lock(core_->mutex);
  core_->backend = std::move(backend);
}

void AdNetwork::Initialize(std::function<void(const InitStatus&)> onComplete) {
  InitStatus status{core_->backend->name()};
  core_->thread.post([onComplete = std::move(onComplete), status] { onComplete(status); },
                     core_->backend->initLatency());
}

AdNetwork::AppStateSubscription& AdNetwork::AppStateSubscription::operator=(AppStateSubscription&& other) noexcept {
  if (this != &other) {
    // The handler held so far is unsubscribed before the other's is taken over. Zeroing the
    // other's id leaves it nothing to erase when it is destroyed.
    reset();
    core_ = std::move(other.core_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

// Harmless to repeat, or to call after the network has gone: the weak reference no longer locks
// and nothing is erased.
void AdNetwork::AppStateSubscription::reset() {
  if (auto core = core_.lock()) {
    std::lock_guard lock(core->mutex);
    core->appStateHandlers.erase(id_);
  }
  core_.reset();
  id_ = 0;
}

bool AdNetwork::AppStateSubscription::active() const {
  auto core = core_.lock();
  if (!core) return false;
  std::lock_guard lock(core->mutex);
  return core->appStateHandlers.count(id_) != 0;
}

AdNetwork::AppStateSubscription AdNetwork::subscribeAppState(std::function<void(AppState)> handler) {
  // Declared before the lock, so if storing the handler throws, the mutex is released before this
  // object's destructor takes it again in `reset`.
  AppStateSubscription sub;
  std::lock_guard lock(core_->mutex);
  sub.id_ = core_->nextSubscription++;
  sub.core_ = core_;
  core_->appStateHandlers[sub.id_] = std::move(handler);
  return sub;
}

void AdNetworkCore::decide(const std::shared_ptr<AdBackend>& backend, AdFormat format, const std::string& unitId,
                           const AdRequest& request, std::function<void(const LoadDecision&)> answer, int attempt) {
  LoadDecision d = backend->decideLoad(format, unitId, request);
  if (d.retryAfter.count() > 0) {
    // Attempts count from 0, so with kMaxRetries at 40 the back end is asked at most 41 times:
    // attempts 0 to 39 can be put off, and putting off attempt 40 ends in "No fill."
    if (attempt < AdNetwork::kMaxRetries) {
      // Asked again at the retry or when new creatives come, whichever is first.
      std::weak_ptr<AdNetworkCore> weak = weak_from_this();
      // The retry is reachable from both the waiting list and the timer. The first to run flips
      // this flag and the other returns, so the load is not answered twice.
      auto once = std::make_shared<std::atomic<bool>>(false);
      auto again = [=, answer = std::move(answer)]() mutable {
        if (once->exchange(true)) return;
        if (auto core = weak.lock()) core->decide(backend, format, unitId, request, std::move(answer), attempt + 1);
      };
      // Both routes share one closure, since `answer` is moved out of it when it runs.
      auto shared = std::make_shared<decltype(again)>(std::move(again));
      {
        std::lock_guard lock(mutex);
        waiting.push_back([shared] { (*shared)(); });
      }
      // In lockstep no timer is set; the next `frameStart` is what asks again, which keeps the
      // wall clock out of it.
      if (!lockstep) thread.post([shared] { (*shared)(); }, d.retryAfter);
      return;
    }
    // Starting from a fresh decision also clears the latency, so the error goes out without delay.
    d = LoadDecision{};
    d.error = AdError{"No fill."};
  }
  thread.post([d, answer = std::move(answer)] { answer(d); }, d.latency);
}

void AdNetwork::load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback callback,
                     AdOrientation) {
  ++core_->loadsStarted;
  std::weak_ptr<AdNetworkCore> weak = core_;
  // Three outcomes reach the callback on the network's thread: an error, neither ad nor error, or
  // an ad. If the core is gone, the callback is not called.
  auto answer = [weak, format, unitId, callback = std::move(callback)](const LoadDecision& d) {
    auto core = weak.lock();
    if (!core) return;
    if (d.error) return callback(nullptr, d.error);
    if (!d.fill) return callback(nullptr, std::nullopt);
    callback(std::make_shared<FullScreenAd>(weak, format, unitId, core->nextSerial++, d.creative), std::nullopt);
  };
  core_->thread.post([weak, backend = core_->backend, format, unitId, request, answer = std::move(answer)]() mutable {
    if (auto core = weak.lock()) core->decide(backend, format, unitId, request, std::move(answer));
  });
}

std::shared_ptr<BannerView> AdNetwork::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
  return std::make_shared<BannerView>(core_, unitId, size, position, core_->nextSerial++);
}

void AdNetwork::OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) {
  std::string report =
      "Ad network: " + core_->backend->name() + "\nLoads started: " + std::to_string(core_->loadsStarted.load());
  std::weak_ptr<AdNetworkCore> weak = core_;
  core_->backend->openInspector(*core_->world, report, [weak, onClosed = std::move(onClosed)] {
    if (auto core = weak.lock()) core->thread.post([onClosed] { onClosed(std::nullopt); });
  });
}

void AdNetwork::retryWaitingLoads() {
  std::vector<std::function<void()>> waiting;
  {
    std::lock_guard lock(core_->mutex);
    // The list is swapped out before anything is posted. A load put off again lands in the new
    // list and waits for the next call, so in lockstep it is asked once a frame.
    waiting.swap(core_->waiting);
  }
  for (auto& w : waiting) core_->thread.post(std::move(w));
}

bool AdNetwork::settle(std::chrono::milliseconds timeout) {
  const bool idle = core_->thread.waitIdle(timeout);
  // Runs even after a timeout. Work that these actions post to the network's thread is not waited
  // for.
  runMainQueue();
  return idle;
}

void AdNetwork::runMainQueue() {
  // Only what was posted before this frame: an action that posts again runs next frame.
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard lock(core_->mutex);
    ready.swap(core_->mainQueue);
  }
  for (auto& action : ready) action();
}

void AdNetwork::frameStart(World& world) {
  // The order lets a put-off load be asked, answered and have its main-thread work run within the
  // same frame. The wait gives up after two seconds, so a stuck task delays the frame but does not
  // hang it.
  if (core_->lockstep) {
    retryWaitingLoads();
    core_->thread.waitUntilNothingDue(std::chrono::milliseconds(2000));
  }
  runMainQueue();
  core_->backend->frame(world);
}

}  // namespace mh
