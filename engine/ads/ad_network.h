#pragma once
// The ad network as the game sees it: `world.system<AdNetwork>()`. It initialises, loads ads of
// five formats, keeps an app-state notifier and a main-loop dispatcher, and opens an inspector.
// Like a device's ad library it answers on its own thread: initialisation, load results, every ad
// notification, rewards and app-state changes are called there. Work that must touch scene
// objects goes back to the main thread through `postToMainThread`, run at the start of a frame.
//
// Where ads come from is the back end's business: the house back end (the default) shows the
// maker's own games full screen in the window; the test back end is configured by tests and
// scripts (fill, latency, errors, reward amounts).
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/ad_backend.h"
#include "engine/ads/ad_thread.h"
#include "engine/ads/ad_types.h"
#include "engine/ads/banner_view.h"
#include "engine/ads/full_screen_ad.h"
#include "engine/core/world_system.h"
#include "engine/platform/app_state.h"

namespace mh {

class World;

struct AdNetworkCore : std::enable_shared_from_this<AdNetworkCore> {
  World* world = nullptr;
  AdThread thread;
  std::mutex mutex;  // guards the main queue and the app-state table
  std::deque<std::function<void()>> mainQueue;
  std::map<int, std::function<void(AppState)>> appStateHandlers;
  int nextSubscription = 1;
  std::atomic<int> nextSerial{1};
  std::shared_ptr<AdBackend> backend;  // swapped on the main thread only
  std::atomic<int> loadsStarted{0};
  std::vector<std::function<void()>> waiting;  // loads put off by the back end (guarded by mutex)
  std::atomic<bool> lockstep{false};           // see AdNetwork::setLockstep

  void postToMainThread(std::function<void()> action);
  // On the network's thread: asks the back end about a load, again later while it puts the answer
  // off ("No fill." after kMaxRetries), then calls `answer` after the load's latency. Later means
  // at the back end's retry time, or in lockstep at the next frame's start.
  void decide(const std::shared_ptr<AdBackend>& backend, AdFormat format, const std::string& unitId,
              const AdRequest& request, std::function<void(const LoadDecision&)> answer, int attempt = 0);
};

class AdNetwork : public WorldSystem {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

  // How often a back end may put off a load's answer before the network answers "No fill.": at its
  // retry times (a house ad's 250 ms: ten seconds), or once a frame in lockstep.
  static constexpr int kMaxRetries = 40;

  explicit AdNetwork(World& world);
  ~AdNetwork() override;

  // ---- Back ends ----
  void setBackend(std::shared_ptr<AdBackend> backend);
  AdBackend& backend() const { return *core_->backend; }

  // ---- The library's surface ----
  void Initialize(std::function<void(const InitStatus&)> onComplete);

  // Unsubscribes when it goes. A handler that is running when this goes finishes first.
  class AppStateSubscription {
   public:
    AppStateSubscription() = default;
    AppStateSubscription(AppStateSubscription&& other) noexcept { *this = std::move(other); }
    AppStateSubscription& operator=(AppStateSubscription&& other) noexcept;
    ~AppStateSubscription() { reset(); }
    void reset();
    bool active() const;

   private:
    friend class AdNetwork;
    std::weak_ptr<AdNetworkCore> core_;
    int id_ = 0;
  };
  // "Background" (0) and "Foreground" (1), as the window reports them, on the network's thread.
  [[nodiscard]] AppStateSubscription subscribeAppState(std::function<void(AppState)> handler);

  // The main-loop dispatcher: `action` runs on the main thread at the start of a later frame.
  void postToMainThread(std::function<void()> action) { core_->postToMainThread(std::move(action)); }

  AdRequest buildRequest(std::string keyword) const { return AdRequest{{std::move(keyword)}}; }
  void load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback callback,
            AdOrientation orientation = AdOrientation::Portrait);
  std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position);
  void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed);

  // ---- Tools and tests ----
  // Waits until the network's thread has nothing left to do (delayed loads included), then runs
  // what it posted to the main thread. Returns false when `timeout` passed first.
  bool settle(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
  int loadsStarted() const { return core_->loadsStarted; }
  // The back end has new creatives: loads it put off are asked again now rather than at their retry.
  void retryWaitingLoads();
  // Scripted and headless runs: each frame first asks the loads the back end put off again and lets
  // the network's thread finish what is due, so a run (and its replay) sees answers at the same
  // frames every time, however busy the machine is: a put-off load waits a number of frames, never
  // a span of the wall clock. Off by default.
  void setLockstep(bool on) { core_->lockstep = on; }
  AdThread& thread() { return core_->thread; }
  const std::shared_ptr<AdNetworkCore>& core() const { return core_; }

  void frameStart(World& world) override;

 private:
  void runMainQueue();
  std::shared_ptr<AdNetworkCore> core_;
  AppStateNotifier::Subscription windowState_;
};

}  // namespace mh
